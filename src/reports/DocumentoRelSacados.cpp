/*
 * Paints the payer listing into the bands of DocumentoModeloRel and writes the same rows as CSV.
 * The rows are taken in the constructor and only read afterwards, so the detail lines, the count
 * in the summary and the spreadsheet all come from one vector. The head and the detail line share
 * the column x positions (2.1, 14.8 and 88.9 mm), so moving a column means changing both methods.
 */
#include "reports/DocumentoRelSacados.h"

#include "data/ArquivoCsv.h"
#include "data/Documentos.h"
#include "reports/TextoBanda.h"

using cobrantex::relatorios::Fonte;
using cobrantex::relatorios::PaginaMm;

DocumentoRelSacados::DocumentoRelSacados(EmpresaRelatorio empresa, QString titulo, QDateTime emissao,
                                         std::vector<LinhaRelSacados> linhas)
    : DocumentoModeloRel(std::move(empresa), std::move(titulo), emissao), linhas_(std::move(linhas)) {}

void DocumentoRelSacados::PintarCabecalhoColunas(PaginaMm& pagina) const {
    // The head is drawn through Fixo under a key of its own, distinct from the key the titles
    // report uses.
    pagina.Fixo(QStringLiteral("relsacados.colunas"), [&] {
        const qreal base = LinhaDeBase(1.0, kFonteColuna);
        pagina.Texto(2.1, base, QStringLiteral("Código"), kFonteColuna);
        pagina.Texto(14.8, base, QStringLiteral("Nome"), kFonteColuna);
        pagina.Texto(88.9, base, QStringLiteral("Cpf/Cnpj"), kFonteColuna);
        pagina.Linha(0.8, 5.0, 199.0, 5.0);
    });
}

void DocumentoRelSacados::PintarLinha(PaginaMm& pagina, int indice) const {
    const LinhaRelSacados& linha = linhas_[static_cast<std::size_t>(indice)];
    const qreal base = LinhaDeBase(0.8, kFonteLinha);
    // Each text is boxed so it ends before the next column starts: 2.1 + 10.8 = 12.9 mm, left of
    // 14.8; 14.8 + 72.2 = 87.0 mm, left of 88.9.
    pagina.TextoNaLargura(2.1, base, 10.8, QString::number(linha.codSacado), kFonteLinha);
    pagina.TextoNaLargura(14.8, base, 72.2, linha.nomeSacado, kFonteLinha);
    pagina.TextoNaLargura(88.9, base, 40.5, linha.cpfCnpj, kFonteLinha);
}

void DocumentoRelSacados::PintarResumo(PaginaMm& pagina) const {
    const Fonte fonte{8, true};
    const qreal base = LinhaDeBase(1.5, fonte);
    pagina.Linha(150.0, 0.6, 199.0, 0.6);
    pagina.Texto(150.0, base, QStringLiteral("Total"), fonte);
    // The total counts every row of the report, not only the rows on the last page, and is
    // right-aligned at the same 198.4 mm edge used by the other report's value column.
    pagina.Texto(198.4, base, QString::number(linhas_.size()), fonte, Qt::AlignRight);
}

void DocumentoRelSacados::EscreverCsv(ArquivoCsv& csv) const {
    csv.Linha({QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Cpf/Cnpj")});
    // Unlike the printed line, the CSV line passes the document through FormataDocumento and the
    // texts through ArquivoCsv::Texto.
    for (const LinhaRelSacados& linha : linhas_)
        csv.Linha({QString::number(linha.codSacado), ArquivoCsv::Texto(linha.nomeSacado),
                   ArquivoCsv::Texto(FormataDocumento(linha.cpfCnpj))});
}
