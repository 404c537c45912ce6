#pragma once

#include <QSizeF>
#include <QString>

class QPainter;

// The report base shared by every printed output of Cobrantex (boletos,
// reports, the duplicata): a report is a sequence of pages, each painted
// with a QPainter whose unit is the millimetre. The same document goes,
// unchanged, to
//   - a PDF file, page images or an HTML file (SaidaArquivo.h, QtGui only,
//     so it also works without a display: the command-line tool uses it);
//   - the print preview and the printer (VisualizacaoRelatorio.h and
//     ImpressaoRelatorio.h, in the widgets library).
//
// To write a report: derive from DocumentoRelatorio, compute the page breaks
// (and any running totals) when the document is built or in
// QuantidadePaginas, and paint one page in PintarPagina. The preview paints
// only the pages on screen, in any order and more than once, so painting a
// page must depend on nothing but the page number: a total carried from page
// to page is computed with the page breaks, never while painting.
namespace cobrantex::relatorios {

class DocumentoRelatorio {
public:
    virtual ~DocumentoRelatorio() = default;

    // The number of pages. Asked before any page is painted and by the
    // preview before it opens: keep it cheap (page breaks, not drawings), so
    // the first page shows without waiting for the last.
    virtual int QuantidadePaginas() const = 0;

    // Paper size of a page (0-based) in millimetres, portrait A4 by default.
    // Pages of one document may differ (an 80 mm thermal strip grows with its
    // content).
    virtual QSizeF TamanhoPagina(int pagina) const;

    // Paints one page (0-based). The painter's unit is the millimetre, the
    // origin is the top-left corner of the paper and the page is already
    // white. Use PaginaMm (PaginaMm.h) for text in points.
    virtual void PintarPagina(int pagina, QPainter& painter) const = 0;

    // Title of the document: PDF title, print job name.
    virtual QString Titulo() const { return {}; }

    // Plain text of a page, written beside the page's picture in the HTML
    // output (so the text can be searched and copied); empty by default.
    virtual QString TextoPagina(int /*pagina*/) const { return {}; }
};

// Portrait A4 in millimetres.
inline constexpr QSizeF kA4Mm{210.0, 297.0};

}  // namespace cobrantex::relatorios
