// A remittance of 10,000 titles from the database to the file, as "Gerar
// Remessa" runs it: the selection of "Visualizar" (one query) and the run
// (numbering, the bank check, the file composed in memory, batched updates,
// one transaction, the file written). On a SQLite file, and on PostgreSQL
// when COBRANTEX_TEST_PG names a server (as scripts/test.sh sets it).
//
//   build-rel/bench/remessa_bench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <memory>

#include "collection/BoletoIni.h"
#include "collection/GeracaoRemessa.h"
#include "collection/SelecaoTitulos.h"
#include "data/TDTM.h"
#include "data/Transacao.h"
#include "support/TestDatabase.h"

namespace {

// With 10,000 titles and 500 payers, each payer gets 20 titles.
constexpr int kTitulos = 10'000;
constexpr int kSacados = 500;

// A CPF with its check digits, from a 9-digit base.
QString cpf(int base) {
    // Each check digit is a weighted sum of the digits so far, with weights from n + 1 down to 2,
    // taken mod 11; remainders 0 and 1 give 0. For base 100000001, the first digit is 1·10 + 1·2 =
    // 12, remainder 1, giving 0. The second is 1·11 + 1·3 = 14, remainder 3, giving 8, so the
    // result is 10000000108.
    QString d = QStringLiteral("%1").arg(base, 9, 10, QLatin1Char('0'));
    for (int n = 9; n <= 10; ++n) {
        int soma = 0;
        for (int i = 0; i < n; ++i) soma += d[i].digitValue() * (n + 1 - i);
        const int resto = soma % 11;
        d += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return d;
}

// Any failed insert ends the process, so no benchmark runs on a partly filled register.
void executa(QSqlQuery& q) {
    if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
}

class Base {
public:
    // db_ is declared before dm_, so the test database's folder exists when dm_ is built from it.
    // The register is filled once per engine, here in the constructor.
    explicit Base(TestDatabase::Engine engine) : db_(engine), dm_(db_.dataFolder()) {
        if (const Resultado<> aberto = dm_.open(db_.settings()); !aberto) qFatal("%s", qPrintable(aberto.mensagem()));
        encher();
    }
    TDTM& dm() { return dm_; }
    int conta() const { return conta_; }
    // This is the remittance folder, which reiniciar deletes and which is passed to GeracaoRemessa
    // as pathRemessa.
    QString pasta() const { return QDir(db_.dataFolder()).filePath(QStringLiteral("Remessa")); }

    // The titles open again and the account as at the start.
    void reiniciar() {
        QSqlQuery q(dm_.Conn());
        // Puts back what encher inserted: titles open and unsent, and the bank's counters at 0 and
        // '41'. Every run then numbers and selects the same 10,000 titles.
        if (!q.exec(QStringLiteral("UPDATE titulo SET remessa = 0, status = 'A', nosso_numero = NULL, "
                                   "data_remessa = NULL")) ||
            !q.exec(QStringLiteral("UPDATE bancos SET sequencial = 0, nosso_numero = '41'")))
            qFatal("%s", qPrintable(q.lastError().text()));
        QDir(pasta()).removeRecursively();
    }

private:
    void encher() {
        // One transaction wraps every insert and is committed at the end.
        Transacao t(dm_.Conn());
        QSqlQuery q = dm_.prepare(QStringLiteral(
            "INSERT INTO parametros (nome_empresa, cnpj_empresa, endereco, numero, bairro, cidade, estado, cep) "
            "VALUES ('COBRANTEX COMERCIO LTDA', '11222333000181', 'AVENIDA PAULISTA', '1000', 'BELA VISTA', "
            "'SÃO PAULO', 'SP', '01310100')"));
        executa(q);
        q = dm_.prepare(QStringLiteral(
            "INSERT INTO bancos (cod_banco, nome_banco, agencia, dg, conta, dc, carteira, convenio, esp_doc, aceite, "
            "sac_avalista, tipo_avalista, juros, multa, dias_pro, resp_emissao, nosso_numero, tarifa, sequencial) "
            "VALUES ('341', 'BANCO ITAU SA', '0057', '', '12345', '7', '109', '123456', 'DM', 'Não', 'N', 'E', "
            ":juros, :multa, 5, '4', '41', :tarifa, 0)"));
        dm_.bindMoney(q, QStringLiteral(":juros"), boleto::Money::fromReais(3));
        dm_.bindMoney(q, QStringLiteral(":multa"), boleto::Money::fromReais(2));
        dm_.bindMoney(q, QStringLiteral(":tarifa"), boleto::Money::fromCents(250));
        executa(q);
        // The bank row's key, which each remittance receives as pedido.conta.
        conta_ = int(dm_.lastInsertKey(q));
        QSqlQuery sacado = dm_.prepare(QStringLiteral(
            "INSERT INTO sacado (nome_sacado, cpf_cnpj, endereco, numero, bairro, cep, cidade, estado, status, obs) "
            "VALUES (:nome, :doc, 'RUA SETE DE SETEMBRO', '10', 'CENTRO', '29015000', 'VITÓRIA', 'ES', 'A', "
            "'CLIENTE ANTIGO')"));
        QVector<int> sacados;
        for (int i = 1; i <= kSacados; ++i) {
            sacado.bindValue(QStringLiteral(":nome"), QStringLiteral("SACADO NÚMERO %1 LTDA").arg(i));
            sacado.bindValue(QStringLiteral(":doc"), cpf(100000000 + i));
            executa(sacado);
            // Payer keys are read back from the database rather than assumed to run 1..500.
            sacados << int(dm_.lastInsertKey(sacado));
        }
        QSqlQuery titulo = dm_.prepare(QStringLiteral(
            "INSERT INTO titulo (num_titulo, tipo_titulo, data_entrada, vencimento, valor_titulo, "
            "cod_sacado, status, remessa) VALUES (:num, 'DP', :entrada, :venc, :valor, :sacado, 'A', 0)"));
        for (int i = 1; i <= kTitulos; ++i) {
            titulo.bindValue(QStringLiteral(":num"), QStringLiteral("NF%1").arg(i));
            TDTM::bindDate(titulo, QStringLiteral(":entrada"), QDate(2026, 12, 1));
            // Due dates add i % 31 days to 1 January 2027, landing on 1..31 January. All of them
            // fall inside the filter both benchmarks use, which is why selection must return all
            // 10,000 titles.
            TDTM::bindDate(titulo, QStringLiteral(":venc"), QDate(2027, 1, 1).addDays(i % 31));
            dm_.bindMoney(titulo, QStringLiteral(":valor"), boleto::Money::fromCents(1000 + i));
            // i % 500 spreads titles evenly: i = 500 and i = 1000 both go to the first payer key.
            titulo.bindValue(QStringLiteral(":sacado"), sacados[i % kSacados]);
            executa(titulo);
        }
        if (const Resultado<> gravado = t.commit(); !gravado) qFatal("%s", qPrintable(gravado.mensagem()));
    }

    TestDatabase db_;
    TDTM dm_;
    int conta_ = 0;
};

// One register per engine (slot 0 for SQLite, 1 otherwise), built on first use and shared by both
// benchmarks.
std::unique_ptr<Base> g_bases[2];

Base& base(TestDatabase::Engine engine) {
    auto& b = g_bases[engine == TestDatabase::Engine::SQLite ? 0 : 1];
    if (!b) b = std::make_unique<Base>(engine);
    return *b;
}

// A fixed clock, so the remittance's dates do not depend on when the benchmark runs.
const boleto::FixedClock kHoje{*boleto::Date::fromYmd(2026, 12, 14), 10 * 3600};

void BM_RemessaDoBancoAoArquivo(benchmark::State& state) {
    // The Arg values 0 and 1 are cast back to the engine enum.
    const auto engine = static_cast<TestDatabase::Engine>(state.range(0));
    if (engine == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured()) {
        state.SkipWithError("COBRANTEX_TEST_PG not set");
        return;
    }
    Base& b = base(engine);
    ContaCobranca conta;
    conta.cod_banco = QStringLiteral("341");
    // Starts from the default configuration for bank 341, then sets layout 1 and the output folder
    // that reiniciar empties.
    ConfiguracaoConta configuracao = BoletoIni(QDir::tempPath()).padrao(conta);
    configuracao.layout = 1;
    configuracao.pathRemessa = b.pasta();
    FiltroTitulos filtro;
    filtro.de = QDate(2027, 1, 1);
    filtro.ate = QDate(2027, 1, 31);
    for (auto _ : state) {
        // The reset runs outside the timer, so each timed iteration starts from open, unsent
        // titles.
        state.PauseTiming();
        b.reiniciar();
        state.ResumeTiming();
        Resultado<QVector<TituloRemessa>> titulos = SelecaoTitulos(b.dm()).selecionar(filtro);
        // Any other count means the register or the reset is wrong. The process stops rather than
        // timing a smaller run.
        if (!titulos || titulos->size() != kTitulos) qFatal("seleção: %s", qPrintable(titulos.mensagem()));
        GeracaoRemessa::Pedido pedido;
        pedido.conta = b.conta();
        pedido.titulos = *std::move(titulos);
        pedido.configuracao = configuracao;
        const auto r = GeracaoRemessa(b.dm(), kHoje).gerar(pedido);
        if (!r) qFatal("remessa: %s", qPrintable(r.mensagem()));
        // Keeps the composed file from being optimised away.
        benchmark::DoNotOptimize(r->arquivo);
    }
    state.counters["titulos"] = kTitulos;
}
BENCHMARK(BM_RemessaDoBancoAoArquivo)
    ->Arg(int(TestDatabase::Engine::SQLite))
    ->Arg(int(TestDatabase::Engine::PostgreSQL))
    ->ArgName("motor(0=SQLite,1=PostgreSQL)")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_Visualizar(benchmark::State& state) {
    const auto engine = static_cast<TestDatabase::Engine>(state.range(0));
    if (engine == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured()) {
        state.SkipWithError("COBRANTEX_TEST_PG not set");
        return;
    }
    Base& b = base(engine);
    // Reset once before timing, so the titles are as encher left them, whatever the remittance
    // benchmark did first on this shared register.
    b.reiniciar();
    FiltroTitulos filtro;
    filtro.de = QDate(2027, 1, 1);
    filtro.ate = QDate(2027, 1, 31);
    for (auto _ : state) {
        const auto titulos = SelecaoTitulos(b.dm()).selecionar(filtro);
        if (!titulos || titulos->size() != kTitulos) qFatal("seleção");
    }
}
BENCHMARK(BM_Visualizar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Set before anything asks QStandardPaths for a location, so Qt's test directories are used.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // Consumes the benchmark's own command-line flags from argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The databases close before the application object goes.
    for (auto& b : g_bases) b.reset();
    return 0;
}
