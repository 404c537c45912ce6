#pragma once

#include <QList>
#include <QPair>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include "data/Resultado.h"

// Reads, inserts, updates and deletes single rows of one table by its
// integer key. Column names come from the program, never from the clerk;
// every value is bound. A failure carries the database's error text.
class TDTM;

class TableRowStore {
public:
    using Values = QList<QPair<QString, QVariant>>;

    TableRowStore(const TDTM& dm, QString table, QString keyColumn);

    Resultado<QSqlRecord> select(qint64 key, const QStringList& columns) const;
    // The key the database gave the new row.
    Resultado<qint64> insert(const Values& values) const;
    Resultado<> update(qint64 key, const Values& values) const;
    Resultado<> remove(qint64 key) const;

    // Empty text goes in as NULL, the way a field nobody typed into is kept.
    static QVariant text(const QString& value);

private:
    const TDTM& dm_;
    QString table_;
    QString key_;
};
