/*
 * Tests batch generation and recovery for the factoring export on a real database, once with
 * SQLite and once with PostgreSQL. Each test opens a fresh CenarioExportacao scenario: three open
 * titles t1_, t2_ and t3_, and a counter at 6. It then runs GeracaoLoteQuorel with a clock fixed
 * on 15 December 2026, and checks the file left in Remessa (Cnab model) or Pendentes (Padrao
 * model), the titles' status, batch and batch date, and the counter. Failure cases end with
 * confereNadaMudou, and one case kills a child process at each step, then checks what
 * concluirInterrompidos does on the next start.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>

#include "CenarioExportacao.h"
#include "boleto/Cp1252.h"
#include "export/GeracaoLoteQuorel.h"
#include "export/TitulosEmAbertoQuorel.h"
#include "support/TestApplication.h"

using boleto::Money;

namespace {

// The scenario's payer documents: kCpfAna belongs to t1_'s payer, and kCnpjBoaVista to the payer
// of t2_ and t3_.
const QString kCpfAna = CenarioExportacao::kCpfAna;
const QString kCnpjBoaVista = CenarioExportacao::kCnpjBoaVista;

// A batch generated on a real database, SQLite and PostgreSQL alike, into
// the working folders of a temporary data folder.
class GeracaoLoteQuorelTest : public ::testing::TestWithParam<TestDatabase::Engine> {
protected:
    void SetUp() override {
        ensureTestApplication();
        // The PostgreSQL run is skipped, not failed, when no server is configured; GTEST_SKIP in
        // SetUp skips the whole test.
        if (GetParam() == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured())
            GTEST_SKIP() << "COBRANTEX_TEST_PG not set";
        QString erro;
        // Each test gets a new scenario. dm_ and dados_ only borrow from it, so they are valid
        // until TearDown resets it.
        cenario_ = CenarioExportacao::abre(GetParam(), &erro);
        ASSERT_TRUE(cenario_) << erro.toStdString();
        dm_ = cenario_->dm.get();
        dados_ = cenario_->dados.get();
        t1_ = cenario_->t1;
        t2_ = cenario_->t2;
        t3_ = cenario_->t3;
    }
    // Resetting the scenario ends the life of everything dm_ and dados_ point to.
    void TearDown() override { cenario_.reset(); }

    // Builds a new generator per call over the same data module and fixed clock, so consecutive
    // batches can only see each other through what they leave in the database and the folders.
    Resultado<GeracaoLoteQuorel::LoteGerado> gerar(const QVector<int>& codigos, ModeloArquivoQuorel modelo,
                                                   const GeracaoLoteQuorel::Progresso& progresso = {}) {
        return GeracaoLoteQuorel(*dm_, relogio_).gerar(codigos, modelo, progresso);
    }
    QString pasta(const char* nome) const { return cenario_->pasta(nome); }
    // Hidden entries are listed as well, so a dot-prefixed .lote record or a stray temporary left
    // in a folder makes the comparison fail; . and .. are excluded.
    static QStringList conteudoDe(const QString& pasta) {
        return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Returns an empty array when the file cannot be opened, so a missing file shows up as a
    // failed comparison.
    static QByteArray ler(const QString& caminho) {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every title still open, outside any batch, and the counter untouched.
    void confereNadaMudou() {
        for (qint64 t : {t1_, t2_, t3_}) {
            const auto e = dados_->estado(t);
            EXPECT_EQ(e.status, QStringLiteral("A")) << t;
            EXPECT_EQ(e.remessa, 0) << t;
            EXPECT_FALSE(e.dataRemessa.isValid()) << t;
        }
        // The scenario starts the counter at 6, so the first batch that succeeds is numbered 7.
        EXPECT_EQ(dados_->sequencial(), 6);
    }

    // Every batch generated here is dated by this clock, which is why marked titles carry 15
    // December 2026 as their batch date.
    const boleto::FixedClock relogio_{*boleto::Date::fromYmd(2026, 12, 15)};
    std::unique_ptr<CenarioExportacao> cenario_;
    TDTM* dm_ = nullptr;
    DadosExportacao* dados_ = nullptr;
    qint64 t1_ = 0, t2_ = 0, t3_ = 0;
};

// Turns a UTF-8 literal into the Windows-1252 bytes the exported files hold, so accented text can
// be compared byte for byte.
std::string cp1252(const char* utf8) {
    return boleto::utf8ToCp1252(utf8);
}

// Reads a field by 1-based start column and width, as record layouts give them: colunas(l, 63, 9)
// returns bytes 62 to 70 of the zero-based array.
std::string colunas(const QByteArray& linha, int primeira, int tamanho) {
    return linha.mid(primeira - 1, tamanho).toStdString();
}

TEST_P(GeracaoLoteQuorelTest, CnabMarcaOsTitulosESobeOLote) {
    // The codes are passed out of order, t2_ before t1_; exportados and the file both come back in
    // code order, t1_ first.
    const auto r = gerar({int(t2_), int(t1_)}, ModeloArquivoQuorel::Cnab);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    EXPECT_TRUE(r->aviso.isEmpty());
    // Counter 6 plus one gives batch 7. The file name carries that number after the company's
    // 14-digit CNPJ.
    EXPECT_EQ(r->lote, 7);
    EXPECT_EQ(r->arquivo, QDir(pasta("Remessa")).filePath(QStringLiteral("Remessa11444777000161_7.rem")));
    EXPECT_EQ(r->exportados, (QVector<int>{int(t1_), int(t2_)}));
    EXPECT_TRUE(r->ignorados.isEmpty());
    EXPECT_EQ(conteudoDe(pasta("Remessa")), QStringList{QStringLiteral("Remessa11444777000161_7.rem")});

    // Split on LF only, so each element keeps its CR. Each title takes three lines (a "Remessa07"
    // line, a title record and a payer record), and the final CRLF leaves an empty seventh
    // element.
    const QList<QByteArray> linhas = ler(r->arquivo).split('\n');
    ASSERT_EQ(linhas.size(), 7);
    EXPECT_TRUE(linhas[6].isEmpty());
    EXPECT_EQ(linhas[0], "Remessa07\r");
    EXPECT_EQ(linhas[3], "Remessa07\r");
    // The titles in the order of their codes, each with its own payer.
    EXPECT_EQ(linhas[1].size(), 118);
    EXPECT_EQ(colunas(linhas[1], 63, 9), "1001     ");
    EXPECT_EQ(colunas(linhas[1], 78, 8), "10012027");
    // Values are written in cents, right-aligned with spaces. t1_ is worth 0,50 (the screen total
    // 1.245,06 minus 1234,56 and 10,00), so the field reads 50; t2_'s 1234,56 reads 123456.
    EXPECT_EQ(colunas(linhas[1], 86, 15), "             50");
    EXPECT_EQ(colunas(linhas[1], 110, 8), "01122026");
    EXPECT_EQ(linhas[2].size(), 170);
    // The payer's document is left-aligned in 14 columns, so an 11-digit CPF is followed by three
    // spaces.
    EXPECT_EQ(colunas(linhas[2], 20, 14), "52998224725   ");
    EXPECT_EQ(colunas(linhas[2], 34, 40), "ANA PAULA DE SOUZA                      ");
    // The accented city is expected as CP1252 bytes, not UTF-8.
    EXPECT_EQ(colunas(linhas[2], 137, 15), boleto::utf8ToCp1252("VITÓRIA        "));
    // The company's CNPJ closes the payer record at column 156.
    EXPECT_EQ(colunas(linhas[2], 156, 14), "11444777000161");
    EXPECT_EQ(colunas(linhas[4], 63, 9), "1002     ");
    EXPECT_EQ(colunas(linhas[4], 86, 15), "         123456");
    EXPECT_EQ(colunas(linhas[5], 34, 40), "COMERCIAL BOA VISTA LTDA                ");

    for (qint64 t : {t1_, t2_}) {
        const auto e = dados_->estado(t);
        // Each exported title is moved to status E, takes the batch number, and takes the clock's
        // date as its batch date.
        EXPECT_EQ(e.status, QStringLiteral("E"));
        EXPECT_EQ(e.remessa, 7);
        EXPECT_EQ(e.dataRemessa, QDate(2026, 12, 15));
    }
    // The unticked title stays open.
    EXPECT_EQ(dados_->estado(t3_).status, QStringLiteral("A"));
    EXPECT_EQ(dados_->estado(t3_).remessa, 0);
    // The counter is left at the number the batch used.
    EXPECT_EQ(dados_->sequencial(), 7);
}

TEST_P(GeracaoLoteQuorelTest, LotesSeguidosNumeradosNENMaisUm) {
    const auto primeiro = gerar({int(t1_)}, ModeloArquivoQuorel::Cnab);
    const auto segundo = gerar({int(t2_), int(t3_)}, ModeloArquivoQuorel::Cnab);
    ASSERT_TRUE(primeiro && segundo) << primeiro.mensagem().toStdString() << segundo.mensagem().toStdString();
    EXPECT_EQ(primeiro->lote, 7);
    EXPECT_EQ(segundo->lote, 8);
    // Each file opens with its own batch number, zero-padded as in 07 and 08.
    EXPECT_TRUE(ler(primeiro->arquivo).startsWith("Remessa07\r\nRemessa3"));
    EXPECT_TRUE(ler(segundo->arquivo).startsWith("Remessa08\r\nRemessa3"));
    EXPECT_EQ(conteudoDe(pasta("Remessa")), (QStringList{QStringLiteral("Remessa11444777000161_7.rem"),
                                                         QStringLiteral("Remessa11444777000161_8.rem")}));
    // t3_ went out in the second batch, so it carries 8.
    EXPECT_EQ(dados_->estado(t3_).remessa, 8);
    EXPECT_EQ(dados_->sequencial(), 8);
}

TEST_P(GeracaoLoteQuorelTest, PadraoNaPastaPendentes) {
    const auto r = gerar({int(t2_)}, ModeloArquivoQuorel::Padrao);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    // The Padrao model writes a CSV into Pendentes, named from the CNPJ and batch without the
    // Remessa prefix.
    EXPECT_EQ(r->arquivo, QDir(pasta("Pendentes")).filePath(QStringLiteral("11444777000161_7.csv")));
    // One line per title: quoted fields separated by commas, in CP1252, ending in CRLF. The value
    // keeps its decimal comma and dates read day/month/year.
    EXPECT_EQ(ler(r->arquivo),
              QByteArray::fromStdString(boleto::utf8ToCp1252(
                  "\"COMERCIAL BOA VISTA LTDA\",\"11222333000181\",\"RUA SETE, 10\",\"CENTRO\",\"29000000\","
                  "\"VITÓRIA\",\"ES\",\"2733330000\",\"1002\",\"DP\",\"02/12/2026\",\"20/01/2027\",\"1234,56\","
                  "\"NF1\",\"\",\"\",\"\",\"\"\r\n")));
    // The Padrao model marks titles the same way the Cnab one does.
    EXPECT_EQ(dados_->estado(t2_).status, QStringLiteral("E"));
}

TEST_P(GeracaoLoteQuorelTest, FalhaAoGravarOArquivoNaoMarcaNadaNemDeixaArquivo) {
    // The folder "Pendentes" is a plain file: the titles were already marked
    // inside the transaction when the file cannot be created.
    {
        // Creates an empty file where the folder should be, so that the generator cannot create
        // Pendentes.
        QFile bloqueio(pasta("Pendentes"));
        ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    }
    auto r = gerar({int(t1_), int(t2_)}, ModeloArquivoQuorel::Padrao);
    EXPECT_FALSE(r);
    // The message names the folder that could not be used.
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("Pendentes"))) << r.mensagem().toStdString();
    // The marks made inside the transaction were rolled back along with the failure.
    confereNadaMudou();

    // The batch's file name is taken by a folder.
    ASSERT_TRUE(QDir().mkpath(QDir(pasta("Remessa")).filePath(QStringLiteral("Remessa11444777000161_7.rem"))));
    // Pendentes is still blocked, but the Cnab model writes to Remessa; what stops it now is the
    // folder in the file's place.
    r = gerar({int(t1_), int(t2_)}, ModeloArquivoQuorel::Cnab);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("Remessa11444777000161_7.rem"))) << r.mensagem().toStdString();
    confereNadaMudou();
    // The blocking folder is still there and still empty: the generator neither removed it nor
    // wrote into it.
    EXPECT_EQ(conteudoDe(pasta("Remessa")), QStringList{QStringLiteral("Remessa11444777000161_7.rem")});
    EXPECT_TRUE(conteudoDe(QDir(pasta("Remessa")).filePath(QStringLiteral("Remessa11444777000161_7.rem"))).isEmpty());

    // Once the way is clear the same titles go out as batch 7.
    ASSERT_TRUE(QFile::remove(pasta("Pendentes")));
    r = gerar({int(t1_), int(t2_)}, ModeloArquivoQuorel::Padrao);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    // Neither failed attempt used up a number, so this batch is still 7.
    EXPECT_EQ(r->lote, 7);
}

TEST_P(GeracaoLoteQuorelTest, ArquivoDeLoteAnteriorNaoESobrescrito) {
    ASSERT_TRUE(QDir().mkpath(pasta("Pendentes")));
    const QString anterior = QDir(pasta("Pendentes")).filePath(QStringLiteral("11444777000161_7.csv"));
    {
        QFile f(anterior);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("lote anterior\r\n");
    }
    // Batch 7 would take the CSV name already held by the file written above.
    const auto r = gerar({int(t1_)}, ModeloArquivoQuorel::Padrao);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("Já existe o arquivo"))) << r.mensagem().toStdString();
    // The earlier contents survive byte for byte.
    EXPECT_EQ(ler(anterior), "lote anterior\r\n");
    confereNadaMudou();
}

TEST_P(GeracaoLoteQuorelTest, TituloRemetidoNoMeioTempoFicaForaEEhInformado) {
    // Puts t2_ in status R and batch 3 before generation, as though it had been sent after it was
    // listed.
    dados_->exec(QStringLiteral("UPDATE titulo SET status = 'R', remessa = 3 WHERE cod_titulo = %1").arg(t2_));
    const auto r = gerar({int(t1_), int(t2_)}, ModeloArquivoQuorel::Cnab);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    EXPECT_EQ(r->exportados, QVector<int>{int(t1_)});
    // A skipped title is reported by its number and by Seu Número, which here is the title code.
    EXPECT_EQ(r->ignorados, QStringList{QStringLiteral("Nº 1002 (Seu Número %1)").arg(t2_)});
    // Three CRLF lines are one title's worth, so the skipped title wrote nothing.
    EXPECT_EQ(ler(r->arquivo).count("\r\n"), 3);
    // The skipped title keeps its own status and batch; they are not overwritten.
    EXPECT_EQ(dados_->estado(t2_).status, QStringLiteral("R"));
    EXPECT_EQ(dados_->estado(t2_).remessa, 3);
    EXPECT_EQ(dados_->estado(t1_).status, QStringLiteral("E"));
}

TEST_P(GeracaoLoteQuorelTest, NenhumTituloAindaEmAbertoNaoGeraLote) {
    dados_->exec(QStringLiteral("UPDATE titulo SET status = 'R' WHERE cod_titulo = %1").arg(t2_));
    // t3_ no longer exists at all, so neither chosen title is still open.
    dados_->exec(QStringLiteral("DELETE FROM titulo WHERE cod_titulo = %1").arg(t3_));
    const auto r = gerar({int(t2_), int(t3_)}, ModeloArquivoQuorel::Cnab);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("Nº 1002"))) << r.mensagem().toStdString();
    // The deleted title is named by its code alone, marked as deleted.
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("Seu Número %1 (excluído)").arg(t3_)))
        << r.mensagem().toStdString();
    // The batch is refused before a number is taken or a file is made.
    EXPECT_EQ(dados_->sequencial(), 6);
    EXPECT_TRUE(conteudoDe(pasta("Remessa")).isEmpty());
}

TEST_P(GeracaoLoteQuorelTest, TituloSemUmUnicoSacadoParaTudo) {
    // A title whose CPF has no payer row at all.
    const qint64 semSacado = dados_->titulo(QStringLiteral("1004"), QStringLiteral("39053344705"), {2026, 12, 4},
                                            {2027, 2, 1}, Money::fromReais(5));
    // One bad title fails the whole batch, and t1_ is not exported either.
    auto r = gerar({int(t1_), int(semSacado)}, ModeloArquivoQuorel::Padrao);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.mensagem().contains(
        QStringLiteral("Nº 1004 (Seu Número %1): nenhum sacado com o CPF/CNPJ \"39053344705\"").arg(semSacado)))
        << r.mensagem().toStdString();
    confereNadaMudou();
    // The added title also stays open.
    EXPECT_EQ(dados_->estado(semSacado).status, QStringLiteral("A"));

    // Two payers sharing one document would write the title twice.
    dados_->sacado(QStringLiteral("BOA VISTA FILIAL"), kCnpjBoaVista);
    // Two payer rows now share Boa Vista's CNPJ, so t2_ on its own is enough to fail.
    r = gerar({int(t2_)}, ModeloArquivoQuorel::Padrao);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("Nº 1002 (Seu Número %1): 2 sacados").arg(t2_)))
        << r.mensagem().toStdString();
    confereNadaMudou();
    // Neither failure left a CSV behind in Pendentes.
    EXPECT_TRUE(conteudoDe(pasta("Pendentes")).isEmpty());
}

TEST_P(GeracaoLoteQuorelTest, NenhumTituloMarcado) {
    const auto r = gerar({}, ModeloArquivoQuorel::Padrao);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.mensagem(), QStringLiteral("Nenhum título marcado"));
    confereNadaMudou();
    // Pendentes may or may not exist afterwards, but it must contain nothing.
    EXPECT_FALSE(QDir(pasta("Pendentes")).exists() && !conteudoDe(pasta("Pendentes")).isEmpty());
}

TEST_P(GeracaoLoteQuorelTest, CnpjDaEmpresaSoComDigitosEQuatorzeDeles) {
    struct Caso {
        const char* cnpj;
        bool gera;
    };
    const Caso casos[] = {
        {"1144477700016", false}, {"", false}, {"11.444.777/0001-6A", false}, {"11.444.777/0001-61", true}};
    for (const Caso& c : casos) {
        dados_->exec(QStringLiteral("UPDATE parametros SET cnpj_empresa = '%1'").arg(QLatin1String(c.cnpj)));
        const auto r = gerar({int(t1_)}, ModeloArquivoQuorel::Cnab);
        // The failing cases leave everything untouched, so the last case, which succeeds, still
        // gets batch 7.
        EXPECT_EQ(r.ok(), c.gera) << c.cnpj << ": " << r.mensagem().toStdString();
        if (!c.gera) {
            EXPECT_TRUE(r.mensagem().contains(QStringLiteral("14 dígitos"))) << r.mensagem().toStdString();
            confereNadaMudou();
        } else {
            EXPECT_EQ(QFileInfo(r->arquivo).fileName(), QStringLiteral("Remessa11444777000161_7.rem"));
            EXPECT_EQ(colunas(ler(r->arquivo).split('\n')[2], 156, 14), "11444777000161");
        }
    }
}

// A company registered with a CPF: its 11 digits go into the file name and
// the records as the 14 the format expects, zeros on the left.
TEST_P(GeracaoLoteQuorelTest, EmpresaComCpfExporta) {
    dados_->exec(QStringLiteral("UPDATE parametros SET cnpj_empresa = '529.982.247-25'"));
    auto r = gerar({int(t1_)}, ModeloArquivoQuorel::Cnab);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    // 529.982.247-25 gives the 11 digits 52998224725, padded on the left to 00052998224725.
    EXPECT_EQ(QFileInfo(r->arquivo).fileName(), QStringLiteral("Remessa00052998224725_7.rem"));
    EXPECT_EQ(colunas(ler(r->arquivo).split('\n')[2], 156, 14), "00052998224725");
    r = gerar({int(t2_)}, ModeloArquivoQuorel::Padrao);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    // The next batch, 8, uses the same padded number in the Padrao model.
    EXPECT_EQ(QFileInfo(r->arquivo).fileName(), QStringLiteral("00052998224725_8.csv"));
}

// The files get the permissions of any file the user creates (the umask),
// not the owner-only ones of a temporary file.
TEST_P(GeracaoLoteQuorelTest, ArquivoComAsPermissoesDeSempre) {
    // A file created with mode 0666 comes out as 0644 under umask 022 and as 0664 under 002. The
    // old mask is restored before the first assertion, so an early return cannot leave the process
    // with a changed mask.
    const mode_t anterior = ::umask(022);
    const auto r = gerar({int(t1_)}, ModeloArquivoQuorel::Padrao);
    ::umask(002);
    const auto r2 = gerar({int(t2_)}, ModeloArquivoQuorel::Cnab);
    ::umask(anterior);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    ASSERT_TRUE(r2) << r2.mensagem().toStdString();
    // Only the permission bits are compared; the file-type bits are masked off.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(r->arquivo).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    ASSERT_EQ(::stat(QFile::encodeName(r2->arquivo).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0664u);
    // Nothing but the files is left in the folders.
    EXPECT_EQ(conteudoDe(pasta("Pendentes")), QStringList{QStringLiteral("11444777000161_7.csv")});
    EXPECT_EQ(conteudoDe(pasta("Remessa")), QStringList{QStringLiteral("Remessa11444777000161_8.rem")});
}

// A name typed with a combining accent (text pasted from a PDF) goes out
// composed; a character the code page cannot carry at all stops the batch,
// naming the title and the field, never as "?".
TEST_P(GeracaoLoteQuorelTest, TextoComAcentoCombinadoSaiComposto) {
    dados_->exec(
        QStringLiteral("UPDATE sacado SET nome_sacado = '%1', cidade = '%2' WHERE cpf_cnpj = '%3'")
            .arg(QStringLiteral("JOSE\u0301 DA CONCEIC\u0327A\u0303O"), QStringLiteral("VITO\u0301RIA"), kCpfAna));
    auto r = gerar({int(t1_)}, ModeloArquivoQuorel::Cnab);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    const QByteArray q = ler(r->arquivo).split('\n')[2];
    // JOSÉ DA CONCEIÇÃO is 17 characters, padded with 23 spaces to fill 40 columns; VITÓRIA is 7,
    // padded with 8 to fill 15. Each character is one CP1252 byte.
    EXPECT_EQ(colunas(q, 34, 40), cp1252("JOSÉ DA CONCEIÇÃO") + std::string(23, ' '));
    EXPECT_EQ(colunas(q, 137, 15), cp1252("VITÓRIA") + std::string(8, ' '));
    r = gerar({int(t3_)}, ModeloArquivoQuorel::Padrao);
    ASSERT_TRUE(r);
    // The Padrao file must not contain the question mark that a lossy conversion would substitute.
    EXPECT_FALSE(ler(r->arquivo).contains('?'));

    dados_->exec(QStringLiteral("UPDATE sacado SET nome_sacado = '%1' WHERE cpf_cnpj = '%2'")
                     .arg(QStringLiteral("BOA VISTA \U0001F600"), kCnpjBoaVista));
    // Undoes the two batches above by hand, so that confereNadaMudou can check the failure against
    // the starting state.
    dados_->exec(QStringLiteral("UPDATE titulo SET status = 'A', remessa = 0, data_remessa = NULL"));
    dados_->exec(QStringLiteral("UPDATE parametros SET sequencial = 6"));
    r = gerar({int(t2_)}, ModeloArquivoQuorel::Padrao);
    ASSERT_FALSE(r);
    // The message names the title, the field and the code point that could not be encoded.
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("Título Nº 1002 (Seu Número %1): Nome do Sacado").arg(t2_)))
        << r.mensagem().toStdString();
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("U+1F600"))) << r.mensagem().toStdString();
    confereNadaMudou();
}

// The file cannot take its name (something took it in the meantime): the
// batch is not stored, nothing is left, and the message names a real path.
TEST_P(GeracaoLoteQuorelTest, FalhaAoDarNomeAoArquivoNaoGravaOLote) {
    GeracaoLoteQuorel geracao(*dm_, relogio_);
    const QString destino = QDir(pasta("Pendentes")).filePath(QStringLiteral("11444777000161_7.csv"));
    // The stop callback runs at each step. At ArquivoGravado a folder is created at the
    // destination path, so the written file can no longer take that name.
    geracao.setParada([&](GeracaoLoteQuorel::Etapa etapa) {
        if (etapa == GeracaoLoteQuorel::Etapa::ArquivoGravado) QDir().mkpath(destino);
    });
    const auto r = geracao.gerar({int(t1_), int(t2_)}, ModeloArquivoQuorel::Padrao);
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.mensagem().contains(destino)) << r.mensagem().toStdString();
    confereNadaMudou();
    // Only the blocking folder is left; the file written before the naming step is gone.
    EXPECT_EQ(conteudoDe(pasta("Pendentes")), QStringList{QStringLiteral("11444777000161_7.csv")});
    EXPECT_TRUE(QFileInfo(destino).isDir());
}

TEST_P(GeracaoLoteQuorelTest, SemDadosDaEmpresaNaoGera) {
    dados_->exec(QStringLiteral("DELETE FROM parametros"));
    const auto r = gerar({int(t1_)}, ModeloArquivoQuorel::Cnab);
    EXPECT_FALSE(r);
    // The message points the user to Configurações.
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("Configurações"))) << r.mensagem().toStdString();
    // Without a company row, the title is not marked.
    EXPECT_EQ(dados_->estado(t1_).status, QStringLiteral("A"));
}

TEST_P(GeracaoLoteQuorelTest, CancelarDesfazTudo) {
    int chamadas = 0;
    // Returning false stops the batch. There are two calls, so the second is the one with feitos
    // at 2 that returns false, and the run rolls back.
    const auto r = gerar({int(t1_), int(t2_), int(t3_)}, ModeloArquivoQuorel::Cnab, [&](int feitos, int total) {
        ++chamadas;
        EXPECT_EQ(total, 3);
        return feitos < 2;
    });
    ASSERT_FALSE(r);
    // cancelada tells a cancel apart from an error.
    EXPECT_TRUE(r.falha().cancelada);
    EXPECT_EQ(chamadas, 2);
    confereNadaMudou();
    EXPECT_TRUE(conteudoDe(pasta("Remessa")).isEmpty());
}

TEST_P(GeracaoLoteQuorelTest, PesquisaDeTitulosEmAberto) {
    // A title already sent (status R) and entered on 2 December, which the searches must leave
    // out.
    dados_->titulo(QStringLiteral("1005"), kCpfAna, {2026, 12, 2}, {2027, 2, 1}, Money::fromReais(1),
                   QStringLiteral("R"));
    TitulosEmAbertoQuorel consulta(*dm_);
    auto numeros = [](const QVector<TituloEmAberto>& titulos) {
        QStringList n;
        for (const auto& t : titulos) n << t.numTitulo;
        return n;
    };
    // Start and end on the same day find that day's titles.
    EXPECT_EQ(numeros(*consulta.pesquisar({2026, 12, 2}, {2026, 12, 2}, {})), QStringList{QStringLiteral("1002")});
    // Only the three open titles are listed; 1005 is dropped because its status is R.
    EXPECT_EQ(numeros(*consulta.pesquisar({2026, 11, 1}, {2026, 12, 31}, {})),
              (QStringList{QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1003")}));
    // The document filter keeps Boa Vista's two titles.
    EXPECT_EQ(numeros(*consulta.pesquisar({2026, 11, 1}, {2026, 12, 31}, kCnpjBoaVista)),
              (QStringList{QStringLiteral("1002"), QStringLiteral("1003")}));
    // Every open title was entered before 4 December.
    EXPECT_TRUE(consulta.pesquisar({2026, 12, 4}, {2026, 12, 31}, {})->isEmpty());

    const TituloEmAberto t = consulta.pesquisar({2026, 12, 2}, {2026, 12, 2}, {})->first();
    // Listed titles come back ticked for generation.
    EXPECT_TRUE(t.gerar);
    EXPECT_EQ(t.codTitulo, t2_);
    EXPECT_EQ(t.cpfCnpj, kCnpjBoaVista);  // the whole CNPJ, 14 digits
    EXPECT_EQ(t.valorTitulo, *Money::parse("1234,56"));
    EXPECT_EQ(t.vencimento, QDate(2027, 1, 20));
    EXPECT_EQ(t.status, QStringLiteral("A"));

    const auto sacados = consulta.sacados();
    ASSERT_TRUE(sacados) << sacados.mensagem().toStdString();
    // The scenario's two payers.
    ASSERT_EQ(sacados->size(), 2);
    EXPECT_EQ(sacados->at(0).nome, QStringLiteral("ANA PAULA DE SOUZA"));
    EXPECT_EQ(sacados->at(0).cpfCnpj, kCpfAna);
}

// A crash between naming the file and storing the batch, left on disk by
// hand: the next start finishes the batch.
TEST_P(GeracaoLoteQuorelTest, LoteInterrompidoEConcluidoNaProximaPartida) {
    ASSERT_TRUE(QDir().mkpath(pasta("Pendentes")));
    const QString arquivo = QDir(pasta("Pendentes")).filePath(QStringLiteral("11444777000161_7.csv"));
    const auto escreve = [](const QString& caminho, const QByteArray& bytes) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Leftovers as a crash could leave them: the named file, its hidden .lote record holding
    // batch, date and title codes, and a half-written temporary of another file.
    escreve(arquivo, "\"linhas do lote 7\"\r\n");
    escreve(QDir(pasta("Pendentes")).filePath(QStringLiteral(".11444777000161_7.csv.lote")),
            QStringLiteral("lote=7\ndata=2026-12-14\ntitulos=%1,%2\n").arg(t1_).arg(t2_).toUtf8());
    escreve(QDir(pasta("Pendentes")).filePath(QStringLiteral("11444777000161_8.csv.1234.tmp")), "meio arquivo");

    // The record is applied as written. Batch 7 is stored with the recorded date, the 14th and not
    // the clock's 15th, and the record and the temporary are cleared.
    const auto avisos = GeracaoLoteQuorel(*dm_, relogio_).concluirInterrompidos();
    ASSERT_TRUE(avisos) << avisos.mensagem().toStdString();
    ASSERT_EQ(avisos->size(), 1);
    EXPECT_TRUE(avisos->first().contains(QStringLiteral("lote 7"))) << avisos->first().toStdString();
    EXPECT_TRUE(avisos->first().contains(arquivo)) << avisos->first().toStdString();
    // The counter moves up to the recovered batch.
    EXPECT_EQ(dados_->sequencial(), 7);
    for (qint64 t : {t1_, t2_}) {
        EXPECT_EQ(dados_->estado(t).status, QStringLiteral("E"));
        EXPECT_EQ(dados_->estado(t).remessa, 7);
        EXPECT_EQ(dados_->estado(t).dataRemessa, QDate(2026, 12, 14));
    }
    EXPECT_EQ(dados_->estado(t3_).status, QStringLiteral("A"));
    // Only the finished file remains: the record and the temporary were removed.
    EXPECT_EQ(conteudoDe(pasta("Pendentes")), QStringList{QStringLiteral("11444777000161_7.csv")});
    // Once finished, nothing more to do.
    EXPECT_TRUE(GeracaoLoteQuorel(*dm_, relogio_).concluirInterrompidos()->isEmpty());

    // Another interrupted batch whose number was taken meanwhile is set aside.
    const QString outro = QDir(pasta("Pendentes")).filePath(QStringLiteral("11444777000161_7b.csv"));
    escreve(outro, "x\r\n");
    // This record claims batch 7 too, which is already stored, so the file is renamed with
    // .interrompido and its title stays open.
    escreve(QDir(pasta("Pendentes")).filePath(QStringLiteral(".11444777000161_7b.csv.lote")),
            QStringLiteral("lote=7\ndata=2026-12-14\ntitulos=%1\n").arg(t3_).toUtf8());
    const auto deixado = GeracaoLoteQuorel(*dm_, relogio_).concluirInterrompidos();
    ASSERT_TRUE(deixado);
    ASSERT_EQ(deixado->size(), 1);
    EXPECT_TRUE(deixado->first().contains(QStringLiteral("não deve ser enviado"))) << deixado->first().toStdString();
    EXPECT_TRUE(QFile::exists(outro + QStringLiteral(".interrompido")));
    EXPECT_FALSE(QFile::exists(outro));
    EXPECT_EQ(dados_->estado(t3_).status, QStringLiteral("A"));
    // The counter is not touched by a batch that was set aside.
    EXPECT_EQ(dados_->sequencial(), 7);
}

// The run killed (SIGKILL) in a child process at each step between writing
// the file and storing the batch; what is on disk and in the database then,
// and after the next start.
TEST_P(GeracaoLoteQuorelTest, MortoEntreDuasEtapas) {
    struct Caso {
        const char* etapa;
        bool nomeado;  // the file has its name when the run dies
        bool gravado;  // the batch is stored when the run dies
    };
    // With gravado the run dies after the bytes are written but before the file has its name; with
    // nomeado it dies after naming but before the batch is stored; with lote it dies after both.
    for (const Caso& c : {Caso{"gravado", false, false}, Caso{"nomeado", true, false}, Caso{"lote", true, true}}) {
        SCOPED_TRACE(c.etapa);
        // Each case starts again from open titles, counter 6 and no Remessa folder.
        dados_->exec(QStringLiteral("UPDATE titulo SET status = 'A', remessa = 0, data_remessa = NULL"));
        dados_->exec(QStringLiteral("UPDATE parametros SET sequencial = 6"));
        QDir(pasta("Remessa")).removeRecursively();
        // The settings file lets the child open this same database from the data folder.
        ASSERT_TRUE(cenario_->db->writeSettingsFile());

        QProcess filho;
        // Starts the child with the data folder, the step to stop at, the Cnab model and the codes
        // of t1_ and t2_.
        filho.start(QStringLiteral(EXPORT_LOTE_FILHO),
                    {cenario_->db->dataFolder(), QLatin1String(c.etapa), QStringLiteral("cnab"), QString::number(t1_),
                     QString::number(t2_)});
        ASSERT_TRUE(filho.waitForStarted());
        QByteArray saida;
        while (!saida.contains("PARADO") && filho.waitForReadyRead(20000)) saida += filho.readAllStandardOutput();
        ASSERT_TRUE(saida.contains("PARADO")) << filho.readAllStandardError().toStdString();
        filho.kill();
        ASSERT_TRUE(filho.waitForFinished());

        const QString arquivo = QDir(pasta("Remessa")).filePath(QStringLiteral("Remessa11444777000161_7.rem"));
        EXPECT_EQ(QFile::exists(arquivo), c.nomeado);
        if (c.nomeado) {
            // Two titles, three CRLF lines each, so the named file is complete.
            EXPECT_EQ(ler(arquivo).count("\r\n"), 6);
        }
        EXPECT_EQ(dados_->sequencial(), c.gravado ? 7 : 6);
        EXPECT_EQ(dados_->estado(t1_).status, c.gravado ? QStringLiteral("E") : QStringLiteral("A"));

        // The next start: a named file's batch is stored, anything else cleared.
        const auto avisos = GeracaoLoteQuorel(*dm_, relogio_).concluirInterrompidos();
        ASSERT_TRUE(avisos) << avisos.mensagem().toStdString();
        // Only a named batch that was not stored needs finishing and gets a warning. A stored
        // batch needs nothing, and an unnamed file is cleared without a warning.
        EXPECT_EQ(avisos->size(), c.nomeado && !c.gravado ? 1 : 0);
        EXPECT_EQ(conteudoDe(pasta("Remessa")),
                  c.nomeado ? QStringList{QStringLiteral("Remessa11444777000161_7.rem")} : QStringList());
        EXPECT_EQ(dados_->sequencial(), c.nomeado ? 7 : 6);
        for (qint64 t : {t1_, t2_})
            EXPECT_EQ(dados_->estado(t).status, c.nomeado ? QStringLiteral("E") : QStringLiteral("A"));
        // The next run numbers on from there.
        const auto proximo = gerar({int(t3_)}, ModeloArquivoQuorel::Cnab);
        ASSERT_TRUE(proximo) << proximo.mensagem().toStdString();
        // Numbering goes on from whatever the recovery left: 8 after a named batch, 7 otherwise.
        EXPECT_EQ(proximo->lote, c.nomeado ? 8 : 7);
    }
}

// Every test runs once per engine, and each instance is named after its engine.
INSTANTIATE_TEST_SUITE_P(Engines, GeracaoLoteQuorelTest,
                         ::testing::Values(TestDatabase::Engine::SQLite, TestDatabase::Engine::PostgreSQL),
                         [](const auto& info) { return engineName(info.param).toStdString(); });

}  // namespace
