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
// time, by key, when the view first asks for a row of that page. A register
// of a hundred thousand rows opens at once, knows its row count and can jump
// to its last row without reading the rows in between.
//
// A model that describes its list in parts (listQuery) can also be searched
// (setSearchText: names anywhere, documents from their first digits, codes
// exactly) and sorted by any of its columns (sort, from a click on the
// header); the search and the order are applied by the database when the
// keys are read. A model that only gives keysSql and pageSql lists its rows
// by key, without search or sorting.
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

    // Rows matching `text` (empty: every row), from the next reload on.
    void setSearchText(const QString& text);
    const QString& searchText() const { return searchText_; }
    bool isSearchable() const;

    // Orders the rows by a column and reloads; a column the model cannot
    // order by leaves the order as it was. The order holds until the next sort.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool canSortBy(int column) const;
    // -1 while the rows are in key order.
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    // A text as wide as the widest value a column shows (a CNPJ with its
    // punctuation, a date), so the grid gives the column room for it even
    // when the rows in sight are narrower; empty when the rows tell.
    virtual QString widestText(int column) const;

protected:
    KeysetTableModel(QSqlDatabase db, QStringList headers, QObject* parent);

    // The list in parts. `from` is a FROM clause with a WHERE (the rows a
    // register lists); the columns start with the key. Each search list names
    // the columns a search looks in; `sortBy` gives, per grid column, the
    // expression it orders by (empty: not sortable).
    struct ListQuery {
        QString key;
        QString columns;
        QString from;
        QStringList sortBy;
        QStringList searchText;    // text anywhere in it, capitals or not
        QStringList searchDigits;  // digits of the search at its start (a document)
        QStringList searchNumber;  // equal to the search as a whole number (a code)
    };
    // An empty key: the model lists by keysSql and pageSql.
    virtual ListQuery listQuery() const;

    // The keys of the listed rows, in the grid's order (ascending).
    virtual QString keysSql() const;
    // The listed rows with the key in :first..:last, ordered by key; the key
    // is the first column of the result.
    virtual QString pageSql() const;
    // The texts of the grid's columns for the current row of a page query.
    virtual QStringList displayTexts(const QSqlQuery& row) const = 0;
    virtual Qt::Alignment alignment(int column) const;

    QSqlDatabase db() const { return db_; }

private:
    const QStringList& rowTexts(int row) const;
    void loadPage(int page) const;
    void loadPageByRange(int first, int last, QVector<QStringList>& rows) const;
    void loadPageByKeys(const ListQuery& list, int first, int last, QVector<QStringList>& rows) const;
    // The search condition of a list and its bound values.
    QString searchCondition(const ListQuery& list, QList<QPair<QString, QVariant>>& values) const;

    QSqlDatabase db_;
    QStringList headers_;
    QVector<qint64> keys_;
    QString searchText_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    mutable QHash<int, QVector<QStringList>> pages_;
    mutable QVector<int> pageAge_;  // pages in the order they were read, oldest first
};
