/*
 * Paints the titles listing into the base's bands and writes its rows as CSV, with dates shown as
 * dd/MM/yyyy and values in Money's Brazilian format. The constructor adds up the values once, so
 * the summary's total is the same whichever pages are painted and in whatever order. The CSV
 * carries more than the page does: it also has the title's code under "Seu Número" and the payer's
 * document, in eight columns.
 */
#include "reports/DocumentoRelTitulos.h"

#include "data/ArquivoCsv.h"
#include "data/CodeLists.h"
#include "data/Documentos.h"
#include "reports/TextoBanda.h"

using cobrantex::relatorios::Fonte;
using cobrantex::relatorios::PaginaMm;

namespace {

// An invalid date yields an empty string, so the cell stays blank.
QString Data(const QDate& data) {
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString Valor(boleto::Money valor) {
    return QString::fromStdString(valor.formatBR());
}

}  // namespace

DocumentoRelTitulos::DocumentoRelTitulos(EmpresaRelatorio empresa, QString titulo, QDateTime emissao,
                                         std::vector<LinhaRelTitulos> linhas)
    : DocumentoModeloRel(std::move(empresa), std::move(titulo), emissao), linhas_(std::move(linhas)) {
    // total_ starts from Money's default value and gets every row's value once, here. For example,
    // rows of 10,00 and 5,50 show 15,50 in the summary.
    for (const LinhaRelTitulos& linha : linhas_) total_ = total_ + linha.valor;
}

void DocumentoRelTitulos::PintarCabecalhoColunas(PaginaMm& pagina) const {
    pagina.Fixo(QStringLiteral("reltitulos.colunas"), [&] {
        const qreal base = LinhaDeBase(1.0, kFonteColuna);
        pagina.Texto(2.1, base, QStringLiteral("Número"), kFonteColuna);
        pagina.Texto(24.3, base, QStringLiteral("Tipo"), kFonteColuna);
        pagina.Texto(52.9, base, QStringLiteral("Data Entrada"), kFonteColuna);
        pagina.Texto(80.4, base, QStringLiteral("Vencimento"), kFonteColuna);
        pagina.Texto(100.0, base, QStringLiteral("Sacado"), kFonteColuna);
        pagina.Texto(198.4, base, QStringLiteral("Valor"), kFonteColuna, Qt::AlignRight);
        pagina.Linha(0.8, 5.0, 199.0, 5.0);
    });
}

void DocumentoRelTitulos::PintarLinha(PaginaMm& pagina, int indice) const {
    const LinhaRelTitulos& linha = linhas_[static_cast<std::size_t>(indice)];
    const qreal base = LinhaDeBase(0.8, kFonteLinha);
    pagina.TextoNaLargura(2.1, base, 20.6, linha.numTitulo, kFonteLinha);
    // The kind takes the room up to the next column: "Nota Promissória"
    // is wider than the box of the original design.
    pagina.TextoNaLargura(24.3, base, 52.9 - 24.3 - 0.5, CodeLists::tipoTitulo().shownFor(linha.tipoTitulo),
                          kFonteLinha);
    // The dates are drawn with Texto, which has no width box, unlike the other columns.
    pagina.Texto(52.9, base, Data(linha.dataEntrada), kFonteLinha);
    pagina.Texto(80.4, base, Data(linha.vencimento), kFonteLinha);
    // The payer starts at 99.5 mm, 0.5 mm left of its head at 100.0, and its 72.2 mm box ends at
    // 171.7 mm, before the value box starts at 177.5.
    pagina.TextoNaLargura(99.5, base, 72.2, linha.nomeSacado, kFonteLinha);
    // The value is right-aligned in a box from 177.5 to 198.4 mm. That is the same right edge as
    // the "Valor" head and the summary's total.
    pagina.TextoNaLargura(177.5, base, 20.9, Valor(linha.valor), kFonteLinha, Qt::AlignRight);
}

void DocumentoRelTitulos::PintarResumo(PaginaMm& pagina) const {
    const Fonte fonte{8, true};
    const qreal base = LinhaDeBase(1.5, fonte);
    pagina.Linha(150.0, 0.6, 199.0, 0.6);
    pagina.Texto(150.0, base, QStringLiteral("Total"), fonte);
    // The total is the sum computed in the constructor, never a sum made while painting.
    pagina.Texto(198.4, base, Valor(total_), fonte, Qt::AlignRight);
}

void DocumentoRelTitulos::EscreverCsv(ArquivoCsv& csv) const {
    // The CSV head has eight names, in the same order as the eight cells of each row below.
    csv.Linha({QStringLiteral("Seu Número"), QStringLiteral("Número"), QStringLiteral("Tipo"),
               QStringLiteral("Data Entrada"), QStringLiteral("Vencimento"), QStringLiteral("Sacado"),
               QStringLiteral("Cpf/Cnpj"), QStringLiteral("Valor")});
    for (const LinhaRelTitulos& linha : linhas_)
        csv.Linha({QString::number(linha.codTitulo), ArquivoCsv::Texto(linha.numTitulo),
                   ArquivoCsv::Texto(CodeLists::tipoTitulo().shownFor(linha.tipoTitulo)),
                   ArquivoCsv::Data(linha.dataEntrada), ArquivoCsv::Data(linha.vencimento),
                   ArquivoCsv::Texto(linha.nomeSacado), ArquivoCsv::Texto(FormataDocumento(linha.cpfCnpj)),
                   ArquivoCsv::Valor(linha.valor)});
}
