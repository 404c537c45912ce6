// The two listing reports and the printed duplicata on a real database
// (SQLite and PostgreSQL), each PDF read back with poppler as a clerk's PDF
// viewer reads it, and each CSV as a spreadsheet would read it.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "CenarioRelatorios.h"
#include "data/ArquivoCsv.h"
#include "data/DateBridge.h"
#include "print/base/SaidaArquivo.h"
#include "reports/ConsultaRelatorios.h"
#include "reports/DocumentoDuplicatas.h"
#include "reports/DocumentoRelSacados.h"
#include "reports/DocumentoRelTitulos.h"
#include "support/FerramentasPdf.h"

using boleto::Money;
using namespace cobrantex::teste;

namespace {

// The emission time that the report headers print. It matches the scenario clock, so the header
// test can expect "15/12/2026 10:30:00".
const QDateTime kEmissao(QDate(2026, 12, 15), QTime(10, 30));

void PrepararAplicacao() {
    // Test mode sends QStandardPaths to test locations, so the run does not touch the user's real
    // folders. It is set before the application is ensured.
    QStandardPaths::setTestModeEnabled(true);
    GarantirAplicacao();
}

// The text of one page (1-based), laid out as on paper.
QString TextoDaPagina(const QString& pdf, int pagina) {
    // -layout keeps each report row on one text line with its columns. Equal -f and -l extract
    // only that page, and "-" writes the text to standard output.
    return Executar(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                     QString::number(pagina), QStringLiteral("-l"), QString::number(pagina), pdf, QStringLiteral("-")});
}

// The figure after "Total" on the summary line.
QString TotalImpresso(const QString& texto) {
    // Takes the first line whose end is "Total" followed by a figure. For example, "Total
    // 2.001.345,06" gives "2.001.345,06". The "(sem total)" sentinel makes a missing summary show
    // up as a plain mismatch.
    static const QRegularExpression total(QStringLiteral("Total\\s+([\\d.,]+)\\s*$"),
                                          QRegularExpression::MultilineOption);
    const auto m = total.match(texto);
    return m.hasMatch() ? m.captured(1) : QStringLiteral("(sem total)");
}

// The file's text after its UTF-8 byte-order mark; "(sem BOM)" without one.
QString LerCsv(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("(sem arquivo)");
    const QByteArray bytes = f.readAll();
    // The first three bytes must be the UTF-8 BOM and are dropped. The sentinel strings turn a
    // missing file or BOM into a readable EXPECT_EQ mismatch.
    if (!bytes.startsWith("\xEF\xBB\xBF")) return QStringLiteral("(sem BOM)");
    return QString::fromUtf8(bytes.mid(3));
}

// Each TEST_P below runs once per engine listed in INSTANTIATE_TEST_SUITE_P.
class RelatoriosTest : public ::testing::TestWithParam<TestDatabase::Engine> {
protected:
    void SetUp() override {
        PrepararAplicacao();
        // These tests skip when pdftotext is missing, or, for PostgreSQL, when the test server is
        // not configured. The scenario is opened only after both checks.
        if (!ProgramaDisponivel(QStringLiteral("pdftotext"))) GTEST_SKIP() << "poppler-utils ausente";
        if (GetParam() == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured())
            GTEST_SKIP() << "COBRANTEX_TEST_PG not set";
        QString erro;
        cenario_ = CenarioRelatorios::abre(GetParam(), &erro);
        // A fatal failure here stops the test before its body, and erro shows why the scenario
        // could not be built.
        ASSERT_TRUE(cenario_) << erro.toStdString();
    }
    void TearDown() override { cenario_.reset(); }

    // The company block is read back from the parameters that the scenario saved.
    EmpresaRelatorio Empresa() const { return EmpresaRelatorio::DoSistema(*cenario_->dm); }
    // The file goes into the scenario's folder under `nome`, so a later call with the same name
    // overwrites it. A failed write is recorded, and the path is still returned.
    QString Pdf(const cobrantex::relatorios::DocumentoRelatorio& documento, const QString& nome) const {
        const QString caminho = cenario_->arquivo(nome);
        EXPECT_TRUE(cobrantex::relatorios::GravarPdf(documento, caminho));
        return caminho;
    }

    std::unique_ptr<CenarioRelatorios> cenario_;
};

