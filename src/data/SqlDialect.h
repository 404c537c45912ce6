#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "boleto/Money.h"
#include "data/Schema.h"

// What differs between the two database engines, kept in one place so every
// query of the system is the same text on both:
// - money: SQLite keeps an INTEGER of ten-thousandths, PostgreSQL a
//   NUMERIC(19,4); both are read and bound through boleto::Money, never
//   through a double;
// - dates: ISO "YYYY-MM-DD" text in SQLite, DATE in PostgreSQL; both are
//   bound as ISO text, so "data_entrada BETWEEN :ini AND :fim" compares
//   calendar days on both;
// - keys: AUTOINCREMENT in SQLite and an identity in PostgreSQL, so a deleted
//   key is never handed out again.
class SqlDialect {
public:
    enum class Engine { SQLite, PostgreSQL };

    explicit SqlDialect(Engine engine = Engine::SQLite) : engine_(engine) {}

    Engine engine() const { return engine_; }
    // "SQLite" or "PostgreSQL", as shown to the user.
    QString engineName() const;
    // The Qt driver: "QSQLITE" or "QPSQL".
    QString driverName() const;

    // Bare lower-case names stay bare; any other (the "senha _ftp" column)
    // is quoted.
    static QString identifier(const QString& name);

    QString columnDefinition(const Column& column) const;
    QString createTable(const Table& table) const;
    // CREATE TABLE IF NOT EXISTS for the four tables.
    QStringList createSchema() const;
    // ALTER TABLE ... ADD COLUMN, with the column's type and default.
    QString addColumn(const Table& table, const Column& column) const;
    // The trigger that raises the table's row version on every UPDATE of a
    // row (Schema::kRowVersion), whoever writes it; empty for a table
    // without one. Safe to run again.
    QStringList rowVersionTrigger(const Table& table) const;

    // A money value ready to bind; a NULL of the column's type when absent.
    QVariant moneyValue(boleto::Money value) const;
    QVariant nullMoney() const;
    // A stored money value. NULL reads as zero; a value the column cannot
    // hold (text that is not a decimal) gives nullopt.
    std::optional<boleto::Money> money(const QVariant& stored) const;

    // An invalid QDate binds as NULL.
    static QVariant dateValue(const QDate& day);
    // A NULL or unreadable value gives an invalid QDate. A value carrying a
    // time of day keeps only its day.
    static QDate date(const QVariant& stored);

private:
    Engine engine_;
};
