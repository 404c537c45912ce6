#pragma once

#include <vector>

#include "reports/ConsultaRelatorios.h"
#include "reports/DocumentoModeloRel.h"

// The titles report: number, kind, entry and due dates, payer and value of
// each title, and the sum of the values printed.
class DocumentoRelTitulos : public DocumentoModeloRel {
public:
    DocumentoRelTitulos(EmpresaRelatorio empresa, QString titulo, QDateTime emissao,
                        std::vector<LinhaRelTitulos> linhas);

    boleto::Money Total() const { return total_; }
    void EscreverCsv(ArquivoCsv& csv) const override;
    const std::vector<LinhaRelTitulos>& Linhas() const { return linhas_; }

protected:
    int QuantidadeLinhas() const override { return static_cast<int>(linhas_.size()); }
    void PintarCabecalhoColunas(cobrantex::relatorios::PaginaMm& pagina) const override;
    void PintarLinha(cobrantex::relatorios::PaginaMm& pagina, int linha) const override;
    void PintarResumo(cobrantex::relatorios::PaginaMm& pagina) const override;

private:
    std::vector<LinhaRelTitulos> linhas_;
    boleto::Money total_;
};
