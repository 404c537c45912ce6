/*
 * Drives the retorno and receber-exemplo subcommands of the built program through
 * ExecutarSemJanela. Each parameterised test pairs a receivables database from BaseReceberTeste
 * (SQLite, ODBC or PostgreSQL) with a SQLite CenarioCobranca. The scenario's Itaú account and
 * company CNPJ are rewritten to match a real Itaú return file from the shared fixtures. The
 * retorno helper passes that file, the receivables connection built by conexao and the scenario's
 * data folder. Without --executar the command only lists, with it settlements are written; the
 * JSON on stdout is compared with the balances and write-off counts the receivables database
 * reports.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "BaseReceberTeste.h"
#include "CenarioCobranca.h"
#include "ProgramaSemJanela.h"

using boleto::Money;
using Motor = BaseReceberTeste::Motor;

namespace {

// Allows 60000 ms per run.
Execucao cobrantex(const QStringList& argumentos) {
    return ExecutarSemJanela(QStringLiteral(COBRANTEX_BIN), argumentos, 60000);
}

// Path of a named Itaú return file under peer-returns/341 of COBRANTEX_FIXTURES, or an empty
// string when that variable is unset.
QString retornoItau(const QString& nome) {
    const QString pasta = qEnvironmentVariable("COBRANTEX_FIXTURES");
    return pasta.isEmpty() ? QString() : QDir(pasta).filePath(QStringLiteral("peer-returns/341/") + nome);
}

// The receivables database as the command line names it.
QString conexao(const DatabaseSettings& s) {
    if (s.isPostgres())
        return QStringLiteral("postgresql://%1@%2:%3/%4?schema=%5")
            .arg(s.user, s.host)
            .arg(s.port)
            .arg(s.database, s.schema);
    if (s.driver == QLatin1String("QODBC")) return QStringLiteral("odbc:") + s.database;
    return QStringLiteral("sqlite:") + s.database;
}

class ComandoRetornoTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override {
        arquivo = retornoItau(QStringLiteral("341-cnab400-opencnabphp-CN07116A.RET"));
        // Missing fixtures fail the test when CI is true and skip it elsewhere.
        if (qEnvironmentVariable("COBRANTEX_FIXTURES").isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << "shared/fixtures ausente";
            GTEST_SKIP() << "shared/fixtures ausente";
        }
        QString erro;
        base = BaseReceberTeste::cria(GetParam(), &erro);
        if (!base) {
            // A receivables database that cannot be created fails the test. The exception is
            // PostgreSQL with no server configured, which is skipped.
            if (GetParam() != Motor::PostgreSQL || TestDatabase::postgresConfigured()) FAIL() << erro.toStdString();
            GTEST_SKIP() << erro.toStdString();
        }
        // The collection scenario is always SQLite; only the receivables database varies by
        // parameter.
        c = CenarioCobranca::abre(TestDatabase::Engine::SQLite, &erro);
        ASSERT_TRUE(c) << erro.toStdString();
        // The Itaú account and the company the real file was written for.
        c->exec(QStringLiteral("UPDATE bancos SET agencia = '1464', conta = '13700' WHERE codigo = %1").arg(c->itau));
        // Agency 1464, account 13700 and CNPJ 04137174000151 are what the file carries, so reading
        // it against itau yields no divergence.
        c->exec(QStringLiteral("UPDATE parametros SET cnpj_empresa = '04137174000151'"));
        ASSERT_TRUE(c->db->writeSettingsFile());
        // Client 5 owns receivable 29, whose Seu Número the file reports as 29.
        base->cliente(5, QStringLiteral("MERCADO CENTRAL LTDA"));
        // Balance R$ 20; the file pays R$ 12, leaving R$ 8 after settlement.
        base->recebivel(29, 5, QStringLiteral("00000029"), Money::fromReais(20));
    }

    // Extra options such as --executar are appended after the fixed arguments.
    Execucao retorno(int conta, const QStringList& mais = {}) {
        return cobrantex(QStringList{QStringLiteral("retorno"), QStringLiteral("--conta"), QString::number(conta),
                                     arquivo, QStringLiteral("--receber"), conexao(base->configuracao()),
                                     QStringLiteral("--data"), c->db->dataFolder()} +
                         mais);
    }

    QString arquivo;
    std::unique_ptr<BaseReceberTeste> base;
    std::unique_ptr<CenarioCobranca> c;
};

// Lists, settles, then settles again to check that nothing is paid twice.
TEST_P(ComandoRetornoTest, ListaBaixaEUmaSegundaVezNaoBaixaDeNovo) {
    const Execucao lista = retorno(c->itau);
    ASSERT_EQ(lista.status, 0) << lista.erro.toStdString();
    const QJsonObject j = lista.json();
    EXPECT_TRUE(j[QStringLiteral("divergencias")].toArray().isEmpty());
    const QJsonObject t = j[QStringLiteral("titulos")].toArray().at(0).toObject();
    EXPECT_TRUE(t[QStringLiteral("ok")].toBool()) << lista.saida.toStdString();
    EXPECT_EQ(t[QStringLiteral("Situacao")].toString(), QStringLiteral("liquidar"));
    EXPECT_EQ(t[QStringLiteral("NomeCliente")].toString(), QStringLiteral("MERCADO CENTRAL LTDA"));
    EXPECT_EQ(t[QStringLiteral("SeuNumero")].toString(), QStringLiteral("29"));
    EXPECT_EQ(t[QStringLiteral("Valor")].toString(), QStringLiteral("12.00"));
    // Listing alone writes no write-off.
    EXPECT_EQ(base->quantidadeBaixas(), 0);

    // With --executar one write-off of 12.00 is reported and the balance drops from 20 to 8.
    const Execucao baixa = retorno(c->itau, {QStringLiteral("--executar")});
    ASSERT_EQ(baixa.status, 0) << baixa.erro.toStdString();
    const QJsonArray baixas = baixa.json()[QStringLiteral("baixas")].toArray();
    ASSERT_EQ(baixas.size(), 1) << baixa.saida.toStdString();
    EXPECT_EQ(baixas[0][QStringLiteral("vlbaixa")].toString(), QStringLiteral("12.00"));
    EXPECT_EQ(baixas[0][QStringLiteral("vlsaldo")].toString(), QStringLiteral("8.00"));
    EXPECT_EQ(base->saldo(29), Money::fromReais(8));

    // The rerun finds the earlier write-off and reports ja-baixado. The balance stays at 8 and the
    // write-off count at 1.
    const Execucao denovo = retorno(c->itau, {QStringLiteral("--executar")});
    ASSERT_EQ(denovo.status, 0) << denovo.erro.toStdString();
    EXPECT_TRUE(denovo.json()[QStringLiteral("baixas")].toArray().isEmpty());
    EXPECT_EQ(denovo.json()[QStringLiteral("titulos")].toArray().at(0)[QStringLiteral("Situacao")].toString(),
              QStringLiteral("ja-baixado"));
    EXPECT_EQ(base->saldo(29), Money::fromReais(8));
    EXPECT_EQ(base->quantidadeBaixas(), 1);
}

// The file's account data were made to match only itau. Read against itau2, the listing reports
// divergences and leaves the row unmarked.
TEST_P(ComandoRetornoTest, ArquivoDeOutraContaNaoMarcaNemBaixa) {
    const Execucao lista = retorno(c->itau2);
    ASSERT_EQ(lista.status, 0) << lista.erro.toStdString();
    EXPECT_FALSE(lista.json()[QStringLiteral("divergencias")].toArray().isEmpty());
    EXPECT_FALSE(lista.json()[QStringLiteral("titulos")].toArray().at(0)[QStringLiteral("ok")].toBool());

    // --executar then refuses with status 1, naming the file's account 13700, and neither
    // write-offs nor balance change.
    const Execucao baixa = retorno(c->itau2, {QStringLiteral("--executar")});
    EXPECT_EQ(baixa.status, 1);
    EXPECT_TRUE(baixa.erro.contains(QStringLiteral("Conta do arquivo: 13700"))) << baixa.erro.toStdString();
    EXPECT_EQ(base->quantidadeBaixas(), 0);
    EXPECT_EQ(base->saldo(29), Money::fromReais(20));
}

INSTANTIATE_TEST_SUITE_P(Motores, ComandoRetornoTest, ::testing::Values(Motor::SQLite, Motor::Odbc, Motor::PostgreSQL),
                         [](const auto& info) { return BaseReceberTeste::nome(info.param).toStdString(); });

// receber-exemplo creates a sample receivables file once and prints the --receber value to use; a
// second call on the same path fails with status 1.
TEST(ComandoReceberExemploTest, CriaUmaVezEUsoErrado) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("receber.db"));
    const Execucao cria = cobrantex({QStringLiteral("receber-exemplo"), arquivo});
    ASSERT_EQ(cria.status, 0) << cria.erro.toStdString();
    EXPECT_TRUE(cria.saida.contains(QStringLiteral("--receber sqlite:") + arquivo));
    const Execucao denovo = cobrantex({QStringLiteral("receber-exemplo"), arquivo});
    EXPECT_EQ(denovo.status, 1);
    EXPECT_TRUE(denovo.erro.contains(QStringLiteral("já existe")));

    for (const QStringList& opcoes :
         {QStringList{QStringLiteral("retorno"), QStringLiteral("arquivo.ret")},
          QStringList{QStringLiteral("retorno"), QStringLiteral("--conta"), QStringLiteral("1")},
          QStringList{QStringLiteral("retorno"), QStringLiteral("--conta=x"), QStringLiteral("a.ret")},
          QStringList{QStringLiteral("retorno"), QStringLiteral("--conta=1"), QStringLiteral("a.ret"),
                      QStringLiteral("b.ret")},
          QStringList{QStringLiteral("receber-exemplo")}}) {
        // Each malformed call ends with status 2 and usage text. The cases are: retorno without
        // --conta; without a file; with a non-numeric account; with two files; and receber-exemplo
        // without a path.
        const Execucao e = cobrantex(opcoes);
        EXPECT_EQ(e.status, 2) << opcoes.join(' ').toStdString();
        EXPECT_TRUE(e.erro.contains(QStringLiteral("uso: cobrantex"))) << e.erro.toStdString();
    }
}

}  // namespace
