/*
 * Writes a report to PDF, BMP and HTML files and renders page images, all through
 * DocumentoRelatorio's page painting with the painter set to millimetres. Each file goes through a
 * QSaveFile: Abrir opens it and Confirmar commits it. A cancel discards the temporary file with
 * cancelWriting, and a failure throws ErroRelatorio with a message in Portuguese. PintarPdf runs
 * the page loop for both the PDF file and the PDF in memory, while ImagemPagina renders single
 * pages for the BMP and HTML outputs. Progress is reported after each page and can stop the run.
 */
#include "SaidaArquivo.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <cmath>

#include "DispositivoPdf.h"
#include "DocumentoRelatorio.h"

namespace cobrantex::relatorios {

namespace {

// The message gives the path and the system's reason on separate lines.
QString ErroGravacao(const QString& caminho, const QString& motivo) {
    return QStringLiteral("Não foi possível gravar o arquivo:\n%1\n%2").arg(caminho, motivo);
}

void Abrir(QSaveFile& arquivo) {
    if (!arquivo.open(QIODevice::WriteOnly))
        throw ErroRelatorio(ErroGravacao(arquivo.fileName(), arquivo.errorString()));
}

// commit renames the temporary file over the final one. It fails when the target cannot be
// replaced or an earlier write failed, and the added hint tells the user to close the file in the
// other program.
void Confirmar(QSaveFile& arquivo) {
    if (!arquivo.commit()) {
        throw ErroRelatorio(ErroGravacao(
            arquivo.fileName(),
            arquivo.errorString() +
                QStringLiteral(" (o arquivo pode estar aberto em outro programa; feche-o e tente de novo)")));
    }
}

// Checked first, so no output file is created for a report without pages.
void ExigirPaginas(const DocumentoRelatorio& documento) {
    if (documento.QuantidadePaginas() <= 0) throw ErroRelatorio(QStringLiteral("O relatório não tem páginas."));
}

// Paints every page on the PDF device; false when cancelled.
bool PintarPdf(const DocumentoRelatorio& documento, QIODevice& saida, const Progresso& progresso, bool& gravou) {
    const int total = documento.QuantidadePaginas();
    // The device starts with the first page's size, so NovaPagina is called only from the second
    // page on, each time with that page's own size.
    DispositivoPdf dispositivo(saida, documento.TamanhoPagina(0));
    QPainter pintor(&dispositivo);
    for (int i = 0; i < total; ++i) {
        if (i > 0) dispositivo.NovaPagina(documento.TamanhoPagina(i));
        // save/restore around each page keeps one page's pen, brush and clip from reaching the
        // next page.
        pintor.save();
        PrepararPintorMm(pintor);
        documento.PintarPagina(i, pintor);
        pintor.restore();
        // On cancel the painter is ended but Concluir is never called, so gravou stays false.
        if (progresso && !progresso(i + 1, total)) {
            pintor.end();
            return false;
        }
    }
    pintor.end();
    // gravou tells whether the device managed to write the finished document; GravarPdf turns
    // false into an error.
    gravou = dispositivo.Concluir(documento.Titulo());
    return true;
}

}  // namespace

void PrepararPintorMm(QPainter& pintor) {
    const QPaintDevice* d = pintor.device();
    // The transform is reset first, so repeated calls do not compound. The scale is dots per
    // millimetre: 200 dpi gives 200 / 25.4 ≈ 7.874 units per mm.
    pintor.resetTransform();
    pintor.scale(d->logicalDpiX() / 25.4, d->logicalDpiY() / 25.4);
}

bool GravarPdf(const DocumentoRelatorio& documento, const QString& caminho, const Progresso& progresso) {
    ExigirPaginas(documento);
    QSaveFile arquivo(caminho);
    Abrir(arquivo);
    bool gravou = false;
    if (!PintarPdf(documento, arquivo, progresso, gravou)) {
        // cancelWriting discards the temporary file, so any file already at caminho stays as it
        // was.
        arquivo.cancelWriting();
        return false;
    }
    if (!gravou) {
        // The reason is read before cancelWriting, so the message carries the error of the failed
        // write.
        const QString motivo = arquivo.errorString();
        arquivo.cancelWriting();
        throw ErroRelatorio(ErroGravacao(caminho, motivo));
    }
    Confirmar(arquivo);
    return true;
}

QByteArray PdfEmMemoria(const DocumentoRelatorio& documento) {
    ExigirPaginas(documento);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool gravou = false;
    // No progress callback is given, so the loop never cancels.
    PintarPdf(documento, buffer, {}, gravou);
    return buffer.data();
}

QImage ImagemPagina(const DocumentoRelatorio& documento, int pagina, int dpi) {
    const QSizeF mm = documento.TamanhoPagina(pagina);
    // Pixel size from millimetres: an A4 page of 210 × 297 mm at 200 dpi gives qRound(1653.5) =
    // 1654 by qRound(2338.6) = 2339 pixels.
    QImage imagem(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi), QImage::Format_RGB32);
    // The resolution is stored in dots per metre (200 dpi → 7874), which QImage reports back as
    // its logical DPI; PrepararPintorMm reads that DPI to set the millimetre scale.
    imagem.setDotsPerMeterX(qRound(dpi / 0.0254));
    imagem.setDotsPerMeterY(qRound(dpi / 0.0254));
    // Format_RGB32 has no alpha, so the page is filled white before painting.
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    PrepararPintorMm(pintor);
    documento.PintarPagina(pagina, pintor);
    return imagem;
}

