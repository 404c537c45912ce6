/*
 * Checks the three Quorel exports. The CNAB text has fixed columns with lines P and Q per title
 * under a batch header, and the "Padrão" text has 18 quoted fields per line. Also checks the file
 * paths both formats are written to. Helpers extract 1-based column ranges or the quoted values,
 * so each field can be compared on its own. Expected text with accents is converted to CP1252
 * first, so each accented letter counts as one byte, as in the files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QStringList>

#include "boleto/Cp1252.h"
#include "export/ArquivoCnabQuorel.h"
#include "export/ArquivoPadraoQuorel.h"
#include "export/ArquivoQuorel.h"

namespace {

using boleto::Money;

const QString kCnpjEmpresa = QStringLiteral("11444777000161");

// Fields sit past their column widths so cutting is tested. The name is 47 characters long against
// 40 columns, the district 23 against 15 and the document number 12 against 9.
TituloExportado tituloComum() {
    TituloExportado t;
    t.codTitulo = 12;
    t.nomeSacado = QStringLiteral("COMÉRCIO DE ALIMENTOS SÃO JOÃO DA BARRA LTDA ME");  // 47 characters
    t.cpfCnpj = QStringLiteral("11222333000181");
    t.endereco = QStringLiteral("RUA DAS FLORES, 123");
    t.bairro = QStringLiteral("JARDIM CAMBURI DA PRAIA");  // 23 characters
    t.cep = QStringLiteral("29090000");
    t.cidade = QStringLiteral("VITÓRIA");
    t.estado = QStringLiteral("ES");
    t.fone = QStringLiteral("2733334444");
    t.numTitulo = QStringLiteral("1234567890AB");  // 12 characters
    t.tipoTitulo = QStringLiteral("DP");
    t.dataEntrada = QDate(2026, 12, 1);
    t.vencimento = QDate(2027, 1, 15);
    t.valorTitulo = Money::parse("0,50");
    t.notaFiscal = QStringLiteral("NF-001");
    return t;
}

std::string cp1252(const char* utf8) {
    return boleto::utf8ToCp1252(utf8);
}

// Columns first..first+length-1 of a line, 1-based as the layout counts them.
std::string colunas(const QByteArray& linha, int primeira, int tamanho) {
    return linha.mid(primeira - 1, tamanho).toStdString();
}

struct Campo {
    int posicao;
    int tamanho;
    std::string esperado;
};

// Reports the field's start column with each mismatch.
void confereCampos(const QByteArray& linha, const std::vector<Campo>& campos) {
    for (const Campo& c : campos)
        EXPECT_EQ(colunas(linha, c.posicao, c.tamanho), c.esperado) << "posição " << c.posicao;
}

// The 18 values of a "Padrão" line, without their quotes.
QStringList valores(const QString& linha) {
    // Drops the opening and closing quote and splits on the "," between values. This works only
    // because no value keeps a double quote inside.
    return linha.mid(1, linha.size() - 2).split(QStringLiteral("\",\""));
}

std::string brancos(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

TEST(ArquivoCnabQuorel, LinhaPCampoACampo) {
    // Measured after CP1252 conversion, so length counts bytes: 117, with each accented letter as
    // one byte.
    const QByteArray p =
        QByteArray::fromStdString(boleto::utf8ToCp1252(ArquivoCnabQuorel::linhaP(tituloComum()).toStdString()));
    ASSERT_EQ(p.size(), 117);
    confereCampos(p, {{1, 8, "Remessa3"},
                      {9, 5, brancos(5)},
                      {14, 1, "P"},
                      {15, 48, brancos(48)},
                      {63, 9, "123456789"},  // the document number cut to 9
                      {72, 6, brancos(6)},
                      {78, 8, "15012027"},
                      {86, 15, brancos(13) + "50"},  // 0,50 in centavos, right-aligned
                      {101, 9, brancos(9)},
                      {110, 8, "01122026"}});
}

TEST(ArquivoCnabQuorel, LinhaQCampoACampo) {
    const QByteArray q = QByteArray::fromStdString(
        boleto::utf8ToCp1252(ArquivoCnabQuorel::linhaQ(tituloComum(), kCnpjEmpresa).toStdString()));
    // The Q line is 169 bytes long in CP1252.
    ASSERT_EQ(q.size(), 169);
    confereCampos(q,
                  {{1, 8, "Remessa3"},
                   {9, 5, brancos(5)},
                   {14, 1, "Q"},
                   {15, 5, brancos(5)},
                   {20, 14, "11222333000181"},
                   {34, 40, cp1252("COMÉRCIO DE ALIMENTOS SÃO JOÃO DA BARRA ")},  // cut to 40; É and Ã are one column
                   {74, 40, "RUA DAS FLORES, 123" + brancos(21)},
                   {114, 15, "JARDIM CAMBURI "},
                   {129, 8, "29090000"},
                   {137, 15, cp1252("VITÓRIA") + brancos(8)},
                   {152, 2, "ES"},
                   {154, 2, brancos(2)},
                   {156, 14, "11444777000161"}});
}

TEST(ArquivoCnabQuorel, ValorEmCentavosADireita) {
    struct Caso {
        const char* valor;
        std::string esperado;
    };
    // Amounts become centavos right-aligned in 15 columns. 1234,56 gives 123456 after 9 blanks,
    // and 2 gives 200. 0,005 is half a centavo and rounds to the even 0, while 0,015 gives 1.5
    // centavos, which rounds to the even 2.
    const Caso casos[] = {
        {"0,50", brancos(13) + "50"}, {"1234,56", brancos(9) + "123456"}, {"2", brancos(12) + "200"},
        {"0", brancos(14) + "0"},     {"0,005", brancos(14) + "0"},  // half a centavo goes to the even centavo
        {"0,015", brancos(14) + "2"}, {"0,0151", brancos(14) + "2"},
    };
    for (const Caso& c : casos) {
        TituloExportado t = tituloComum();
        t.valorTitulo = Money::parse(c.valor);
        // toLatin1 keeps one byte per character, so column positions match those of the CP1252
        // file.
        EXPECT_EQ(colunas(ArquivoCnabQuorel::linhaP(t).toLatin1(), 86, 15), c.esperado) << c.valor;
    }
}

TEST(ArquivoCnabQuorel, CamposVaziosEControlesViramBrancos) {
    TituloExportado t = tituloComum();
    // Each of CR and LF becomes a blank: "12\r\n34" is written as "12  34" and padded to 9
    // columns.
    t.numTitulo = QStringLiteral("12\r\n34");
    t.vencimento = QDate();
    // With no due date the field is blank, and with no value it shows 0 at the right edge.
    t.valorTitulo.reset();
    // Outer blanks are trimmed and the tab becomes one space, leaving "MARIA SOUZA" padded to 40
    // columns.
    t.nomeSacado = QStringLiteral("  MARIA\tSOUZA  ");
    const QByteArray p = ArquivoCnabQuorel::linhaP(t).toLatin1();
    ASSERT_EQ(p.size(), 117);
    EXPECT_EQ(colunas(p, 63, 9), "12  34   ");
    EXPECT_EQ(colunas(p, 78, 8), brancos(8));
    EXPECT_EQ(colunas(p, 86, 15), brancos(14) + "0");
    const QByteArray q = ArquivoCnabQuorel::linhaQ(t, kCnpjEmpresa).toLatin1();
    ASSERT_EQ(q.size(), 169);
    EXPECT_EQ(colunas(q, 34, 40), "MARIA SOUZA" + brancos(29));
}

TEST(ArquivoCnabQuorel, TresLinhasPorTituloComCrLfAteNaUltima) {
    TituloExportado segundo = tituloComum();
    segundo.numTitulo = QStringLiteral("77");
    // Batch 7 with two titles gives header, P, Q, header, P, Q. An empty title list produces no
    // bytes at all, not even a header.
    const QByteArray arquivo = ArquivoCnabQuorel::gerar(7, kCnpjEmpresa, {tituloComum(), segundo});
    const QList<QByteArray> linhas = arquivo.split('\n');
    ASSERT_EQ(linhas.size(), 7);  // six lines and the empty rest after the last line feed
    EXPECT_TRUE(linhas.last().isEmpty());
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(linhas[i].endsWith('\r')) << i;
    EXPECT_EQ(linhas[0], "Remessa07\r");
    // Split on '\n' keeps the '\r', so 117 + 1 = 118.
    EXPECT_EQ(linhas[1].size(), 118);
    EXPECT_EQ(linhas[1].mid(13, 1), "P");
    EXPECT_EQ(linhas[2].size(), 170);
    EXPECT_EQ(linhas[2].mid(13, 1), "Q");
    EXPECT_EQ(linhas[3], "Remessa07\r");
    EXPECT_EQ(colunas(linhas[4], 63, 9), "77       ");
    EXPECT_EQ(ArquivoCnabQuorel::gerar(7, kCnpjEmpresa, {}), QByteArray());
}

TEST(ArquivoCnabQuorel, LotesSeguidos) {
    // The expected headers are "Remessa07" for batch 7 and "Remessa041" for 41.
    EXPECT_EQ(ArquivoCnabQuorel::linhaLote(41), "Remessa041");
    EXPECT_EQ(ArquivoCnabQuorel::linhaLote(42), "Remessa042");
    // The P line follows the header directly.
    EXPECT_TRUE(ArquivoCnabQuorel::gerar(42, kCnpjEmpresa, {tituloComum()}).startsWith("Remessa042\r\nRemessa3"));
}

TEST(ArquivoPadraoQuorel, LinhaCompleta) {
    TituloExportado t = tituloComum();
    t.valorTitulo = Money::parse("1234,50");
    t.tipoTitulo = QStringLiteral("CH");
    t.banco = QStringLiteral("341");
    t.agencia = QStringLiteral("0123");
    t.c3 = QStringLiteral("7");
    t.conta = QStringLiteral("45678-9");
    // Eighteen quoted fields separated by commas and ended by CRLF. Dates are written as
    // dd/MM/yyyy, and 1234,50 appears as "1234,5" without the trailing zero.
    EXPECT_EQ(
        ArquivoPadraoQuorel::gerar({t}),
        QByteArray::fromStdString(cp1252(
            "\"COMÉRCIO DE ALIMENTOS SÃO JOÃO DA BARRA LTDA ME\",\"11222333000181\",\"RUA DAS FLORES, "
            "123\",\"JARDIM CAMBURI DA PRAIA\",\"29090000\",\"VITÓRIA\",\"ES\",\"2733334444\",\"1234567890AB\","
            "\"CH\",\"01/12/2026\",\"15/01/2027\",\"1234,5\",\"NF-001\",\"341\",\"0123\",\"7\",\"45678-9\"\r\n")));
}

TEST(ArquivoPadraoQuorel, ValoresEDatasNoFormatoBrasileiroQualquerQueSejaOLocal) {
    // The default locale is switched to US English to show the values keep the comma and day-first
    // dates anyway; the old default is put back at the end.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Caso {
        std::optional<Money> valor;
        const char* esperado;
    };
    // 0,50 gives "0,5" and 1500 has no decimal part. 0,0001 keeps all four places, and a missing
    // value leaves the field empty.
    const Caso casos[] = {{Money::parse("0,50"), "0,5"},
                          {Money::parse("1500"), "1500"},
                          {Money::parse("1500,25"), "1500,25"},
                          {Money::parse("0,0001"), "0,0001"},
                          {std::nullopt, ""}};
    for (const Caso& c : casos) {
        TituloExportado t = tituloComum();
        t.valorTitulo = c.valor;
        // Index 12 is the value, the thirteenth of the 18 fields.
        EXPECT_EQ(valores(ArquivoPadraoQuorel::linha(t))[12].toStdString(), c.esperado);
    }
    TituloExportado semDatas = tituloComum();
    semDatas.dataEntrada = QDate();
    const QStringList campos = valores(ArquivoPadraoQuorel::linha(semDatas));
    ASSERT_EQ(campos.size(), 18);
    // An invalid entry date gives an empty field while the due date beside it is still written.
    EXPECT_EQ(campos[10], QString());
    EXPECT_EQ(campos[11], QStringLiteral("15/01/2027"));
    QLocale::setDefault(antes);
}

TEST(ArquivoPadraoQuorel, AspasEQuebrasNaoPartemALinha) {
    TituloExportado t = tituloComum();
    // A double quote becomes an apostrophe, CR and LF each become a blank, and the tab becomes one
    // blank. The empty district stays as "".
    t.nomeSacado = QStringLiteral("BAR \"DO ZÉ\"");
    t.endereco = QStringLiteral("RUA A\r\nFUNDOS");
    t.notaFiscal = QStringLiteral("1\t2");
    t.bairro.clear();
    const QByteArray linha = ArquivoPadraoQuorel::gerar({t});
    EXPECT_EQ(linha.count("\r\n"), 1);
    EXPECT_TRUE(linha.endsWith("\r\n"));
    EXPECT_TRUE(linha.startsWith(
        QByteArray::fromStdString(cp1252("\"BAR 'DO ZÉ'\",\"11222333000181\",\"RUA A  FUNDOS\",\"\","))));
    EXPECT_TRUE(linha.contains(",\"1 2\","));
    // 18 fields: every value is quoted, so the quotes come in 36.
    EXPECT_EQ(linha.count('"'), 36);
}

TEST(ArquivoQuorel, NomesEPastas) {
    const QString dados = QStringLiteral("/dados");
    // CNAB files go to Remessa as "Remessa" + CNPJ + "_" + number + ".rem". Padrão files go to
    // Pendentes as CNPJ + "_" + number + ".csv".
    EXPECT_EQ(ArquivoQuorel::caminho(ModeloArquivoQuorel::Cnab, dados, kCnpjEmpresa, 7),
              QStringLiteral("/dados/Remessa/Remessa11444777000161_7.rem"));
    EXPECT_EQ(ArquivoQuorel::caminho(ModeloArquivoQuorel::Padrao, dados, kCnpjEmpresa, 8),
              QStringLiteral("/dados/Pendentes/11444777000161_8.csv"));
    EXPECT_EQ(nomeModelo(ModeloArquivoQuorel::Padrao), QStringLiteral("Padrão"));
    EXPECT_EQ(nomeModelo(ModeloArquivoQuorel::Cnab), QStringLiteral("Cnab"));
}

}  // namespace
