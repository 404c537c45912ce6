/*
 * Runs single-row SQL statements against one table over the connection from `dm_`, building the
 * statement text from the table name, the key column and the given column names and binding every
 * value as a named parameter. Each method returns a `Resultado` holding either its result or a
 * `Falha` with the database's error text. `update` guards its write with the row's version, and
 * when nothing was written it calls `version` to tell a deleted row from one changed since it was
 * read.
 */
#include "TableRowStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "data/Schema.h"
#include "data/TDTM.h"

TableRowStore::TableRowStore(const TDTM& dm, QString table, QString keyColumn)
    : dm_(dm), table_(std::move(table)), key_(std::move(keyColumn)) {}

// The empty case is a null `QVariant` that still has the `QString` type, not an empty string.
QVariant TableRowStore::text(const QString& value) {
    // Stored composed (an accent typed as a mark after its letter joins the
    // letter), so widths count letters and every file gets the same text.
    return value.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                           : QVariant(value.normalized(QString::NormalizationForm_C));
}

namespace {
// Shared by `select` and `update` whenever the key no longer finds a row.
Falha gone(qint64 key) {
    return Falha{QStringLiteral("O registro %1 não existe mais; ele foi excluído por outra operação.").arg(key)};
}
}  // namespace

Resultado<QSqlRecord> TableRowStore::select(qint64 key, const QStringList& columns) const {
    QSqlQuery query(dm_.Conn());
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :key").arg(columns.join(", "), table_, key_));
    query.bindValue(QStringLiteral(":key"), key);
    if (!query.exec()) return Falha{query.lastError().text()};
    if (!query.next()) return gone(key);
    return query.record();
}

Resultado<qint64> TableRowStore::insert(const Values& values) const {
    QStringList names;
    QStringList params;
    // Each column name doubles as its placeholder name, in the same order:
    // {{"nome","X"},{"cpf","1"}} gives "INSERT INTO t (nome, cpf) VALUES (:nome, :cpf)".
    for (const auto& [name, value] : values) {
        names << name;
        params << QStringLiteral(":") + name;
    }
    QSqlQuery query(dm_.Conn());
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table_, names.join(", "), params.join(", ")));
    for (const auto& [name, value] : values) query.bindValue(QStringLiteral(":") + name, value);
    if (!query.exec()) return Falha{query.lastError().text()};
    // A key of zero or below is reported as a failure even though the INSERT itself succeeded.
    const qint64 newKey = dm_.lastInsertKey(query);
    if (newKey <= 0) return Falha{QStringLiteral("O banco de dados não informou o código do novo registro.")};
    return newKey;
}

Resultado<> TableRowStore::update(qint64 key, const Values& values, qint64 version, const QString& condition) const {
    QStringList sets;
    // For example {{"valor", v}} becomes "valor = :valor", bound below under the same name.
    for (const auto& [name, value] : values) sets << QStringLiteral("%1 = :%1").arg(name);
    QSqlQuery query(dm_.Conn());
    // COALESCE makes a row whose version is NULL match version 0; a non-empty `condition` is
    // appended in parentheses, so "status = 'A'" adds " AND (status = 'A')".
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :key AND COALESCE(%4, 0) = :versao%5")
                      .arg(table_, sets.join(", "), key_, QLatin1String(Schema::kRowVersion),
                           condition.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(condition)));
    for (const auto& [name, value] : values) query.bindValue(QStringLiteral(":") + name, value);
    query.bindValue(QStringLiteral(":key"), key);
    query.bindValue(QStringLiteral(":versao"), version);
    if (!query.exec()) return Falha{query.lastError().text()};
    // Exactly one row written means success; zero rows means a changed version, a row excluded by
    // `condition` or a deleted row.
    if (query.numRowsAffected() == 1) return {};
    // The version lookup separates those cases: no row gives the "gone" message, and any existing
    // row, including one `condition` excluded, gives the changed-by-another-user conflict.
    const Resultado<std::optional<qint64>> now = this->version(key);
    if (!now) return now.falha();
    if (!*now) return gone(key);
    return Falha::alteradoPorOutro(QString::fromUtf8(kChangedByOther));
}

Resultado<std::optional<qint64>> TableRowStore::version(qint64 key) const {
    QSqlQuery query(dm_.Conn());
    query.prepare(QStringLiteral("SELECT COALESCE(%1, 0) FROM %2 WHERE %3 = :key")
                      .arg(QLatin1String(Schema::kRowVersion), table_, key_));
    query.bindValue(QStringLiteral(":key"), key);
    if (!query.exec()) return Falha{query.lastError().text()};
    // A missing row is an empty optional, not a failure.
    if (!query.next()) return std::optional<qint64>();
    return std::optional<qint64>(query.value(0).toLongLong());
}

Resultado<bool> TableRowStore::removeWhere(qint64 key, const QString& condition) const {
    QSqlQuery query(dm_.Conn());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = :key AND (%3)").arg(table_, key_, condition));
    query.bindValue(QStringLiteral(":key"), key);
    if (!query.exec()) return Falha{query.lastError().text()};
    return query.numRowsAffected() > 0;
}

// Succeeds whether or not a row with this key existed.
Resultado<> TableRowStore::remove(qint64 key) const {
    QSqlQuery query(dm_.Conn());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = :key").arg(table_, key_));
    query.bindValue(QStringLiteral(":key"), key);
    if (!query.exec()) return Falha{query.lastError().text()};
    return {};
}