struct CasoTitulos {
    const char* nome;
    FiltroRelTitulos filtro;
    QStringList numeros;
    const char* total;
};

TEST_P(RelatoriosTest, TitulosFiltrosCombinadosETotal) {
    const QDate hoje(2026, 12, 15);
    // Every case uses the same today, 15/12/2026, which decides what counts as overdue.
    const auto filtro = [&](QString tipo, QDate ei, QDate ef, QDate vi, QDate vf, bool vencidos) {
        return FiltroRelTitulos{tipo, ei, ef, vi, vf, vencidos, hoje};
    };
    // A null QString means no kind filter.
    const QString todos;
    // Status "I" (1005) and a title whose document matches no payer (1006)
    // are never listed; "R" (1002) and "E" (1003) are.
    const CasoTitulos casos[] = {
        {"todos", filtro(todos, {}, {}, {}, {}, false), {"1001", "1002", "1003", "1004", "1007"}, "2.001.345,06"},
        {"duplicatas", filtro("DP", {}, {}, {}, {}, false), {"1001", "1004", "1007"}, "2.000.100,50"},
        {"cheques", filtro("CH", {}, {}, {}, {}, false), {"1003"}, "10,00"},
        {"promissórias", filtro("NP", {}, {}, {}, {}, false), {"1002"}, "1.234,56"},
        // Due before today; 1007, due today, is not overdue.
        {"vencidos", filtro(todos, {}, {}, {}, {}, true), {"1001", "1003"}, "10,50"},
        {"entrada", filtro(todos, {2026, 12, 2}, {2026, 12, 3}, {}, {}, false), {"1002", "1003"}, "1.244,56"},
        // Only the start of a period: no condition on it.
        {"só início da entrada",
         filtro(todos, {2026, 12, 5}, {}, {}, {}, false),
         {"1001", "1002", "1003", "1004", "1007"},
         "2.001.345,06"},
        {"só fim do vencimento",
         filtro(todos, {}, {}, {}, {2026, 12, 1}, false),
         {"1001", "1002", "1003", "1004", "1007"},
         "2.001.345,06"},
        // "Vencidos" and a due period apply together.
        {"vencidos no período", filtro(todos, {}, {}, {2026, 12, 12}, {2026, 12, 31}, true), {"1003"}, "10,00"},
        {"tipo e dois períodos",
         filtro("DP", {2026, 12, 1}, {2026, 12, 31}, {2026, 12, 1}, {2026, 12, 31}, false),
         {"1001"},
         "0,50"},
        {"período de um dia", filtro(todos, {}, {}, {2026, 12, 15}, {2026, 12, 15}, false), {"1007"}, "2.000.000,00"},
    };
    for (const CasoTitulos& c : casos) {
        SCOPED_TRACE(c.nome);
        Resultado<std::vector<LinhaRelTitulos>> linhas = ConsultarRelTitulos(*cenario_->dm, c.filtro);
        ASSERT_TRUE(linhas) << linhas.mensagem().toStdString();
        // The rows are moved into the document, so each case queries again.
        const DocumentoRelTitulos documento(Empresa(), QStringLiteral("Títulos"), kEmissao, std::move(*linhas));
        const QString pdf = Pdf(documento, QStringLiteral("titulos.pdf"));
        // Every case fits on one page, so page 1 holds both the rows and the summary line.
        ASSERT_EQ(PaginasPdf(pdf), 1);
        const QString texto = TextoDaPagina(pdf, 1);
        EXPECT_EQ(NumerosListados(texto), c.numeros) << texto.toStdString();
        EXPECT_EQ(TotalImpresso(texto), QString::fromUtf8(c.total)) << texto.toStdString();
    }

    // The only promissory note, 1002, falls due on 20/01/2027, so "overdue" and "NP" together
    // match nothing. An empty result must still be a success, not an error.
    FiltroRelTitulos nenhum = filtro("NP", {}, {}, {}, {}, true);
    const auto vazio = ConsultarRelTitulos(*cenario_->dm, nenhum);
    ASSERT_TRUE(vazio);
    EXPECT_TRUE(vazio->empty());
}

