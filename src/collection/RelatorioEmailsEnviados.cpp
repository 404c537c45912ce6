/*
 * Paints the e-mail sending log on portrait pages 297 mm tall in millimetres, 48 rows per page,
 * and also renders the same rows as plain text per page. Pages are fixed slices of the row vector
 * by index, so PintarPagina and TextoPagina need no precomputed plan. The counts line appears only
 * on the last painted page.
 */
#include "collection/RelatorioEmailsEnviados.h"

#include "print/base/PaginaMm.h"

using cobrantex::relatorios::Fonte;
using cobrantex::relatorios::PaginaMm;

namespace {

constexpr qreal kEsquerda = 10;
constexpr qreal kDireita = 200;
constexpr qreal kPrimeiraLinha = 38;
constexpr qreal kAltura = 5;

struct Coluna {
    const char* titulo;
    qreal x;
    qreal largura;
};
// x is each column's left edge; the last column, Títulos, ends at kDireita.
constexpr Coluna kColunas[] = {
    {"Cliente", kEsquerda, 58}, {"Email", 70, 52}, {"Status", 124, 62}, {"Títulos", 188, 12}};

QString emissao(const QDateTime& momento) {
    return QStringLiteral("Emissão: ") + momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

}  // namespace

RelatorioEmailsEnviados::RelatorioEmailsEnviados(QVector<LinhaEnvioEmail> linhas, QDateTime emissao)
    : linhas_(std::move(linhas)), emissao_(std::move(emissao)) {}

int RelatorioEmailsEnviados::QuantidadePaginas() const {
    // Ceiling division with at least one page: 0 rows give 1 page, 48 give 1, 49 give 2.
    return std::max<int>(1, int((linhas_.size() + kLinhasPorPagina - 1) / kLinhasPorPagina));
}

void RelatorioEmailsEnviados::PintarPagina(int pagina, QPainter& painter) const {
    PaginaMm p(painter);
    const Fonte titulo{12, true}, cabecalho{8, true}, texto{8, false};
    // Centred at 105 mm, midway between the 10 and 200 mm margins.
    p.Texto(105, 16, Titulo(), titulo, Qt::AlignHCenter);
    p.Texto(kEsquerda, 24, emissao(emissao_), texto);
    p.Texto(kDireita, 24, QStringLiteral("Pag: %1").arg(pagina + 1), texto, Qt::AlignRight);
    p.Linha(kEsquerda, 27, kDireita, 27, 0.4);
    for (const Coluna& c : kColunas)
        p.TextoNaLargura(c.x, 32, c.largura, QString::fromUtf8(c.titulo), cabecalho,
                         c.x == kColunas[3].x ? Qt::AlignRight : Qt::AlignLeft);
    p.Linha(kEsquerda, 34, kDireita, 34);

    const int inicio = pagina * kLinhasPorPagina;
    const int fim = std::min<int>(inicio + kLinhasPorPagina, linhas_.size());
    for (int i = inicio; i < fim; ++i) {
        const LinhaEnvioEmail& l = linhas_.at(i);
        const qreal y = kPrimeiraLinha + (i - inicio) * kAltura;
        p.TextoNaLargura(kColunas[0].x, y, kColunas[0].largura, l.nomeCliente, texto);
        p.TextoNaLargura(kColunas[1].x, y, kColunas[1].largura, l.email, texto);
        p.TextoNaLargura(kColunas[2].x, y, kColunas[2].largura, l.status, texto);
        p.TextoNaLargura(kColunas[3].x, y, kColunas[3].largura, QString::number(l.titulos), texto, Qt::AlignRight);
    }
    if (pagina == QuantidadePaginas() - 1) {
        // The counts line goes right under the last row drawn; with 10 rows on the last page, y =
        // 88.
        const qreal y = kPrimeiraLinha + (fim - inicio) * kAltura;
        const auto enviados = std::count_if(linhas_.begin(), linhas_.end(), [](const auto& l) { return l.enviado(); });
        p.Linha(kEsquerda, y - 3, kDireita, y - 3);
        p.Texto(kEsquerda, y + 1,
                QStringLiteral("Clientes: %1    Enviados: %2    Não enviados: %3")
                    .arg(linhas_.size())
                    .arg(enviados)
                    .arg(linhas_.size() - enviados),
                cabecalho);
    }
}

QString RelatorioEmailsEnviados::TextoPagina(int pagina) const {
    QStringList t{Titulo(), emissao(emissao_) + QStringLiteral("  Pag: %1").arg(pagina + 1)};
    const int inicio = pagina * kLinhasPorPagina;
    for (int i = inicio; i < std::min<int>(inicio + kLinhasPorPagina, linhas_.size()); ++i) {
        const LinhaEnvioEmail& l = linhas_.at(i);
        // The plain-text page has the same header and rows but no counts line.
        t << QStringLiteral("%1 | %2 | %3 | %4").arg(l.nomeCliente, l.email, l.status).arg(l.titulos);
    }
    return t.join(QLatin1Char('\n'));
}
