/*
 * Reads and sets the database's schema version and adds what each later version brings. markNew
 * stamps a freshly created database. bringUpToDate takes an existing database from its stored
 * version up to Schema::kVersion one version at a time, each in its own Transacao. SQL text comes
 * from SqlDialect, and each failure becomes a Falha whose message names the step that failed,
 * followed by the driver's error.
 */
#include "data/SchemaUpgrade.h"

#include <QSqlQuery>

#include "data/DatabaseConnection.h"
#include "data/Schema.h"
#include "data/Transacao.h"

namespace {

Falha failure(const QString& what, const QSqlQuery& query) {
    return Falha{QStringLiteral("Não foi possível atualizar o banco de dados (%1).\n%2")
                     .arg(what, DatabaseConnection::describe(query.lastError()))};
}

bool sqlite(const SqlDialect& dialect) {
    return dialect.engine() == SqlDialect::Engine::SQLite;
}

}  // namespace

Resultado<> SchemaUpgrade::exec(const QString& sql) const {
    QSqlQuery q(db_);
    // The label is the first three words split at single spaces: "ALTER TABLE titulo ADD ..."
    // gives "ALTER TABLE titulo".
    if (!q.exec(sql)) return failure(sql.section(QLatin1Char(' '), 0, 2), q);
    return {};
}

Resultado<bool> SchemaUpgrade::hasTables() const {
    QSqlQuery q(db_);
    // Only sacado is checked, as the sign that the tables exist.
    const QString sql =
        sqlite(dialect_) ? QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'sacado'")
                         : QStringLiteral("SELECT CASE WHEN to_regclass('sacado') IS NULL THEN 0 ELSE 1 END");
    if (!q.exec(sql) || !q.next()) return failure(QStringLiteral("leitura das tabelas"), q);
    return q.value(0).toInt() > 0;
}

Resultado<int> SchemaUpgrade::version() const {
    QSqlQuery q(db_);
    if (sqlite(dialect_)) {
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
            return failure(QStringLiteral("versão do esquema"), q);
        // Databases made before the version was kept are of the first one.
        return std::max(1, q.value(0).toInt());
    }
    // On PostgreSQL, reading the version creates the version table when it is absent, so the query
    // below and the later LOCK TABLE can use it.
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS versao_esquema (versao INTEGER NOT NULL)")))
        return failure(QStringLiteral("versão do esquema"), q);
    if (!q.exec(QStringLiteral("SELECT MAX(versao) FROM versao_esquema")) || !q.next())
        return failure(QStringLiteral("versão do esquema"), q);
    // MAX over an empty table is NULL, which is read as version 1.
    return q.value(0).isNull() ? 1 : q.value(0).toInt();
}

Resultado<> SchemaUpgrade::setVersion(int version) const {
    if (sqlite(dialect_)) return exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
    if (Resultado<> made = exec(QStringLiteral("CREATE TABLE IF NOT EXISTS versao_esquema (versao INTEGER NOT NULL)"));
        !made)
        return made;
    // Deleting before inserting keeps versao_esquema at one row. Both callers run this inside
    // their transaction, so the delete and the insert commit together.
    if (Resultado<> cleared = exec(QStringLiteral("DELETE FROM versao_esquema")); !cleared) return cleared;
    return exec(QStringLiteral("INSERT INTO versao_esquema (versao) VALUES (%1)").arg(version));
}

Resultado<> SchemaUpgrade::markNew() const {
    // Triggers and the version mark share this transaction; a failing step returns before commit
    // is reached.
    Transacao transacao(db_);
    for (const Table& t : Schema::tables())
        for (const QString& sql : dialect_.rowVersionTrigger(t))
            if (Resultado<> done = exec(sql); !done) return done;
    if (Resultado<> marked = setVersion(Schema::kVersion); !marked) return marked;
    return transacao.commit();
}

Resultado<> SchemaUpgrade::bringUpToDate() const {
    const Resultado<int> current = version();
    if (!current) return current.falha();
    // Each version commits before the next one starts, so a failure leaves the database at the
    // last version completed.
    for (int next = *current + 1; next <= Schema::kVersion; ++next) {
        Transacao transacao(db_);
        if (!transacao.started())
            return Falha{QStringLiteral("Não foi possível atualizar o banco de dados.\n%1").arg(transacao.error())};
        if (!sqlite(dialect_)) {
            // Two workstations starting at once on a shared server: the
            // second waits here for the first's upgrade, then finds it done.
            if (Resultado<> locked = exec(QStringLiteral("LOCK TABLE versao_esquema IN EXCLUSIVE MODE")); !locked)
                return locked;
            const Resultado<int> now = version();
            if (!now) return now.falha();
            // Another workstation already applied this version, so nothing is added and the loop
            // moves to the next version.
            if (*now >= next) continue;
        }
        for (const Table& t : Schema::tables()) {
            bool added = false;
            for (const Column& c : t.columns) {
                // Only columns introduced in exactly this version are added.
                if (c.since != next) continue;
                if (Resultado<> done = exec(dialect_.addColumn(t, c)); !done) return done;
                added = true;
            }
            if (!added) continue;
            // The row-version trigger statements are run again only for tables that gained columns
            // in this version.
            for (const QString& sql : dialect_.rowVersionTrigger(t))
                if (Resultado<> done = exec(sql); !done) return done;
        }
        // The version number is recorded in the same transaction as the added columns, so both are
        // committed together.
        if (Resultado<> marked = setVersion(next); !marked) return marked;
        if (Resultado<> committed = transacao.commit(); !committed) return committed;
    }
    return {};
}
