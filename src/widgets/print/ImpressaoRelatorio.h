#pragma once

#include <QString>

#include "print/base/SaidaInterativa.h"

class QPrinter;
class QWidget;
class QProgressDialog;

// Printing a report on paper (widgets library: printer dialog, progress).
namespace cobrantex::relatorios {

class DocumentoRelatorio;

// The printer of that name when it exists, else the default printer's name
// (empty when there is no printer at all).
QString ImpressoraDisponivel(const QString& nome);

// Prints the document. False when the user cancelled (printer dialog or
// progress); raises ErroRelatorio when the printer cannot be used.
bool Imprimir(const DocumentoRelatorio& documento, const OpcoesImpressao& opcoes, QWidget* pai = nullptr);

// Paints pages `primeira` to `ultima` (1-based, inclusive; 0 = all) on a
// printer already set up. Each page gets its own paper size. False when
// cancelled (the job is aborted).
bool ImprimirEm(const DocumentoRelatorio& documento, QPrinter& impressora, int primeira = 0, int ultima = 0,
                const Progresso& progresso = {});

// A modal progress window with "Cancelar" for long runs, as a Progresso.
class JanelaProgresso {
public:
    JanelaProgresso(const QString& texto, QWidget* pai);
    ~JanelaProgresso();
    JanelaProgresso(const JanelaProgresso&) = delete;
    JanelaProgresso& operator=(const JanelaProgresso&) = delete;
    Progresso Funcao();

private:
    QProgressDialog* janela_;
    QString texto_;
};

}  // namespace cobrantex::relatorios
