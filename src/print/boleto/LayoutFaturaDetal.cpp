// lFaturaDetal: an invoice with the title's detail lines above a short
// receipt and the compensation part; detail lines that do not fit go on
// pages of their own before it, and a title with Verso gets a back page for
// mailing.
#include "LayoutsBoleto.h"

namespace cobrantex::boletos {

namespace {

constexpr qreal kEsquerda = 10;
constexpr qreal kTopo = 8;
constexpr qreal kInicioDetalhes = 57.5;
constexpr qreal kEntrelinha = 3.6;
constexpr Fonte kDetalhe{8, false};

const GeometriaFicha kFicha{};
// The compensation part ends 8 mm above the bottom of the 297 mm page. The compact receipt ends 6
// mm above it, which leaves room for the cut line drawn at kTopoFicha - 3.
const qreal kTopoFicha = 297 - 8 - kFicha.Altura();
const qreal kTopoRecibo = kTopoFicha - 6 - kAlturaReciboCompacto;
// Detail lines beside the boleto, and on a page of their own (the lines
// start kInicioDetalhes below the top margin).
const int kLinhasComBoleto = static_cast<int>((kTopoRecibo - 3 - kTopo - kInicioDetalhes) / kEntrelinha) + 1;
// With a page to themselves the lines run down to 289 mm: (289 - 8 - 57.5) / 3.6 = 62.08,
// truncated to 62, plus one for the line at offset zero, gives 63. kLinhasComBoleto is worked out
// the same way but stops 3 mm above the receipt.
const int kLinhasSozinhas = static_cast<int>((289 - kTopo - kInicioDetalhes) / kEntrelinha) + 1;

// Counts the extra pages for the lines that do not fit beside the boleto, rounded up. With 63
// lines per page, 70 lines beyond the boleto page's share give (70 + 62) / 63 = 2 pages. Any count
// within that share, zero included, gives 0.
int PaginasDeDetalhe(const boleto::VisaoBoleto& v) {
    const int n = static_cast<int>(v.Detalhamento.size());
    if (n <= kLinhasComBoleto) return 0;
    return (n - kLinhasComBoleto + kLinhasSozinhas - 1) / kLinhasSozinhas;
}

void Cabecalho(PaginaMm& p, const boleto::VisaoBoleto& v) {
    // Frames and captions go under one key as the fixed part. The values below are placed inside
    // those boxes, in coordinates relative to the origin the caller sets.
    p.Fixo(QStringLiteral("fatura-cabecalho"), [&] {
        p.Texto(190, 6, QStringLiteral("Fatura"), {14, true}, Qt::AlignRight);
        p.Linha(0, 8, 190, 8, 0.5);
        const auto caixa = [&](qreal x, qreal y, qreal w, qreal h, const char* legenda) {
            p.Retangulo(QRectF(x, y, w, h), 0.2);
            p.Texto(x + 0.8, y + 2.2, QString::fromUtf8(legenda), kLegenda);
        };
        caixa(0, 10, 120, 12, "Beneficiário");
        caixa(120, 10, 35, 12, "Data do Documento");
        caixa(155, 10, 35, 12, "Competência");
        caixa(0, 22, 120, 12, "Pagador");
        caixa(120, 22, 35, 12, "Vencimento");
        caixa(155, 22, 35, 12, "( = ) Valor do Documento");
        caixa(0, 34, 95, 8, "Numero do Documento");
        caixa(95, 34, 95, 8, "Código de Baixa");
    });
    p.TextoNaLargura(0, 6, 150, Q(v.FantasiaBeneficiario), {12, true});
    p.TextoNaLargura(0.8, 15.4, 118.4, Q(v.NomeBeneficiario), kValorForte);
    p.TextoNaLargura(0.8, 19.6, 118.4, Q(v.EnderecoBeneficiario), {7, false});
    p.TextoNaLargura(120.8, 20.4, 33.4, Q(v.DataDocumento), kValor, Qt::AlignRight);
    p.TextoNaLargura(155.8, 20.4, 33.4, Q(v.Competencia), kValor, Qt::AlignRight);
    p.TextoNaLargura(0.8, 27.4, 118.4, Q(v.NomePagador), kValorForte);
    p.TextoNaLargura(0.8, 31.6, 118.4, Q(v.EnderecoPagador), {7, false});
    p.TextoNaLargura(120.8, 32.4, 33.4, Q(v.Vencimento), kValorForte, Qt::AlignRight);
    p.TextoNaLargura(155.8, 32.4, 33.4, Q(v.ValorDocumentoReais), kValorForte, Qt::AlignRight);
    p.TextoNaLargura(0.8, 40.6, 93.4, Q(v.NumeroDocumento), kValor);
    p.TextoNaLargura(95.8, 40.6, 93.4, Q(v.NossoNumero), kValor);
}

// Prints lines from de up to but not including ate, the first at kInicioDetalhes whatever its
// index. continuacao marks every page of the title after the first.
void Detalhes(PaginaMm& p, const boleto::VisaoBoleto& v, int de, int ate, bool continuacao) {
    p.Texto(
        0, kInicioDetalhes - 4.5,
        continuacao ? QStringLiteral("Detalhamento do Boleto: (continua)") : QStringLiteral("Detalhamento do Boleto:"),
        {9, true});
    for (int i = de; i < ate; ++i)
        p.TextoNaLargura(0.8, kInicioDetalhes + (i - de) * kEntrelinha, 188,
                         Q(v.Detalhamento[static_cast<std::size_t>(i)]), kDetalhe);
}

// The back page, folded in three for mailing: the company at the top, the
// addressee in the middle, the sender and the postal service's checklist at
// the bottom.
void Verso(PaginaMm& p, const boleto::VisaoBoleto& v, const RecursosBoleto& r) {
    // Dashed fold lines at 99 and 198 mm split the page in thirds.
    p.Fixo(QStringLiteral("fatura-verso"), [&] {
        p.Linha(0, 99, 210, 99, 0.1, Qt::DashLine);
        p.Linha(0, 198, 210, 198, 0.1, Qt::DashLine);
        p.Texto(25, 125, QStringLiteral("Destinatário"), {7, true});
        p.Retangulo(QRectF(25, 127, 160, 36), 0.3);
        p.Texto(15, 210, QStringLiteral("Remetente"), {7, true});
        p.Retangulo(QRectF(15, 212, 95, 32), 0.2);
        p.Retangulo(QRectF(115, 205, 80, 72), 0.2);
        p.Texto(117, 209.5, QStringLiteral("Para uso dos Correios"), {7.5, true});
        static const char* const kMotivos[] = {
            "[   ] Mudou-se", "[   ] Endereço insuficiente", "[   ] Não existe o nº indicado",
            "[   ] Falecido", "[   ] Desconhecido",          "[   ] Recusado",
            "[   ] Ausente",  "[   ] Não procurado",         "[   ] Informação escrita pelo porteiro ou síndico",
            "[   ] Outros"};
        for (std::size_t i = 0; i < std::size(kMotivos); ++i)
            p.Texto(118, 215 + static_cast<qreal>(i) * 4.2, QString::fromUtf8(kMotivos[i]), {7, false});
        p.Texto(118, 262, QStringLiteral("Reintegrado ao serviço postal em ____/____/______"), {7, false});
        p.Linha(118, 272, 192, 272, 0.1);
        p.Texto(118, 275, QStringLiteral("Assinatura e nº do entregador"), kLegenda);
    });
    // logoEmpresa may be empty. Without a logo, the company name starts at the left margin instead
    // of beside the image.
    const QImage logo = r.logoEmpresa ? r.logoEmpresa(v.ArquivoLogoEmpresa) : QImage();
    if (!logo.isNull()) p.Imagem(QRectF(15, 15, 60, 30), logo);
    p.TextoNaLargura(logo.isNull() ? 15 : 80, 32, 115, Q(v.FantasiaBeneficiario), {14, true});
    p.Texto(105, 75, Q(v.FantasiaBeneficiario), {11, true}, Qt::AlignHCenter);
    qreal y = 133;
    for (const std::string& linha : v.Destinatario) {
        // Only the first addressee line, while y is still 133, is larger and bold.
        p.TextoNaLargura(28, y, 154, Q(linha), {y == 133 ? 10.0 : 9.5, y == 133});
        y += 5.5;
    }
    y = 218;
    for (const std::string& linha : v.Remetente) {
        p.TextoNaLargura(17, y, 91, Q(linha), {8, false});
        y += 4.8;
    }
}

class FaturaDetalhada : public LayoutBoleto {
public:
    void Paginar(const std::vector<boleto::VisaoBoleto>& visoes, std::vector<PaginaBoleto>& paginas) const override {
        for (int i = 0; i < static_cast<int>(visoes.size()); ++i) {
            const boleto::VisaoBoleto& v = visoes[static_cast<std::size_t>(i)];
            // Each title gets its detail pages, then the boleto page, then a back page when Verso
            // is set; parte numbers these pages from 0.
            const int partes = PaginasDeDetalhe(v) + 1 + (v.Verso ? 1 : 0);
            for (int parte = 0; parte < partes; ++parte) paginas.push_back({i, 1, parte});
        }
    }

