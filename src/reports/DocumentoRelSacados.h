/*
 * Declares the payer listing as a DocumentoModeloRel over a vector of LinhaRelSacados that it
 * owns. The base uses QuantidadeLinhas for its page arithmetic and calls the three Pintar
 * overrides once per band. EscreverCsv and Linhas expose the same rows.
 */
#pragma once

#include <vector>

#include "reports/ConsultaRelatorios.h"
#include "reports/DocumentoModeloRel.h"

// The payer status report: code, name and document of each payer, and how
// many were printed.
class DocumentoRelSacados : public DocumentoModeloRel {
public:
    DocumentoRelSacados(EmpresaRelatorio empresa, QString titulo, QDateTime emissao,
                        std::vector<LinhaRelSacados> linhas);

    void EscreverCsv(ArquivoCsv& csv) const override;
    const std::vector<LinhaRelSacados>& Linhas() const { return linhas_; }

protected:
    int QuantidadeLinhas() const override { return static_cast<int>(linhas_.size()); }
    void PintarCabecalhoColunas(cobrantex::relatorios::PaginaMm& pagina) const override;
    void PintarLinha(cobrantex::relatorios::PaginaMm& pagina, int linha) const override;
    void PintarResumo(cobrantex::relatorios::PaginaMm& pagina) const override;

private:
    std::vector<LinhaRelSacados> linhas_;
};
