/*
 * Lays out duplicata forms in millimetres, two per page, one for each DuplicataImpressa in the
 * order given. PintarPagina picks the page's pair and shifts the painter to the upper or lower
 * band. It then draws the shared form with PintarFormulario and the title's own values with
 * PintarDuplicata. The acknowledgement text is built once in the constructor from the company name
 * and reused on every form. Paragrafo wraps text into a box and drops whatever does not fit.
 */
#include "reports/DocumentoDuplicatas.h"

#include <QPainter>

#include "data/Documentos.h"
#include "reports/TextoBanda.h"

using cobrantex::relatorios::Fonte;
using cobrantex::relatorios::PaginaMm;

namespace {

const Fonte kRotulo{7, false};
const Fonte kRotuloForte{7, true};
const Fonte kValor{8, false};
const Fonte kCabeca{8, true};

// Text lines inside a box, centred or from its left edge.
void Paragrafo(PaginaMm& pagina, const QRectF& caixa, const QString& texto, const Fonte& fonte, qreal entrelinha,
               Qt::Alignment alinhamento = Qt::AlignLeft) {
    qreal topo = caixa.top();
    for (const QString& linha : PaginaMm::Quebrar(texto, caixa.width(), fonte)) {
        // Drawing stops when the next line would pass the box's bottom, with 0.01 mm leeway for
        // rounding, and the rest of the text is lost. A 12.0 mm box with 3.4 mm leading holds
        // lines at 0, 3.4 and 6.8 mm; a fourth would end at 13.6 mm.
        if (topo + entrelinha > caixa.bottom() + 0.01) break;
        pagina.TextoNaLargura(caixa.left(), LinhaDeBase(topo, fonte), caixa.width(), linha, fonte, alinhamento);
        topo += entrelinha;
    }
}

}  // namespace

DocumentoDuplicatas::DocumentoDuplicatas(EmpresaRelatorio empresa, std::vector<DuplicataImpressa> duplicatas,
                                         TExtenso extenso)
    : empresa_(std::move(empresa)), duplicatas_(std::move(duplicatas)), extenso_(std::move(extenso)) {
    // Built once here, so every form repeats the same sentence with the company's name.
    reconhecimento_ = QStringLiteral(
                          "Reconheço(emos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que "
                          "pagarei(emos)  a,") +
                      empresa_.nome + QStringLiteral(". ou a sua ordem na praça e vencimentos indicados.");
}

int DocumentoDuplicatas::QuantidadePaginas() const {
    // Two forms fit on a page, rounded up, so 5 duplicatas give 3 pages. An empty list still gives
    // one page, which PintarPagina leaves blank.
    return std::max<int>(1, static_cast<int>((duplicatas_.size() + 1) / 2));
}

int DocumentoDuplicatas::PaginaDoTitulo(qint64 codTitulo) const {
    for (std::size_t i = 0; i < duplicatas_.size(); ++i)
        if (duplicatas_[i].codTitulo == codTitulo) return static_cast<int>(i / 2);
    return -1;
}

void DocumentoDuplicatas::PintarPagina(int numero, QPainter& pintor) const {
    PaginaMm pagina(pintor);
    // Covers indices numero*2 and numero*2+1, or just the first of them at the end of an odd list;
    // page 2 draws 4 and 5.
    for (std::size_t i = static_cast<std::size_t>(numero) * 2;
         i < duplicatas_.size() && i < std::size_t(numero) * 2 + 2; ++i) {
        pintor.save();
        // Even indices go in the upper band and odd ones kAlturaBanda lower, so the second form
        // starts 10 + 138.4 = 148.4 mm from the top. The save/restore pair stops each shift from
        // adding onto the next.
        pintor.translate(kMargemEsquerda, kMargemTopo + kAlturaBanda * static_cast<qreal>(i % 2));
        PintarFormulario(pagina);
        // The form is drawn before the values, so the title's text lies on top of its frames and
        // captions.
        PintarDuplicata(pagina, duplicatas_[i]);
        pintor.restore();
    }
}

