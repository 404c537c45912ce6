#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "ImpressaoRelatorio.h"

class QLabel;
class QSpinBox;

// The print preview shared by every report: a modal window that paints only
// the pages on screen, so it opens on the first page of a long report
// without waiting for the last. "Imprimir" and "Salvar PDF" come first on
// its toolbar.
namespace cobrantex::relatorios {

class DocumentoRelatorio;
class FolhasRelatorio;

class VisualizacaoRelatorio : public QDialog {
    Q_OBJECT
public:
    VisualizacaoRelatorio(const DocumentoRelatorio& documento, OpcoesVisualizacao opcoes, QWidget* pai = nullptr);
    ~VisualizacaoRelatorio() override;

    int PaginaAtual() const;  // 0-based
    // Pages painted so far (a page painted again after a zoom counts again).
    int PaginasPintadas() const;

public slots:
    void IrParaPagina(int pagina);  // 0-based
    void Imprimir();
    // Asks where to save, offering the file name of the options.
    void SalvarPdf();
    // Saves without asking; shows the path, or the error, in the window.
    bool SalvarPdfEm(const QString& caminho);

private:
    void AtualizarIndicador();

    const DocumentoRelatorio& documento_;
    OpcoesVisualizacao opcoes_;
    FolhasRelatorio* folhas_;
    QSpinBox* pagina_;
    QLabel* situacao_;
};

// Shows the preview modally.
void Visualizar(const DocumentoRelatorio& documento, const OpcoesVisualizacao& opcoes, QWidget* pai = nullptr);

// The screen for the report services: preview, printer and progress
// windows over `pai`.
class SaidaTela : public SaidaInterativa {
public:
    explicit SaidaTela(QWidget* pai = nullptr) : pai_(pai) {}
    void Visualizar(const DocumentoRelatorio& documento, const OpcoesVisualizacao& opcoes) override;
    bool Imprimir(const DocumentoRelatorio& documento, const OpcoesImpressao& opcoes) override;
    bool ComProgresso(const QString& texto, const std::function<bool(const Progresso&)>& trabalho) override;

private:
    QWidget* pai_;
};

}  // namespace cobrantex::relatorios
