#include "SacadoListModel.h"

#include <QSqlQuery>

#include "boleto/Documento.h"
#include "data/CodeLists.h"

SacadoListModel::SacadoListModel(QSqlDatabase db, QObject* parent)
    : KeysetTableModel(
          std::move(db),
          {QStringLiteral("Código"), QStringLiteral("Nome do Sacado"), QStringLiteral("Cpf ou Cnpj"),
           QStringLiteral("Endereço"), QStringLiteral("Bairro"), QStringLiteral("Cep"), QStringLiteral("Cidade"),
           QStringLiteral("Estado"), QStringLiteral("Telefone"), QStringLiteral("Status")},
          parent) {}

KeysetTableModel::ListQuery SacadoListModel::listQuery() const {
    // The ten expressions after the FROM clause line up with the ten headers; COALESCE turns a
    // NULL text into an empty one.
    return {QStringLiteral("cod_sacado"),
            QStringLiteral("cod_sacado, nome_sacado, cpf_cnpj, endereco, bairro, cep, cidade, estado, fone, status"),
            QStringLiteral("FROM sacado WHERE status IN ('A', 'I')"),
            {"cod_sacado", "COALESCE(nome_sacado, '')", "COALESCE(cpf_cnpj, '')", "COALESCE(endereco, '')",
             "COALESCE(bairro, '')", "COALESCE(cep, '')", "COALESCE(cidade, '')", "COALESCE(estado, '')",
             "COALESCE(fone, '')", "status"},
            {"nome_sacado"},
            {"cpf_cnpj"},
            {"cod_sacado"}};
}

QString SacadoListModel::widestText(int column) const {
    // A CNPJ shown with its punctuation.
    return column == 2 ? QStringLiteral("00.000.000/0000-00") : QString();
}

QStringList SacadoListModel::displayTexts(const QSqlQuery& row) const {
    // Values are read by position in the select list, so position 2 is cpf_cnpj and 9 is status.
    const QString documento = row.value(2).toString();
    return {row.value(0).toString(),
            row.value(1).toString(),
            documento.isEmpty() ? QString() : QString::fromStdString(boleto::formataDocumento(documento.toStdString())),
            row.value(3).toString(),
            row.value(4).toString(),
            row.value(5).toString(),
            row.value(6).toString(),
            row.value(7).toString(),
            row.value(8).toString(),
            CodeLists::status().shownFor(row.value(9).toString())};
}
