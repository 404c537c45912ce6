/*
 * Serves a grid from a list of row keys read in one query, fetching display texts a page of
 * kPageRows rows at a time when data first touches that page. reload rebuilds the keys and drops
 * every cached page, applying the search text and sort column set beforehand. Subclasses either
 * describe the list in parts through listQuery, which enables searching, sorting and fetching a
 * page by an IN list of its keys, or return an empty key and give keysSql and pageSql, which fetch
 * a page by its key range. Up to kCachedPages pages are kept, evicting the one read first.
 */
#include "KeysetTableModel.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {
// Enough pages for several screens of scrolling in both directions, and a
// bound on memory for very long registers.
constexpr int kCachedPages = 64;
}  // namespace

KeysetTableModel::KeysetTableModel(QSqlDatabase db, QStringList headers, QObject* parent)
    : QAbstractTableModel(parent), db_(std::move(db)), headers_(std::move(headers)) {}

int KeysetTableModel::rowCount(const QModelIndex& parent) const {
    // The row count is the number of keys read, so it is known without reading any row texts.
    return parent.isValid() ? 0 : keys_.size();
}

int KeysetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : headers_.size();
}

QVariant KeysetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A first click on a header sorts upwards.
    if (role == Qt::InitialSortOrderRole) return QVariant::fromValue(Qt::AscendingOrder);
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < headers_.size() ? headers_.at(section) : QVariant();
    // Vertical headers number the rows from 1.
    return section + 1;
}