TEST_P(RelatoriosTest, TitulosPaginaComoImpressa) {
    auto linhas = ConsultarRelTitulos(*cenario_->dm, FiltroRelTitulos{{}, {}, {}, {}, {}, false, {2026, 12, 15}});
    ASSERT_TRUE(linhas);
    const DocumentoRelTitulos documento(Empresa(), QStringLiteral("Títulos"), kEmissao, std::move(*linhas));
    const QString pdf = Pdf(documento, QStringLiteral("titulos.pdf"));
    // 595.276 x 841.89 points is the A4 page size, and the report has exactly one page.
    EXPECT_EQ(TamanhosPaginasPdf(pdf), QStringList{QStringLiteral("595.276 x 841.89")});
    const QStringList linhasPdf = TextoDaPagina(pdf, 1).split(QLatin1Char('\n'));
    const QString texto = linhasPdf.join(QLatin1Char('\n')).simplified();
    // temLinha compares whole lines with runs of blanks collapsed, so column spacing does not
    // matter, but a row split over two lines fails. texto is the whole page collapsed, for
    // substring checks.
    const auto temLinha = [&](const QString& esperada) {
        for (const QString& l : linhasPdf)
            if (l.simplified() == esperada) return true;
        return false;
    };
    // The stored digits 11444777000161 are printed with CNPJ punctuation.
    EXPECT_TRUE(texto.contains(QStringLiteral("DISTRIBUIDORA ÉPSILON LTDA - 11.444.777/0001-61")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("AV. JERÔNIMO MONTEIRO, 1000")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cep: 29010002 VITÓRIA-ES")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Cnpj: 11.444.777/0001-61")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Emissão: 15/12/2026 10:30:00")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Pag: 1")));
    EXPECT_TRUE(temLinha(QStringLiteral("Títulos"))) << texto.toStdString();
    // The kind codes DP, NP and CH are printed as Duplicata, Nota Promissória and Cheque.
    EXPECT_TRUE(temLinha(QStringLiteral("Número Tipo Data Entrada Vencimento Sacado Valor")));
    EXPECT_TRUE(temLinha(QStringLiteral("1001 Duplicata 01/12/2026 10/12/2026 ANA PAULA DE SOUZA 0,50")));
    EXPECT_TRUE(
        temLinha(QStringLiteral("1002 Nota Promissória 02/12/2026 20/01/2027 COMERCIAL BOA VISTA LTDA 1.234,56")));
    EXPECT_TRUE(temLinha(QStringLiteral("1003 Cheque 03/12/2026 14/12/2026 COMERCIAL BOA VISTA LTDA 10,00")));
    EXPECT_TRUE(temLinha(QStringLiteral("1004 Duplicata 05/12/2026 01/02/2027 JOÃO INATIVO 100,00")));
    EXPECT_TRUE(temLinha(QStringLiteral("Total 2.001.345,06")));
    // Exactly two font entries whose names contain LiberationSans. The full list is printed on
    // failure.
    EXPECT_EQ(FontesPdf(pdf).filter(QStringLiteral("LiberationSans")).size(), 2)
        << FontesPdf(pdf).join('\n').toStdString();
}

// A report printed after it was previewed starts its total from zero: the
// pages are the same however often and in whatever order they are drawn.
TEST_P(RelatoriosTest, TotalIgualAoImprimirDepoisDeVisualizar) {
    auto linhas = ConsultarRelTitulos(*cenario_->dm, FiltroRelTitulos{{}, {}, {}, {}, {}, false, {2026, 12, 15}});
    ASSERT_TRUE(linhas);
    const DocumentoRelTitulos documento(Empresa(), QStringLiteral("Títulos"), kEmissao, std::move(*linhas));
    (void)cobrantex::relatorios::ImagemPagina(documento, 0, 96);  // the preview's page
    // The first PDF is drawn right after a preview-style render of page 0 at 96 dpi.
    const QString primeira = TextoDaPagina(Pdf(documento, QStringLiteral("a.pdf")), 1);
    (void)cobrantex::relatorios::ImagemPagina(documento, 0, 96);
    const QString segunda = TextoDaPagina(Pdf(documento, QStringLiteral("b.pdf")), 1);
    EXPECT_EQ(TotalImpresso(segunda), QStringLiteral("2.001.345,06"));
    // The whole page must match, not only the total, so emission time and page number are also
    // unaffected by the earlier renders.
    EXPECT_EQ(primeira, segunda);
}

