#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlDatabase>
#include <QStringList>
#include <QVector>

#include "data/Resultado.h"

class QSqlQuery;

// A read-only grid model over a table of any size. Opening reads only the
// ordered keys of the listed rows; the shown texts are read a page at a
// time, by key range, when the view first asks for a row of that page. A
// register of a hundred thousand rows opens at once, knows its row count
// and can jump to its last row without reading the rows in between.
class KeysetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPageRows = 256;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Reads the keys again and forgets every page. A failure carries the
    // database's error text (the grid is then empty).
    Resultado<> reload();

    qint64 keyAt(int row) const { return row >= 0 && row < keys_.size() ? keys_.at(row) : -1; }
    // The row of a key, -1 when it is not listed.
    int rowOfKey(qint64 key) const;

protected:
    KeysetTableModel(QSqlDatabase db, QStringList headers, QObject* parent);

    // The keys of the listed rows, in the grid's order (ascending).
    virtual QString keysSql() const = 0;
    // The listed rows with the key in :first..:last, ordered by key; the key
    // is the first column of the result.
    virtual QString pageSql() const = 0;
    // The texts of the grid's columns for the current row of a page query.
    virtual QStringList displayTexts(const QSqlQuery& row) const = 0;
    virtual Qt::Alignment alignment(int column) const;

    QSqlDatabase db() const { return db_; }

private:
    const QStringList& rowTexts(int row) const;
    void loadPage(int page) const;

    QSqlDatabase db_;
    QStringList headers_;
    QVector<qint64> keys_;
    mutable QHash<int, QVector<QStringList>> pages_;
    mutable QVector<int> pageAge_;  // pages in the order they were read, oldest first
};
