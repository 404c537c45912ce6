/*
 * Answers whether a value exists in a column. It checks both names against the schema, quotes them
 * as identifiers and binds the value as a parameter.
 */
#include "data/ConsultaSql.h"

#include <QSqlQuery>

#include "data/DatabaseConnection.h"
#include "data/Schema.h"
#include "data/SqlDialect.h"
#include "data/TDTM.h"

Resultado<bool> GetExists(const QString& tabela, const QString& coluna, const QString& valor) {
    const QString unit = QStringLiteral("Unidade: Ufuncoes rotina: GetExists");
    // Only names found in Schema ever reach the SQL text; an unknown column fails before any
    // query.
    const Column* column = Schema::column(tabela, coluna);
    if (!column) return Falha{QStringLiteral("Error: a coluna %1.%2 não existe.").arg(tabela, coluna) + unit};
    TDTM& dm = TDTM::instance();
    const QString name = SqlDialect::identifier(QLatin1String(column->name));
    QSqlQuery q = dm.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :valor")
                                 .arg(name, SqlDialect::identifier(QString::fromLatin1(Schema::table(tabela)->name))));
    q.bindValue(QStringLiteral(":valor"), valor);
    if (!q.exec()) return Falha{QStringLiteral("Error: ") + DatabaseConnection::describe(q.lastError()) + unit};
    // next() is true when at least one row matched; several matching rows still give true.
    return q.next();
}
