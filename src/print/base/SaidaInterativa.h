#pragma once

#include <QString>
#include <functional>

#include "SaidaArquivo.h"

// What needs a screen: the preview, the printer and a progress window. The
// report services take it as an interface, so the same service runs with
// a screen (SaidaTela, widgets library) and without one (a command-line
// tool, which writes files only).
namespace cobrantex::relatorios {

class DocumentoRelatorio;

struct OpcoesImpressao {
    // Printer to use; empty, or a name no installed printer has, means the
    // system's default printer.
    QString impressora;
    int copias = 1;
    bool mostrarDialogo = true;
    bool mostrarProgresso = true;
    // Name of the print job (the report's title when empty).
    QString nomeTrabalho;
};

struct OpcoesVisualizacao {
    // Window caption; empty = "Visualização de impressão".
    QString titulo;
    // File name offered by "Salvar PDF".
    QString arquivoPdf;
    // How "Imprimir" prints.
    OpcoesImpressao impressao;
};

class SaidaInterativa {
public:
    virtual ~SaidaInterativa() = default;
    // The modal preview.
    virtual void Visualizar(const DocumentoRelatorio& documento, const OpcoesVisualizacao& opcoes) = 0;
    // Printing; false when the user cancelled.
    virtual bool Imprimir(const DocumentoRelatorio& documento, const OpcoesImpressao& opcoes) = 0;
    // Runs `trabalho` with a progress window that can cancel it; returns
    // what the work returned.
    virtual bool ComProgresso(const QString& texto, const std::function<bool(const Progresso&)>& trabalho) = 0;
};

}  // namespace cobrantex::relatorios
