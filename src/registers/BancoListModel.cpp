#include "BancoListModel.h"

#include <QSqlQuery>

BancoListModel::BancoListModel(QSqlDatabase db, QObject* parent)
    : KeysetTableModel(std::move(db),
                       {QStringLiteral("Banco"), QStringLiteral("Nome do Banco"), QStringLiteral("Agência"),
                        QStringLiteral("Conta"), QStringLiteral("Carteira")},
                       parent) {}

QString BancoListModel::keysSql() const {
    return QStringLiteral("SELECT codigo FROM bancos WHERE status IN ('A', 'I') ORDER BY codigo");
}

QString BancoListModel::pageSql() const {
    return QStringLiteral(
        "SELECT codigo, cod_banco, nome_banco, agencia, conta, carteira FROM bancos "
        "WHERE status IN ('A', 'I') AND codigo BETWEEN :first AND :last ORDER BY codigo");
}

QStringList BancoListModel::displayTexts(const QSqlQuery& row) const {
    QStringList texts;
    for (int column = 1; column <= 5; ++column) texts << row.value(column).toString();
    return texts;
}
