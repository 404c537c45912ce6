/*
 * Exercises return-file reconciliation in-process, in three steps. ConciliacaoRetorno::ler parses
 * a real Itaú file against a ContaCobranca and the company CNPJ, yielding the parsed file plus a
 * list of divergences. ConciliacaoRetorno::conciliar then matches each title of that file against
 * the receivables a RepositorioReceber sees and classifies it, and BaixaRetorno::executar settles
 * the rows marked ok. The fixture creates the receivables database per engine and a repository for
 * company 1, branch 1; each test seeds careceber and careceberbaixa through BaseReceberTeste
 * before reading. Cases cover matching by either key, a second pass that must not pay twice, rows
 * ruled out by balance or match, a 52-title file with progress and cancellation, a foreign
 * account, an unknown occurrence, and the key functions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "BaseReceberTeste.h"
#include "boleto/TBoleto.h"
#include "collection/BaixaRetorno.h"
#include "collection/ConciliacaoRetorno.h"
#include "collection/RepositorioReceber.h"

using boleto::Money;
using Motor = BaseReceberTeste::Motor;

namespace {

QString retornoItau(const QString& nome) {
    const QString pasta = qEnvironmentVariable("COBRANTEX_FIXTURES");
    return pasta.isEmpty() ? QString() : QDir(pasta).filePath(QStringLiteral("peer-returns/341/") + nome);
}

// The account the real Itaú files CN03116A/CN07116A were written for.
ContaCobranca contaDosArquivos() {
    // Only the account fields shown are filled; the rest keep their defaults.
    ContaCobranca c;
    c.codigo = 7;
    c.cod_banco = QStringLiteral("341");
    c.nome_banco = QStringLiteral("ITAU");
    c.agencia = QStringLiteral("1464");
    c.conta = QStringLiteral("13700");
    c.dc = QStringLiteral("7");
    return c;
}
// The beneficiary CNPJ of the same files; pedido uses it by default so ler reports no CNPJ
// divergence.
const QString kCnpjDosArquivos = QStringLiteral("04137174000151");

// A read request with layout 1 that defaults to the files' own account and CNPJ. Tests pass
// another account or CNPJ to provoke divergences.
ConciliacaoRetorno::Pedido pedido(const QString& arquivo, ContaCobranca conta = contaDosArquivos(),
                                  QString cnpj = kCnpjDosArquivos) {
    ConciliacaoRetorno::Pedido p;
    p.conta = std::move(conta);
    p.cnpjEmpresa = std::move(cnpj);
    p.configuracao.layout = 1;
    p.arquivo = arquivo;
    return p;
}

class ConciliacaoRetornoTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override {
        if (retornoItau(QStringLiteral("CN07116A.RET")).isEmpty()) {
            if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << "shared/fixtures ausente";
            GTEST_SKIP() << "shared/fixtures ausente";
        }
        QString erro;
        base = BaseReceberTeste::cria(GetParam(), &erro);
        if (!base) {
            if (GetParam() != Motor::PostgreSQL || TestDatabase::postgresConfigured()) FAIL() << erro.toStdString();
            GTEST_SKIP() << erro.toStdString();
        }
        // The repository covers company 1, branch 1 only. A receivable seeded for branch 2 is
        // outside it, as the not-found case relies on.
        repositorio = std::make_unique<RepositorioReceber>(base->db(), ConexaoReceber::Empresa{1, 1});
    }

    // Reads and reconciles in one step. A failed read, any divergence or a failed reconciliation
    // is recorded as a test failure, and an empty list comes back so the callers' size asserts
    // stop the test.
    QVector<ItemRetorno> conciliar(const QString& arquivo, ConciliacaoRetorno::Opcoes opcoes = {}) {
        Resultado<ConciliacaoRetorno::ArquivoLido> lido = ConciliacaoRetorno::ler(pedido(arquivo));
        EXPECT_TRUE(lido) << lido.mensagem().toStdString();
        if (!lido) return {};
        EXPECT_TRUE(lido->divergencias.isEmpty()) << lido->divergencias.join('\n').toStdString();
        Resultado<QVector<ItemRetorno>> itens = ConciliacaoRetorno::conciliar(*lido, *repositorio, opcoes);
        EXPECT_TRUE(itens) << itens.mensagem().toStdString();
        return itens ? *itens : QVector<ItemRetorno>{};
    }

    // Settles the marked items, passing the bank name, file path and date 14/12/2026. The first
    // test checks that the history text carries the bank name and file name.
    Resultado<BaixaRetorno::Resultado_> baixar(QVector<ItemRetorno>& itens) {
        return BaixaRetorno::executar(
            itens, *repositorio,
            {QStringLiteral("BANCO ITAU SA"), QStringLiteral("/x/CN07116A.RET"), QDate(2026, 12, 14)});
    }

    std::unique_ptr<BaseReceberTeste> base;
    std::unique_ptr<RepositorioReceber> repositorio;
};

TEST_P(ConciliacaoRetornoTest, LiquidacaoPorNossoNumeroESeuNumeroBaixaUmaVezSo) {
    base->cliente(5, QStringLiteral("MERCADO CENTRAL LTDA"));
    // The stored number only ends in the file's nosso número 00000029, while its id 29 equals the
    // Seu Número. Matching by either key must still find this one receivable of R$ 12.
    base->recebivel(29, 5, QStringLiteral("XX00000029"), Money::fromReais(12));
    const QString arquivo = retornoItau(QStringLiteral("341-cnab400-opencnabphp-CN07116A.RET"));

    for (const bool porSeuNumero : {false, true}) {
        // Both keys must give the same row: to be settled, marked ok, not yet settled, client 5,
        // command 06, R$ 12 and an interest value.
        const QVector<ItemRetorno> itens = conciliar(arquivo, {porSeuNumero, true});
        ASSERT_EQ(itens.size(), 1);
        const ItemRetorno& r = itens[0];
        EXPECT_EQ(r.situacao, SituacaoRetorno::Liquidar) << r.motivo.toStdString();
        EXPECT_TRUE(r.ok);
        EXPECT_FALSE(r.baixado);
        EXPECT_EQ(r.cliente, 5);
        EXPECT_EQ(r.nomeCliente, QStringLiteral("MERCADO CENTRAL LTDA"));
        EXPECT_EQ(r.seuNumero, QStringLiteral("29"));
        EXPECT_EQ(r.nossoNumero, QStringLiteral("00000029"));
        EXPECT_EQ(r.comando, QStringLiteral("06"));
        EXPECT_EQ(r.valor, Money::fromReais(12));
        EXPECT_TRUE(r.valorJuros.has_value());
    }

    // Default options, without confirmation of divergences, suffice because this file has none.
    QVector<ItemRetorno> itens = conciliar(arquivo);
    Resultado<BaixaRetorno::Resultado_> feito = baixar(itens);
    ASSERT_TRUE(feito) << feito.mensagem().toStdString();
    // One write-off of R$ 12 takes the balance from 12 to zero. The item then turns baixado and
    // loses ok, so the same vector cannot be settled twice.
    ASSERT_EQ(feito->lancados.size(), 1);
    EXPECT_EQ(feito->lancados[0].valor, Money::fromReais(12));
    EXPECT_EQ(feito->lancados[0].saldoNovo, Money());
    EXPECT_TRUE(feito->lancados[0].historico.contains(QStringLiteral("BANCO ITAU SA")));
    EXPECT_TRUE(feito->lancados[0].historico.contains(QStringLiteral("CN07116A.RET")));
    EXPECT_TRUE(feito->lancados[0].historico.contains(QStringLiteral("00000029")));
    EXPECT_EQ(base->saldo(29), Money());
    EXPECT_EQ(base->quantidadeBaixas(), 1);
    EXPECT_FALSE(itens[0].ok);
    EXPECT_TRUE(itens[0].baixado);

    // The same file again settles nothing new and is not taken for a second
    // payment, even when the clerk marks the row by hand.
    QVector<ItemRetorno> denovo = conciliar(arquivo);
    // The second read sees the write-off and classifies the row JaBaixado, unmarked.
    ASSERT_EQ(denovo.size(), 1);
    EXPECT_EQ(denovo[0].situacao, SituacaoRetorno::JaBaixado) << denovo[0].motivo.toStdString();
    EXPECT_FALSE(denovo[0].ok);
    // Even marked by hand, the row is only listed under naoBaixados: no write-off is added and the
    // balance stays zero.
    denovo[0].ok = true;
    Resultado<BaixaRetorno::Resultado_> segunda = baixar(denovo);
    ASSERT_TRUE(segunda) << segunda.mensagem().toStdString();
    EXPECT_TRUE(segunda->lancados.isEmpty());
    EXPECT_EQ(segunda->naoBaixados.size(), 1);
    EXPECT_EQ(base->quantidadeBaixas(), 1);
    EXPECT_EQ(base->saldo(29), Money());
}

// Each case empties both tables, seeds its own rows and expects one item that is never marked ok.
TEST_P(ConciliacaoRetornoTest, SaldoZeroNegativoAmbiguoENaoLocalizado) {
    base->cliente(5, QStringLiteral("MERCADO CENTRAL LTDA"));
    const QString arquivo = retornoItau(QStringLiteral("341-cnab400-opencnabphp-CN07116A.RET"));
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        SituacaoRetorno situacao;
        bool baixado;
    };
    // Cases run in this order: an earlier payment at zero balance, a balance of minus R$ 3, two
    // matching receivables, and only near or out-of-branch matches.
    const Caso casos[] = {
        {"paga antes, saldo zero: pago em duplicidade",
         [&] {
             // Balance zero plus an earlier R$ 12 cash write-off on 01/12/2026. The file's payment
             // counts as a duplicate, with baixado true and the earlier value and date shown in
             // the situation text.
             base->recebivel(29, 5, QStringLiteral("00000029"), Money());
             base->exec(QStringLiteral(
                 "INSERT INTO careceberbaixa (idempresa, idfilial, idreceber, sequencia, dtbaixa, vlbaixa, "
                 "historico) VALUES (1, 1, 29, 1, '2026-12-01', 12.00, 'Baixa no caixa')"));
         },
         SituacaoRetorno::PagoEmDuplicidade, true},
        {"saldo negativo", [&] { base->recebivel(29, 5, QStringLiteral("00000029"), -Money::fromReais(3)); },
         SituacaoRetorno::SaldoNegativo, false},
        {"dois títulos com o mesmo final",
         [&] {
             // Both numbers end in 00000029 behind different prefixes, so the match is ambiguous
             // and the client name shows the candidate count, 2.
             base->recebivel(29, 5, QStringLiteral("1-00000029"), Money::fromReais(12));
             base->recebivel(30, 5, QStringLiteral("2-00000029"), Money::fromReais(12));
         },
         SituacaoRetorno::Ambiguo, false},
        {"final só parecido e outra filial",
         [&] {
             // 10000029 shares only the last seven digits and 0000029 is one digit short. The
             // exact 00000029 belongs to branch 2, outside the repository, so none is taken and
             // the payer is reported not found.
             base->recebivel(31, 5, QStringLiteral("10000029"), Money::fromReais(12));
             base->recebivel(33, 5, QStringLiteral("0000029"), Money::fromReais(12));
             base->recebivel(32, 5, QStringLiteral("00000029"), Money::fromReais(12), 2);
         },
         SituacaoRetorno::NaoLocalizado, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Write-offs are removed before the receivables their idreceber refers to.
        base->exec(QStringLiteral("DELETE FROM careceberbaixa"));
        base->exec(QStringLiteral("DELETE FROM careceber"));
        caso.prepara();
        const QVector<ItemRetorno> itens = conciliar(arquivo);
        ASSERT_EQ(itens.size(), 1);
        EXPECT_EQ(itens[0].situacao, caso.situacao) << itens[0].motivo.toStdString();
        EXPECT_FALSE(itens[0].ok);
        EXPECT_EQ(itens[0].baixado, caso.baixado);
        if (caso.situacao == SituacaoRetorno::PagoEmDuplicidade) {
            EXPECT_EQ(itens[0].valorAnterior, Money::fromReais(12));
            EXPECT_TRUE(itens[0].textoSituacao().contains(QStringLiteral("Pago em duplicidade: R$ 12,00")))
                << itens[0].textoSituacao().toStdString();
            EXPECT_TRUE(itens[0].textoSituacao().contains(QStringLiteral("01/12/2026")));
        }
        if (caso.situacao == SituacaoRetorno::Ambiguo) {
            EXPECT_EQ(itens[0].nomeCliente, QStringLiteral("Ambíguo (2)"));
        }
        if (caso.situacao == SituacaoRetorno::NaoLocalizado) {
            EXPECT_EQ(itens[0].nomeCliente, QStringLiteral("Não Localizado o Sacado"));
        }
    }
}

// Reconciles a 52-title file against 1052 receivables, then cancels a second run part way.
TEST_P(ConciliacaoRetornoTest, ArquivoRealDe52TitulosEmLotes) {
    // brcobranca's Itaú file: 51 settlements and one write-off. Every
    // receivable of the file in the database, plus one thousand others.
    ContaCobranca conta = contaDosArquivos();
    // Agency 0730, account 03511 and CNPJ 16733872000107 are those the brcobranca file carries.
    conta.agencia = QStringLiteral("0730");
    conta.conta = QStringLiteral("03511");
    Resultado<ConciliacaoRetorno::ArquivoLido> lido =
        ConciliacaoRetorno::ler(pedido(retornoItau(QStringLiteral("341-cnab400-brcobranca-CNAB400ITAU.RET")), conta,
                                       QStringLiteral("16733872000107")));
    ASSERT_TRUE(lido) << lido.mensagem().toStdString();
    EXPECT_TRUE(lido->divergencias.isEmpty()) << lido->divergencias.join('\n').toStdString();
    base->cliente(1, QStringLiteral("CLIENTE UM"));
    // BEGIN and COMMIT wrap the 1052 inserts in one transaction.
    base->exec(QStringLiteral("BEGIN"));
    int id = 1;
    const boleto::TListadeBoletos& lista = lido->motor->ListadeBoletos();
    // Each nosso número of the parsed file is seeded as a R$ 40 receivable with ids from 1, so
    // every item must find a row. The 1000 numbers from 50000000 up are extra rows that must match
    // nothing.
    for (int i = 0; i < lista.Count(); ++i)
        base->recebivel(id++, 1, QString::fromStdString(lista[i].NossoNumero()), Money::fromReais(40));
    for (int i = 0; i < 1000; ++i) base->recebivel(10000 + i, 1, QString::number(50000000 + i), Money::fromReais(1));
    base->exec(QStringLiteral("COMMIT"));

    // The progress callback receives titles done and total and returns whether to go on; this one
    // counts calls and always continues.
    int chamadas = 0;
    Resultado<QVector<ItemRetorno>> itens =
        ConciliacaoRetorno::conciliar(*lido, *repositorio, {}, [&chamadas](int, int) { return ++chamadas > 0; });
    ASSERT_TRUE(itens) << itens.mensagem().toStdString();
    ASSERT_EQ(itens->size(), 52);
    // At least one call per title.
    EXPECT_GE(chamadas, 52);
    int marcados = 0;
    for (const ItemRetorno& r : *itens) {
        marcados += r.ok;
        EXPECT_NE(r.idReceber, 0) << r.motivo.toStdString();
        // Only command 06 rows, the 51 settlements, are marked; the write-off row is found but
        // left unmarked.
        EXPECT_EQ(r.ok, r.comando == QLatin1String("06")) << r.comando.toStdString();
    }
    EXPECT_EQ(marcados, 51);

    // Cancelled half way: no list.
    Resultado<QVector<ItemRetorno>> cancelado =
        ConciliacaoRetorno::conciliar(*lido, *repositorio, {}, [](int feitos, int) { return feitos < 20; });
    // Returning false once 20 titles are done makes conciliar return a failure flagged cancelada
    // instead of a partial list.
    ASSERT_FALSE(cancelado);
    EXPECT_TRUE(cancelado.falha().cancelada);
}

TEST_P(ConciliacaoRetornoTest, ArquivoDeOutraContaEOcorrenciaDesconhecida) {
    base->cliente(5, QStringLiteral("MERCADO CENTRAL LTDA"));
    base->recebivel(29, 5, QStringLiteral("00000029"), Money::fromReais(12));
    const QString arquivo = retornoItau(QStringLiteral("341-cnab400-opencnabphp-CN07116A.RET"));

    // Another agency and another company: each difference named, nothing
    // marked unless the clerk confirms.
    ContaCobranca outra = contaDosArquivos();
    // Agency 0057 and CNPJ 11222333000181 differ from the file. Two divergences follow, agency
    // first and CNPJ second.
    outra.agencia = QStringLiteral("0057");
    Resultado<ConciliacaoRetorno::ArquivoLido> lido =
        ConciliacaoRetorno::ler(pedido(arquivo, outra, QStringLiteral("11222333000181")));
    ASSERT_TRUE(lido) << lido.mensagem().toStdString();
    ASSERT_EQ(lido->divergencias.size(), 2) << lido->divergencias.join('\n').toStdString();
    EXPECT_TRUE(lido->divergencias[0].startsWith(QStringLiteral("Agência do arquivo: 1464")));
    EXPECT_TRUE(lido->divergencias[1].startsWith(QStringLiteral("CNPJ/CPF do beneficiário")));
    // With the second option false the row is ContaDiferente and unmarked; set to true, the same
    // row is marked ok.
    Resultado<QVector<ItemRetorno>> recusado = ConciliacaoRetorno::conciliar(*lido, *repositorio, {false, false});
    ASSERT_TRUE(recusado);
    EXPECT_FALSE(recusado->at(0).ok);
    EXPECT_EQ(recusado->at(0).situacao, SituacaoRetorno::ContaDiferente);
    Resultado<QVector<ItemRetorno>> confirmado = ConciliacaoRetorno::conciliar(*lido, *repositorio, {false, true});
    ASSERT_TRUE(confirmado);
    EXPECT_TRUE(confirmado->at(0).ok);

    // The same file with an occurrence code Itaú does not list (99).
    QFile original(arquivo);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QByteArray bytes = original.readAll();
    // The first detail line is the first one that starts with 1 after a newline. Its two bytes at
    // offset 108 are checked to be 06 and replaced with 99.
    const qsizetype detalhe = bytes.indexOf("\n1") + 1;
    ASSERT_GT(detalhe, 0);
    ASSERT_EQ(bytes.mid(detalhe + 108, 2), QByteArray("06"));
    bytes.replace(detalhe + 108, 2, "99");
    // The altered copy goes to a temporary folder, leaving the fixture file unchanged.
    QTemporaryDir pasta;
    const QString alterado = pasta.filePath(QStringLiteral("CN99.RET"));
    QFile saida(alterado);
    ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
    saida.write(bytes);
    saida.close();
    const QVector<ItemRetorno> itens = conciliar(alterado);
    ASSERT_EQ(itens.size(), 1);
    // An uncatalogued code gives OcorrenciaDesconhecida, no mark, command 99 and a description
    // saying it is not catalogued.
    EXPECT_EQ(itens[0].situacao, SituacaoRetorno::OcorrenciaDesconhecida);
    EXPECT_FALSE(itens[0].ok);
    EXPECT_EQ(itens[0].comando, QStringLiteral("99"));
    EXPECT_TRUE(itens[0].descricaoOcorrencia.contains(QStringLiteral("não catalogada")))
        << itens[0].descricaoOcorrencia.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, ConciliacaoRetornoTest,
                         ::testing::Values(Motor::SQLite, Motor::Odbc, Motor::PostgreSQL),
                         [](const auto& info) { return BaseReceberTeste::nome(info.param).toStdString(); });

// chaveSeuNumero trims spaces and drops leading zeros, so "  0000029 " gives 29. In the case
// shown, a 14-digit value keeps its first ten digits, 1234567890. Text with a non-digit, an empty
// string and 0 give no key.
TEST(ChavesDoRetornoTest, SeuNumeroENossoNumero) {
    struct {
        const char* seuNumero;
        std::optional<qint64> chave;
    } seus[] = {{"29", 29},         {"  0000029 ", 29}, {"12345678901234", 1234567890}, {"NF-29", std::nullopt},
                {"", std::nullopt}, {"0", std::nullopt}};
    for (const auto& c : seus)
        EXPECT_EQ(ConciliacaoRetorno::chaveSeuNumero(QString::fromUtf8(c.seuNumero)), c.chave) << c.seuNumero;

    // chaveNossoNumero depends on the bank. For 104 it keeps the last 11 characters of the 17
    // (00000123456), for 341 the last 10 (0000123456). An 8-character number is unchanged and an
    // empty one stays empty.
    struct {
        const char* nossoNumero;
        int banco;
        const char* chave;
    } nossos[] = {{"14000000000123456", 104, "00000123456"},  // Caixa: 11 characters
                  {"14000000000123456", 341, "0000123456"},
                  {"00000029", 341, "00000029"},
                  {"", 341, ""}};
    for (const auto& c : nossos)
        EXPECT_EQ(ConciliacaoRetorno::chaveNossoNumero(QString::fromUtf8(c.nossoNumero), c.banco),
                  QString::fromUtf8(c.chave))
            << c.nossoNumero;
}

}  // namespace
