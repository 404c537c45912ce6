// lCarne: three instalments to an A4 page, each a stub for the payer beside
// the compensation part.
#include "LayoutsBoleto.h"

namespace cobrantex::boletos {

namespace {

constexpr qreal kMargemEsquerda = 10;
constexpr qreal kTopo = 5;
constexpr qreal kCorte = 3;
constexpr int kPorPagina = 3;
// Width of the payer's stub. The compensation part starts at kInicioFicha, which leaves 6 mm
// between them for the dashed separator at 51 mm.
constexpr qreal kCanhoto = 48;
constexpr qreal kInicioFicha = 54;

GeometriaFicha FichaCarne() {
    GeometriaFicha g;
    // The compensation part takes the rest of the 190 mm width: 136 mm, running from 64 to 200 mm
    // on the page.
    g.largura = 190 - kInicioFicha;
    g.direita = 38;
    g.linha = 6.6;
    g.instrucoes = 22;
    g.pagador = 15;
    g.carne = true;
    g.cabecalho = Cabecalho{g.largura, 9, 30, 45, {8.5, true}};
    g.chave = QStringLiteral("ficha-carne");
    return g;
}

void Canhoto(PaginaMm& p, const boleto::VisaoBoleto& v, const RecursosBoleto& r) {
    struct Linha {
        const char* legenda;
        std::string boleto::VisaoBoleto::*campo;
        bool forte;
    };
    // A null campo marks a box left blank for the payer to fill in; it gets a caption but no
    // value.
    static const Linha kLinhas[] = {
        {"Agência / Código Beneficiário", &boleto::VisaoBoleto::AgenciaCodigoBeneficiario, false},
        {"Nosso Número", &boleto::VisaoBoleto::NossoNumero, false},
        {"Numero do Documento", &boleto::VisaoBoleto::NumeroDocumento, false},
        {"( = ) Valor do Documento", &boleto::VisaoBoleto::ValorDocumento, true},
        {"( - ) Desconto / Abatimento", nullptr, false},
        {"( + ) Mora / Multa", nullptr, false},
        {"( = ) Valor Cobrado", nullptr, false},
        {"Pagador", &boleto::VisaoBoleto::NomePagador, false},
    };
    constexpr qreal h = 7.2;
    // Frames and captions are the same for every instalment, so they go in the fixed part under
    // one key. Rows are h tall below the 9 mm header, and the first row holds Parcela and
    // Vencimento, so the closing line falls at 9 + 7.2 × 9 = 73.8 mm.
    p.Fixo(QStringLiteral("canhoto-carne"), [&] {
        p.Linha(0, 9, kCanhoto, 9, 0.5);
        p.Texto(0.8, 9 + 2.2, QStringLiteral("Parcela"), kLegenda);
        p.Linha(20, 9, 20, 9 + h, 0.2);
        p.Texto(20.8, 9 + 2.2, QStringLiteral("Vencimento"), kLegenda);
        for (std::size_t i = 0; i < std::size(kLinhas); ++i) {
            const qreal y = 9 + h * static_cast<qreal>(i + 1);
            p.Linha(0, y, kCanhoto, y, 0.2);
            p.Texto(0.8, y + 2.2, QString::fromUtf8(kLinhas[i].legenda), kLegenda);
        }
        const qreal fim = 9 + h * static_cast<qreal>(std::size(kLinhas) + 1);
        p.Linha(0, fim, kCanhoto, fim, 0.5);
        p.Texto(0.8, fim + 4, QStringLiteral("Recibo do Pagador"), {8, true});
        p.Texto(0.8, fim + 7.5, QStringLiteral("Autenticar no Verso"), kLegenda);
    });
    if (!r.logoBanco.isNull())
        p.Imagem(QRectF(0, 0.6, 27, 7.6), r.logoBanco);
    else
        p.TextoNaLargura(0, 7, 27, Q(v.NomeBanco), {8, true});
    p.Texto(kCanhoto, 7, Q(v.NumeroBancoComDigito), {12, true}, Qt::AlignRight);
    p.Texto(0.8, 9 + h - 1.4, Q(v.Parcela), kValor);
    p.Texto(19.2, 9 + h - 1.4, Q(v.TotalParcelas), kValor, Qt::AlignRight);
    p.TextoNaLargura(20.8, 9 + h - 1.4, kCanhoto - 21.6, Q(v.Vencimento), kValorForte, Qt::AlignRight);
    for (std::size_t i = 0; i < std::size(kLinhas); ++i) {
        if (!kLinhas[i].campo) continue;
        // Values sit 1.4 mm above the bottom of their box, one row below their caption line: row 0
        // spans 16.2 to 23.4 mm, so its value is at 22.0 mm.
        const qreal y = 9 + h * static_cast<qreal>(i + 2) - 1.4;
        // Only the payer's name is left aligned; the amounts and codes are right aligned.
        const bool pagador = kLinhas[i].campo == &boleto::VisaoBoleto::NomePagador;
        p.TextoNaLargura(0.8, y, kCanhoto - 1.6, Q(v.*kLinhas[i].campo), kLinhas[i].forte ? kValorForte : kValor,
                         pagador ? Qt::AlignLeft : Qt::AlignRight);
    }
}

class Carne : public LayoutBoleto {
public:
    void Paginar(const std::vector<boleto::VisaoBoleto>& visoes, std::vector<PaginaBoleto>& paginas) const override {
        const int n = static_cast<int>(visoes.size());
        // Titles go in groups of three and the last page takes the rest; for example, 7 views give
        // pages starting at 0, 3 and 6 with 3, 3 and 1 titles.
        for (int i = 0; i < n; i += kPorPagina) paginas.push_back({i, std::min(kPorPagina, n - i), 0});
    }

    void Pintar(PaginaMm& p, const PaginaBoleto& pagina, const std::vector<boleto::VisaoBoleto>& visoes,
                const RecursosBoleto& r) const override {
        const GeometriaFicha g = FichaCarne();
        const qreal altura = g.Altura();
        for (int k = 0; k < pagina.quantidade; ++k) {
            const boleto::VisaoBoleto& v = visoes[static_cast<std::size_t>(pagina.titulo + k)];
            // Instalments are stacked with kCorte between them. The cut line goes in the middle of
            // that gap and only between instalments, never after the last one.
            const qreal y = kTopo + k * (altura + kCorte);
            NaPosicao(p, kMargemEsquerda, y, [&] { Canhoto(p, v, r); });
            p.Linha(kMargemEsquerda + (kCanhoto + kInicioFicha) / 2, y, kMargemEsquerda + (kCanhoto + kInicioFicha) / 2,
                    y + altura, 0.2, Qt::DashLine);
            Ficha(p, kMargemEsquerda + kInicioFicha, y, v, r, g);
            if (k + 1 < pagina.quantidade) LinhaCorte(p, y + altura + kCorte / 2, kMargemEsquerda, 200);
        }
        // 297 mm is the height of the A4 page.
        SoftwareHouse(p, r.softwareHouse, 297);
    }
};

}  // namespace

std::unique_ptr<LayoutBoleto> LayoutCarne() {
    return std::make_unique<Carne>();
}

}  // namespace cobrantex::boletos
