// "cobrantex email" as a scheduled job runs it: the real program, without a
// display, on the screen's database and settings, against a real SMTP server.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include "CenarioCobranca.h"
#include "ProgramaSemJanela.h"
#include "ServidorSmtpTeste.h"
#include "collection/GeracaoRemessa.h"
#include "data/IniFile.h"
#include "support/TestApplication.h"

namespace {

// Runs the built program through ExecutarSemJanela with a limit of 120000 ms, twice the 60000 ms
// that the remittance and return command tests allow.
Execucao cobrantex(const QStringList& argumentos) {
    return ExecutarSemJanela(QStringLiteral(COBRANTEX_BIN), argumentos, 120000);
}

// Every malformed call must end with status 2, the email usage text on stderr and nothing on
// stdout. The calls are: no options; account but no remittance; remittance but no account; a
// non-numeric remittance; an unknown --para option. --help alone must then show the email syntax.
TEST(ComandoEmailSemBancoTest, OpcoesErradas) {
    const QString e = QStringLiteral("email");
    for (const QStringList& opcoes :
         {QStringList{e}, QStringList{e, QStringLiteral("--conta"), QStringLiteral("1")},
          QStringList{e, QStringLiteral("--remessa=1")},
          QStringList{e, QStringLiteral("--conta=1"), QStringLiteral("--remessa=zero")},
          QStringList{e, QStringLiteral("--conta=1"), QStringLiteral("--remessa=1"), QStringLiteral("--para=x")}}) {
        const Execucao r = cobrantex(opcoes);
        EXPECT_EQ(r.status, 2) << opcoes.join(' ').toStdString();
        EXPECT_TRUE(r.erro.contains(QStringLiteral("uso: cobrantex email"))) << r.erro.toStdString();
        EXPECT_TRUE(r.saida.isEmpty());
    }
    EXPECT_TRUE(cobrantex({QStringLiteral("--help")})
                    .saida.contains(QStringLiteral("cobrantex email --conta CODIGO --remessa NUMERO")));
}

// Parameterised over the database engine, so the same remittance and payers run on SQLite and,
// where configured, on PostgreSQL.
class ComandoEmailTest : public ::testing::TestWithParam<TestDatabase::Engine> {
protected:
    void SetUp() override {
        ensureTestApplication();
        // PostgreSQL instances are skipped, not failed, when the environment names no server.
        if (GetParam() == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured())
            GTEST_SKIP() << "COBRANTEX_TEST_PG not set";
        QString erro;
        c_ = CenarioCobranca::abre(GetParam(), &erro);
        ASSERT_TRUE(c_) << erro.toStdString();
        // The settings file is written so the separately started program opens the same database
        // the test seeded.
        ASSERT_TRUE(c_->db->writeSettingsFile());
        // Ana gets an empty address and Boa Vista a real one, so one payer of the remittance can
        // be mailed and the other must be reported as skipped.
        c_->exec(QStringLiteral("UPDATE sacado SET email = '' WHERE cod_sacado = %1").arg(c_->ana));
        c_->exec(QStringLiteral("UPDATE sacado SET email = 'financeiro@boavista.com.br' WHERE cod_sacado = %1")
                     .arg(c_->boaVista));
        // The setup requires this to return 1, the remittance number the tests then pass to
        // --remessa.
        ASSERT_EQ(c_->gerarRemessa(c_->itau), 1);
    }
    // Writes the Internet section of Boleto.Ini so the program reaches the local test server on
    // the given port, with Seguranca 0 and TempoLimite 5. Any failed write stops the test.
    void configurarServidor(int porta) const {
        const IniFile ini(QDir(c_->db->dataFolder()).filePath(QStringLiteral("Boleto.Ini")));
        const std::pair<const char*, QString> chaves[] = {
            {"Host", QStringLiteral("127.0.0.1")},
            {"Porta", QString::number(porta)},
            {"Email", QStringLiteral("cobranca@cobrantex.com.br")},
            {"Seguranca", QStringLiteral("0")},
            {"TempoLimite", QStringLiteral("5")},
        };
        for (const auto& [chave, valor] : chaves)
            ASSERT_TRUE(ini.write(QStringLiteral("Internet"), QLatin1String(chave), valor));
    }
    // Arguments for the email command on the Itaú account, the given remittance and the test's
    // data folder.
    QStringList opcoes(int remessa) const {
        return {QStringLiteral("email"),     QStringLiteral("--conta"), QString::number(c_->itau),
                QStringLiteral("--remessa"), QString::number(remessa),  QStringLiteral("--data"),
                c_->db->dataFolder()};
    }
    std::unique_ptr<CenarioCobranca> c_;
};

// Runs the command against a live local server, then asks for a remittance that was never
// generated.
TEST_P(ComandoEmailTest, EnviaEImprimeOLogDeCadaCliente) {
    ServidorSmtpTeste servidor;
    ASSERT_TRUE(servidor.iniciado()) << servidor.erro().toStdString();
    configurarServidor(servidor.porta());

    const Execucao r = cobrantex(opcoes(1));
    // Status 3 goes with a partial send: one of the two payers received mail, as the stderr
    // summary below confirms.
    EXPECT_EQ(r.status, 3) << r.erro.toStdString();
    const QStringList linhas = r.saida.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One tab-separated header plus one row per payer, Ana first. Each row has five fields:
    // client, email, title count, status and file.
    ASSERT_EQ(linhas.size(), 3) << r.saida.toStdString();
    EXPECT_EQ(linhas[0], QStringLiteral("Cliente\tEmail\tTitulos\tStatus\tArquivo"));
    const QStringList ana = linhas[1].split(QLatin1Char('\t'));
    ASSERT_EQ(ana.size(), 5);
    EXPECT_EQ(ana[0], QStringLiteral("ANA PAULA DE SOUZA"));
    EXPECT_EQ(ana[3], QStringLiteral("Não enviado: cliente sem e-mail"));
    const QStringList boaVista = linhas[2].split(QLatin1Char('\t'));
    ASSERT_EQ(boaVista.size(), 5);
    EXPECT_EQ(boaVista[1], QStringLiteral("financeiro@boavista.com.br"));
    // Boa Vista holds t2 and t3, hence the count 2 and exactly one message at the server.
    EXPECT_EQ(boaVista[2], QStringLiteral("2"));
    EXPECT_EQ(boaVista[3], QStringLiteral("Enviado"));
    // The attached file lies under Boletos/Email in the data folder. It is compared with native
    // separators because that is how the program prints paths.
    EXPECT_TRUE(
        boaVista[4].startsWith(QDir::toNativeSeparators(c_->db->dataFolder() + QStringLiteral("/Boletos/Email/"))))
        << boaVista[4].toStdString();
    EXPECT_TRUE(QFile::exists(boaVista[4]));
    EXPECT_TRUE(r.erro.contains(QStringLiteral("1 de 2 clientes receberam os boletos."))) << r.erro.toStdString();
    ASSERT_EQ(servidor.recebidas().size(), 1);

    // Remittance 7 does not exist, so the command fails with status 1 and names that number.
    const Execucao vazia = cobrantex(opcoes(7));
    EXPECT_EQ(vazia.status, 1);
    EXPECT_TRUE(vazia.erro.contains(QStringLiteral("A remessa 7 não tem títulos."))) << vazia.erro.toStdString();
}

// Without configurarServidor no test server is set up, and the command must end with status 1 and
// an error mentioning Smtp.
TEST_P(ComandoEmailTest, SemServidorNadaEnviado) {
    const Execucao r = cobrantex(opcoes(1));
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.erro.contains(QStringLiteral("Smtp"))) << r.erro.toStdString();
}

// Gives the instances readable names, SQLite or PostgreSQL, in gtest output.
INSTANTIATE_TEST_SUITE_P(Bancos, ComandoEmailTest,
                         ::testing::Values(TestDatabase::Engine::SQLite, TestDatabase::Engine::PostgreSQL),
                         [](const auto& info) {
                             return info.param == TestDatabase::Engine::SQLite ? std::string("SQLite")
                                                                               : std::string("PostgreSQL");
                         });

}  // namespace
