#pragma once

#include <QDateTime>
#include <QString>

#include "print/base/DocumentoRelatorio.h"
#include "print/base/PaginaMm.h"
#include "reports/EmpresaRelatorio.h"

class ArquivoCsv;

// The design every listing report shares: A4 portrait with margins of 5 mm
// (top), 3 mm (bottom), 3 mm (left) and 5 mm (right); on every page the
// company header (logo, name, CNPJ, address, emission time, page number),
// then the report's title line on the first page, the column heads on
// every page, one detail line per row and, after the last row, the
// summary. A report derived from it says how many rows it has and paints
// its column heads, one row and its summary, each in its own band: the
// painter's origin is the band's top-left corner, in millimetres.
//
// Page breaks are arithmetic on the number of rows, so the preview opens on
// the first page of a report of any length at once; a total is computed
// with the rows, never while painting, so a page painted twice (or the
// report printed after it was previewed) shows the same figures.
class DocumentoModeloRel : public cobrantex::relatorios::DocumentoRelatorio {
public:
    static constexpr qreal kMargemEsquerda = 3.0;
    static constexpr qreal kMargemTopo = 5.0;
    static constexpr qreal kMargemBase = 3.0;
    static constexpr qreal kLarguraBanda = 200.0;
    static constexpr qreal kAlturaCabecalho = 28.0;
    static constexpr qreal kAlturaTitulo = 5.8;
    static constexpr qreal kAlturaColunas = 6.0;
    static constexpr qreal kAlturaLinha = 5.0;
    static constexpr qreal kAlturaResumo = 6.0;

    DocumentoModeloRel(EmpresaRelatorio empresa, QString titulo, QDateTime emissao);

    int QuantidadePaginas() const override;
    void PintarPagina(int pagina, QPainter& pintor) const override;
    QString Titulo() const override { return titulo_; }

    bool SemLinhas() const { return QuantidadeLinhas() == 0; }
    // Rows printed on a page: the first one and how many.
    int PrimeiraLinha(int pagina) const;
    int LinhasNaPagina(int pagina) const;
    static int LinhasQueCabem(int pagina);

    // The rows again, for a spreadsheet: a line of column names, then one
    // line per row (no summary).
    virtual void EscreverCsv(ArquivoCsv& csv) const = 0;

protected:
    virtual int QuantidadeLinhas() const = 0;
    virtual void PintarCabecalhoColunas(cobrantex::relatorios::PaginaMm& pagina) const = 0;
    virtual void PintarLinha(cobrantex::relatorios::PaginaMm& pagina, int linha) const = 0;
    virtual void PintarResumo(cobrantex::relatorios::PaginaMm& pagina) const = 0;

    // Fonts of the bands.
    static constexpr cobrantex::relatorios::Fonte kFonteLinha{8, false};
    static constexpr cobrantex::relatorios::Fonte kFonteColuna{8, true};

private:
    // Whether the summary goes on a page of its own after the last rows.
    bool ResumoEmPaginaPropria() const;
    void PintarCabecalhoPagina(cobrantex::relatorios::PaginaMm& pagina, int numero) const;
    void PintarTitulo(cobrantex::relatorios::PaginaMm& pagina) const;

    EmpresaRelatorio empresa_;
    QString titulo_;
    QString emissao_;
};
