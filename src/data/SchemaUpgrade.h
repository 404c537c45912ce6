#pragma once

#include <QSqlDatabase>

#include "data/Resultado.h"
#include "data/SqlDialect.h"

// Keeps a database at the schema's version (Schema::kVersion). The version
// is the database's own: SQLite's user_version, a one-row table
// versao_esquema on PostgreSQL (where a database holding the tables but no
// such row is of version 1). Every upgrade only adds (columns with their
// defaults, triggers); each runs in a transaction and either completes or
// leaves the database as it was.
class SchemaUpgrade {
public:
    SchemaUpgrade(QSqlDatabase db, const SqlDialect& dialect) : db_(std::move(db)), dialect_(dialect) {}

    // Whether the registers' tables exist (before CREATE ... IF NOT EXISTS).
    Resultado<bool> hasTables() const;
    // A database whose tables were just created at this version: marks it so
    // and adds the triggers the tables do not carry themselves.
    Resultado<> markNew() const;
    // A database that existed: brings it from its version up to this one.
    Resultado<> bringUpToDate() const;
    Resultado<int> version() const;

private:
    Resultado<> setVersion(int version) const;
    Resultado<> exec(const QString& sql) const;

    QSqlDatabase db_;
    SqlDialect dialect_;
};
