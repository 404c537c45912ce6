#include "KeysetTableModel.h"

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
    return parent.isValid() ? 0 : keys_.size();
}

int KeysetTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : headers_.size();
}

QVariant KeysetTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < headers_.size() ? headers_.at(section) : QVariant();
    return section + 1;
}

Qt::Alignment KeysetTableModel::alignment(int) const {
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QVariant KeysetTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= keys_.size()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignment(index.column()));
    if (role != Qt::DisplayRole) return {};
    const QStringList& texts = rowTexts(index.row());
    return index.column() < texts.size() ? texts.at(index.column()) : QString();
}

Resultado<> KeysetTableModel::reload() {
    beginResetModel();
    keys_.clear();
    pages_.clear();
    pageAge_.clear();
    QSqlQuery query(db_);
    query.setForwardOnly(true);
    Resultado<> read;
    if (query.exec(keysSql())) {
        while (query.next()) keys_.append(query.value(0).toLongLong());
    } else {
        read = Falha{query.lastError().text()};
    }
    endResetModel();
    return read;
}

int KeysetTableModel::rowOfKey(qint64 key) const {
    const auto found = std::lower_bound(keys_.cbegin(), keys_.cend(), key);
    return found != keys_.cend() && *found == key ? int(found - keys_.cbegin()) : -1;
}

const QStringList& KeysetTableModel::rowTexts(int row) const {
    const int page = row / kPageRows;
    if (!pages_.contains(page)) loadPage(page);
    static const QStringList none;
    const QVector<QStringList>& rows = pages_[page];
    const int offset = row % kPageRows;
    return offset < rows.size() ? rows.at(offset) : none;
}

void KeysetTableModel::loadPage(int page) const {
    const int first = page * kPageRows;
    const int last = std::min<int>(first + kPageRows, keys_.size()) - 1;
    QVector<QStringList> rows(last - first + 1, QStringList());

    QSqlQuery query(db_);
    query.setForwardOnly(true);
    query.prepare(pageSql());
    query.bindValue(QStringLiteral(":first"), keys_.at(first));
    query.bindValue(QStringLiteral(":last"), keys_.at(last));
    if (query.exec()) {
        // Both sides are in key order; a row deleted since the keys were read
        // stays blank, a row added since is not listed until the next reload.
        int row = first;
        while (query.next() && row <= last) {
            const qint64 key = query.value(0).toLongLong();
            while (row <= last && keys_.at(row) < key) ++row;
            if (row <= last && keys_.at(row) == key) rows[row - first] = displayTexts(query);
        }
    }
    if (pageAge_.size() >= kCachedPages) pages_.remove(pageAge_.takeFirst());
    pages_.insert(page, rows);
    pageAge_.append(page);
}