TEST_P(RelatoriosTest, SacadosPorStatus) {
    struct Caso {
        const char* status;
        QStringList linhas;
        const char* total;
    };
    // An empty status lists every payer. "A" and "I" list only that status, and the summary prints
    // the count of payers listed.
    const Caso casos[] = {
        {"",
         {"1 ANA PAULA DE SOUZA 52998224725", "2 COMERCIAL BOA VISTA LTDA 11222333000181",
          "3 JOÃO INATIVO 12345678909"},
         "3"},
        {"A", {"1 ANA PAULA DE SOUZA 52998224725", "2 COMERCIAL BOA VISTA LTDA 11222333000181"}, "2"},
        {"I", {"3 JOÃO INATIVO 12345678909"}, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        auto linhas = ConsultarRelSacados(*cenario_->dm, QString::fromUtf8(c.status));
        ASSERT_TRUE(linhas);
        const DocumentoRelSacados documento(Empresa(), QStringLiteral("Sacados por Status"), kEmissao,
                                            std::move(*linhas));
        const QString texto = TextoDaPagina(Pdf(documento, QStringLiteral("sacados.pdf")), 1);
        QStringList detalhes;
        bool temTitulo = false, temColunas = false;
        QString total;
        for (const QString& linha : texto.split(QLatin1Char('\n'))) {
            const QString l = linha.simplified();
            if (l == QStringLiteral("Sacados por Status")) temTitulo = true;
            if (l == QStringLiteral("Código Nome Cpf/Cnpj")) temColunas = true;
            // A detail line starts with the code, a blank and an upper-case letter. In the PDF the
            // document shows as bare digits, while the CSV below formats it.
            if (QRegularExpression(QStringLiteral("^\\d+ [A-Z]")).match(l).hasMatch()) detalhes << l;
            // "Total 3" gives "3": mid(6) drops "Total " with its blank.
            if (l.startsWith(QStringLiteral("Total "))) total = l.mid(6);
        }
        EXPECT_TRUE(temTitulo);
        EXPECT_TRUE(temColunas);
        EXPECT_EQ(detalhes, c.linhas) << texto.toStdString();
        EXPECT_EQ(total, QString::fromUtf8(c.total));
    }
}

// Only the duplicatas 1001, 1004 and 1007 are exported, including the one whose payer is inactive.
// The first CSV column is the Seu Número (1, 4 and 7).
TEST_P(RelatoriosTest, CsvDasLinhasDeCadaRelatorio) {
    auto titulos = ConsultarRelTitulos(*cenario_->dm, FiltroRelTitulos{"DP", {}, {}, {}, {}, false, {2026, 12, 15}});
    ASSERT_TRUE(titulos);
    const DocumentoRelTitulos relTitulos(Empresa(), QStringLiteral("Títulos"), kEmissao, std::move(*titulos));
    const QString caminhoTitulos = cenario_->arquivo(QStringLiteral("Títulos.csv"));
    ArquivoCsv csvTitulos(caminhoTitulos);
    relTitulos.EscreverCsv(csvTitulos);
    // The file is read only after Concluir reports success.
    ASSERT_TRUE(csvTitulos.Concluir());
    // Fields are separated by ";" and lines end in CRLF. Documents are formatted as CPF (11
    // digits) or CNPJ (14 digits). Values use a decimal comma with no thousands separator
    // (2000000,00), unlike the PDF total (2.000.000,00).
    EXPECT_EQ(LerCsv(caminhoTitulos),
              QStringLiteral("Seu Número;Número;Tipo;Data Entrada;Vencimento;Sacado;Cpf/Cnpj;Valor\r\n"
                             "1;1001;Duplicata;01/12/2026;10/12/2026;ANA PAULA DE SOUZA;529.982.247-25;0,50\r\n"
                             "4;1004;Duplicata;05/12/2026;01/02/2027;JOÃO INATIVO;123.456.789-09;100,00\r\n"
                             "7;1007;Duplicata;30/11/2026;15/12/2026;COMERCIAL BOA VISTA LTDA;11.222.333/0001-81;"
                             "2000000,00\r\n"));

    auto sacados = ConsultarRelSacados(*cenario_->dm, QStringLiteral("A"));
    ASSERT_TRUE(sacados);
    const DocumentoRelSacados relSacados(Empresa(), QStringLiteral("Sacados por Status"), kEmissao,
                                         std::move(*sacados));
    const QString caminhoSacados = cenario_->arquivo(QStringLiteral("Sacados.csv"));
    ArquivoCsv csvSacados(caminhoSacados);
    relSacados.EscreverCsv(csvSacados);
    ASSERT_TRUE(csvSacados.Concluir());
    EXPECT_EQ(LerCsv(caminhoSacados), QStringLiteral("Código;Nome;Cpf/Cnpj\r\n"
                                                     "1;ANA PAULA DE SOUZA;529.982.247-25\r\n"
                                                     "2;COMERCIAL BOA VISTA LTDA;11.222.333/0001-81\r\n"));
}

TEST_P(RelatoriosTest, ErroDoBancoChegaComoMensagem) {
    // Once the titles table is gone, the next query fails on both engines.
    cenario_->exec(QStringLiteral("DROP TABLE titulo"));
    const auto titulos =
        ConsultarRelTitulos(*cenario_->dm, FiltroRelTitulos{{}, {}, {}, {}, {}, false, {2026, 12, 15}});
    ASSERT_FALSE(titulos);
    // The database error must come back as a message with this prefix, not as an exception or an
    // empty list.
    EXPECT_TRUE(titulos.mensagem().startsWith(QStringLiteral("Erro no banco de dados: ")))
        << titulos.mensagem().toStdString();
    // The duplicata query must also report failure, not an empty list.
    EXPECT_FALSE(ConsultarDuplicatasDaLista(*cenario_->dm));
}

// The duplicatas of the register's list: open titles of kind "DP" only, two
// forms a page, each payer found by code; a payer that no longer exists
// leaves its block empty.
TEST_P(RelatoriosTest, DuplicatasDaLista) {
    auto duplicatas = ConsultarDuplicatasDaLista(*cenario_->dm);
    ASSERT_TRUE(duplicatas) << duplicatas.mensagem().toStdString();
    QStringList numeros;
    for (const DuplicataImpressa& d : *duplicatas) numeros << d.numTitulo;
    // 1006 is listed although no payer matches it, unlike the listing report. 1002 (NP), 1003 (CH)
    // and 1005 (status I) are left out.
    EXPECT_EQ(numeros, (QStringList{"1001", "1004", "1006", "1007"}));
    // Index 2 is 1006, whose payer lookup finds nothing.
    EXPECT_FALSE((*duplicatas)[2].sacado.has_value());

    const DocumentoDuplicatas documento(Empresa(), std::move(*duplicatas));
    // PaginaDoTitulo takes the title key. With two forms a page, the form at index i is on page i
    // / 2. So key 4 (index 1) is on page 0, key 6 (index 2) is on page 1, and key 2, which is no
    // duplicata, gives -1.
    EXPECT_EQ(documento.PaginaDoTitulo(4), 0);
    EXPECT_EQ(documento.PaginaDoTitulo(6), 1);
    EXPECT_EQ(documento.PaginaDoTitulo(2), -1);
    const QString pdf = Pdf(documento, QStringLiteral("duplicatas.pdf"));
    ASSERT_EQ(PaginasPdf(pdf), 2);
    // Both pages must report a size.
    EXPECT_EQ(TamanhosPaginasPdf(pdf).size(), 2);

    const QString primeira = TextoDaPagina(pdf, 1).simplified();
    // The text is collapsed to single blanks, so each expected string must be written with single
    // blanks. Amounts also appear in words, e.g. 0,50 as "Cinquenta Centavos".
    for (const char* esperado :
         {"DISTRIBUIDORA ÉPSILON LTDA",
          "AV. JERÔNIMO MONTEIRO, 1000",
          "11.444.777/0001-61",
          "FATURA",
          "DUPLICATA",
          "VENCIMENTO",
          "Para uso da Instituição Financeira",
          "Nome do Sacado: ANA PAULA DE SOUZA",
          "Endereço: RUA SETE, 10",
          "Complemento: APTO 101",
          "Bairro: PRAIA DO CANTO",
          "Município/UF: VITÓRIA/ES",
          "Praça de Pgto: VITÓRIA",
          "Fone: 2733330000",
          "Cep: 29055000",
          "Cnpj/Cpf: Nº: 529.982.247-25",
          "Insc.Est/RG: 1234567",
          "0,50 1001 0,50 NF-10 10/12/2026",
          "Cinquenta Centavos",
          "Reconheço(emos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei(emos) "
          "a,DISTRIBUIDORA ÉPSILON LTDA. ou a sua ordem na praça e vencimentos indicados.",
          "Em: ___/____/________",
          "DATA DO ACEITE",
          "ASSINATURA DO SACADO",
          "JOÃO INATIVO",
          "123.456.789-09",
          "100,00 1004 100,00 NF-40 01/02/2027",
          "Cem Reais"})
        EXPECT_TRUE(primeira.contains(QString::fromUtf8(esperado))) << esperado << "\n" << primeira.toStdString();
    // Both forms on page 1 carry the acceptance block.
    EXPECT_EQ(primeira.count(QStringLiteral("DATA DO ACEITE")), 2);

    const QString segunda = TextoDaPagina(pdf, 2).simplified();
    EXPECT_TRUE(segunda.contains(QStringLiteral("50,00 1006 50,00 NF-60 31/12/2026")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("Cinquenta Reais")));
    // With no payer, the labels follow one another with nothing between them.
    EXPECT_TRUE(segunda.contains(QStringLiteral("Nome do Sacado: Endereço:")))  // 1006: empty payer block
        << segunda.toStdString();
    EXPECT_TRUE(segunda.contains(QStringLiteral("2.000.000,00 1007 2.000.000,00 NF-70 15/12/2026")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("Dois Milhões de Reais")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("11.222.333/0001-81")));
}

// Each instance is named by engineName of its engine, so the two runs of one test are told apart
// in the output.
INSTANTIATE_TEST_SUITE_P(Engines, RelatoriosTest,
                         ::testing::Values(TestDatabase::Engine::SQLite, TestDatabase::Engine::PostgreSQL),
                         [](const auto& info) { return engineName(info.param).toStdString(); });

// Page breaks of the listing design: 49 rows under the title on the first
// page, 51 on the others, the summary after the last row or, when it does
// not fit, on a page of its own.
TEST(DocumentoModeloRelTest, QuebrasDePagina) {
    // Needs neither a database nor pdftotext, since only QuantidadePaginas is checked. Zero rows
    // still make one page. 49 rows fill page one and push the summary to page 2. 100 = 49 + 51
    // rows fill two pages and 151 = 49 + 51 + 51 fill three, each leaving the summary a page of
    // its own.
    PrepararAplicacao();
    struct Caso {
        int linhas;
        int paginas;
    };
    for (const Caso c : {Caso{0, 1}, {1, 1}, {48, 1}, {49, 2}, {98, 2}, {99, 3}, {100, 3}, {101, 3}, {151, 4}}) {
        // Default-constructed rows with an empty company; only their count matters for pagination.
        std::vector<LinhaRelSacados> linhas(static_cast<std::size_t>(c.linhas));
        const DocumentoRelSacados documento({}, QStringLiteral("Sacados"), kEmissao, std::move(linhas));
        EXPECT_EQ(documento.QuantidadePaginas(), c.paginas) << c.linhas;
    }
    EXPECT_EQ(DocumentoModeloRel::LinhasQueCabem(0), 49);
    EXPECT_EQ(DocumentoModeloRel::LinhasQueCabem(1), 51);
}

// 120 rows split as 49 + 51 + 20, so the total is 120 * 121 / 2 = 7260 centavos, i.e. 72,60.
TEST(DocumentoModeloRelTest, RelatorioDeVariasPaginas) {
    PrepararAplicacao();
    if (!ProgramaDisponivel(QStringLiteral("pdftotext"))) GTEST_SKIP() << "poppler-utils ausente";
    std::vector<LinhaRelTitulos> linhas;
    for (int i = 1; i <= 120; ++i)
        linhas.push_back({i,
                          QString::number(1000 + i),
                          QStringLiteral("DP"),
                          {2026, 12, 1},
                          {2027, 1, 1},
                          QStringLiteral("SACADO %1").arg(i),
                          QStringLiteral("52998224725"),
                          Money::fromCents(i)});
    const DocumentoRelTitulos documento({}, QStringLiteral("Títulos"), kEmissao, std::move(linhas));
    // No scenario here, so the PDF goes to a temporary folder that is removed when `pasta` leaves
    // scope.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("longo.pdf"));
    ASSERT_TRUE(cobrantex::relatorios::GravarPdf(documento, pdf));
    ASSERT_EQ(PaginasPdf(pdf), 3);
    QStringList todos;
    for (int p = 1; p <= 3; ++p) {
        const QString texto = TextoDaPagina(pdf, p);
        EXPECT_TRUE(texto.contains(QStringLiteral("Pag: %1").arg(p)));
        EXPECT_TRUE(texto.contains(QStringLiteral("Número")));  // column heads on every page
        // The report title is printed only on the first page, while the column heads repeat.
        EXPECT_EQ(texto.contains(QStringLiteral("Títulos")), p == 1);
        const QStringList numeros = NumerosListados(texto);
        EXPECT_EQ(numeros.size(), p == 1 ? 49 : p == 2 ? 51 : 20);
        todos << numeros;
        EXPECT_EQ(texto.contains(QStringLiteral("Total")), p == 3);
    }
    // Rows must not be lost or repeated across page breaks, and they must stay in order, from 1001
    // to 1120.
    EXPECT_EQ(todos.size(), 120);
    EXPECT_EQ(todos.first(), QStringLiteral("1001"));
    EXPECT_EQ(todos.last(), QStringLiteral("1120"));
    EXPECT_EQ(TotalImpresso(TextoDaPagina(pdf, 3)), QStringLiteral("72,60"));  // 1 + 2 + ... + 120 centavos
}

// The forms by themselves: two a page, amounts in figures and in words,
// both kinds of document number.
TEST(DocumentoDuplicatasTest, TresDuplicatasEmDuasPaginas) {
    PrepararAplicacao();
    if (!ProgramaDisponivel(QStringLiteral("pdftotext"))) GTEST_SKIP() << "poppler-utils ausente";
    // Builds one form whose title number is the code, with note "NF" plus the code, a fixed due
    // date and a payer carrying only a name and a document.
    const auto duplicata = [](qint64 cod, const char* valor, const char* documento) {
        DuplicataImpressa d;
        d.codTitulo = cod;
        d.valor = *Money::parse(valor);
        d.numTitulo = QString::number(cod);
        d.notaFiscal = QStringLiteral("NF%1").arg(cod);
        d.vencimento = QDate(2027, 3, 1);
        SacadoDuplicata s;
        s.nome = QStringLiteral("SACADO %1").arg(cod);
        s.cpfCnpj = QString::fromUtf8(documento);
        d.sacado = s;
        return d;
    };
    EmpresaRelatorio empresa;
    empresa.nome = QStringLiteral("EMPRESA");
    // Three forms make two pages, with the third alone on page 2. The amounts exercise the words:
    // "1234,56" uses reais and centavos, "1" uses the singular "Um Real", and "0,01" uses "Um
    // Centavo". The documents are 11 digits (CPF), 14 digits (CNPJ) and empty.
    const DocumentoDuplicatas documento(empresa, {duplicata(1, "1234,56", "52998224725"),
                                                  duplicata(2, "1", "11222333000181"), duplicata(3, "0,01", "")});
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("d.pdf"));
    ASSERT_TRUE(cobrantex::relatorios::GravarPdf(documento, pdf));
    ASSERT_EQ(PaginasPdf(pdf), 2);
    const QString primeira = TextoDaPagina(pdf, 1).simplified();
    EXPECT_TRUE(primeira.contains(QStringLiteral("1.234,56 1 1.234,56 NF1 01/03/2027"))) << primeira.toStdString();
    EXPECT_TRUE(primeira.contains(QStringLiteral("Mil Duzentos e Trinta e Quatro Reais e Cinquenta e Seis Centavos")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("529.982.247-25")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("11.222.333/0001-81")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("Um Real")));
    const QString segunda = TextoDaPagina(pdf, 2).simplified();
    EXPECT_TRUE(segunda.contains(QStringLiteral("Um Centavo")));
    // Page 2 holds only one form, so only one signature line.
    EXPECT_EQ(segunda.count(QStringLiteral("ASSINATURA DO SACADO")), 1);
}

}  // namespace
