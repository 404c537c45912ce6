/*
 * Gives each register test function a data module on a fresh database of the engine picked by the
 * current global test row, plus helpers that seed rows, read single values and make writes fail.
 * addEngineRows must run in initTestCase_data so that open can fetch the global `postgres` column.
 * open creates the TestDatabase, points DataFolder at its folder and opens a TDTM there, and close
 * releases both in reverse order. exec, value, addPayer and failWritesTo all use the open module's
 * connection, so they need a successful open first. execAsOtherClerk opens a second TDTM on the
 * same settings for its one statement.
 */
#include "RegisterTestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include "data/DataFolder.h"

void RegisterTestDatabase::addEngineRows() {
    // open reads this column with QFETCH_GLOBAL, so every test function runs twice: once with
    // false (SQLite) and once with true (PostgreSQL).
    QTest::addColumn<bool>("postgres");
    QTest::newRow("SQLite") << false;
    QTest::newRow("PostgreSQL") << true;
}

bool RegisterTestDatabase::open() {
    QFETCH_GLOBAL(bool, postgres);
    // Without PostgreSQL settings the PostgreSQL row is skipped, not failed, so the suite still
    // passes where only SQLite is available.
    if (postgres && !TestDatabase::postgresConfigured()) {
        QTest::qSkip("COBRANTEX_TEST_PG não definido", __FILE__, __LINE__);
        return false;
    }
    database_ =
        std::make_unique<TestDatabase>(postgres ? TestDatabase::Engine::PostgreSQL : TestDatabase::Engine::SQLite);
    // "Cobrantex.ini" of this test, never one in the current folder.
    DataFolder::setCurrent(database_->dataFolder());
    // The module is built only after DataFolder points at the test's folder, so anything it reads
    // from the current data folder belongs to this test.
    dm_ = std::make_unique<TDTM>(database_->dataFolder());
    // qFail records the module's message, and false tells the caller to stop the test function.
    if (const Resultado<> opened = dm_->open(database_->settings()); !opened) {
        QTest::qFail(qPrintable(QStringLiteral("banco de teste: ") + opened.mensagem()), __FILE__, __LINE__);
        return false;
    }
    return true;
}

// Works when open failed or never ran, because dm_ is checked before close. The module is released
// before the database it sits on.
void RegisterTestDatabase::close() {
    if (dm_) dm_->close();
    dm_.reset();
    database_.reset();
}

void RegisterTestDatabase::exec(const QString& sql) {
    QSqlQuery query(dm_->Conn());
    if (!query.exec(sql))
        QTest::qFail(qPrintable(sql + QStringLiteral(": ") + query.lastError().text()), __FILE__, __LINE__);
}

void RegisterTestDatabase::execAsOtherClerk(const QString& sql) {
    // This TDTM lives only for this call, so the statement runs on a connection other than dm_'s.
    // It needs open to have created database_ first.
    TDTM other(database_->dataFolder());
    if (const Resultado<> opened = other.open(database_->settings()); !opened) {
        QTest::qFail(qPrintable(QStringLiteral("outro usuário: ") + opened.mensagem()), __FILE__, __LINE__);
        return;
    }
    QSqlQuery query(other.Conn());
    if (!query.exec(sql))
        QTest::qFail(qPrintable(sql + QStringLiteral(": ") + query.lastError().text()), __FILE__, __LINE__);
}

QVariant RegisterTestDatabase::value(const QString& sql) {
    QSqlQuery query(dm_->Conn());
    // Fails the test on a query error or when no row comes back. Only column 0 of the first row is
    // returned, and an empty QVariant after a failure.
    if (!query.exec(sql) || !query.next()) {
        QTest::qFail(qPrintable(sql + QStringLiteral(": ") + query.lastError().text()), __FILE__, __LINE__);
        return {};
    }
    return query.value(0);
}

void RegisterTestDatabase::failWritesTo(const QString& table) {
    if (dm_->dialect().engine() == SqlDialect::Engine::SQLite) {
        // A SQLite trigger fires on one event, so one trigger is made per event. For table
        // `sacado`, for example, this makes falha_sacado_INSERT and falha_sacado_UPDATE. The table
        // name goes into the SQL unquoted.
        for (const char* event : {"INSERT", "UPDATE"})
            exec(QStringLiteral("CREATE TRIGGER falha_%1_%2 BEFORE %2 ON %1 BEGIN "
                                "SELECT RAISE(ABORT, 'falha simulada'); END")
                     .arg(table, QLatin1String(event)));
        return;
    }
    // A PostgreSQL trigger calls a trigger function, so that function is created first. One
    // row-level trigger then covers both INSERT and UPDATE.
    exec(
        QStringLiteral("CREATE FUNCTION falha_simulada() RETURNS trigger AS $$ "
                       "BEGIN RAISE EXCEPTION 'falha simulada'; "
                       "END $$ LANGUAGE plpgsql"));
    exec(QStringLiteral("CREATE TRIGGER falha_%1 BEFORE INSERT OR UPDATE ON %1 "
                        "FOR EACH ROW EXECUTE FUNCTION "
                        "falha_simulada()")
             .arg(table));
}

void RegisterTestDatabase::addPayer(const QString& nome, const QString& documento, const QString& status) {
    QSqlQuery query(dm_->Conn());
    // Only these three columns are written; every other column of sacado is left out of the
    // insert.
    query.prepare(QStringLiteral("INSERT INTO sacado (nome_sacado, cpf_cnpj, status) VALUES (:nome, :doc, :status)"));
    query.bindValue(QStringLiteral(":nome"), nome);
    query.bindValue(QStringLiteral(":doc"), documento);
    query.bindValue(QStringLiteral(":status"), status);
    if (!query.exec()) QTest::qFail(qPrintable(query.lastError().text()), __FILE__, __LINE__);
}
