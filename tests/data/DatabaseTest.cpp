/*
 * Checks the data module TDTM against a real SQLite file and, when configured, a real PostgreSQL
 * server, and also what happens to the database file at start-up. Each parameterized test gets a
 * fresh TestDatabase, points DataFolder at its folder and opens a TDTM with its settings. Queries
 * go through TDTM::prepare, and values cross to the database through bindMoney, money, bindDate
 * and date, so both engines store them the same way. DatabaseFileTest instead opens TDTM with no
 * settings, so the outcome depends on the files already in a temporary data folder.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include "data/ConsultaSql.h"
#include "data/DataFolder.h"
#include "data/DatabaseConnection.h"
#include "data/IniFile.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/TDTM.h"
#include "data/Transacao.h"
#include "support/TestApplication.h"
#include "support/TestDatabase.h"

using boleto::Money;

namespace {

// The same tests on a real SQLite file and on the real PostgreSQL server of
// the test run.
class DatabaseTest : public ::testing::TestWithParam<TestDatabase::Engine> {
protected:
    // The PostgreSQL run is skipped unless the environment names a test server. The data folder is
    // set to the test database's folder before the data module is built on that folder and opened.
    void SetUp() override {
        ensureTestApplication();
        if (GetParam() == TestDatabase::Engine::PostgreSQL && !TestDatabase::postgresConfigured())
            GTEST_SKIP() << "COBRANTEX_TEST_PG not set";
        db_ = std::make_unique<TestDatabase>(GetParam());
        DataFolder::setCurrent(db_->dataFolder());
        dm_ = std::make_unique<TDTM>(db_->dataFolder());
        const Resultado<> opened = dm_->open(db_->settings());
        ASSERT_TRUE(opened) << opened.mensagem().toStdString();
    }
    // The data module is released before the test database it was opened on.
    void TearDown() override {
        dm_.reset();
        db_.reset();
    }
    // Runs a statement through the data module and records a failure with the SQL and the driver's
    // error. It returns the query so its rows can be read.
    QSqlQuery exec(const QString& sql) {
        QSqlQuery q = dm_->prepare(sql);
        EXPECT_TRUE(q.exec()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q;
    }
    // Inserts a titulo with only its number and returns the key the database gave it, read through
    // lastInsertKey.
    qint64 insertTitulo(const QString& num) {
        QSqlQuery q = dm_->prepare(QStringLiteral("INSERT INTO titulo (num_titulo) VALUES (:n)"));
        q.bindValue(QStringLiteral(":n"), num);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        return dm_->lastInsertKey(q);
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<TDTM> dm_;
};

TEST_P(DatabaseTest, FourTablesWithEveryColumn) {
    for (const Table& t : Schema::tables()) {
        // WHERE 1 = 0 returns no rows but still gives the column list. That list must match the
        // schema's columns by count, name and order.
        QSqlQuery q = exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(QLatin1String(t.name)));
        const QSqlRecord r = q.record();
        ASSERT_EQ(r.count(), int(t.columns.size())) << t.name;
        for (int i = 0; i < r.count(); ++i) EXPECT_EQ(r.fieldName(i), QLatin1String(t.columns[i].name)) << t.name;
    }
}

TEST_P(DatabaseTest, NewRowsGetTheirDefaultsSoCountersAndRemessaStartAtZero) {
    insertTitulo(QStringLiteral("1"));
    // Only num_titulo is given, so remessa 0, status 'A' and tipo_titulo 'DP' must come from the
    // column defaults.
    QSqlQuery t =
        exec(QStringLiteral("SELECT count(*) FROM titulo WHERE remessa = 0 AND status = 'A' AND tipo_titulo = 'DP'"));
    ASSERT_TRUE(t.next());
    EXPECT_EQ(t.value(0).toInt(), 1);

    exec(QStringLiteral("INSERT INTO bancos (cod_banco) VALUES ('341')"));
    QSqlQuery b =
        exec(QStringLiteral("SELECT status, aceite, sac_avalista, tipo_avalista, cod_cedente, convenio, juros, "
                            "multa, dias_pro, resp_emissao, sequencial, tarifa, desconto, nosso_numero FROM bancos"));
    ASSERT_TRUE(b.next());
    EXPECT_EQ(b.value(0).toString(), QStringLiteral("A"));
    EXPECT_EQ(b.value(1).toString(), QStringLiteral("Sim"));
    EXPECT_EQ(b.value(2).toString(), QStringLiteral("S"));
    EXPECT_EQ(b.value(3).toString(), QStringLiteral("E"));
    EXPECT_EQ(b.value(4).toString(), QStringLiteral("0"));
    EXPECT_EQ(b.value(5).toString(), QStringLiteral("0"));
    // Money columns default to zero and are compared through money() rather than as text.
    EXPECT_EQ(dm_->money(b.value(6)), Money());
    EXPECT_EQ(dm_->money(b.value(7)), Money());
    EXPECT_EQ(b.value(8).toInt(), 5);
    EXPECT_EQ(b.value(9).toString(), QStringLiteral("4"));
    EXPECT_EQ(b.value(10).toInt(), 0);
    // sequencial defaults to an actual 0, not NULL, while nosso_numero has no default and stays
    // NULL.
    EXPECT_FALSE(b.value(10).isNull());
    EXPECT_EQ(dm_->money(b.value(11)), Money());
    EXPECT_EQ(dm_->money(b.value(12)), Money());
    EXPECT_TRUE(b.value(13).isNull());

    exec(QStringLiteral("INSERT INTO sacado (nome_sacado) VALUES ('X')"));
    QSqlQuery s = exec(QStringLiteral("SELECT status FROM sacado"));
    ASSERT_TRUE(s.next());
    EXPECT_EQ(s.value(0).toString(), QStringLiteral("A"));
}

TEST_P(DatabaseTest, DeletedHighestKeyIsNeverHandedOutAgain) {
    const qint64 first = insertTitulo(QStringLiteral("1"));
    const qint64 second = insertTitulo(QStringLiteral("2"));
    // The highest key is deleted before the third insert, and the new key must still be larger:
    // with keys 1 and 2, deleting 2 means the next key is 3 or more.
    EXPECT_GT(second, first);
    QSqlQuery del = dm_->prepare(QStringLiteral("DELETE FROM titulo WHERE cod_titulo = :c"));
    del.bindValue(QStringLiteral(":c"), second);
    ASSERT_TRUE(del.exec());
    EXPECT_GT(insertTitulo(QStringLiteral("3")), second);
}

TEST_P(DatabaseTest, MoneyKeepsExactlyFourDecimals) {
    // fromRaw counts ten-thousandths, as the sum below shows. So these cover the smallest step
    // each way, 12345678901,2345, a round cent value, zero and 0,3333.
    const Money values[] = {Money::fromRaw(1),
                            Money::fromRaw(-1),
                            Money::fromRaw(123456789012345),
                            Money::fromRaw(-98765432109),
                            Money::fromCents(10),
                            Money(),
                            Money::fromRaw(3333)};
    for (const Money& v : values) {
        QSqlQuery ins = dm_->prepare(QStringLiteral("INSERT INTO titulo (valor_titulo) VALUES (:v)"));
        dm_->bindMoney(ins, QStringLiteral(":v"), v);
        ASSERT_TRUE(ins.exec()) << ins.lastError().text().toStdString();
        QSqlQuery back = dm_->prepare(QStringLiteral("SELECT valor_titulo FROM titulo WHERE cod_titulo = :c"));
        back.bindValue(QStringLiteral(":c"), dm_->lastInsertKey(ins));
        ASSERT_TRUE(back.exec());
        ASSERT_TRUE(back.next());
        EXPECT_EQ(dm_->money(back.value(0)), v) << v.toDecimalString();
    }
    // Sums in SQL stay exact too: 0,1 + 0,2 is 0,3.
    exec(QStringLiteral("DELETE FROM titulo"));
    // 1000 and 2000 ten-thousandths are 0,1 and 0,2, and their SQL sum must read back as exactly
    // 3000.
    for (const Money& v : {Money::fromRaw(1000), Money::fromRaw(2000)}) {
        QSqlQuery ins = dm_->prepare(QStringLiteral("INSERT INTO titulo (valor_titulo) VALUES (:v)"));
        dm_->bindMoney(ins, QStringLiteral(":v"), v);
        ASSERT_TRUE(ins.exec());
    }
    // A money value bound as a decimal text instead of through bindMoney is
    // refused rather than kept as floating point.
    if (GetParam() == TestDatabase::Engine::SQLite) {
        QSqlQuery wrong = dm_->prepare(QStringLiteral("INSERT INTO titulo (valor_titulo) VALUES (:v)"));
        wrong.bindValue(QStringLiteral(":v"), QStringLiteral("12.34"));
        EXPECT_FALSE(wrong.exec());
    }
    // The filter compares against a bound zero, so both inserted rows are summed.
    QSqlQuery sum = dm_->prepare(QStringLiteral("SELECT sum(valor_titulo) FROM titulo WHERE valor_titulo > :min"));
    dm_->bindMoney(sum, QStringLiteral(":min"), Money());
    ASSERT_TRUE(sum.exec());
    ASSERT_TRUE(sum.next());
    EXPECT_EQ(dm_->money(sum.value(0)), Money::fromRaw(3000));
}

TEST_P(DatabaseTest, DatesCompareByCalendarDayThroughBoundValues) {
    const QDate days[] = {QDate(2024, 1, 31), QDate(2024, 2, 1), QDate(2024, 2, 29), QDate(2024, 3, 1)};
    // Each row stores one date and a NULL due date, which is bound from an invalid QDate.
    for (const QDate& d : days) {
        QSqlQuery ins = dm_->prepare(QStringLiteral("INSERT INTO titulo (data_entrada, vencimento) VALUES (:d, :v)"));
        dm_->bindDate(ins, QStringLiteral(":d"), d);
        dm_->bindDate(ins, QStringLiteral(":v"), QDate());
        ASSERT_TRUE(ins.exec()) << ins.lastError().text().toStdString();
    }
    // BETWEEN includes both ends. Of 31 Jan, 1 Feb, 29 Feb and 1 Mar 2024, only the two February
    // days match, the leap day included.
    QSqlQuery q = dm_->prepare(QStringLiteral(
        "SELECT data_entrada, vencimento FROM titulo WHERE data_entrada BETWEEN :ini AND :fim ORDER BY data_entrada"));
    dm_->bindDate(q, QStringLiteral(":ini"), QDate(2024, 2, 1));
    dm_->bindDate(q, QStringLiteral(":fim"), QDate(2024, 2, 29));
    ASSERT_TRUE(q.exec());
    QList<QDate> found;
    while (q.next()) {
        found << TDTM::date(q.value(0));
        // The NULL vencimento comes back as an invalid QDate.
        EXPECT_FALSE(TDTM::date(q.value(1)).isValid());
    }
    EXPECT_EQ(found, (QList<QDate>{QDate(2024, 2, 1), QDate(2024, 2, 29)}));
}

TEST_P(DatabaseTest, OverLongTextIsRefusedWithAClearMessageAndByTheDatabase) {
    // widthError gives an empty string when the text fits. Otherwise it gives a message with the
    // label, the limit and the text's length: SPX has 3 characters for a width of 2.
    EXPECT_EQ(TDTM::widthError(QStringLiteral("sacado"), QStringLiteral("estado"), QStringLiteral("SP")), QString());
    EXPECT_EQ(TDTM::widthError(QStringLiteral("sacado"), QStringLiteral("estado"), QStringLiteral("SPX"),
                               QStringLiteral("UF")),
              QStringLiteral("O campo \"UF\" aceita no máximo 2 caracteres; o texto informado tem 3."));
    // obs has no width limit, so even 5000 characters pass.
    EXPECT_EQ(TDTM::widthError(QStringLiteral("sacado"), QStringLiteral("obs"), QString(5000, QLatin1Char('x'))),
              QString());
    EXPECT_EQ(Schema::width(QStringLiteral("titulo"), QStringLiteral("num_titulo")), 20);
    // Schema::width is 0 for a non-text column and for a table the schema does not know.
    EXPECT_EQ(Schema::width(QStringLiteral("titulo"), QStringLiteral("valor_titulo")), 0);
    EXPECT_EQ(Schema::width(QStringLiteral("nada"), QStringLiteral("x")), 0);

    // Accented letters count as one character each, on both engines.
    QSqlQuery fits = dm_->prepare(QStringLiteral("INSERT INTO sacado (estado, nome_sacado) VALUES (:e, :n)"));
    fits.bindValue(QStringLiteral(":e"), QStringLiteral("ÇÃ"));
    fits.bindValue(QStringLiteral(":n"), QString(80, QChar(0x00E7)));
    EXPECT_TRUE(fits.exec()) << fits.lastError().text().toStdString();
    QSqlQuery tooLong = dm_->prepare(QStringLiteral("INSERT INTO sacado (estado) VALUES (:e)"));
    tooLong.bindValue(QStringLiteral(":e"), QStringLiteral("SPX"));
    EXPECT_FALSE(tooLong.exec());
}

TEST_P(DatabaseTest, ParametrosStartEmptyThenOneRowIsInsertedAndUpdated) {
    // Before any save there is no parametros row: exists() is false and the fields are empty.
    EXPECT_FALSE(dm_->qyParametros().exists());
    EXPECT_EQ(dm_->qyParametros().nome_empresa, QString());
    Parametros p = dm_->qyParametros();
    p.nome_empresa = QStringLiteral("EMPRESA ÁGIL LTDA");
    p.cnpj_empresa = QStringLiteral("11222333000181");
    p.senha_email = QStringLiteral("segredo");
    p.senha_ftp = QStringLiteral("ftp123");
    // The first save inserts the row and marks p as existing.
    Resultado<> saved = dm_->saveParametros(p);
    ASSERT_TRUE(saved) << saved.mensagem().toStdString();
    EXPECT_TRUE(p.exists());

    // The counter is the export's: a save writes every other column and
    // leaves it as the database holds it.
    exec(QStringLiteral("UPDATE parametros SET sequencial = 7"));
    p.nome_empresa = QStringLiteral("EMPRESA ÁGIL LTDA");
    // p holds a stale 6 while the database holds 7, and the save must neither write 6 nor leave p
    // at 6.
    p.sequencial = 6;
    saved = dm_->saveParametros(p);
    ASSERT_TRUE(saved) << saved.mensagem().toStdString();
    // The ftp password column has a space in its name, so it must be quoted. Both password columns
    // hold only protected text.
    QSqlQuery count = exec(QStringLiteral("SELECT count(*), max(senha_email), max(\"senha _ftp\") FROM parametros"));
    ASSERT_TRUE(count.next());
    // There is still one row, so the second save updated the row rather than inserting one.
    EXPECT_EQ(count.value(0).toInt(), 1);
    EXPECT_TRUE(count.value(1).toString().startsWith(QStringLiteral("enc1:")));
    EXPECT_FALSE(count.value(2).toString().contains(QStringLiteral("ftp123")));

    // After the reload, the passwords come back readable and sequencial shows the database's 7.
    ASSERT_TRUE(dm_->reloadParametros());
    const Parametros& back = dm_->qyParametros();
    EXPECT_EQ(back.nome_empresa, QStringLiteral("EMPRESA ÁGIL LTDA"));
    EXPECT_EQ(back.sequencial, 7);
    EXPECT_EQ(p.sequencial, 7);
    EXPECT_EQ(back.senha_email, QStringLiteral("segredo"));
    EXPECT_EQ(back.senha_ftp, QStringLiteral("ftp123"));
}

// Two clerks: one keeps the company data open while the other exports batch
// 7; saving the company data must not take the counter back to 6.
TEST_P(DatabaseTest, SavingTheCompanyDataNeverTakesTheBatchCounterBack) {
    Parametros p;
    p.nome_empresa = QStringLiteral("EMPRESA");
    p.cnpj_empresa = QStringLiteral("11222333000181");
    ASSERT_TRUE(dm_->saveParametros(p));
    exec(QStringLiteral("UPDATE parametros SET sequencial = 6"));
    ASSERT_TRUE(dm_->reloadParametros());
    // opened is a copy taken while the counter is 6.
    Parametros opened = dm_->qyParametros();
    ASSERT_EQ(opened.sequencial, 6);

    // A second data module on the same database acts as the other clerk and raises the counter to
    // 7.
    TDTM other(db_->dataFolder());
    const Resultado<> open = other.open(db_->settings());
    ASSERT_TRUE(open) << open.mensagem().toStdString();
    QSqlQuery batch = other.prepare(QStringLiteral("UPDATE parametros SET sequencial = sequencial + 1"));
    ASSERT_TRUE(batch.exec());

    opened.nome_empresa = QStringLiteral("EMPRESA RENOMEADA");
    const Resultado<> saved = dm_->saveParametros(opened);
    ASSERT_TRUE(saved) << saved.mensagem().toStdString();
    // The save writes the new name and refreshes the copy's counter to the stored 7.
    EXPECT_EQ(opened.sequencial, 7);
    QSqlQuery q = exec(QStringLiteral("SELECT sequencial, nome_empresa FROM parametros"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 7);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("EMPRESA RENOMEADA"));
}

// Every UPDATE raises the row's version, whoever writes it: the register
// screens compare it to tell that a row changed while it was in edit.
TEST_P(DatabaseTest, EveryUpdateRaisesTheRowVersion) {
    exec(QStringLiteral("INSERT INTO sacado (nome_sacado) VALUES ('ANA')"));
    exec(QStringLiteral("INSERT INTO bancos (cod_banco) VALUES ('341')"));
    const qint64 titulo = insertTitulo(QStringLiteral("1"));
    // Reads versao from the table's first row, or -1 when the table is empty.
    const auto versao = [this](const char* tabela) {
        QSqlQuery q = exec(QStringLiteral("SELECT versao FROM %1").arg(QLatin1String(tabela)));
        return q.next() ? q.value(0).toInt() : -1;
    };
    // Newly inserted rows start at version 0.
    for (const char* tabela : {"sacado", "bancos", "titulo"}) EXPECT_EQ(versao(tabela), 0) << tabela;
    exec(QStringLiteral("UPDATE sacado SET nome_sacado = 'ANA MARIA'"));
    exec(QStringLiteral("UPDATE sacado SET fone = '1'"));
    // A plain UPDATE of a run (the remittance raising a counter) counts too.
    exec(QStringLiteral("UPDATE bancos SET sequencial = sequencial + 1"));
    exec(QStringLiteral("UPDATE titulo SET status = 'R' WHERE cod_titulo = %1").arg(titulo));
    // Two updates of sacado give 2, and one update each of bancos and titulo gives 1.
    EXPECT_EQ(versao("sacado"), 2);
    EXPECT_EQ(versao("bancos"), 1);
    EXPECT_EQ(versao("titulo"), 1);
    // One UPDATE of several rows raises each once and reports the rows it wrote.
    insertTitulo(QStringLiteral("2"));
    QSqlQuery both = exec(QStringLiteral("UPDATE titulo SET obs = 'x'"));
    // The version bump leaves the affected-row count as it was: the two titulo rows.
    EXPECT_EQ(both.numRowsAffected(), 2);
    QSqlQuery q = exec(QStringLiteral("SELECT versao FROM titulo ORDER BY cod_titulo"));
    ASSERT_TRUE(q.next());
    // The first titulo was at 1 after the status update and is now 2; the second started at 0 and
    // is now 1.
    EXPECT_EQ(q.value(0).toInt(), 2);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

// A database made by the first version of the schema (no row versions) is
// brought up to date when it opens, its rows kept.
TEST_P(DatabaseTest, AnOlderDatabaseIsUpgradedWhenItOpens) {
    TestDatabase older(GetParam());
    DatabaseSettings raw = older.settings();
    // An empty database name means the SQLite file TDTM::kDatabaseFile in the data folder, so the
    // path is filled in for the direct connection.
    if (raw.database.isEmpty()) raw.database = QDir(older.dataFolder()).filePath(QLatin1String(TDTM::kDatabaseFile));
    {
        // A separate named connection builds the old tables without going through TDTM.
        const Resultado<QSqlDatabase> db = DatabaseConnection::open(raw, QStringLiteral("versao1"));
        ASSERT_TRUE(db) << db.mensagem().toStdString();
        QSqlQuery q(*db);
        // When the settings name a schema, the tables are created in that schema, in lower case.
        if (!raw.schema.isEmpty()) {
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + raw.schema.toLower()));
            ASSERT_TRUE(q.exec(QStringLiteral("SET search_path TO ") + raw.schema.toLower()));
        }
        const SqlDialect dialect(GetParam() == TestDatabase::Engine::SQLite ? SqlDialect::Engine::SQLite
                                                                            : SqlDialect::Engine::PostgreSQL);
        for (const Table& t : Schema::tables()) {
            QStringList columns;
            // Only columns present since version 1 of the schema are created.
            for (const Column& c : t.columns)
                if (c.since == 1) columns << dialect.columnDefinition(c);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(t.name), columns.join(", "))))
                << q.lastError().text().toStdString();
        }
        if (GetParam() == TestDatabase::Engine::SQLite) {
            // On SQLite, the old schema's version is recorded as user_version 1.
            ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA user_version = 1")));
        }
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO sacado (nome_sacado) VALUES ('ANTIGO')")));
    }
    // The named connection is closed before TDTM opens the same database.
    DatabaseConnection::close(QStringLiteral("versao1"));

    TDTM dm(older.dataFolder());
    const Resultado<> opened = dm.open(older.settings());
    ASSERT_TRUE(opened) << opened.mensagem().toStdString();
    // Opening brings the stored schema version up to Schema::kVersion.
    EXPECT_EQ(*SchemaUpgrade(dm.Conn(), dm.dialect()).version(), Schema::kVersion);
    QSqlQuery q(dm.Conn());
    ASSERT_TRUE(q.exec(QStringLiteral("UPDATE sacado SET fone = '1'")));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT nome_sacado, versao FROM sacado")) && q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("ANTIGO"));
    // The old row gained a versao column, and one update took it to 1, while a new titulo starts
    // at 0.
    EXPECT_EQ(q.value(1).toInt(), 1);
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO titulo (num_titulo) VALUES ('1')")));
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT versao FROM titulo")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    dm.close();

    // Opening it again changes nothing more.
    TDTM again(older.dataFolder());
    ASSERT_TRUE(again.open(older.settings()));
    // A second open finds the current version and leaves it unchanged.
    EXPECT_EQ(*SchemaUpgrade(again.Conn(), again.dialect()).version(), Schema::kVersion);
}

TEST_P(DatabaseTest, PasswordsLeftInClearByAnOlderInstallationAreRead) {
    // Passwords stored as plain text, without the enc1: prefix, are read as they are.
    exec(QStringLiteral(
        "INSERT INTO parametros (nome_empresa, senha_email, \"senha _ftp\") VALUES ('A', 'antiga', 'f')"));
    ASSERT_TRUE(dm_->reloadParametros());
    EXPECT_EQ(dm_->qyParametros().senha_email, QStringLiteral("antiga"));
    EXPECT_EQ(dm_->qyParametros().senha_ftp, QStringLiteral("f"));
    // ...and are protected the next time the row is stored.
    Parametros p = dm_->qyParametros();
    // Saving the unchanged row stores the password in protected form.
    const Resultado<> saved = dm_->saveParametros(p);
    ASSERT_TRUE(saved) << saved.mensagem().toStdString();
    QSqlQuery q = exec(QStringLiteral("SELECT senha_email FROM parametros"));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).toString().startsWith(QStringLiteral("enc1:")));
}

TEST_P(DatabaseTest, OverLongParametroIsRefusedBeforeTheDatabase) {
    Parametros p;
    p.estado = QStringLiteral("SPX");
    // SPX is longer than estado's two characters. saveParametros refuses it with a message naming
    // the column, and no row is created.
    const Resultado<> saved = dm_->saveParametros(p);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.mensagem().contains(QStringLiteral("\"estado\" aceita no máximo 2")))
        << saved.mensagem().toStdString();
    EXPECT_FALSE(dm_->qyParametros().exists());
}

TEST_P(DatabaseTest, GetExistsBindsTheValueAndAcceptsOnlySchemaNames) {
    exec(QStringLiteral("INSERT INTO sacado (cpf_cnpj, nome_sacado) VALUES ('52998224725', 'A')"));
    const auto exists = [](const char* tabela, const char* coluna, const QString& valor) {
        // GetExists returns a failed Resultado for a refused name or a database error, and
        // otherwise whether a row holds the value. The lambda fails the test on any error.
        const Resultado<bool> r = GetExists(QLatin1String(tabela), QLatin1String(coluna), valor);
        EXPECT_TRUE(r) << r.mensagem().toStdString();
        return r && *r;
    };
    EXPECT_TRUE(exists("sacado", "cpf_cnpj", QStringLiteral("52998224725")));
    // Upper-case names are accepted, and the value simply is not present.
    EXPECT_FALSE(exists("SACADO", "CPF_CNPJ", QStringLiteral("11222333000181")));
    // The value is bound as a parameter, so the quote characters in it only fail to match.
    EXPECT_FALSE(exists("sacado", "cpf_cnpj", QStringLiteral("' OR '1'='1")));
    // A numeric key column is matched against a text value.
    EXPECT_TRUE(exists("sacado", "cod_sacado", QStringLiteral("1")));

    // A table name outside the schema is refused, with a message in the Error: ... Unidade:
    // Ufuncoes rotina: GetExists form.
    const Resultado<bool> refused =
        GetExists(QStringLiteral("sacado; DROP TABLE sacado"), QStringLiteral("cpf_cnpj"), QStringLiteral("1"));
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.mensagem().startsWith(QStringLiteral("Error: ")));
    EXPECT_TRUE(refused.mensagem().endsWith(QStringLiteral("Unidade: Ufuncoes rotina: GetExists")));
}

TEST_P(DatabaseTest, GetExistsReportsADatabaseErrorInsteadOfAnsweringNo) {
    // With the data module's connection closed, GetExists fails with an error rather than
    // answering false.
    dm_->close();
    const Resultado<bool> r = GetExists(QStringLiteral("sacado"), QStringLiteral("cpf_cnpj"), QStringLiteral("1"));
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.mensagem().endsWith(QStringLiteral("Unidade: Ufuncoes rotina: GetExists")));
}

TEST_P(DatabaseTest, TransactionNotCommittedLeavesNothingBehind) {
    {
        // A Transacao destroyed without commit rolls back what was written inside it.
        Transacao t(dm_->Conn());
        ASSERT_TRUE(t.started());
        insertTitulo(QStringLiteral("desfeito"));
    }
    {
        Transacao t(dm_->Conn());
        insertTitulo(QStringLiteral("gravado"));
        ASSERT_TRUE(t.commit());
    }
    QSqlQuery q = exec(QStringLiteral("SELECT num_titulo FROM titulo"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("gravado"));
    EXPECT_FALSE(q.next());
}

TEST_P(DatabaseTest, SecondOpenKeepsTablesAndRows) {
    insertTitulo(QStringLiteral("fica"));
    // The data module is destroyed and rebuilt on the same folder and settings.
    dm_.reset();
    dm_ = std::make_unique<TDTM>(db_->dataFolder());
    const Resultado<> opened = dm_->open(db_->settings());
    ASSERT_TRUE(opened) << opened.mensagem().toStdString();
    QSqlQuery q = exec(QStringLiteral("SELECT num_titulo FROM titulo"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("fica"));
}

// Each engine runs the whole suite, with the engine's name as the test name suffix.
INSTANTIATE_TEST_SUITE_P(Engines, DatabaseTest,
                         ::testing::Values(TestDatabase::Engine::SQLite, TestDatabase::Engine::PostgreSQL),
                         [](const auto& info) { return engineName(info.param).toStdString(); });

// What happens to the database file in the data folder at start-up.
class DatabaseFileTest : public ::testing::Test {
protected:
    void SetUp() override { ensureTestApplication(); }
    QString file(const char* name) const { return QDir(dir_.path()).filePath(QLatin1String(name)); }
    // Hashes a file's content with SHA-256, or gives an empty array when the file cannot be
    // opened, so two missing files also compare equal.
    QByteArray hash(const char* name) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    }
    QTemporaryDir dir_;
};

TEST_F(DatabaseFileTest, FirstStartCreatesTheDatabaseAndASecondStartChangesNothing) {
    {
        // With no settings passed, open decides from the data folder, and an empty folder gives a
        // new SQLite database.
        TDTM dm(dir_.path());
        const Resultado<> opened = dm.open();
        ASSERT_TRUE(opened) << opened.mensagem().toStdString();
        EXPECT_EQ(dm.engineCaption(), QStringLiteral("Banco SQLite"));
    }
    ASSERT_TRUE(QFile::exists(file("Cobrantex.db")));
    const QByteArray db = hash("Cobrantex.db"), ini = hash("Cobrantex.ini");
    {
        TDTM dm(dir_.path());
        const Resultado<> opened = dm.open();
        ASSERT_TRUE(opened) << opened.mensagem().toStdString();
    }
    // The second start leaves both files byte for byte as the first start left them.
    EXPECT_EQ(hash("Cobrantex.db"), db);
    EXPECT_EQ(hash("Cobrantex.ini"), ini);
}

TEST_F(DatabaseFileTest, MissingDatabaseThatExistedBeforeIsAnErrorNotAFreshStart) {
    {
        TDTM dm(dir_.path());
        ASSERT_TRUE(dm.open());
    }
    // The database file is removed after a start that created it. The next open must fail with a
    // message naming the file and must not create a new one.
    ASSERT_TRUE(QFile::remove(file("Cobrantex.db")));
    TDTM dm(dir_.path());
    const Resultado<> opened = dm.open();
    EXPECT_FALSE(opened);
    const QString error = opened.mensagem();
    EXPECT_TRUE(error.contains(QStringLiteral("não foi encontrado"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("Cobrantex.db")));
    EXPECT_FALSE(QFile::exists(file("Cobrantex.db")));
}

TEST_F(DatabaseFileTest, UnreadableDatabaseIsAnErrorNamingTheFile) {
    QFile f(file("Cobrantex.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' are not a database. open fails and leaves the file unchanged.
    f.write(QByteArray(4096, 'x'));
    f.close();
    const QByteArray before = hash("Cobrantex.db");
    TDTM dm(dir_.path());
    const Resultado<> opened = dm.open();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(opened.mensagem().contains(QStringLiteral("Não foi possível abrir o banco de dados")))
        << opened.mensagem().toStdString();
    EXPECT_EQ(hash("Cobrantex.db"), before);
}

TEST_F(DatabaseFileTest, UnreachablePostgresServerIsAnError) {
    ASSERT_TRUE(IniFile(file("Cobrantex.ini"))
                    .write(QStringLiteral("BancoDados"), QStringLiteral("Motor"), QStringLiteral("PostgreSQL")));
    ASSERT_TRUE(IniFile(file("Cobrantex.ini"))
                    .write(QStringLiteral("BancoDados"), QStringLiteral("Host"), QStringLiteral("127.0.0.1")));
    ASSERT_TRUE(IniFile(file("Cobrantex.ini"))
                    .write(QStringLiteral("BancoDados"), QStringLiteral("Porta"), QStringLiteral("1")));
    ASSERT_TRUE(IniFile(file("Cobrantex.ini"))
                    .write(QStringLiteral("BancoDados"), QStringLiteral("Banco"), QStringLiteral("nada")));
    TDTM dm(dir_.path());
    const Resultado<> opened = dm.open();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(opened.mensagem().contains(QStringLiteral("127.0.0.1:1/nada"))) << opened.mensagem().toStdString();
    EXPECT_FALSE(QFile::exists(file("Cobrantex.db")));
}

}  // namespace