// What every form of the document shares: frames, rules, captions, the
// company and its logo, the acknowledgement.
void DocumentoDuplicatas::PintarFormulario(PaginaMm& pagina) const {
    // Everything in this block is the same on every form and uses no per-title data; the values
    // are drawn separately in PintarDuplicata.
    pagina.Fixo(QStringLiteral("duplicata.formulario"), [&] {
        pagina.Retangulo(QRectF(0.8, 2.4, 188.4, 132.3), 0.3);

        // Company.
        pagina.Retangulo(QRectF(2.1, 3.7, 38.4, 23.8));
        pagina.Imagem(QRectF(3.7, 4.8, 33.6, 21.2), empresa_.logo);
        pagina.Retangulo(QRectF(42.1, 3.7, 145.8, 23.8));
        const Fonte nome{9, true};
        pagina.TextoNaLargura(44.2, LinhaDeBase(4.8, nome), 89.4, empresa_.nome, nome);
        pagina.TextoNaLargura(44.2, LinhaDeBase(8.7, kValor), 89.4, empresa_.EnderecoCompleto(), kValor);
        pagina.TextoNaLargura(44.2, LinhaDeBase(13.0, kValor), 59.8, empresa_.bairro, kValor);
        pagina.TextoNaLargura(106.1, LinhaDeBase(13.0, kValor), 27.5, empresa_.cep, kValor, Qt::AlignRight);
        pagina.TextoNaLargura(44.2, LinhaDeBase(16.9, kValor), 89.4, empresa_.cidade, kValor);
        pagina.TextoNaLargura(44.2, LinhaDeBase(20.6, kValor), 89.4, FormataDocumento(empresa_.cnpj), kValor);
        pagina.Texto(170.4, LinhaDeBase(4.8, kRotulo), QStringLiteral("Data de Emissão:"), kRotulo, Qt::AlignRight);
        pagina.Texto(170.7, LinhaDeBase(7.9, kRotulo), QStringLiteral("Data de Emissão:"), kRotulo, Qt::AlignRight);

        // Values: invoice, duplicata, due date.
        pagina.Retangulo(QRectF(2.1, 27.5, 145.3, 23.5));
        // The two full-height rules split the block into invoice, duplicata and due-date columns.
        // The shorter rules at 29.9 and 86.3 split the first two into value and number.
        pagina.Linha(58.7, 27.5, 58.7, 51.0);
        pagina.Linha(118.5, 27.5, 118.5, 51.0);
        pagina.Linha(2.1, 36.0, 118.6, 36.0);
        pagina.Linha(2.1, 43.4, 146.9, 43.4);
        pagina.Linha(29.9, 36.2, 29.9, 36.2 + 14.6);
        pagina.Linha(86.3, 36.2, 86.3, 36.2 + 14.6);
        pagina.Texto(22.8, LinhaDeBase(29.9, kCabeca), QStringLiteral("FATURA"), kCabeca);
        pagina.Texto(76.2, LinhaDeBase(29.9, kCabeca), QStringLiteral("DUPLICATA"), kCabeca);
        pagina.Texto(121.2, LinhaDeBase(33.9, kCabeca), QStringLiteral("VENCIMENTO"), kCabeca);
        pagina.Texto(9.0, LinhaDeBase(37.3, kRotulo), QStringLiteral("Valor R$"), kRotulo);
        pagina.Texto(36.5, LinhaDeBase(37.3, kRotulo), QStringLiteral("Número"), kRotulo);
        pagina.Texto(66.1, LinhaDeBase(37.3, kRotulo), QStringLiteral("Valor R$"), kRotulo);
        pagina.Texto(93.7, LinhaDeBase(37.3, kRotulo), QStringLiteral("Número"), kRotulo);

        pagina.Retangulo(QRectF(148.2, 28.6, 39.7, 34.9));
        Paragrafo(pagina, QRectF(152.4, 39.7, 31.0, 11.4), QStringLiteral("Para uso da     Instituição Financeira"),
                  kRotulo, 3.4, Qt::AlignHCenter);

        pagina.Texto(29.6, LinhaDeBase(53.7, kRotulo), QStringLiteral("Desconto de"), kRotulo);
        pagina.Texto(90.0, LinhaDeBase(53.7, kRotulo), QStringLiteral("Até"), kRotulo);
        pagina.Texto(29.6, LinhaDeBase(59.0, kRotulo), QStringLiteral("Condições Especiais"), kRotulo);

        // Left of the payer block: the issuer signs along the rule.
        pagina.Linha(21.4, 56.1, 21.4, 56.1 + 71.2);
        const Fonte vertical{6, false};
        // The rule at x 21.4 runs down beside the payer block, and the caption is set vertically
        // next to it.
        pagina.TextoVertical(22.0 + 3.0, 76.5 + 32.0, QStringLiteral("ASSINATURA DO EMITENTE"), vertical);

        // Payer.
        pagina.Retangulo(QRectF(29.6, 64.8, 158.2, 45.5));
        const struct {
            qreal x, topo;
            const char* texto;
        } rotulos[] = {
            {31.8, 66.9, "Nome do Sacado:"}, {31.8, 73.0, "Endereço:"},     {31.8, 78.6, "Bairro:"},
            {31.8, 83.9, "Praça de Pgto:"},  {31.8, 89.4, "Cnpj/Cpf: Nº:"}, {118.5, 72.8, "Complemento:"},
            {118.5, 78.3, "Município/UF:"},  {118.5, 83.9, "Fone:"},        {118.5, 89.4, "Insc.Est/RG:"},
        };
        // Each caption comes from this table. PintarDuplicata places the matching value to its
        // right at the same top.
        for (const auto& r : rotulos)
            pagina.Texto(r.x, LinhaDeBase(r.topo, kRotulo), QString::fromUtf8(r.texto), kRotulo);
        pagina.Texto(162.5 + 6.0, LinhaDeBase(83.9, kRotulo), QStringLiteral("Cep:"), kRotulo, Qt::AlignRight);

        // Amount in words.
        pagina.Linha(29.9, 95.2, 29.9 + 158.0, 95.2);
        pagina.Retangulo(QRectF(29.9, 95.2, 29.1, 15.1));
        Paragrafo(pagina, QRectF(29.9, 97.0, 29.1, 12.0), QStringLiteral("VALOR POR EXTENSO"), kRotuloForte, 3.4,
                  Qt::AlignHCenter);
        pagina.Retangulo(QRectF(29.9, 111.9, 157.7, 9.3));
        // The box is 8.8 mm tall with 2.9 mm leading, so lines at 0, 2.9 and 5.8 mm fit and at
        // most three lines print.
        Paragrafo(pagina, QRectF(31.0, 112.4, 155.5, 8.8), reconhecimento_, kRotulo, 2.9);

        // Acceptance and signature.
        pagina.Texto(29.6, LinhaDeBase(122.8, kValor), QStringLiteral("Em:  ___/____/________"), kValor);
        // The caption below is centred on half the measured width of the date blank, so it sits
        // under its middle whatever the font measures.
        const qreal larguraData = pagina.Largura(QStringLiteral("Em:  ___/____/________"), kValor);
        pagina.Texto(29.6 + larguraData / 2, LinhaDeBase(126.9, kRotulo), QStringLiteral("DATA DO ACEITE"), kRotulo,
                     Qt::AlignHCenter);
        pagina.Linha(100.5, 126.7, 100.5 + 87.0, 126.7);
        pagina.Texto(100.5 + 87.0 / 2, LinhaDeBase(127.4, kRotulo), QStringLiteral("ASSINATURA DO SACADO"), kRotulo,
                     Qt::AlignHCenter);
    });
}