Qt::Alignment KeysetTableModel::alignment(int) const {
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// The default empty key makes the model use keysSql and pageSql, which also return empty here, so
// a subclass must override one of the two pairs.
KeysetTableModel::ListQuery KeysetTableModel::listQuery() const {
    return {};
}

QString KeysetTableModel::keysSql() const {
    return {};
}

QString KeysetTableModel::pageSql() const {
    return {};
}

QString KeysetTableModel::widestText(int) const {
    return {};
}

// Searching needs the parts form and at least one column in any of the three search lists.
bool KeysetTableModel::isSearchable() const {
    const ListQuery list = listQuery();
    return !list.key.isEmpty() &&
           !(list.searchText.isEmpty() && list.searchDigits.isEmpty() && list.searchNumber.isEmpty());
}

void KeysetTableModel::setSearchText(const QString& text) {
    // Takes effect only at the next reload.
    searchText_ = text.trimmed();
}

bool KeysetTableModel::canSortBy(int column) const {
    const ListQuery list = listQuery();
    return !list.key.isEmpty() && column >= 0 && column < list.sortBy.size() && !list.sortBy.at(column).isEmpty();
}

void KeysetTableModel::sort(int column, Qt::SortOrder order) {
    // A column without a sort expression keeps the current column and order unchanged and does not
    // reload.
    if (!canSortBy(column)) return;
    sortColumn_ = column;
    sortOrder_ = order;
    // The view shows the database's failure on its next reload; an order
    // that could not be read leaves the grid empty rather than wrong.
    (void)reload();
}

QString KeysetTableModel::searchCondition(const ListQuery& list, QList<QPair<QString, QVariant>>& values) const {
    // An empty search adds no condition, so every row in `from` is listed.
    if (searchText_.isEmpty()) return {};
    QStringList conditions;
    const auto bind = [&values](const QVariant& value) {
        // Names follow the count of values bound so far (":busca0", ":busca1", ...), so each
        // placeholder is unique across all the conditions.
        const QString name = QStringLiteral(":busca%1").arg(values.size());
        values.append({name, value});
        return name;
    };
    // '!' escapes the wildcards a clerk may type ("50%", "A_B").
    QString escaped = searchText_.toUpper();
    // '!' must be doubled first, or the escapes added for '%' and '_' would be escaped again; for
    // example "50%" becomes "50!%" and is bound as "%50!%%".
    escaped.replace(QLatin1Char('!'), QStringLiteral("!!"))
        .replace(QLatin1Char('%'), QStringLiteral("!%"))
        .replace(QLatin1Char('_'), QStringLiteral("!_"));
    for (const QString& column : list.searchText)
        conditions << QStringLiteral("UPPER(COALESCE(%1, '')) LIKE %2 ESCAPE '!'")
                          .arg(column, bind(QLatin1Char('%') + escaped + QLatin1Char('%')));
    // A document typed with or without its punctuation.
    static const QRegularExpression documentLike(QStringLiteral(R"(^[0-9./\- ]*[0-9][0-9./\- ]*$)"));
    if (documentLike.match(searchText_).hasMatch()) {
        QString digits = searchText_;
        // Keeps only the digits, so "12.345/0001" is searched as a prefix "123450001%".
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        for (const QString& column : list.searchDigits)
            conditions << QStringLiteral("%1 LIKE %2").arg(column, bind(digits + QLatin1Char('%')));
        bool whole = false;
        // Only text that parses whole as an integer also compares against the code columns; "12.3"
        // or "12-3" adds no number condition.
        const qint64 number = searchText_.toLongLong(&whole);
        if (whole)
            for (const QString& column : list.searchNumber)
                conditions << QStringLiteral("%1 = %2").arg(column, bind(number));
    }
    // A search no column can match finds nothing.
    if (conditions.isEmpty()) return QStringLiteral("1 = 0");
    return QLatin1Char('(') + conditions.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QVariant KeysetTableModel::data(const QModelIndex& index, int role) const {
    // The row check keeps rowTexts from loading a page beyond the keys.
    if (!index.isValid() || index.row() >= keys_.size()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignment(index.column()));
    if (role != Qt::DisplayRole) return {};
    // This may run a page query during painting; later rows of the same page then come from the
    // cache.
    const QStringList& texts = rowTexts(index.row());
    return index.column() < texts.size() ? texts.at(index.column()) : QString();
}

Resultado<> KeysetTableModel::reload() {
    // The reset brackets the whole read so the view drops its indexes; a failed query still ends
    // the reset, leaving zero rows.
    beginResetModel();
    keys_.clear();
    pages_.clear();
    pageAge_.clear();
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    const ListQuery list = listQuery();
    QString sql = keysSql();
    QList<QPair<QString, QVariant>> values;
    if (!list.key.isEmpty()) {
        // `from` already has a WHERE, which is why the search condition is joined with AND.
        sql = QStringLiteral("SELECT %1 %2").arg(list.key, list.from);
        if (const QString search = searchCondition(list, values); !search.isEmpty())
            sql += QStringLiteral(" AND ") + search;
        const QString direction = sortOrder_ == Qt::DescendingOrder ? QStringLiteral(" DESC") : QString();
        sql += QStringLiteral(" ORDER BY ");
        // The key always follows the chosen column in the same direction, so rows with equal
        // values keep a fixed order between reloads.
        if (sortColumn_ >= 0 && sortColumn_ < list.sortBy.size() && !list.sortBy.at(sortColumn_).isEmpty())
            sql += list.sortBy.at(sortColumn_) + direction + QStringLiteral(", ");
        sql += list.key + direction;
    }
    // In the keysSql form nothing is bound and the statement is used as given.
    query.prepare(sql);
    for (const auto& [name, value] : values) query.bindValue(name, value);
    Resultado<> read;
    if (query.exec()) {
        while (query.next()) keys_.append(query.value(0).toLongLong());
    } else {
        // A failed exec leaves keys_ empty, so the grid shows no rows.
        read = Falha{query.lastError().text()};
    }
    endResetModel();
    return read;
}

int KeysetTableModel::rowOfKey(qint64 key) const {
    // A binary search is valid only when the keys are ascending, which holds for key order and for
    // keysSql; any other order falls back to a linear scan.
    if (sortColumn_ < 0 && sortOrder_ == Qt::AscendingOrder) {
        const auto found = std::lower_bound(keys_.cbegin(), keys_.cend(), key);
        return found != keys_.cend() && *found == key ? int(found - keys_.cbegin()) : -1;
    }
    const qsizetype found = keys_.indexOf(key);
    return found >= 0 ? int(found) : -1;
}

const QStringList& KeysetTableModel::rowTexts(int row) const {
    // With 256 rows per page, row 600 is on page 2 at offset 88.
    const int page = row / kPageRows;
    if (!pages_.contains(page)) loadPage(page);
    static const QStringList none;
    // loadPage has just inserted the page if it was missing, so operator[] never creates an empty
    // one here.
    const QVector<QStringList>& rows = pages_[page];
    const int offset = row % kPageRows;
    return offset < rows.size() ? rows.at(offset) : none;
}

void KeysetTableModel::loadPage(int page) const {
    const int first = page * kPageRows;
    // The last page is shorter: with 600 keys, page 2 runs from row 512 to row 599.
    const int last = std::min<int>(first + kPageRows, keys_.size()) - 1;
    QVector<QStringList> rows(last - first + 1, QStringList());
    const ListQuery list = listQuery();
    if (list.key.isEmpty())
        loadPageByRange(first, last, rows);
    else
        loadPageByKeys(list, first, last, rows);
    // Eviction follows read order, not use, so a page read early is dropped first even if it is
    // still in sight.
    if (pageAge_.size() >= kCachedPages) pages_.remove(pageAge_.takeFirst());
    // A page whose query failed is cached with blank rows and stays blank until the next reload.
    pages_.insert(page, rows);
    pageAge_.append(page);
}

void KeysetTableModel::loadPageByRange(int first, int last, QVector<QStringList>& rows) const {
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(pageSql());
    // The range bounds are the first and last keys of the page, which relies on the keys being in
    // ascending order.
    query.bindValue(QStringLiteral(":first"), keys_.at(first));
    query.bindValue(QStringLiteral(":last"), keys_.at(last));
    if (!query.exec()) return;
    // Both sides are in key order; a row deleted since the keys were read
    // stays blank, a row added since is not listed until the next reload.
    int row = first;
    while (query.next() && row <= last) {
        const qint64 key = query.value(0).toLongLong();
        while (row <= last && keys_.at(row) < key) ++row;
        if (row <= last && keys_.at(row) == key) rows[row - first] = displayTexts(query);
    }
}

void KeysetTableModel::loadPageByKeys(const ListQuery& list, int first, int last, QVector<QStringList>& rows) const {
    QStringList placeholders;
    QHash<qint64, int> rowOf;
    for (int row = first; row <= last; ++row) {
        // One placeholder per page row, ":k0" up to ":k255", as the IN list holds at most
        // kPageRows keys.
        placeholders << QStringLiteral(":k%1").arg(row - first);
        rowOf.insert(keys_.at(row), row - first);
    }
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    // Fetching by an explicit key list works in any sort order, since rowOf maps each returned key
    // back to its grid position.
    query.prepare(QStringLiteral("SELECT %1 %2 AND %3 IN (%4)")
                      .arg(list.columns, list.from, list.key, placeholders.join(QStringLiteral(", "))));
    for (int row = first; row <= last; ++row) query.bindValue(placeholders.at(row - first), keys_.at(row));
    if (!query.exec()) return;
    // A row deleted since the keys were read stays blank.
    while (query.next()) {
        // A key that is not on this page is ignored.
        const auto found = rowOf.constFind(query.value(0).toLongLong());
        if (found != rowOf.cend()) rows[*found] = displayTexts(query);
    }
}