    void Pintar(PaginaMm& p, const PaginaBoleto& pagina, const std::vector<boleto::VisaoBoleto>& visoes,
                const RecursosBoleto& r) const override {
        const boleto::VisaoBoleto& v = visoes[static_cast<std::size_t>(pagina.titulo)];
        const int detalhe = PaginasDeDetalhe(v);
        const int total = static_cast<int>(v.Detalhamento.size());
        // A part beyond the boleto page can only be the back page.
        if (pagina.parte > detalhe) {
            Verso(p, v, r);
            return;
        }
        // The page with the boleto takes the last lines it can hold; the
        // pages before it take the others, in order.
        const int antes = detalhe > 0 ? total - kLinhasComBoleto : 0;
        // Header and details are drawn with the origin at the margins, so their coordinates are
        // relative to them.
        NaPosicao(p, kEsquerda, kTopo, [&] {
            Cabecalho(p, v);
            const int de = pagina.parte < detalhe ? pagina.parte * kLinhasSozinhas : antes;
            const int ate = pagina.parte < detalhe ? std::min(antes, de + kLinhasSozinhas) : total;
            Detalhes(p, v, de, ate, pagina.parte > 0);
        });
        // Only the boleto page carries the receipt, the cut line and the compensation part;
        // earlier pages hold details alone.
        if (pagina.parte == detalhe) {
            ReciboCompacto(p, kEsquerda, kTopoRecibo, v, r);
            LinhaCorte(p, kTopoFicha - 3, kEsquerda, kEsquerda + 190);
            Ficha(p, kEsquerda, kTopoFicha, v, r, kFicha);
        }
        SoftwareHouse(p, r.softwareHouse, 297);
    }
};

}  // namespace

std::unique_ptr<LayoutBoleto> LayoutFaturaDetalhada() {
    return std::make_unique<FaturaDetalhada>();
}

}  // namespace cobrantex::boletos
