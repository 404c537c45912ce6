/*
 * Configures KeysetTableModel for the bank account grid: five column headers, the query over
 * `bancos`, and the text shown in each row.
 */
#include "BancoListModel.h"

#include <QSqlQuery>

BancoListModel::BancoListModel(QSqlDatabase db, QObject* parent)
    : KeysetTableModel(std::move(db),
                       {QStringLiteral("Banco"), QStringLiteral("Nome do Banco"), QStringLiteral("Agência"),
                        QStringLiteral("Conta"), QStringLiteral("Carteira")},
                       parent) {}

KeysetTableModel::ListQuery BancoListModel::listQuery() const {
    // The five COALESCE expressions follow the five headers in order, so a null column is treated
    // as an empty string.
    return {QStringLiteral("codigo"),
            QStringLiteral("codigo, cod_banco, nome_banco, agencia, conta, carteira"),
            QStringLiteral("FROM bancos WHERE status IN ('A', 'I')"),
            {"COALESCE(cod_banco, '')", "COALESCE(nome_banco, '')", "COALESCE(agencia, '')", "COALESCE(conta, '')",
             "COALESCE(carteira, '')"},
            {"nome_banco", "agencia", "conta"},
            {"cod_banco"},
            {}};
}

QStringList BancoListModel::displayTexts(const QSqlQuery& row) const {
    QStringList texts;
    // Column 0 of the row is the key `codigo` and is not shown; columns 1 to 5 follow the headers.
    for (int column = 1; column <= 5; ++column) texts << row.value(column).toString();
    return texts;
}
