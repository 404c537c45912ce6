#pragma once

#include <QSizeF>
#include <memory>
#include <vector>

#include "BandasBoleto.h"
#include "boleto/TBoletoPrinterClass.h"

// The eight page layouts of the printed boleto. A layout decides which
// titles go on which page and paints a page from the titles' views; it
// computes nothing about the titles.
namespace cobrantex::boletos {

// One page: `quantidade` titles from `titulo` on (the carnê puts three on a
// page), and which page of those titles it is (the detailed invoice can
// take several).
struct PaginaBoleto {
    int titulo = 0;
    int quantidade = 1;
    int parte = 0;
};

class LayoutBoleto {
public:
    virtual ~LayoutBoleto() = default;
    // Appends the pages of the run; one page per title unless overridden.
    virtual void Paginar(const std::vector<boleto::VisaoBoleto>& visoes, std::vector<PaginaBoleto>& paginas) const;
    virtual QSizeF TamanhoPagina(const PaginaBoleto& pagina, const std::vector<boleto::VisaoBoleto>& visoes) const;
    virtual void Pintar(PaginaMm& p, const PaginaBoleto& pagina, const std::vector<boleto::VisaoBoleto>& visoes,
                        const RecursosBoleto& recursos) const = 0;
};

std::unique_ptr<LayoutBoleto> CriarLayout(boleto::TBolLayOut layout);

// Each layout, for CriarLayout.
std::unique_ptr<LayoutBoleto> LayoutPadrao(boleto::TBolLayOut layout);
std::unique_ptr<LayoutBoleto> LayoutCarne();
std::unique_ptr<LayoutBoleto> LayoutFaturaDetalhada();
std::unique_ptr<LayoutBoleto> LayoutTermica();

}  // namespace cobrantex::boletos
