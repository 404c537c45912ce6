#pragma once

#include "KeysetTableModel.h"

// The bank account register's grid: accounts with status "A" or "I", by key
// unless sorted by another column; a search finds a bank's name or number,
// a branch or an account.
class BancoListModel : public KeysetTableModel {
    Q_OBJECT
public:
    explicit BancoListModel(QSqlDatabase db, QObject* parent = nullptr);

protected:
    ListQuery listQuery() const override;
    QStringList displayTexts(const QSqlQuery& row) const override;
};
