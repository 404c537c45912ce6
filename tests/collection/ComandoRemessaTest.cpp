/*
 * Runs the built cobrantex binary as a child process with every display variable removed and
 * checks its remessa subcommand. It covers help and version output, usage errors ending in status
 * 2, a successful remittance whose file path goes to stdout, selection by entry date, and failures
 * that leave database and folder unchanged. The parameterised fixture opens a CenarioCobranca on
 * SQLite or PostgreSQL and writes the settings file plus the Itaú section of Boleto.Ini. Each test
 * builds its arguments with opcoes, then checks the child's status, stdout and stderr and reads
 * database state back through the scenario once the child has exited.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "CenarioCobranca.h"
#include "data/IniFile.h"
#include "support/TestApplication.h"

namespace {

// Result of one run. status is the exit code, or -1 when the process crashed or did not finish;
// saida and erro hold stdout and stderr decoded as UTF-8.
struct Execucao {
    int status = -1;
    QString saida;
    QString erro;
};

// The real program, on a machine without a display.
Execucao cobrantex(const QStringList& argumentos) {
    // Each call uses a fresh QProcess, so runs share nothing but the database and files on disk.
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Removing DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM from a copy of the environment means
    // the child starts with no display to use.
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QLatin1String(variavel));
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(COBRANTEX_BIN), argumentos);
    // A run longer than 60 seconds returns the default Execucao, whose status -1 fails every
    // status check.
    if (!p.waitForFinished(60000)) return {};
    // A crash is reported as -1 instead of whatever exit code QProcess holds.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Help and version must work and exit 0 with no display and no database.
TEST(ComandoRemessaSemBancoTest, AjudaEVersaoSemDisplay) {
    const Execucao ajuda = cobrantex({QStringLiteral("--help")});
    EXPECT_EQ(ajuda.status, 0) << ajuda.erro.toStdString();
    EXPECT_TRUE(
        ajuda.saida.contains(QStringLiteral("cobrantex remessa --conta CODIGO --de AAAA-MM-DD --ate AAAA-MM-DD")));
    const Execucao versao = cobrantex({QStringLiteral("--version")});
    EXPECT_EQ(versao.status, 0);
    // Compared exactly, trailing newline included.
    EXPECT_EQ(versao.saida, QStringLiteral("cobrantex 3.0\n"));
}

// Each case must be rejected with status 2, usage text on stderr and empty stdout. The cases are:
// no options; account only; a period ending before it starts; month 13; an unknown --por value; an
// unknown --banco option.
TEST(ComandoRemessaSemBancoTest, OpcoesErradas) {
    for (const QStringList& opcoes :
         {QStringList{QStringLiteral("remessa")},
          QStringList{QStringLiteral("remessa"), QStringLiteral("--conta"), QStringLiteral("1")},
          QStringList{QStringLiteral("remessa"), QStringLiteral("--conta"), QStringLiteral("1"), QStringLiteral("--de"),
                      QStringLiteral("2027-01-31"), QStringLiteral("--ate"), QStringLiteral("2027-01-01")},
          QStringList{QStringLiteral("remessa"), QStringLiteral("--conta=1"), QStringLiteral("--de=2027-01-01"),
                      QStringLiteral("--ate=2027-13-01")},
          QStringList{QStringLiteral("remessa"), QStringLiteral("--conta=1"), QStringLiteral("--de=2027-01-01"),
                      QStringLiteral("--ate=2027-01-31"), QStringLiteral("--por=remessa")},
          QStringList{QStringLiteral("remessa"), QStringLiteral("--banco"), QStringLiteral("341")}}) {
        const Execucao e = cobrantex(opcoes);
        EXPECT_EQ(e.status, 2) << opcoes.join(' ').toStdString();
        EXPECT_TRUE(e.erro.contains(QStringLiteral("uso: cobrantex remessa"))) << e.erro.toStdString();
        EXPECT_TRUE(e.saida.isEmpty());
    }
}

// The headless remittance on the same database the screen uses.
class ComandoRemessaTest : public ::testing::TestWithParam<TestDatabase::Engine> {
protected:
    void SetUp() override {
        ensureTestApplication();
        if (GetParam() == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured())
            GTEST_SKIP() << "COBRANTEX_TEST_PG not set";
        QString erro;
        c_ = CenarioCobranca::abre(GetParam(), &erro);
        ASSERT_TRUE(c_) << erro.toStdString();
        ASSERT_TRUE(c_->db->writeSettingsFile());
        // The section name joins Itaú's bank code 341 with the itau account's agreement 123456. It
        // points PathRemessa at the scenario's remittance folder and selects Layout 1.
        const IniFile ini(QDir(c_->db->dataFolder()).filePath(QStringLiteral("Boleto.Ini")));
        ASSERT_TRUE(ini.write(QStringLiteral("341_123456"), QStringLiteral("PathRemessa"), c_->pastaRemessa()));
        ASSERT_TRUE(ini.write(QStringLiteral("341_123456"), QStringLiteral("Layout"), QStringLiteral("1")));
    }
    // The default period is January 2027, which holds t1, t2 and t3 by due date and leaves out the
    // 2028 title.
    QStringList opcoes(int conta, const char* de = "2027-01-01", const char* ate = "2027-01-31") const {
        return {QStringLiteral("remessa"), QStringLiteral("--conta"), QString::number(conta),
                QStringLiteral("--de"),    QLatin1String(de),         QStringLiteral("--ate"),
                QLatin1String(ate),        QStringLiteral("--data"),  c_->db->dataFolder()};
    }

    std::unique_ptr<CenarioCobranca> c_;
};

TEST_P(ComandoRemessaTest, GeraARemessaEImprimeOCaminho) {
    const Execucao e = cobrantex(opcoes(c_->itau));
    ASSERT_EQ(e.status, 0) << e.erro.toStdString();
    // The name is IT, then the day and month of the real clock (not the scenario's fixed date),
    // then the file sequence 1. A run on 5 March gives IT05031.REM.
    const QString nome = QStringLiteral("IT%1%2.REM").arg(QDate::currentDate().toString(QStringLiteral("ddMM"))).arg(1);
    const QString arquivo = QDir(c_->pastaRemessa()).filePath(nome);
    EXPECT_EQ(e.saida, QDir::toNativeSeparators(arquivo) + QLatin1Char('\n'));
    EXPECT_TRUE(e.erro.isEmpty()) << e.erro.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file must contain exactly 8 line breaks.
    EXPECT_EQ(f.readAll().count('\n'), 8);
    for (int t : {c_->t1, c_->t2, c_->t3}) EXPECT_EQ(c_->estado(t).remessa, 1);
    // The nosso número counter starts at 41 and each of the three titles takes one, leaving 44.
    EXPECT_EQ(c_->contadores(c_->itau).nossoNumero, QStringLiteral("44"));

    // Nothing left to send in the period: a failure, nothing changed.
    const Execucao vazia = cobrantex(opcoes(c_->itau));
    // A second run over the same period finds nothing unsent. It ends with status 1 and exactly
    // that message, and the file counter stays at 1.
    EXPECT_EQ(vazia.status, 1);
    EXPECT_EQ(vazia.erro, QStringLiteral("Registros não localizado\n"));
    EXPECT_TRUE(vazia.saida.isEmpty());
    EXPECT_EQ(c_->contadores(c_->itau).sequencial, 1);
}

// Selection by entry date instead of due date.
TEST_P(ComandoRemessaTest, PorEmissao) {
    // Every title was entered on 01/12/2026; only those due in January are
    // inside the due-date period, all of them inside the entry period.
    const Execucao e =
        cobrantex(opcoes(c_->itau, "2026-12-01", "2026-12-01") << QStringLiteral("--por") << QStringLiteral("emissao"));
    // With --por emissao the single day 01/12/2026 matches every title's entry date. The title due
    // in 2028 therefore joins remittance 1, while the cheque still stays out with remessa 0.
    ASSERT_EQ(e.status, 0) << e.erro.toStdString();
    EXPECT_EQ(c_->estado(c_->em2028).remessa, 1);
    EXPECT_EQ(c_->estado(c_->cheque).remessa, 0);
}

TEST_P(ComandoRemessaTest, FalhaNaoMudaNadaETerminaComUm) {
    // An account code with no row must fail with status 1 before anything is written.
    const Execucao contaInexistente = cobrantex(opcoes(9999));
    EXPECT_EQ(contaInexistente.status, 1);
    EXPECT_TRUE(contaInexistente.erro.contains(QStringLiteral("não existe mais")))
        << contaInexistente.erro.toStdString();

    // Clearing t2's payer makes the whole run fail. Valid t1 gets no remittance number, the file
    // counter stays at 0, and the folder holds no file, not even a hidden one.
    c_->exec(QStringLiteral("UPDATE titulo SET cod_sacado = NULL WHERE cod_titulo = %1").arg(c_->t2));
    const Execucao problema = cobrantex(opcoes(c_->itau));
    EXPECT_EQ(problema.status, 1);
    EXPECT_TRUE(problema.erro.startsWith(QStringLiteral("Erro ao Gerar Remessa\n"))) << problema.erro.toStdString();
    // The message names the title by its number and by Seu Número, which equals the title code.
    EXPECT_TRUE(problema.erro.contains(QStringLiteral("Título Nº NF1002/1 (Seu Número %1): o sacado do título não está "
                                                      "cadastrado")
                                           .arg(c_->t2)))
        << problema.erro.toStdString();
    EXPECT_TRUE(problema.saida.isEmpty());
    EXPECT_EQ(c_->estado(c_->t1).remessa, 0);
    EXPECT_EQ(c_->contadores(c_->itau).sequencial, 0);
    EXPECT_TRUE(QDir(c_->pastaRemessa()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// engineName turns each parameter into the instance name.
INSTANTIATE_TEST_SUITE_P(Motores, ComandoRemessaTest,
                         ::testing::Values(TestDatabase::Engine::SQLite, TestDatabase::Engine::PostgreSQL),
                         [](const auto& info) { return engineName(info.param).toStdString(); });

}  // namespace
