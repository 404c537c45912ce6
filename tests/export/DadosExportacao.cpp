/*
 * Test helpers that write rows into parametros, sacado and titulo and read titles and the batch
 * counter back through TDTM's prepared queries. Each statement runs through executa, which throws
 * std::runtime_error with the SQL text and the driver's error when it fails.
 */
#include "DadosExportacao.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <stdexcept>

#include "data/TDTM.h"

namespace {

void executa(QSqlQuery& q) {
    // Throwing stops the test at the broken insert instead of letting later checks run on missing
    // rows.
    if (!q.exec()) throw std::runtime_error((q.lastQuery() + ": " + q.lastError().text()).toStdString());
}

}  // namespace

void DadosExportacao::empresa(const QString& cnpj, int sequencial) {
    QSqlQuery q = dm_.prepare(QStringLiteral(
        "INSERT INTO parametros (nome_empresa, cnpj_empresa, sequencial) VALUES ('EMPRESA TESTE', :cnpj, :seq)"));
    q.bindValue(QStringLiteral(":cnpj"), cnpj);
    q.bindValue(QStringLiteral(":seq"), sequencial);
    executa(q);
}

qint64 DadosExportacao::sacado(const QString& nome, const QString& cpfCnpj) {
    QSqlQuery q = dm_.prepare(QStringLiteral(
        "INSERT INTO sacado (nome_sacado, cpf_cnpj, endereco, bairro, cep, cidade, estado, fone, status) "
        "VALUES (:nome, :doc, 'RUA SETE, 10', 'CENTRO', '29000000', 'VITÓRIA', 'ES', '2733330000', 'A')"));
    q.bindValue(QStringLiteral(":nome"), nome);
    q.bindValue(QStringLiteral(":doc"), cpfCnpj);
    executa(q);
    // Returns the key generated for the new row.
    return dm_.lastInsertKey(q);
}

qint64 DadosExportacao::titulo(const QString& numTitulo, const QString& cpfCnpj, const QDate& entrada,
                               const QDate& vencimento, boleto::Money valor, const QString& status) {
    QSqlQuery q = dm_.prepare(
        QStringLiteral("INSERT INTO titulo (num_titulo, tipo_titulo, data_entrada, vencimento, valor_titulo, "
                       "cpf_cnpj, nota_fiscal, status, remessa) "
                       "VALUES (:num, 'DP', :entrada, :venc, :valor, :doc, 'NF1', :status, 0)"));
    q.bindValue(QStringLiteral(":num"), numTitulo);
    // Dates and money are bound through TDTM rather than bindValue, as TDTM stores them.
    TDTM::bindDate(q, QStringLiteral(":entrada"), entrada);
    TDTM::bindDate(q, QStringLiteral(":venc"), vencimento);
    dm_.bindMoney(q, QStringLiteral(":valor"), valor);
    q.bindValue(QStringLiteral(":doc"), cpfCnpj);
    q.bindValue(QStringLiteral(":status"), status);
    executa(q);
    return dm_.lastInsertKey(q);
}

DadosExportacao::Estado DadosExportacao::estado(qint64 codTitulo) const {
    QSqlQuery q =
        dm_.prepare(QStringLiteral("SELECT status, remessa, data_remessa FROM titulo WHERE cod_titulo = :cod"));
    q.bindValue(QStringLiteral(":cod"), codTitulo);
    executa(q);
    // A missing title yields a default-constructed Estado.
    if (!q.next()) return {};
    return {q.value(0).toString(), q.value(1).toInt(), TDTM::date(q.value(2))};
}

int DadosExportacao::sequencial() const {
    QSqlQuery q = dm_.prepare(QStringLiteral("SELECT sequencial FROM parametros"));
    executa(q);
    // Returns -1 when parametros has no row.
    return q.next() ? q.value(0).toInt() : -1;
}

// Runs any statement a test needs to adjust the data, with the same throw on failure.
void DadosExportacao::exec(const QString& sql) const {
    QSqlQuery q = dm_.prepare(sql);
    executa(q);
}
