#pragma once

#include "KeysetTableModel.h"

// The payer register's grid: payers with status "A" or "I", by code.
class SacadoListModel : public KeysetTableModel {
    Q_OBJECT
public:
    explicit SacadoListModel(QSqlDatabase db, QObject* parent = nullptr);

protected:
    QString keysSql() const override;
    QString pageSql() const override;
    QStringList displayTexts(const QSqlQuery& row) const override;
};
