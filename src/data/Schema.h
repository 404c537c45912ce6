#pragma once

#include <QString>
#include <span>

// The four tables of the system's own database, declared once as data. The
// SQL of each engine is generated from here (SqlDialect), and the screens take
// field widths from here, so a width is never typed twice.

enum class ColumnType {
    AutoKey,  // assigned by the database on insert, never reused
    Text,     // bounded text: at most `width` characters
    Memo,     // unbounded text
    Date,     // a calendar day without time
    Money,    // four decimals, exact
    Integer,  // whole number
};

struct Column {
    const char* name;
    ColumnType type;
    int width = 0;                     // Text only
    const char* defaultSql = nullptr;  // SQL literal used as DEFAULT, the same on every engine
    int since = 1;                     // the schema version that added the column
};

struct Table {
    const char* name;
    std::span<const Column> columns;
};

class Schema {
public:
    // The version of this schema. A database of an older version is brought
    // up to it when it opens (SchemaUpgrade): the columns added since are
    // added, with their defaults.
    static constexpr int kVersion = 2;
    // The row version of the registers' tables: the database itself raises
    // it on every UPDATE of a row, whoever writes it (a screen, the
    // remittance run, the export), so an edit screen can tell that the row
    // it loaded was changed meanwhile.
    static constexpr const char* kRowVersion = "versao";
    static bool hasRowVersion(const Table& table);

    static std::span<const Table> tables();
    static const Table* table(const QString& name);
    static const Column* column(const QString& table, const QString& column);
    // Maximum characters of a Text column; 0 for every other column or an
    // unknown name.
    static int width(const QString& table, const QString& column);
};
