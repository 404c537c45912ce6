// lTermica80mm: the boleto as one strip of 80 mm paper, as long as its
// content. The bar code runs along the strip: across, the paper is too
// narrow for it at the bank's bar widths.
#include "CodigoBarrasITF.h"
#include "LayoutsBoleto.h"

namespace cobrantex::boletos {

namespace {

// Strip width in mm; the content sits between kX and kX + kW, leaving 4 mm on each side.
constexpr qreal kLargura = 80;
constexpr qreal kX = 4;
constexpr qreal kW = 72;
// Vertical step in mm between the wrapped lines inside one Caixa.
constexpr qreal kEntrelinha = 3.0;
constexpr Fonte kTexto{7, false};
constexpr Fonte kForte{7.5, true};

// Draws the strip, or only measures it when `p` is null: both passes break
// the lines the same way, so the page size matches the drawing.
class Tira {
public:
    // With `p` null the object only measures, and `r` may then be null too, because `r_` is read
    // only inside the `if (p_)` branches.
    Tira(PaginaMm* p, const boleto::VisaoBoleto& v, const RecursosBoleto* r) : p_(p), v_(v), r_(r) {}

    // Returns the strip length in mm. Every height added to `y_` is the same whether or not `p_`
    // is set, so the measuring pass and the drawing pass end at the same value.
    qreal Desenhar() {
        if (p_) {
            if (!r_->logoBanco.isNull())
                p_->Imagem(QRectF(kX, 3, 30, 8), r_->logoBanco);
            else
                p_->TextoNaLargura(kX, 9.5, 40, Q(v_.NomeBanco), {8, true});
            p_->Texto(kX + kW, 9.5, Q(v_.NumeroBancoComDigito), {12, true}, Qt::AlignRight);
            p_->Linha(kX, 12, kX + kW, 12, 0.5);
        }
        // The header (logo or bank name, bank number and rule) fills the first 12 mm; the boxes
        // start below the rule.
        y_ = 12;
        Caixa("Local de Pagamento", Quebrar(v_.LocalPagamento, kTexto), kTexto);
        Caixa("Beneficiário", Quebrar(v_.Beneficiario, kTexto) + Quebrar(v_.EnderecoBeneficiario, kTexto), kTexto);
        Colunas({{"Ag./Cód. Ben.", v_.AgenciaCodigoBeneficiario, false}, {"Vencimento", v_.Vencimento, true}});
        Colunas({{"Data do Documento", v_.DataDocumento, false}, {"Núm. Doc.", v_.NumeroDocumento, false}});
        Colunas({{"Espécie Doc.", v_.EspecieDoc, false},
                 {"Aceite", v_.Aceite, false},
                 {"Data do Processamento", v_.DataProcessamento, false}});
        Colunas({{"Nosso Número", v_.NossoNumero, false}, {"Carteira", v_.Carteira, false}});
        Colunas({{"Esp.", v_.Especie, false}, {"(=)Valor do Doc.", v_.ValorDocumento, true}});
        QStringList pagador = Quebrar(v_.NomePagador, kTexto);
        if (!v_.DocumentoPagador.empty()) pagador << QStringLiteral("CPF/CNPJ: ") + Q(v_.DocumentoPagador);
        pagador += Quebrar(v_.EnderecoPagador, kTexto);
        Caixa("Pagador", pagador, kTexto);
        if (!v_.SacadorAvalista.empty())
            Caixa("Sacador/Avalista", Quebrar(v_.SacadorAvalista + " " + v_.EnderecoSacadorAvalista, kTexto), kTexto);
        QStringList instrucoes;
        for (const std::string& linha : v_.Instrucoes) instrucoes += Quebrar(linha, kTexto);
        for (const std::string& linha : v_.OrientacoesBanco) instrucoes += Quebrar(linha, kTexto);
        Caixa("Instruções (Texto de responsabilidade do beneficiário)", instrucoes, kTexto);

        // The digitable line in two lines, then the bar code along the strip.
        const QString linha = Q(v_.LinhaDigitavel);
        // `corte` is the index of the second space, so the first line holds the first two
        // space-separated groups and the second line the rest; for "A B C", corte is 3, giving "A
        // B" and "C".
        const int corte = linha.indexOf(QLatin1Char(' '), linha.indexOf(QLatin1Char(' ')) + 1);
        if (p_) {
            p_->Linha(kX, y_, kX + kW, y_, 0.5);
            p_->Texto(kX + kW / 2, y_ + 4.6, linha.left(corte), {9.5, true}, Qt::AlignHCenter);
            p_->Texto(kX + kW / 2, y_ + 8.8, linha.mid(corte + 1), {9.5, true}, Qt::AlignHCenter);
            // The bar code is centred across the strip (its height kItfAltura laid horizontally)
            // and starts below the 11 mm taken by the rule and the two text lines plus one quiet
            // zone.
            p_->Preencher(
                BarrasItf(v_.CodigoBarras, QPointF(kX + (kW - kItfAltura) / 2, y_ + 11 + kItfZonaSilencio), true));
        }
        // Advances past the text lines, a quiet zone at each end and the code's length, which
        // ComprimentoItf derives from the number of digits.
        y_ += 11 + 2 * kItfZonaSilencio + ComprimentoItf(v_.CodigoBarras.size());
        if (p_) {
            p_->Texto(kX + kW / 2, y_ + 2.5, QStringLiteral("Autenticação Mecânica - Ficha de Compensação"), kLegenda,
                      Qt::AlignHCenter);
            SoftwareHouse(*p_, r_->softwareHouse, y_ + 6, 2.2, 5);
        }
        // Adds 6 mm below the bar code for the caption and the software house line; this is the
        // page height used by TamanhoPagina.
        return y_ + 6;
    }

private:
    // `valor` is a reference; it stays valid only during the Colunas call that receives the braced
    // list, and here it always refers to a member of `v_`.
    struct Coluna {
        const char* legenda;
        const std::string& valor;
        bool forte;
    };

