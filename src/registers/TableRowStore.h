#pragma once

#include <QList>
#include <QPair>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <optional>

// Reads, inserts, updates and deletes single rows of one table by its
// integer key. Column names come from the program, never from the clerk;
// every value is bound. Each call answers the database's error text on
// failure.
class TDTM;

class TableRowStore {
public:
    using Values = QList<QPair<QString, QVariant>>;

    TableRowStore(const TDTM& dm, QString table, QString keyColumn);

    std::optional<QString> select(qint64 key, const QStringList& columns, QSqlRecord& out) const;
    std::optional<QString> insert(const Values& values, qint64& newKey) const;
    std::optional<QString> update(qint64 key, const Values& values) const;
    std::optional<QString> remove(qint64 key) const;

    // Empty text goes in as NULL, the way a field nobody typed into is kept.
    static QVariant text(const QString& value);

private:
    const TDTM& dm_;
    QString table_;
    QString key_;
};
