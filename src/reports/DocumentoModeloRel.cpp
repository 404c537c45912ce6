/*
 * Paginates a listing report in millimetres. Every page gets a page header, the first page alone
 * gets the report title, then come the column headings, as many detail lines as fit and, after the
 * last line, the summary. LinhasQueCabem, PrimeiraLinha and LinhasNaPagina work out the page
 * breaks from fixed band heights. QuantidadePaginas adds a page when the summary will not fit
 * below the last lines. Rows, column headings and summary are drawn through PintarLinha,
 * PintarCabecalhoColunas and PintarResumo.
 */
#include "reports/DocumentoModeloRel.h"

#include <QPainter>
#include <algorithm>

#include "data/Documentos.h"
#include "reports/TextoBanda.h"

using cobrantex::relatorios::Fonte;
using cobrantex::relatorios::kA4Mm;
using cobrantex::relatorios::PaginaMm;

namespace {

// The printable bottom of an A4 page: 297 mm less the bottom margin.
constexpr qreal kFimDaArea = 297.0 - DocumentoModeloRel::kMargemBase;
// Top of the first detail line on the first page and on the others.
constexpr qreal kDetalhesPrimeira = DocumentoModeloRel::kMargemTopo + DocumentoModeloRel::kAlturaCabecalho +
                                    DocumentoModeloRel::kAlturaTitulo + DocumentoModeloRel::kAlturaColunas;
constexpr qreal kDetalhesSeguintes =
    DocumentoModeloRel::kMargemTopo + DocumentoModeloRel::kAlturaCabecalho + DocumentoModeloRel::kAlturaColunas;

qreal TopoDosDetalhes(int pagina) {
    return pagina == 0 ? kDetalhesPrimeira : kDetalhesSeguintes;
}

}  // namespace

// The issue time is formatted once, so every page header shows the same text.
DocumentoModeloRel::DocumentoModeloRel(EmpresaRelatorio empresa, QString titulo, QDateTime emissao)
    : empresa_(std::move(empresa)),
      titulo_(std::move(titulo)),
      emissao_(emissao.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))) {}

int DocumentoModeloRel::LinhasQueCabem(int pagina) {
    // Only whole lines count. The 1e-9 keeps an exact fit from losing a line to floating-point
    // rounding; with 250 mm free and 5 mm lines, 50 fit.
    return static_cast<int>((kFimDaArea - TopoDosDetalhes(pagina)) / kAlturaLinha + 1e-9);
}

int DocumentoModeloRel::PrimeiraLinha(int pagina) const {
    if (pagina == 0) return 0;
    // The first page holds LinhasQueCabem(0) rows and each later page LinhasQueCabem(1). With 40
    // and 45, page 2 starts at row 40 + 45 = 85.
    return LinhasQueCabem(0) + (pagina - 1) * LinhasQueCabem(1);
}

int DocumentoModeloRel::LinhasNaPagina(int pagina) const {
    // The clamp gives 0 lines to a page past the last row, such as a page that holds only the
    // summary.
    return std::clamp(QuantidadeLinhas() - PrimeiraLinha(pagina), 0, LinhasQueCabem(pagina));
}

bool DocumentoModeloRel::ResumoEmPaginaPropria() const {
    const int n = QuantidadeLinhas();
    int ultima = 0;
    // Index of the page holding the last rows. With 100 rows, 40 on the first page and 45 on the
    // others, that is 1 + 59 / 45 = page 2, with 15 lines.
    if (n > LinhasQueCabem(0)) ultima = 1 + (n - LinhasQueCabem(0) - 1) / LinhasQueCabem(1);
    const qreal fim = TopoDosDetalhes(ultima) + LinhasNaPagina(ultima) * kAlturaLinha;
    // The summary goes to its own page when it would pass the printable bottom after those lines.
    // A first page filled exactly with rows does this too.
    return fim + kAlturaResumo > kFimDaArea + 1e-9;
}

