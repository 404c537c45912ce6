// "Iniciar importação" on a 10,000-title Itaú return matched by nosso número
// against 100,000 receivables: the engine's reading of the file and the
// matching (batched lookups, previous settlements). On a SQLite file, and
// on PostgreSQL when COBRANTEX_TEST_PG names a server (as scripts/test.sh
// sets it).
//
//   build-rel/bench/retorno_bench
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <memory>

#include "RetornoItauGerado.h"
#include "boleto/TBoleto.h"
#include "collection/ConciliacaoRetorno.h"
#include "collection/ConexaoReceber.h"
#include "collection/RepositorioReceber.h"
#include "data/DatabaseConnection.h"
#include "support/TestDatabase.h"

namespace {

// 10,000 return titles against 100,000 receivables, so nine in ten receivables never match.
constexpr int kTitulosRetorno = 10'000;
constexpr int kRecebiveis = 100'000;

void executa(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql)) qFatal("%s", qPrintable(q.lastError().text()));
}

class Base {
public:
    // On PostgreSQL, the schema is first created through a separate connection. On SQLite, the
    // receivables go into their own receber.db in the test folder.
    explicit Base(TestDatabase::Engine engine) : db_(engine) {
        DatabaseSettings s = db_.settings();
        const bool pg = engine == TestDatabase::Engine::PostgreSQL;
        if (pg) {
            DatabaseSettings admin = s;
            // Clearing the schema lets the admin connection open before the schema it creates
            // exists.
            admin.schema.clear();
            {
                Resultado<QSqlDatabase> a = DatabaseConnection::open(admin, QStringLiteral("bench-admin"));
                if (!a) qFatal("%s", qPrintable(a.mensagem()));
                // The query and the database handle end with this block, before the connection is
                // closed by name.
                QSqlQuery(*a).exec(QStringLiteral("CREATE SCHEMA ") + s.schema);
            }
            DatabaseConnection::close(QStringLiteral("bench-admin"));
        } else {
            s.database = QDir(db_.dataFolder()).filePath(QStringLiteral("receber.db"));
        }
        Resultado<QSqlDatabase> db = ConexaoReceber::abrir(s, QStringLiteral("bench"));
        if (!db) qFatal("%s", qPrintable(db.mensagem()));
        if (Resultado<> r = TabelasReceber::criar(*db); !r) qFatal("%s", qPrintable(r.mensagem()));
        QSqlQuery q(*db);
        // The file's nosso números are 1..10,000 on 8 digits; the other
        // receivables end differently.
        if (pg) {
            executa(
                q, QStringLiteral("INSERT INTO clientes SELECT 1, g, 'CLIENTE ' || g FROM generate_series(1, 5000) g"));
            // Receivable g goes to client g % 5000 + 1. Nosso número 42 becomes 00000042, while
            // 10,001 becomes 90010001 and 100,000 becomes 90100000. So only receivables 1..10,000
            // can match the file.
            executa(q, QStringLiteral(
                           "INSERT INTO careceber (idempresa, idfilial, idreceber, idcliente, vlreceber, vlsaldo, "
                           "NossoNumero) SELECT 1, 1, g, g % 5000 + 1, 10.00, 10.00, CASE WHEN g <= %1 THEN "
                           "lpad(g::text, 8, '0') ELSE '9' || lpad(g::text, 7, '0') END FROM generate_series(1, %2) g")
                           .arg(kTitulosRetorno)
                           .arg(kRecebiveis));
            // ANALYZE refreshes PostgreSQL's planner statistics after the bulk insert.
            executa(q, QStringLiteral("ANALYZE"));
        } else {
            // The recursive CTE counts 1..5000 as generate_series does above, and printf gives the
            // same zero padding as lpad.
            executa(q, QStringLiteral("WITH RECURSIVE g(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM g WHERE x < 5000) "
                                      "INSERT INTO clientes SELECT 1, x, 'CLIENTE ' || x FROM g"));
            executa(q, QStringLiteral(
                           "WITH RECURSIVE g(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM g WHERE x < %2) "
                           "INSERT INTO careceber (idempresa, idfilial, idreceber, idcliente, vlreceber, vlsaldo, "
                           "NossoNumero) SELECT 1, 1, x, x % 5000 + 1, 10.00, 10.00, CASE WHEN x <= %1 THEN "
                           "printf('%08d', x) ELSE '9' || printf('%07d', x) END FROM g")
                           .arg(kTitulosRetorno)
                           .arg(kRecebiveis));
        }
        // Company 1 and branch 1 are the idempresa and idfilial of every inserted receivable.
        receber_ = std::make_unique<RepositorioReceber>(*db, ConexaoReceber::Empresa{1, 1});

        arquivo_ = QDir(db_.dataFolder()).filePath(QStringLiteral("CN10000.RET"));
        QFile f(arquivo_);
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write the return file");
        // Uses the same generator as the command-line benchmark, with 10,000 detail records,
        // written once per engine.
        const std::string bytes = itau_bench::retorno400(kTitulosRetorno);
        f.write(bytes.data(), qint64(bytes.size()));
    }

