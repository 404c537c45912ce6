/*
 * Lays out and paints the conference report of an imported return on A4 landscape pages measured
 * in millimetres. The constructor splits the rows into pages once and decides where the summary
 * fits; PintarPagina only replays that plan. Each page gets the page header, a title band on the
 * first page only, the column header row and its rows. The page marked for it also gets the totals
 * and the list of duplicate payments. Column geometry comes from one table shared by the header
 * row and every data row.
 */
#include "collection/RelatorioConferenciaRetorno.h"

#include <QLocale>

#include "print/base/PaginaMm.h"

using namespace cobrantex::relatorios;

namespace {

constexpr qreal kLargura = 297.0;
constexpr qreal kAltura = 210.0;
constexpr qreal kMargem = 10.0;
constexpr qreal kLinha = 4.6;
constexpr qreal kInicioPrimeira = 36.0;  // below the header and the title band
constexpr qreal kInicio = 28.0;          // other pages: below the header
// Rows stop 12 mm above the bottom edge, at 198 mm.
constexpr qreal kFim = kAltura - 12.0;
constexpr qreal kAlturaResumo = 12.0;

const Fonte kTexto{7.5, false};
const Fonte kNegrito{7.5, true};
const Fonte kCabecalho{11, true};

struct Coluna {
    const char* titulo;
    qreal largura;
    Qt::Alignment alinhamento;
};
// Left to right; 277 mm between the margins.
const Coluna kColunas[] = {
    {"Código", 15, Qt::AlignRight},       {"Nome do Sacado", 60, Qt::AlignLeft}, {"Documento", 22, Qt::AlignLeft},
    {"Valor", 22, Qt::AlignRight},        {"Despesas", 20, Qt::AlignRight},      {"Juros", 20, Qt::AlignRight},
    {"Baixa", 18, Qt::AlignHCenter},      {"Vencimento", 18, Qt::AlignHCenter},  {"Ocorrencia", 57, Qt::AlignLeft},
    {"N. Número Bco", 25, Qt::AlignLeft},
};

QString valor(boleto::Money m) {
    return QString::fromStdString(m.formatBR());
}

QString data(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Returns one cell text per column, in the order of kColunas. A zero client code, absent expenses
// or interest, and invalid dates print as empty cells.
QStringList celulas(const ItemRetorno& r) {
    return {r.cliente ? QString::number(r.cliente) : QString(),
            r.nomeCliente,
            r.documento,
            valor(r.valor),
            r.valorDespesas ? valor(*r.valorDespesas) : QString(),
            r.valorJuros ? valor(*r.valorJuros) : QString(),
            data(r.dataOcorrencia),
            data(r.dataVecto),
            r.situacao == SituacaoRetorno::PagoEmDuplicidade
                ? QStringLiteral("PAGO EM DUPLICIDADE - ") + r.descricaoOcorrencia
                : r.descricaoOcorrencia,
            r.nossoNumero};
}

// Each cell is inset 0.8 mm on both sides of its column, and a missing text becomes an empty cell.
void linhaDeCelulas(PaginaMm& p, qreal y, const QStringList& textos, const Fonte& fonte) {
    qreal x = kMargem;
    for (int i = 0; i < int(std::size(kColunas)); ++i) {
        p.TextoNaLargura(x + 0.8, y, kColunas[i].largura - 1.6, textos.value(i), fonte, kColunas[i].alinhamento);
        x += kColunas[i].largura;
    }
}

}  // namespace

RelatorioConferenciaRetorno::RelatorioConferenciaRetorno(QVector<ItemRetorno> itens, const QString& descricaoConta,
                                                         QDateTime emissao)
    : itens_(std::move(itens)),
      titulo_(QStringLiteral("RELATÓRIO DE CONFERÊNCIA DE RETORNO: ") + descricaoConta),
      emissao_(std::move(emissao)) {
    // Duplicate payments are remembered by row index for the list under the totals.
    for (int i = 0; i < itens_.size(); ++i)
        if (itens_[i].situacao == SituacaoRetorno::PagoEmDuplicidade) duplicados_ << i;
    // Summary height is 12 mm for the totals line plus, when there are duplicates, a gap of 1.5
    // lines and one line each. Two duplicates need 12 + 4.6 × 3.5 = 28.1 mm.
    const qreal resumo = kAlturaResumo + (duplicados_.isEmpty() ? 0 : kLinha * (duplicados_.size() + 1.5));
    int linha = 0;
    // The do-while yields one page even with no rows, and that page holds the summary. The first
    // page fits int(162 / 4.6) = 35 rows; later pages fit int(170 / 4.6) = 36.
    do {
        Pagina p;
        p.primeira = linha;
        const qreal inicio = paginas_.isEmpty() ? kInicioPrimeira : kInicio;
        const int cabem = std::max(1, int((kFim - inicio) / kLinha));
        p.quantidade = std::min<int>(cabem, int(itens_.size()) - linha);
        linha += p.quantidade;
        // The summary joins the last page with rows only if it fits below them. With 40 rows the
        // pages hold 35 and 5, and 28 + 5 × 4.6 + 12 = 63 ≤ 198, so page 2 carries it.
        if (linha >= itens_.size() && inicio + p.quantidade * kLinha + resumo <= kFim) p.resumo = true;
        paginas_.append(p);
    } while (linha < itens_.size());
    // Otherwise the summary gets a page of its own with no rows. With exactly 35 rows, 36 + 161 +
    // 12 = 209 > 198, so page 2 holds only the column header and the summary.
    if (!paginas_.last().resumo) paginas_.append({int(itens_.size()), 0, true});
}

int RelatorioConferenciaRetorno::QuantidadePaginas() const {
    return int(paginas_.size());
}

QSizeF RelatorioConferenciaRetorno::TamanhoPagina(int) const {
    return {kLargura, kAltura};
}

QString RelatorioConferenciaRetorno::Titulo() const {
    return QStringLiteral("Relatório de conferência de Retorno");
}

void RelatorioConferenciaRetorno::PintarPagina(int pagina, QPainter& painter) const {
    PaginaMm p(painter);
    const Pagina& pg = paginas_.at(pagina);
    const qreal direita = kLargura - kMargem;

    p.Texto(kMargem, 15, QStringLiteral("Relatório de conferência de Retorno"), kCabecalho);
    p.Texto(direita, 12, QStringLiteral("Emissão: ") + emissao_.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), kTexto,
            Qt::AlignRight);
    p.Texto(direita, 16, QStringLiteral("Pag: %1").arg(pagina + 1), kTexto, Qt::AlignRight);
    p.Linha(kMargem, 18, direita, 18, 0.3);

