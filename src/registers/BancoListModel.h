#pragma once

#include "KeysetTableModel.h"

// The bank account register's grid: accounts with status "A" or "I", by key.
class BancoListModel : public KeysetTableModel {
    Q_OBJECT
public:
    explicit BancoListModel(QSqlDatabase db, QObject* parent = nullptr);

protected:
    QString keysSql() const override;
    QString pageSql() const override;
    QStringList displayTexts(const QSqlQuery& row) const override;
};