int DocumentoModeloRel::QuantidadePaginas() const {
    const int n = QuantidadeLinhas();
    int paginas = 1;
    // Ceiling division of the rows beyond the first page. With 100 rows, 40 on the first page and
    // 45 on the others, this gives 1 + (60 + 44) / 45 = 3 pages, plus one if the summary needs its
    // own page.
    if (n > LinhasQueCabem(0)) paginas += (n - LinhasQueCabem(0) + LinhasQueCabem(1) - 1) / LinhasQueCabem(1);
    return ResumoEmPaginaPropria() ? paginas + 1 : paginas;
}

void DocumentoModeloRel::PintarPagina(int numero, QPainter& pintor) const {
    PaginaMm pagina(pintor);
    pintor.save();
    pintor.translate(kMargemEsquerda, kMargemTopo);
    PintarCabecalhoPagina(pagina, numero);
    // Each translate moves the origin past the band just drawn, so every Pintar call works from
    // the top of its own band.
    pintor.translate(0, kAlturaCabecalho);
    if (numero == 0) {
        PintarTitulo(pagina);
        pintor.translate(0, kAlturaTitulo);
    }
    pintor.save();
    PintarCabecalhoColunas(pagina);
    // The column headings are drawn inside save/restore, so any painter change they make does not
    // shift the rows.
    pintor.restore();
    pintor.translate(0, kAlturaColunas);

    const int primeira = PrimeiraLinha(numero);
    const int quantas = LinhasNaPagina(numero);
    for (int i = 0; i < quantas; ++i) {
        pintor.save();
        PintarLinha(pagina, primeira + i);
        pintor.restore();
        pintor.translate(0, kAlturaLinha);
    }
    // The summary is drawn wherever the origin stands after the last line. On a summary-only page,
    // that is just below the column headings.
    if (numero == QuantidadePaginas() - 1) PintarResumo(pagina);
    // This undoes every translate above, so the next page starts from the page origin.
    pintor.restore();
}

void DocumentoModeloRel::PintarCabecalhoPagina(PaginaMm& pagina, int numero) const {
    const Fonte empresa{9, true};
    const Fonte bloco{8, false};
    const Fonte canto{7, false};
    const QString cnpj = FormataDocumento(empresa_.cnpj);
    pagina.Fixo(QStringLiteral("modelorel.cabecalho"), [&] {
        pagina.Retangulo(QRectF(0.8, 0.3, 198.2, 27.0), 0.3);
        pagina.Linha(111.1, 0.8, 111.1, 0.8 + 26.5);
        pagina.Retangulo(QRectF(2.9, 1.3, 25.7, 24.6));
        pagina.Imagem(QRectF(4.0, 2.4, 22.8, 22.2), empresa_.logo);
        pagina.TextoNaLargura(29.6, LinhaDeBase(1.6, empresa), 81.2, empresa_.nome + QStringLiteral(" - ") + cnpj,
                              empresa);
        const QString linhas[] = {
            empresa_.EnderecoCompleto(),
            empresa_.bairro,
            QStringLiteral("Cep: ") + empresa_.cep + QStringLiteral("  ") + empresa_.cidade + QLatin1Char('-') +
                empresa_.estado,
            QStringLiteral("Cnpj: ") + cnpj,
        };
        qreal topo = 6.9;
        for (const QString& linha : linhas) {
            pagina.TextoNaLargura(29.6, LinhaDeBase(topo, bloco), 81.2, linha, bloco);
            // The address lines are 19.3 / 4 mm apart.
            topo += 19.3 / 4;
        }
        pagina.Texto(174.1 + 24.3, LinhaDeBase(1.1, canto), QStringLiteral("Emissão: ") + emissao_, canto,
                     Qt::AlignRight);
    });
    // The page number is drawn outside the Fixo block because it is the one part of the header
    // that changes from page to page.
    pagina.Texto(183.9 + 14.6, LinhaDeBase(5.3, canto), QStringLiteral("Pag: %1").arg(numero + 1), canto,
                 Qt::AlignRight);
}

void DocumentoModeloRel::PintarTitulo(PaginaMm& pagina) const {
    const Fonte fonte{10, true};
    pagina.TextoNaLargura(4.2, LinhaDeBase(1.0, fonte), 195.5 - 4.2, titulo_, fonte, Qt::AlignHCenter);
}