    // y starts one line above the first row so the column header sits there. After the header, y
    // equals the row start the constructor planned with.
    qreal y = kInicio - kLinha;
    if (pagina == 0) {
        p.Texto(kMargem, 24, titulo_, kNegrito);
        y = kInicioPrimeira - kLinha;
    }
    QStringList titulos;
    for (const Coluna& c : kColunas) titulos << QString::fromUtf8(c.titulo);
    linhaDeCelulas(p, y - 0.8, titulos, kNegrito);
    p.Linha(kMargem, y + 0.4, direita, y + 0.4);
    y += kLinha;
    for (int i = pg.primeira; i < pg.primeira + pg.quantidade; ++i, y += kLinha)
        linhaDeCelulas(p, y - 0.8, celulas(itens_[i]), kTexto);
    if (!pg.resumo) return;

    boleto::Money total;
    // The total sums every row of the report, not only this page.
    for (const ItemRetorno& r : itens_) total += r.valor;
    p.Linha(kMargem, y - 2.6, direita, y - 2.6);
    y += 1.5;
    p.Texto(kMargem, y, QStringLiteral("Total de Registros na Remessa:"), kNegrito);
    p.Texto(kMargem + 55, y, QString::number(itens_.size()), kNegrito, Qt::AlignRight);
    qreal xValor = kMargem;
    // Adds the widths of the first four columns, so the total is right-aligned at the Valor
    // column's right edge, 129 mm, less the same 0.8 mm cell inset.
    for (int c = 0; c < 4; ++c) xValor += kColunas[c].largura;
    p.Texto(xValor - 0.8, y, valor(total), kNegrito, Qt::AlignRight);
    if (duplicados_.isEmpty()) return;
    y += kLinha * 1.5;
    p.Texto(kMargem, y, QStringLiteral("Pagos em duplicidade (devolver ou registrar o valor):"), kNegrito);
    // One line per duplicate, across the full width, in row order.
    for (const int i : duplicados_) {
        y += kLinha;
        const ItemRetorno& r = itens_[i];
        p.TextoNaLargura(kMargem, y, direita - kMargem,
                         QStringLiteral("Título %1 - %2 - nosso número %3: %4")
                             .arg(r.seuNumero, r.nomeCliente, r.nossoNumero, r.textoSituacao()),
                         kTexto);
    }
}