QStringList GravarImagens(const DocumentoRelatorio& documento, const QString& prefixo, int dpi,
                          const Progresso& progresso) {
    ExigirPaginas(documento);
    const int total = documento.QuantidadePaginas();
    QStringList gravados;
    // Removes the files committed so far in this run. It is used on cancel and on any exception,
    // which is then rethrown.
    const auto desfazer = [&] {
        for (const QString& f : gravados) QFile::remove(f);
        gravados.clear();
    };
    try {
        for (int i = 0; i < total; ++i) {
            // Page numbers are padded to at least three digits: page 7 gives prefixo + "007.bmp",
            // and page 1000 gives "1000.bmp".
            const QString nome = prefixo + QStringLiteral("%1.bmp").arg(i + 1, 3, 10, QLatin1Char('0'));
            QSaveFile arquivo(nome);
            Abrir(arquivo);
            if (!ImagemPagina(documento, i, dpi).save(&arquivo, "BMP")) {
                const QString motivo = arquivo.errorString();
                arquivo.cancelWriting();
                throw ErroRelatorio(ErroGravacao(nome, motivo));
            }
            Confirmar(arquivo);
            // A file joins the list only after it is committed, so desfazer removes exactly the
            // finished files of this run.
            gravados << nome;
            if (progresso && !progresso(i + 1, total)) {
                desfazer();
                return {};
            }
        }
    } catch (...) {
        desfazer();
        throw;
    }
    return gravados;
}

bool GravarHtml(const DocumentoRelatorio& documento, const QString& caminho, const Progresso& progresso) {
    ExigirPaginas(documento);
    const int total = documento.QuantidadePaginas();
    QSaveFile arquivo(caminho);
    Abrir(arquivo);
    // The title is HTML-escaped before it goes into <title>, and each page's text is escaped the
    // same way further down.
    const QString titulo = documento.Titulo().toHtmlEscaped();
    arquivo.write(QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
                                 "<title>%1</title>\n<style>\n"
                                 "body { background: #888; margin: 0; padding: 8px; font-family: sans-serif; }\n"
                                 ".pagina { background: #fff; margin: 8px auto; padding: 0; }\n"
                                 ".pagina img { display: block; }\n"
                                 ".texto { white-space: pre-wrap; font-size: 9pt; padding: 4px 8px; }\n"
                                 "@media print { body { background: #fff; padding: 0; } .texto { display: none; }"
                                 " .pagina { margin: 0; page-break-after: always; } }\n"
                                 "</style>\n</head>\n<body>\n")
                      .arg(titulo)
                      .toUtf8());
    // Each page is written as soon as it is built, so only one page's PNG is held in memory at a
    // time.
    for (int i = 0; i < total; ++i) {
        const QSizeF mm = documento.TamanhoPagina(i);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // Pictures are made at 150 dpi but shown at the page's size in mm, so the page appears at
        // real size; under print media the text blocks are hidden.
        ImagemPagina(documento, i, 150).save(&buffer, "PNG");
        QByteArray bloco = QStringLiteral(
                               "<div class=\"pagina\" style=\"width: %1mm\">\n<img style=\"width: %1mm; "
                               "height: %2mm\" alt=\"Página %3\" src=\"data:image/png;base64,")
                               .arg(mm.width())
                               .arg(mm.height())
                               .arg(i + 1)
                               .toUtf8();
        bloco += png.toBase64();
        bloco += "\">\n";
        const QString texto = documento.TextoPagina(i);
        if (!texto.isEmpty()) bloco += "<div class=\"texto\">" + texto.toHtmlEscaped().toUtf8() + "</div>\n";
        bloco += "</div>\n";
        arquivo.write(bloco);
        // A cancel discards the temporary file and leaves any earlier file at caminho.
        if (progresso && !progresso(i + 1, total)) {
            arquivo.cancelWriting();
            return false;
        }
    }
    arquivo.write("</body>\n</html>\n");
    // QSaveFile's commit fails when any earlier write to the file failed, so Confirmar reports
    // errors from the whole file.
    Confirmar(arquivo);
    return true;
}

}  // namespace cobrantex::relatorios