    // The account 0057 / 12345 and the CNPJ match what the generated file carries. The benchmark
    // requires reading to report no divergences.
    ConciliacaoRetorno::Pedido pedido() const {
        ConciliacaoRetorno::Pedido p;
        p.conta.codigo = 1;
        p.conta.cod_banco = QStringLiteral("341");
        p.conta.agencia = QStringLiteral("0057");
        p.conta.conta = QStringLiteral("12345");
        p.cnpjEmpresa = QStringLiteral("11222333000181");
        p.configuracao.layout = 1;
        p.arquivo = arquivo_;
        return p;
    }
    const RepositorioReceber& receber() const { return *receber_; }

private:
    TestDatabase db_;
    std::unique_ptr<RepositorioReceber> receber_;
    QString arquivo_;
};

std::unique_ptr<Base> g_bases[2];

Base& base(TestDatabase::Engine engine) {
    // The bool picks the slot: 0 for SQLite, 1 for PostgreSQL.
    auto& b = g_bases[engine == TestDatabase::Engine::PostgreSQL];
    if (!b) b = std::make_unique<Base>(engine);
    return *b;
}

void BM_ImportacaoRetorno(benchmark::State& state) {
    const auto engine = state.range(0) ? TestDatabase::Engine::PostgreSQL : TestDatabase::Engine::SQLite;
    if (engine == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured()) {
        state.SkipWithError("COBRANTEX_TEST_PG not set");
        return;
    }
    Base& b = base(engine);
    for (auto _ : state) {
        // Reading and matching are both timed, and the file is read again on every iteration.
        Resultado<ConciliacaoRetorno::ArquivoLido> lido = ConciliacaoRetorno::ler(b.pedido());
        // A divergence stops the process rather than timing a partial import.
        if (!lido || !lido->divergencias.isEmpty()) qFatal("%s", qPrintable(lido.mensagem()));
        Resultado<QVector<ItemRetorno>> itens = ConciliacaoRetorno::conciliar(*lido, b.receber(), {});
        if (!itens) qFatal("%s", qPrintable(itens.mensagem()));
        int marcados = 0;
        // ok adds 0 or 1 per item. All 10,000 items must be marked, one per receivable whose nosso
        // número appears in the file.
        for (const ItemRetorno& r : *itens) marcados += r.ok;
        if (marcados != kTitulosRetorno) qFatal("%d rows marked", marcados);
        benchmark::DoNotOptimize(itens->data());
    }
    state.SetLabel(engine == TestDatabase::Engine::PostgreSQL ? "PostgreSQL" : "SQLite");
}
BENCHMARK(BM_ImportacaoRetorno)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // Set before anything asks QStandardPaths for a location, so Qt's test directories are used.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The databases close before the application object goes.
    for (auto& b : g_bases) b.reset();
    return 0;
}
