/*
 * Draws the bands of a boleto page in millimetres: the payer's receipt, its compact form, the
 * Ficha with its bar code, and the delivery proof. Each band is drawn inside NaPosicao at its
 * place on the page. The lines, boxes and captions that every boleto shares go through
 * PaginaMm::Fixo under one key per layout, and the VisaoBoleto's values are drawn afterwards,
 * outside the recording. LinhaDeCaixas builds the rows of boxes, Valor sets each value at the
 * bottom of its box, and LinhasAjustadas shrinks instruction lists until they fit.
 */
#include "BandasBoleto.h"

#include <initializer_list>

#include "CodigoBarrasITF.h"

namespace cobrantex::boletos {

using boleto::TStringList;
using boleto::VisaoBoleto;

namespace {

// Line widths in mm: thin for the box edges, thick for the lines that close a band.
constexpr qreal kFina = 0.2;
constexpr qreal kGrossa = 0.5;
// Distance between instruction baselines, in mm.
constexpr qreal kEntrelinha = 3.2;
constexpr Fonte kEndereco{7, false};

// A box in a row: its left edge and width in mm from the band's origin, plus a caption, where an
// empty caption means none.
struct Caixa {
    qreal x;
    qreal largura;
    const char* legenda;
};

void Legenda(PaginaMm& p, qreal x, qreal y, const char* legenda) {
    // The caption sits 0.8 mm in from the box's left edge, with its baseline 2.2 mm under the top
    // line; an empty caption draws nothing.
    if (*legenda) p.Texto(x + 0.8, y + 2.2, QString::fromUtf8(legenda), kLegenda);
}

// A row of boxes: the line on top, a separator before each box but the
// first, and the captions.
void LinhaDeCaixas(PaginaMm& p, qreal y, qreal altura, std::initializer_list<Caixa> caixas) {
    // The list must not be empty. The top line runs from the first box's left edge to the last
    // box's right edge. Boxes are compared by address, so only the first box gets no left
    // separator.
    const Caixa& primeira = *caixas.begin();
    const Caixa& ultima = *(caixas.end() - 1);
    p.Linha(primeira.x, y, ultima.x + ultima.largura, y, kFina);
    for (const Caixa& c : caixas) {
        if (&c != &primeira) p.Linha(c.x, y, c.x, y + altura, kFina);
        Legenda(p, c.x, y, c.legenda);
    }
}

// The value at the bottom of a box.
void Valor(PaginaMm& p, qreal x, qreal y, qreal largura, qreal altura, const std::string& texto,
           const Fonte& fonte = kValor, Qt::Alignment alinhamento = Qt::AlignLeft) {
    // The baseline is 1.4 mm above the box's bottom, with 0.8 mm of margin on each side; an empty
    // value draws nothing.
    if (!texto.empty()) p.TextoNaLargura(x + 0.8, y + altura - 1.4, largura - 1.6, Q(texto), fonte, alinhamento);
}

// Lines of text from `y` down to `ate`, as many as fit.
void Linhas(PaginaMm& p, qreal x, qreal y, qreal largura, qreal ate, const TStringList& linhas,
            const Fonte& fonte = kInstrucao, qreal entrelinha = kEntrelinha) {
    qreal base = y;
    for (const std::string& linha : linhas) {
        // The 0.01 tolerance keeps a line whose baseline lands on `ate` after repeated additions
        // of the spacing.
        if (base > ate + 0.01) break;
        p.TextoNaLargura(x, base, largura, Q(linha), fonte);
        base += entrelinha;
    }
}

// Lines that do not fit at the usual size are drawn smaller, down to about
// 5 points, before any is left out: an instruction lost from a boleto is an
// instruction the bank never sees.
void LinhasAjustadas(PaginaMm& p, qreal x, qreal y, qreal largura, qreal ate, const TStringList& linhas) {
    const qreal n = static_cast<qreal>(linhas.size());
    qreal entrelinha = kEntrelinha;
    while (entrelinha > 2.21 && y + (n - 1) * entrelinha > ate + 0.01) entrelinha -= 0.2;
    // The font shrinks with the spacing: at 2.8 mm it is 2.8 / 3.2 = 0.875 of kInstrucao's size.
    // The first baseline moves up by half the spacing saved, 0.2 mm here.
    const Fonte fonte{kInstrucao.pontos * entrelinha / kEntrelinha, false};
    Linhas(p, x, y - (kEntrelinha - entrelinha) / 2, largura, ate, linhas, fonte, entrelinha);
}

// The instructions box: the title's lines from the top, the bank's guidance
// at the bottom under a separator (only when there is guidance).
void Instrucoes(PaginaMm& p, qreal x, qreal y, qreal largura, qreal altura, const TStringList& instrucoes,
                const TStringList& orientacoes) {
    // Guidance is set from the bottom up. With 2 lines in a box from y to y + 32: fim = y + 30.8,
    // the separator sits at y + 24.4, the guidance baselines are at y + 27.6 and y + 30.8, and the
    // instructions must end by y + 23.4.
    qreal fim = y + altura - 1.2;
    if (!orientacoes.empty()) {
        const qreal topo = fim - static_cast<qreal>(orientacoes.size()) * kEntrelinha;
        p.Linha(x + 0.8, topo, x + largura - 0.8, topo, 0.1);
        Linhas(p, x + 0.8, topo + kEntrelinha, largura - 1.6, fim, orientacoes);
        fim = topo - 1;
    }
    // Instructions start 5.4 mm under the box's top, below its caption.
    LinhasAjustadas(p, x + 0.8, y + 5.4, largura - 1.6, fim, instrucoes);
}

}  // namespace

QString Q(const std::string& texto) {
    // The size is passed, so the whole std::string is converted rather than stopping at a first
    // null byte.
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// Everything `desenhar` draws is in the band's own coordinates, and the translation is undone
// afterwards. A PaginaMm::Fixo inside records relative to this translated transform, so one
// recording serves the band at any position.
void NaPosicao(PaginaMm& p, qreal x, qreal y, const std::function<void()>& desenhar) {
    p.Pintor().save();
    p.Pintor().translate(x, y);
    desenhar();
    p.Pintor().restore();
}

void LinhaCorte(PaginaMm& p, qreal y, qreal x0, qreal x1) {
    p.Linha(x0, y, x1, y, kFina, Qt::DashLine);
    // The caption ends at x1, 0.8 mm above the dashed line.
    p.Texto(x1, y - 0.8, QStringLiteral("Corte na linha pontilhada"), kLegenda, Qt::AlignRight);
}

void SoftwareHouse(PaginaMm& p, const QString& texto, qreal alturaPagina, qreal x, qreal pontos) {
    if (texto.isEmpty()) return;
    // The text starts 10 mm above the page's bottom and runs upward along x.
    p.TextoVertical(x, alturaPagina - 10, texto, {pontos, false});
}

void ChecklistEntrega(PaginaMm& p, qreal x, qreal y, qreal largura, int colunas) {
    static const char* const kMotivos[] = {"[   ] Mudou-se",
                                           "[   ] Recusado",
                                           "[   ] Desconhecido",
                                           "[   ] Ausente",
                                           "[   ] Não procurado",
                                           "[   ] Falecido",
                                           "[   ] Não existe nº. indicado",
                                           "[   ] Endereço insuficiente",
                                           "[   ] Outros (anotar no verso)"};
    p.Texto(x, y + 2.2, QStringLiteral("Motivo de nao entrega. (Para uso da empresa entregadora)"), kLegenda);
    // Rows per column, rounded up. With 2 columns there are 5 rows: items 0–4 fill the first
    // column and items 5–8 the second. With 3 columns there are 3 rows. Each column fills from top
    // to bottom before the next one starts.
    const int linhas = (9 + colunas - 1) / colunas;
    for (int i = 0; i < 9; ++i) {
        const int coluna = i / linhas, linha = i % linhas;
        p.Texto(x + coluna * largura / colunas, y + 5.6 + linha * 3.0, QString::fromUtf8(kMotivos[i]), {6.5, false});
    }
}

void CabecalhoFixo(PaginaMm& p, const Cabecalho& c, const QString& titulo) {
    // The separators around the bank's number rise 7.5 mm above the header's bottom line, at
    // c.logo and at c.numero.
    p.Linha(c.logo, c.altura - 7.5, c.logo, c.altura, kGrossa);
    p.Linha(c.numero, c.altura - 7.5, c.numero, c.altura, kGrossa);
    p.Linha(0, c.altura, c.largura, c.altura, kGrossa);
    if (!titulo.isEmpty()) p.Texto(c.largura, c.altura - 2, titulo, kTituloBanda, Qt::AlignRight);
}

void CabecalhoValores(PaginaMm& p, const Cabecalho& c, const VisaoBoleto& v, const RecursosBoleto& r,
                      bool linhaDigitavel) {
    // The bank's logo fills the slot left of the first separator; when there is no logo, the
    // bank's name is drawn there in bold at 9 points.
    if (!r.logoBanco.isNull())
        p.Imagem(QRectF(0, 0.6, c.logo - 1.5, c.altura - 1.4), r.logoBanco);
    else
        p.TextoNaLargura(0, c.altura - 2.2, c.logo - 1.5, Q(v.NomeBanco), {9, true});
    // A slot for the bank's number narrower than 17 mm takes a 12-point number instead of 14.
    const Fonte numero{c.numero - c.logo < 17 ? 12.0 : 14.0, true};
    p.Texto((c.logo + c.numero) / 2, c.altura - 2, Q(v.NumeroBancoComDigito), numero, Qt::AlignHCenter);
    // The digitable line is right-aligned in the space right of the number's slot, and cut with an
    // ellipsis when it is too long.
    if (linhaDigitavel)
        p.TextoNaLargura(c.numero + 1, c.altura - 2, c.largura - c.numero - 1, Q(v.LinhaDigitavel), c.fonteLinha,
                         Qt::AlignRight);
}

void Recibo(PaginaMm& p, qreal x, qreal y, const VisaoBoleto& v, const RecursosBoleto& r, bool checklist) {
    static const char* const kDireita[] = {"( - ) Desconto / Abatimento", "( - ) Outras Deduções", "( + ) Mora / Multa",
                                           "( + ) Outros Acréscimos", "( = ) Valor Cobrado"};
    const Cabecalho c;
    // With the checklist, the instructions get only the 70 mm left of it; without it, they span
    // the full 145 mm left of the values column.
    const qreal larguraInstrucoes = checklist ? 70 : 145;
    NaPosicao(p, x, y, [&] {
        // Each layout gets its own key, because Fixo reuses whatever was first recorded under a
        // key.
        p.Fixo(checklist ? QStringLiteral("recibo-entrega") : QStringLiteral("recibo"), [&] {
            CabecalhoFixo(p, c, QStringLiteral("Recibo do Pagador"));
            LinhaDeCaixas(
                p, 10, 11,
                {{0, 100, "Beneficiário"}, {100, 45, "Agência / Código Beneficiário"}, {145, 45, "Vencimento"}});
            LinhaDeCaixas(p, 21, 8,
                          {{0, 100, "Pagador"}, {100, 45, "Nosso Número"}, {145, 45, "( = ) Valor do Documento"}});
            LinhaDeCaixas(p, 29, 8,
                          {{0, 25, "Data do Documento"},
                           {25, 35, "Numero do Documento"},
                           {60, 20, "Especie Doc."},
                           {80, 20, "Aceite"},
                           {100, 45, "Data do Processamento"},
                           {145, 22, "Carteira"},
                           {167, 23, "Especie"}});
            if (checklist) {
                LinhaDeCaixas(p, 37, 32, {{0, 70, "Instruções"}, {70, 75, ""}});
                ChecklistEntrega(p, 70.8, 37, 74, 2);
            } else {
                LinhaDeCaixas(p, 37, 32, {{0, 145, "Instruções (Texto de responsabilidade do beneficiário)"}});
            }
            // Five boxes of 6.4 mm fill the 32 mm right of the instructions, from 37 to 69.
            for (int i = 0; i < 5; ++i) LinhaDeCaixas(p, 37 + i * 6.4, 6.4, {{145, 45, kDireita[i]}});
            p.Linha(145, 37, 145, 69, kFina);
            p.Linha(0, 69, 190, 69, kGrossa);
            p.Texto(190, 71.8, QStringLiteral("Autenticação Mecânica"), kLegenda, Qt::AlignRight);
        });
        // The values are drawn outside Fixo because they change with each boleto.
        CabecalhoValores(p, c, v, r, false);
        p.TextoNaLargura(0.8, 15.6, 98.4, Q(v.Beneficiario), kValor);
        p.TextoNaLargura(0.8, 19.4, 98.4, Q(v.EnderecoBeneficiario), kEndereco);
        Valor(p, 100, 10, 45, 11, v.AgenciaCodigoBeneficiario, kValor, Qt::AlignRight);
        Valor(p, 145, 10, 45, 11, v.Vencimento, kValorForte, Qt::AlignRight);
        // The payer's document follows the name after " - " only when the payer has one.
        Valor(p, 0, 21, 100, 8,
              v.DocumentoPagador.empty() ? v.NomePagador : v.NomePagador + " - " + v.DocumentoPagador);
        Valor(p, 100, 21, 45, 8, v.NossoNumero, kValor, Qt::AlignRight);
        Valor(p, 145, 21, 45, 8, v.ValorDocumento, kValorForte, Qt::AlignRight);
        Valor(p, 0, 29, 25, 8, v.DataDocumento);
        Valor(p, 25, 29, 35, 8, v.NumeroDocumento);
        Valor(p, 60, 29, 20, 8, v.EspecieDoc);
        Valor(p, 80, 29, 20, 8, v.Aceite);
        Valor(p, 100, 29, 45, 8, v.DataProcessamento);
        Valor(p, 145, 29, 22, 8, v.Carteira);
        Valor(p, 167, 29, 23, 8, v.Especie);
        // Instructions run from baseline 42.4 down to 68, 1 mm above the band's closing line at
        // 69.
        LinhasAjustadas(p, 0.8, 42.4, larguraInstrucoes - 1.6, 68, v.Instrucoes);
    });
}

void ReciboCompacto(PaginaMm& p, qreal x, qreal y, const VisaoBoleto& v, const RecursosBoleto& r) {
    const Cabecalho c{190, 9, 40, 58, kLinhaDigitavel};
    NaPosicao(p, x, y, [&] {
        p.Fixo(QStringLiteral("recibo-compacto"), [&] {
            CabecalhoFixo(p, c, QStringLiteral("Recibo do Pagador"));
            LinhaDeCaixas(p, 9, 8, {{0, 100, "Beneficiário"}, {100, 45, "Nosso Número"}, {145, 45, "Vencimento"}});
            LinhaDeCaixas(
                p, 17, 8,
                {{0, 100, "Pagador"}, {100, 45, "Numero do Documento"}, {145, 45, "( = ) Valor do Documento"}});
            p.Linha(0, 25, 190, 25, kGrossa);
            p.Texto(190, 27.6, QStringLiteral("Autenticação Mecânica"), kLegenda, Qt::AlignRight);
        });
        CabecalhoValores(p, c, v, r, false);
        Valor(p, 0, 9, 100, 8, v.Beneficiario);
        Valor(p, 100, 9, 45, 8, v.NossoNumero, kValor, Qt::AlignRight);
        Valor(p, 145, 9, 45, 8, v.Vencimento, kValorForte, Qt::AlignRight);
        Valor(p, 0, 17, 100, 8, v.NomePagador);
        Valor(p, 100, 17, 45, 8, v.NumeroDocumento, kValor, Qt::AlignRight);
        Valor(p, 145, 17, 45, 8, v.ValorDocumento, kValorForte, Qt::AlignRight);
    });
}

qreal GeometriaFicha::Altura() const {
    // The height adds up the header, three rows of h, the beneficiary row (h + 3), the
    // instructions and payer boxes, and 17.5 mm below y7 for the authentication caption and the
    // bar code.
    return cabecalho.altura + 3 * linha + (linha + 3) + instrucoes + pagador + 17.5;
}

void Ficha(PaginaMm& p, qreal x, qreal y, const VisaoBoleto& v, const RecursosBoleto& r, const GeometriaFicha& g) {
    static const char* const kDireita[] = {"( - ) Desconto / Abatimento", "( - ) Outras Deduções", "( + ) Mora / Multa",
                                           "( + ) Outros Acréscimos", "( = ) Valor Cobrado"};
    // L is where the right-hand column of values starts.
    const qreal W = g.largura, L = g.largura - g.direita, h = g.linha;
    // Row tops: the beneficiary row, between y2 and y3, is 3 mm taller than the other rows.
    const qreal y1 = g.cabecalho.altura, y2 = y1 + h, y3 = y2 + h + 3, y4 = y3 + h, y5 = y4 + h;
    const qreal y6 = y5 + g.instrucoes, y7 = y6 + g.pagador;
    // Column splits are fractions of L: with L = 140, s1 = 26.6, c1 = 46.2, s2 = 63, s3 = 82.6 and
    // s4 = 96.6 mm.
    const qreal s1 = 0.19 * L, s2 = 0.45 * L, s3 = 0.59 * L, s4 = 0.69 * L, c1 = 0.33 * L;
    NaPosicao(p, x, y, [&] {
        // g.chave keys the recording, so every geometry that draws differently needs its own key.
        p.Fixo(g.chave, [&] {
            CabecalhoFixo(p, g.cabecalho, {});
            LinhaDeCaixas(p, y1, h, {{0, L, "Local de Pagamento"}, {L, g.direita, "Vencimento"}});
            LinhaDeCaixas(p, y2, h + 3, {{0, L, "Beneficiário"}, {L, g.direita, "Agência / Código Beneficiário"}});
            LinhaDeCaixas(p, y3, h,
                          {{0, s1, "Data do Documento"},
                           {s1, s2 - s1, "Numero do Documento"},
                           {s2, s3 - s2, "Especie Doc."},
                           {s3, s4 - s3, "Aceite"},
                           {s4, L - s4, "Data do Processamento"},
                           {L, g.direita, "Nosso Número"}});
            LinhaDeCaixas(p, y4, h,
                          {{0, s1, "Uso do Banco"},
                           {s1, c1 - s1, "Carteira"},
                           {c1, s2 - c1, "Especie"},
                           {s2, s4 - s2, "Quantidade"},
                           {s4, L - s4, "(x) Valor"},
                           {L, g.direita, "( = ) Valor do Documento"}});
            LinhaDeCaixas(p, y5, g.instrucoes, {{0, L, "Instruções (Texto de responsabilidade do beneficiário)"}});
            // The five value boxes on the right split the instructions' height equally.
            const qreal caixa = g.instrucoes / 5;
            for (int i = 0; i < 5; ++i) LinhaDeCaixas(p, y5 + i * caixa, caixa, {{L, g.direita, kDireita[i]}});
            p.Linha(L, y5, L, y6, kFina);
            LinhaDeCaixas(p, y6, g.pagador, {{0, W, "Pagador"}});
            p.Texto(0.8, y7 - 1.4, QStringLiteral("Sacador/Avalista:"), kLegenda);
            p.Linha(0, y7, W, y7, kGrossa);
            p.Texto(W, y7 + 2.4, QStringLiteral("Autenticação Mecânica - Ficha de Compensação"), kLegenda,
                    Qt::AlignRight);
        });
        CabecalhoValores(p, g.cabecalho, v, r, true);
        Valor(p, 0, y1, L, h, v.LocalPagamento);
        Valor(p, L, y1, g.direita, h, v.Vencimento, kValorForte, Qt::AlignRight);
        if (g.carne) {
            // When g.carne is set, the beneficiary text is broken at the address font's size and
            // at most two lines show. When there are more, the second line carries the rest joined
            // with spaces, and TextoNaLargura cuts it with an ellipsis.
            const QStringList linhas = PaginaMm::Quebrar(Q(v.BeneficiarioCarne), L - 1.6, kEndereco);
            for (qsizetype i = 0; i < std::min<qsizetype>(2, linhas.size()); ++i)
                p.TextoNaLargura(0.8, y2 + 5.4 + static_cast<qreal>(i) * 3.0, L - 1.6,
                                 i == 1 && linhas.size() > 2 ? linhas.mid(1).join(QLatin1Char(' ')) : linhas[i],
                                 kEndereco);
        } else {
            p.TextoNaLargura(0.8, y2 + 6.2, L - 1.6, Q(v.Beneficiario), kValor);
            p.TextoNaLargura(0.8, y2 + h + 1.6, L - 1.6, Q(v.EnderecoBeneficiario), kEndereco);
        }
        Valor(p, L, y2, g.direita, h + 3, v.AgenciaCodigoBeneficiario, kValor, Qt::AlignRight);
        Valor(p, 0, y3, s1, h, v.DataDocumento);
        Valor(p, s1, y3, s2 - s1, h, v.NumeroDocumento);
        Valor(p, s2, y3, s3 - s2, h, v.EspecieDoc);
        Valor(p, s3, y3, s4 - s3, h, v.Aceite);
        Valor(p, s4, y3, L - s4, h, v.DataProcessamento);
        Valor(p, L, y3, g.direita, h, v.NossoNumero, kValor, Qt::AlignRight);
        Valor(p, 0, y4, s1, h, v.UsoBanco);
        Valor(p, s1, y4, c1 - s1, h, v.Carteira);
        Valor(p, c1, y4, s2 - c1, h, v.Especie);
        Valor(p, L, y4, g.direita, h, v.ValorDocumento, kValorForte, Qt::AlignRight);
        Instrucoes(p, 0, y5, L, g.instrucoes, v.Instrucoes, v.OrientacoesBanco);

        const std::string documento = g.carne                      ? v.DocumentoPagadorCarne
                                      : v.DocumentoPagador.empty() ? std::string()
                                                                   : "CPF/CNPJ: " + v.DocumentoPagador;
        // The document takes its own width, up to half the band, and the name gets the rest minus
        // 3.6 mm. With W = 190 and a 40 mm document, the name spans 0.8 to 147.2 and the document
        // starts at 149.2, leaving a 2 mm gap.
        const qreal larguraDocumento = std::min(W / 2, p.Largura(Q(documento), kValor));
        const qreal nome = g.carne ? y6 + 5.0 : y6 + 5.2;
        p.TextoNaLargura(W - 0.8 - larguraDocumento, nome, larguraDocumento, Q(documento), kValor, Qt::AlignRight);
        p.TextoNaLargura(0.8, nome, W - 3.6 - larguraDocumento, Q(v.NomePagador), {8, true});
        if (g.carne) {
            p.TextoNaLargura(0.8, y6 + 8.1, W - 1.6, Q(v.EnderecoPagadorLinha1), kEndereco);
            p.TextoNaLargura(0.8, y6 + 11.0, W - 1.6, Q(v.EnderecoPagadorLinha2), kEndereco);
        } else {
            p.TextoNaLargura(0.8, y6 + 8.6, W - 1.6, Q(v.EnderecoPagador), kEndereco);
        }
        if (!v.SacadorAvalista.empty()) {
            const std::string avalista = v.EnderecoSacadorAvalista.empty()
                                             ? v.SacadorAvalista
                                             : v.SacadorAvalista + " - " + v.EnderecoSacadorAvalista;
            p.TextoNaLargura(18, y7 - 1.4, W - 18.8, Q(avalista), kEndereco);
        }
        // The bars start at x = kItfZonaSilencio, 3.5 mm under the closing line, and are filled in
        // one call.
        p.Preencher(BarrasItf(v.CodigoBarras, QPointF(kItfZonaSilencio, y7 + 3.5)));
    });
}

void Entrega(PaginaMm& p, qreal x, qreal y, const VisaoBoleto& v, const RecursosBoleto& r, bool estilo2) {
    const Cabecalho c;
    // The second style adds a row of deductions at 34, which moves the delivery block down from 34
    // to 42.
    const qreal yRecibo = estilo2 ? 42 : 34;
    NaPosicao(p, x, y, [&] {
        p.Fixo(estilo2 ? QStringLiteral("entrega2") : QStringLiteral("entrega"), [&] {
            // In the second style the title moves inside the delivery block, and the header shows
            // the digitable line instead, since CabecalhoValores gets estilo2.
            CabecalhoFixo(p, c, estilo2 ? QString() : QStringLiteral("Comprovante de Entrega"));
            LinhaDeCaixas(
                p, 10, 8,
                {{0, 100, "Beneficiário"}, {100, 45, "Agência / Código Beneficiário"}, {145, 45, "Vencimento"}});
            LinhaDeCaixas(
                p, 18, 8,
                {{0, 100, "Local de Pagamento"}, {100, 45, "Nosso Número"}, {145, 45, "( = ) Valor do Documento"}});
            LinhaDeCaixas(p, 26, 8,
                          {{0, 100, "Pagador"},
                           {100, 35, "Numero do Documento"},
                           {135, 20, "Especie Doc."},
                           {155, 35, "Data do Processamento"}});
            if (estilo2) {
                LinhaDeCaixas(p, 34, 8,
                              {{0, 38, "( - ) Desconto / Abatimento"},
                               {38, 38, "( - ) Outras Deduções"},
                               {76, 38, "( + ) Mora / Multa"},
                               {114, 38, "( + ) Outros Acréscimos"},
                               {152, 38, "( = ) Valor Cobrado"}});
            }
            LinhaDeCaixas(p, yRecibo, 18, {{0, 95, ""}, {95, 95, ""}});
            if (estilo2) p.Texto(0.8, yRecibo + 3.2, QStringLiteral("Comprovante de Entrega"), {7.5, true});
            p.Texto(0.8, yRecibo + (estilo2 ? 6.6 : 3.4), QStringLiteral("Recebemos o Titulo"), {7, false});
            p.Texto(0.8, yRecibo + (estilo2 ? 9.6 : 6.4), QStringLiteral("com as características acima"), {7, false});
            p.Linha(0.8, yRecibo + 15.5, 28, yRecibo + 15.5, 0.1);
            p.Texto(0.8, yRecibo + 17.4, QStringLiteral("Data"), kLegenda);
            p.Linha(32, yRecibo + 15.5, 93, yRecibo + 15.5, 0.1);
            p.Texto(32, yRecibo + 17.4, QStringLiteral("Assinatura"), kLegenda);
            // The delivery checklist takes the right half of the block, in three columns.
            ChecklistEntrega(p, 95.8, yRecibo, 94, 3);
            p.Linha(0, yRecibo + 18, 190, yRecibo + 18, kGrossa);
        });
        CabecalhoValores(p, c, v, r, estilo2);
        Valor(p, 0, 10, 100, 8, v.Beneficiario);
        Valor(p, 100, 10, 45, 8, v.AgenciaCodigoBeneficiario, kValor, Qt::AlignRight);
        Valor(p, 145, 10, 45, 8, v.Vencimento, kValorForte, Qt::AlignRight);
        Valor(p, 0, 18, 100, 8, v.LocalPagamento);
        Valor(p, 100, 18, 45, 8, v.NossoNumero, kValor, Qt::AlignRight);
        Valor(p, 145, 18, 45, 8, v.ValorDocumento, kValorForte, Qt::AlignRight);
        Valor(p, 0, 26, 100, 8, v.NomePagador);
        Valor(p, 100, 26, 35, 8, v.NumeroDocumento);
        Valor(p, 135, 26, 20, 8, v.EspecieDoc);
        Valor(p, 155, 26, 35, 8, v.DataProcessamento);
    });
}

}  // namespace cobrantex::boletos