void DocumentoDuplicatas::PintarDuplicata(PaginaMm& pagina, const DuplicataImpressa& d) const {
    // The same formatted amount fills both value cells, under FATURA and under DUPLICATA.
    const QString valor = QString::fromStdString(d.valor.formatBR());
    const qreal base = LinhaDeBase(45.2, kValor);
    pagina.TextoNaLargura(3.7, base, 24.6, valor, kValor, Qt::AlignHCenter);
    pagina.TextoNaLargura(31.5, base, 25.9, d.numTitulo, kValor, Qt::AlignHCenter);
    pagina.TextoNaLargura(60.1, base, 24.6, valor, kValor, Qt::AlignHCenter);
    pagina.TextoNaLargura(87.8, base, 29.1, d.notaFiscal, kValor, Qt::AlignHCenter);
    // An invalid due date leaves the cell empty.
    pagina.TextoNaLargura(120.7, base, 24.6,
                          d.vencimento.isValid() ? d.vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                          kValor, Qt::AlignHCenter);

    // The amount in words uses the bold heading font in a 12.8 mm box with 3.6 mm leading, so at
    // most three lines show and longer wording is cut.
    Paragrafo(pagina, QRectF(60.6, 97.1, 125.7, 12.8), extenso_.Texto(d.valor), kCabeca, 3.6);

    // Without a payer the form keeps its captions but shows no payer data.
    if (!d.sacado) return;
    const SacadoDuplicata& s = *d.sacado;
    const auto campo = [&](qreal x, qreal topo, qreal largura, const QString& texto) {
        pagina.TextoNaLargura(x, LinhaDeBase(topo, kValor), largura, texto, kValor);
    };
    campo(56.1, 67.2, 131.2, s.nome);
    campo(46.6, 73.0, 71.2, EmpresaRelatorio::Endereco(s.endereco, s.numero));
    campo(46.0, 78.6, 71.2, s.bairro);
    // The payer's city also fills the place of payment.
    campo(51.3, 83.9, 65.4, s.cidade);
    campo(49.2, 89.4, 46.3, FormataDocumento(s.cpfCnpj));
    campo(137.1, 72.8, 49.7, s.complemento);
    // City and state are printed as "city/state"; with no state, just the city.
    campo(137.1, 78.3, 49.7, s.estado.isEmpty() ? s.cidade : s.cidade + QLatin1Char('/') + s.estado);
    campo(126.5, 83.9, 35.2, s.fone);
    campo(169.1, 83.9, 17.5, s.cep);
    campo(136.0, 89.7, 50.3, s.inscest);
}
