/*
 * Adapts one print run to the report document interface. The constructor has the layout split the
 * views into pages and records each page's size, so the page count and sizes are fixed once the
 * object is built. Painting and page text then read the page's range of titles (titulo,
 * quantidade) from visoes_.
 */
#include "DocumentoBoletos.h"

namespace cobrantex::boletos {

DocumentoBoletos::DocumentoBoletos(std::vector<boleto::VisaoBoleto> visoes, boleto::TBolLayOut layout,
                                   RecursosBoleto recursos, QString titulo)
    : visoes_(std::move(visoes)),
      layout_(CriarLayout(layout)),
      recursos_(std::move(recursos)),
      titulo_(std::move(titulo)) {
    layout_->Paginar(visoes_, paginas_);
    tamanhos_.reserve(paginas_.size());
    for (const PaginaBoleto& p : paginas_) tamanhos_.push_back(layout_->TamanhoPagina(p, visoes_));
}

QSizeF DocumentoBoletos::TamanhoPagina(int pagina) const {
    // at() throws std::out_of_range for a page number outside the paginated range.
    return tamanhos_.at(static_cast<std::size_t>(pagina));
}

void DocumentoBoletos::PintarPagina(int pagina, QPainter& painter) const {
    PaginaMm p(painter);
    layout_->Pintar(p, paginas_.at(static_cast<std::size_t>(pagina)), visoes_, recursos_);
}

QString DocumentoBoletos::TextoPagina(int pagina) const {
    const PaginaBoleto& p = paginas_.at(static_cast<std::size_t>(pagina));
    QStringList linhas;
    // Two lines per title on the page: payer, due date and value, then the digitable line.
    for (int i = p.titulo; i < p.titulo + p.quantidade; ++i) {
        const boleto::VisaoBoleto& v = visoes_[static_cast<std::size_t>(i)];
        linhas << Q(v.NomePagador) + QStringLiteral(" - Vencimento ") + Q(v.Vencimento) + QStringLiteral(" - R$ ") +
                      Q(v.ValorDocumento);
        linhas << Q(v.LinhaDigitavel);
    }
    return linhas.join(QLatin1Char('\n'));
}

}  // namespace cobrantex::boletos
