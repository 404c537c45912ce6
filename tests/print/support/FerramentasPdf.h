#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The outside tools the report tests read their output back with: poppler
// (pdftotext, pdfinfo, pdffonts, pdftoppm) and zbar (zbarimg), the way a
// clerk's PDF viewer and a bank's scanner would read it.
namespace cobrantex::teste {

// Creates the QApplication of the test binary once (offscreen).
void GarantirAplicacao();

// Runs a program; its standard output. Fails the current test when the
// program cannot be run or ends with an error.
QString Executar(const QString& programa, const QStringList& argumentos);
bool ProgramaDisponivel(const QString& programa);

QString TextoPdf(const QString& pdf, bool layout = false);
// "Pages:" of pdfinfo.
int PaginasPdf(const QString& pdf);
// The page sizes in points, as pdfinfo reports them for each page.
QStringList TamanhosPaginasPdf(const QString& pdf);
// The font lines of pdffonts.
QStringList FontesPdf(const QString& pdf);
// One page of the PDF rasterised (pdftoppm, PNG), 1-based page number.
QString PaginaPdfComoPng(const QString& pdf, int pagina, int dpi, const QString& pastaSaida);
// The bar codes zbar reads in a picture file, as "TYPE:digits" lines.
QStringList CodigosLidos(const QString& imagem);

}  // namespace cobrantex::teste
