#pragma once

#include <QString>
#include <vector>

#include "data/TExtenso.h"
#include "print/base/DocumentoRelatorio.h"
#include "print/base/PaginaMm.h"
#include "reports/ConsultaRelatorios.h"
#include "reports/EmpresaRelatorio.h"

// The printed duplicata de venda mercantil: the company's identity, the
// invoice and duplicata numbers, value and due date, the payer, the amount in
// words, the payer's acknowledgement and places for the acceptance date and
// the payer's signature. Two forms on each A4 page (margins 10 mm top, 5 mm
// left), one per title.
class DocumentoDuplicatas : public cobrantex::relatorios::DocumentoRelatorio {
public:
    static constexpr qreal kMargemEsquerda = 5.0;
    static constexpr qreal kMargemTopo = 10.0;
    static constexpr qreal kAlturaBanda = 138.4;

    DocumentoDuplicatas(EmpresaRelatorio empresa, std::vector<DuplicataImpressa> duplicatas,
                        TExtenso extenso = TExtenso());

    int QuantidadePaginas() const override;
    void PintarPagina(int pagina, QPainter& pintor) const override;
    QString Titulo() const override { return QStringLiteral("Duplicatas"); }

    const std::vector<DuplicataImpressa>& Duplicatas() const { return duplicatas_; }
    // The page of a title's form; -1 when it is not in the document.
    int PaginaDoTitulo(qint64 codTitulo) const;

private:
    void PintarFormulario(cobrantex::relatorios::PaginaMm& pagina) const;
    void PintarDuplicata(cobrantex::relatorios::PaginaMm& pagina, const DuplicataImpressa& duplicata) const;

    EmpresaRelatorio empresa_;
    std::vector<DuplicataImpressa> duplicatas_;
    TExtenso extenso_;
    QString reconhecimento_;
};
