#pragma once

#include "KeysetTableModel.h"
#include "data/SqlDialect.h"

// The title register's grid: open titles (status "A") by Seu Número unless
// sorted by another column, with the kind in words, the amount as "1.234,56"
// and the payer's name; a search finds a payer's name or document, a
// document or invoice number, or a Seu Número.
class TituloListModel : public KeysetTableModel {
    Q_OBJECT
public:
    enum Column {
        SeuNumero,
        Documento,
        Tipo,
        DataEntrada,
        Vencimento,
        Valor,
        Sacado,
        NotaFiscal,
        Comp,
        Banco,
        Agencia,
        C3,
        Conta
    };

    TituloListModel(QSqlDatabase db, SqlDialect dialect, QObject* parent = nullptr);

    // The kind code of a listed row ("DP", "NP", "CH"); empty when unknown.
    QString tipoAt(int row) const;

    QString widestText(int column) const override;

protected:
    ListQuery listQuery() const override;
    QStringList displayTexts(const QSqlQuery& row) const override;
    Qt::Alignment alignment(int column) const override;

private:
    SqlDialect dialect_;
};
