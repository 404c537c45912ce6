/*
 * Prints a report through QPrinter. Imprimir chooses the printer, the copies and the job name, may
 * show the printer dialog for a page range, and hands over to ImprimirEm. ImprimirEm paints each
 * page on paper of its own size and reports progress after each one. JanelaProgresso turns a
 * QProgressDialog into the Progresso callback, and a false answer from it cancels the job.
 */
#include "ImpressaoRelatorio.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include "print/base/DocumentoRelatorio.h"

namespace cobrantex::relatorios {

namespace {

// Paper exactly the page's size, portrait and without margins, so the page's millimetres map to
// the sheet's edges. ExactMatch keeps the size from being replaced by the nearest standard one.
void DefinirPapel(QPrinter& impressora, QSizeF mm) {
    impressora.setPageSize(QPageSize(mm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    impressora.setPageOrientation(QPageLayout::Portrait);
    impressora.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

}  // namespace

QString ImpressoraDisponivel(const QString& nome) {
    // An empty or unknown name falls back to the system's default printer.
    if (!nome.isEmpty() && !QPrinterInfo::printerInfo(nome).isNull()) return nome;
    return QPrinterInfo::defaultPrinterName();
}

bool ImprimirEm(const DocumentoRelatorio& documento, QPrinter& impressora, int primeira, int ultima,
                const Progresso& progresso) {
    const int total = documento.QuantidadePaginas();
    if (total <= 0) throw ErroRelatorio(QStringLiteral("O relatório não tem páginas."));
    // The 1-based bounds become 0-based indexes clamped to the page count, and 0 means the first
    // or the last page. 2 to 99 on a 5-page report prints indexes 1 to 4.
    const int de = primeira > 0 ? std::min(primeira, total) - 1 : 0;
    const int ate = ultima > 0 ? std::min(ultima, total) - 1 : total - 1;
    impressora.setFullPage(true);
    // The first page's paper is set before begin(), which starts the job.
    DefinirPapel(impressora, documento.TamanhoPagina(de));
    QPainter pintor;
    if (!pintor.begin(&impressora))
        throw ErroRelatorio(QStringLiteral("Não foi possível usar a impressora \"%1\".").arg(impressora.printerName()));
    for (int i = de; i <= ate; ++i) {
        if (i > de) {
            // Later pages set their paper before newPage(), so each sheet takes its own size.
            DefinirPapel(impressora, documento.TamanhoPagina(i));
            impressora.newPage();
        }
        // save and restore keep one page's millimetre transform from adding up on the next.
        pintor.save();
        PrepararPintorMm(pintor);
        documento.PintarPagina(i, pintor);
        pintor.restore();
        // Reports the pages done and the pages in the range; a false answer aborts the job and
        // returns false.
        if (progresso && !progresso(i - de + 1, ate - de + 1)) {
            impressora.abort();
            return false;
        }
    }
    pintor.end();
    return true;
}

bool Imprimir(const DocumentoRelatorio& documento, const OpcoesImpressao& opcoes, QWidget* pai) {
    QPrinter impressora(QPrinter::HighResolution);
    const QString nome = ImpressoraDisponivel(opcoes.impressora);
    if (!nome.isEmpty()) impressora.setPrinterName(nome);
    impressora.setCopyCount(std::max(1, opcoes.copias));
    impressora.setDocName(opcoes.nomeTrabalho.isEmpty() ? documento.Titulo() : opcoes.nomeTrabalho);
    // Set before the dialog, so the dialog shows the first page's size.
    DefinirPapel(impressora, documento.TamanhoPagina(0));
    int primeira = 0, ultima = 0;
    if (opcoes.mostrarDialogo) {
        QPrintDialog dialogo(&impressora, pai);
        dialogo.setMinMax(1, documento.QuantidadePaginas());
        if (dialogo.exec() != QDialog::Accepted) return false;
        // Only an explicit page range is passed on; any other choice prints every page.
        if (impressora.printRange() == QPrinter::PageRange) {
            primeira = impressora.fromPage();
            ultima = impressora.toPage();
        }
    }
    if (!opcoes.mostrarProgresso) return ImprimirEm(documento, impressora, primeira, ultima);
    // The window lives until ImprimirEm returns, as the callback from Funcao points to it.
    JanelaProgresso janela(QStringLiteral("Imprimindo"), pai);
    return ImprimirEm(documento, impressora, primeira, ultima, janela.Funcao());
}

JanelaProgresso::JanelaProgresso(const QString& texto, QWidget* pai)
    : janela_(new QProgressDialog(texto, QStringLiteral("Cancelar"), 0, 0, pai)), texto_(texto) {
    janela_->setWindowTitle(QStringLiteral("Aguarde"));
    janela_->setWindowModality(Qt::WindowModal);
    // The window appears only after 400 ms, so short jobs show nothing. With autoReset and
    // autoClose off, it is not reset or closed when the value reaches the maximum.
    janela_->setMinimumDuration(400);
    janela_->setAutoReset(false);
    janela_->setAutoClose(false);
}

JanelaProgresso::~JanelaProgresso() {
    delete janela_;
}

Progresso JanelaProgresso::Funcao() {
    // The callback holds this, so it must not be called after the JanelaProgresso is destroyed.
    // processEvents lets the window repaint and a click on Cancelar arrive while the work runs.
    return [this](int feitas, int total) {
        janela_->setMaximum(total);
        janela_->setValue(feitas);
        janela_->setLabelText(QStringLiteral("%1: página %2 de %3").arg(texto_).arg(feitas).arg(total));
        QCoreApplication::processEvents();
        return !janela_->wasCanceled();
    };
}

}  // namespace cobrantex::relatorios
