// lPadrao, lFatura, lPadraoEntrega, lPadraoEntrega2 and lReciboTopo: one
// title per A4 page, the payer's receipt above the compensation part, with
// or without a delivery receipt.
#include "LayoutsBoleto.h"

namespace cobrantex::boletos {

namespace {

constexpr qreal kMargemEsquerda = 10;
constexpr qreal kTopo = 8;
constexpr qreal kCorte = 6;  // space taken by a cut line between bands

class Padrao : public LayoutBoleto {
public:
    explicit Padrao(boleto::TBolLayOut layout) : layout_(layout) {}

    void Pintar(PaginaMm& p, const PaginaBoleto& pagina, const std::vector<boleto::VisaoBoleto>& visoes,
                const RecursosBoleto& r) const override {
        const boleto::VisaoBoleto& v = visoes[static_cast<std::size_t>(pagina.titulo)];
        const GeometriaFicha ficha;
        qreal y = kTopo;
        const auto corte = [&] {
            LinhaCorte(p, y + kCorte / 2, kMargemEsquerda, kMargemEsquerda + 190);
            y += kCorte;
        };
        if (layout_ == boleto::lPadraoEntrega) {
            Entrega(p, kMargemEsquerda, y, v, r, false);
            y += kAlturaEntrega;
            corte();
        }
        Recibo(p, kMargemEsquerda, y, v, r, layout_ == boleto::lReciboTopo);
        y += kAlturaRecibo;
        corte();
        Ficha(p, kMargemEsquerda, y, v, r, ficha);
        y += ficha.Altura();
        if (layout_ == boleto::lPadraoEntrega2) {
            corte();
            Entrega(p, kMargemEsquerda, y, v, r, true);
        }
        SoftwareHouse(p, r.softwareHouse, 297);
    }

private:
    boleto::TBolLayOut layout_;
};

}  // namespace

std::unique_ptr<LayoutBoleto> LayoutPadrao(boleto::TBolLayOut layout) {
    return std::make_unique<Padrao>(layout);
}

}  // namespace cobrantex::boletos
