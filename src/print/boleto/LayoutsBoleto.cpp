/*
 * Supplies the pagination and page size that layouts inherit, and maps a TBolLayOut value to its
 * layout object. By default each title gets its own A4 page.
 */
#include "LayoutsBoleto.h"

#include "print/base/DocumentoRelatorio.h"

namespace cobrantex::boletos {

void LayoutBoleto::Paginar(const std::vector<boleto::VisaoBoleto>& visoes, std::vector<PaginaBoleto>& paginas) const {
    paginas.reserve(paginas.size() + visoes.size());
    // Each page holds one title and is part 0; pages are appended after any already in `paginas`.
    for (int i = 0; i < static_cast<int>(visoes.size()); ++i) paginas.push_back({i, 1, 0});
}

QSizeF LayoutBoleto::TamanhoPagina(const PaginaBoleto&, const std::vector<boleto::VisaoBoleto>&) const {
    return relatorios::kA4Mm;
}

std::unique_ptr<LayoutBoleto> CriarLayout(boleto::TBolLayOut layout) {
    switch (layout) {
        case boleto::lCarne:
            return LayoutCarne();
        case boleto::lFaturaDetal:
            return LayoutFaturaDetalhada();
        case boleto::lTermica80mm:
            return LayoutTermica();
        // Every other value, the A4 variants included, goes to LayoutPadrao, which keeps the value
        // to choose its bands.
        default:
            return LayoutPadrao(layout);
    }
}

}  // namespace cobrantex::boletos
