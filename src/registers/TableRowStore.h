#pragma once

#include <QList>
#include <QPair>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <optional>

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
    // Updates the row only while it is still at `version` (the database
    // raises a row's version on every UPDATE, data/Schema.h): a row changed
    // by anyone since it was read is refused with Falha::conflito, "alterado
    // por outro usuário", never overwritten. `condition` narrows the rows
    // that may be written (bound values only); a row it excludes is refused
    // the same way.
    Resultado<> update(qint64 key, const Values& values, qint64 version, const QString& condition = {}) const;
    // The row's version now; absent for a row that no longer exists.
    Resultado<std::optional<qint64>> version(qint64 key) const;
    Resultado<> remove(qint64 key) const;
    // Deletes the row only while `condition` holds for it; false when it did not.
    Resultado<bool> removeWhere(qint64 key, const QString& condition) const;

    static constexpr const char* kChangedByOther =
        "Este registro foi alterado por outro usuário enquanto estava em edição, e nada foi gravado.";

    // Empty text goes in as NULL, the way a field nobody typed into is kept;
    // other text in composed form (NFC).
    static QVariant text(const QString& value);

private:
    const TDTM& dm_;
    QString table_;
    QString key_;
};