    // Wraps to the content width less the 0.8 mm padding on each side that Caixa uses for its
    // text.
    static QStringList Quebrar(const std::string& texto, const Fonte& fonte) {
        return PaginaMm::Quebrar(Q(texto), kW - 1.6, fonte);
    }

    void Caixa(const char* legenda, const QStringList& linhas, const Fonte& fonte) {
        // Legend band of 3.4 mm, one line step per wrapped line, then 0.8 mm below; an empty list
        // still reserves one line. Two lines give 3.4 + 2 × 3.0 + 0.8 = 10.2 mm.
        const qreal altura = 3.4 + static_cast<qreal>(std::max<qsizetype>(1, linhas.size())) * kEntrelinha + 0.8;
        if (p_) {
            p_->Linha(kX, y_, kX + kW, y_, 0.2);
            p_->Texto(kX + 0.8, y_ + 2.2, QString::fromUtf8(legenda), kLegenda);
            for (qsizetype i = 0; i < linhas.size(); ++i)
                p_->Texto(kX + 0.8, y_ + 5.2 + static_cast<qreal>(i) * kEntrelinha, linhas[i], fonte);
        }
        y_ += altura;
    }

    void Colunas(std::initializer_list<Coluna> colunas) {
        constexpr qreal altura = 7;
        if (p_) {
            // Columns share the width equally: two columns are 36 mm each, three are 24 mm each.
            const qreal w = kW / static_cast<qreal>(colunas.size());
            qreal x = kX;
            p_->Linha(kX, y_, kX + kW, y_, 0.2);
            for (const Coluna& c : colunas) {
                // Each column except the first gets a vertical divider on its left edge.
                if (x > kX) p_->Linha(x, y_, x, y_ + altura, 0.2);
                p_->Texto(x + 0.8, y_ + 2.2, QString::fromUtf8(c.legenda), kLegenda);
                // Columns marked `forte` (the due date and the document value) are bold and
                // right-aligned within the column.
                p_->TextoNaLargura(x + 0.8, y_ + altura - 1.4, w - 1.6, Q(c.valor), c.forte ? kForte : kTexto,
                                   c.forte ? Qt::AlignRight : Qt::AlignLeft);
                x += w;
            }
        }
        y_ += altura;
    }

    PaginaMm* p_;
    const boleto::VisaoBoleto& v_;
    const RecursosBoleto* r_;
    qreal y_ = 0;
};

class Termica : public LayoutBoleto {
public:
    QSizeF TamanhoPagina(const PaginaBoleto& pagina, const std::vector<boleto::VisaoBoleto>& visoes) const override {
        // Measuring pass: no page and no resources, so only the height is computed.
        Tira medida(nullptr, visoes[static_cast<std::size_t>(pagina.titulo)], nullptr);
        return {kLargura, medida.Desenhar()};
    }

    void Pintar(PaginaMm& p, const PaginaBoleto& pagina, const std::vector<boleto::VisaoBoleto>& visoes,
                const RecursosBoleto& r) const override {
        Tira(&p, visoes[static_cast<std::size_t>(pagina.titulo)], &r).Desenhar();
    }
};

}  // namespace

std::unique_ptr<LayoutBoleto> LayoutTermica() {
    return std::make_unique<Termica>();
}

}  // namespace cobrantex::boletos
