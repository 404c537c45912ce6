#pragma once

#include "KeysetTableModel.h"

// The payer register's grid: payers with status "A" or "I", by code unless
// sorted by another column; a search finds a name, a CPF/CNPJ or a code.
class SacadoListModel : public KeysetTableModel {
    Q_OBJECT
public:
    explicit SacadoListModel(QSqlDatabase db, QObject* parent = nullptr);

    QString widestText(int column) const override;

protected:
    ListQuery listQuery() const override;
    QStringList displayTexts(const QSqlQuery& row) const override;
};
