#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <string>

class QPainter;

// The file outputs of a report (QtGui only, no display needed): PDF, page
// images and HTML. Files are written whole or not at all: each goes to a
// temporary file renamed over the final name when complete, so a cancelled
// or failed run leaves what was there before.
namespace cobrantex::relatorios {

class DocumentoRelatorio;

// A failure the user must read (a file that cannot be written...), with the
// message in Portuguese.
class ErroRelatorio : public std::runtime_error {
public:
    explicit ErroRelatorio(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}
    QString Mensagem() const { return QString::fromUtf8(what()); }
};

// Told after each page (pages done, total); returns false to cancel.
using Progresso = std::function<bool(int feitas, int total)>;

// Sets the painter so that one unit is one millimetre on its device.
void PrepararPintorMm(QPainter& pintor);

// All pages into one PDF file, fonts embedded. Returns false when cancelled
// (nothing written); raises ErroRelatorio when the file cannot be written.
bool GravarPdf(const DocumentoRelatorio& documento, const QString& caminho, const Progresso& progresso = {});
// The same into memory (the file is not touched).
QByteArray PdfEmMemoria(const DocumentoRelatorio& documento);

// One page as a picture: 32-bit, white background, at `dpi` dots per inch.
QImage ImagemPagina(const DocumentoRelatorio& documento, int pagina, int dpi);

// One BMP file per page: `prefixo` + page number with three digits +
// ".bmp" (prefixo "/saida/boleto" gives /saida/boleto001.bmp, ...). Returns
// the files written, or an empty list when cancelled (the files of that
// run are removed).
QStringList GravarImagens(const DocumentoRelatorio& documento, const QString& prefixo, int dpi,
                          const Progresso& progresso = {});

// One HTML file: each page as a picture inside the file, followed by the
// page's text (DocumentoRelatorio::TextoPagina). Returns false when cancelled.
bool GravarHtml(const DocumentoRelatorio& documento, const QString& caminho, const Progresso& progresso = {});

// The resolution of the page images: 200 dpi, where the narrow bar of a
// boleto's bar code is exactly two pixels wide.
inline constexpr int kDpiImagens = 200;

}  // namespace cobrantex::relatorios
