#pragma once

#include <memory>
#include <vector>

#include "BandasBoleto.h"
#include "LayoutsBoleto.h"
#include "print/base/DocumentoRelatorio.h"

namespace cobrantex::boletos {

// The boletos of one print run as a report document: the titles' views,
// the layout and the pages it gives them.
class DocumentoBoletos : public relatorios::DocumentoRelatorio {
public:
    DocumentoBoletos(std::vector<boleto::VisaoBoleto> visoes, boleto::TBolLayOut layout, RecursosBoleto recursos,
                     QString titulo);

    int QuantidadePaginas() const override { return static_cast<int>(paginas_.size()); }
    QSizeF TamanhoPagina(int pagina) const override;
    void PintarPagina(int pagina, QPainter& painter) const override;
    QString Titulo() const override { return titulo_; }
    // The payers and digitable lines of the page.
    QString TextoPagina(int pagina) const override;

    const std::vector<boleto::VisaoBoleto>& Visoes() const { return visoes_; }

private:
    std::vector<boleto::VisaoBoleto> visoes_;
    std::unique_ptr<LayoutBoleto> layout_;
    RecursosBoleto recursos_;
    QString titulo_;
    std::vector<PaginaBoleto> paginas_;
    std::vector<QSizeF> tamanhos_;
};

}  // namespace cobrantex::boletos
