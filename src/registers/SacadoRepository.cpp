/*
 * Reads and writes payer rows. Whole-row load, insert, update and remove go through a
 * TableRowStore on the sacado table keyed by cod_sacado. The lookups by document, the title counts
 * and the list of active payers run their own prepared queries on the TDTM connection. kColumns
 * and fieldsOf give the same fifteen columns in the same order, and load and valuesOf pair them by
 * index. Each failed query becomes a Falha holding the database's error text.
 */
#include "SacadoRepository.h"

#include <QSqlError>
#include <QSqlQuery>

#include "data/Schema.h"
#include "data/TDTM.h"

namespace {
// Adding a column means adding its field to fieldsOf at the same position; the key and the version
// are not listed here.
const QStringList kColumns = {"nome_sacado", "cpf_cnpj", "endereco",    "numero",  "bairro",
                              "cidade",      "estado",   "complemento", "inscest", "cep",
                              "fone",        "email",    "status",      "obs",     "fone2"};

QList<QString*> fieldsOf(SacadoRecord& r) {
    return {&r.nomeSacado, &r.cpfCnpj, &r.endereco, &r.numero, &r.bairro, &r.cidade, &r.estado, &r.complemento,
            &r.inscest,    &r.cep,     &r.fone,     &r.email,  &r.status, &r.obs,    &r.fone2};
}

// Taken by value because fieldsOf needs non-const pointers, so the caller's record is not touched.
TableRowStore::Values valuesOf(SacadoRecord record) {
    TableRowStore::Values values;
    const QList<QString*> fields = fieldsOf(record);
    for (int i = 0; i < kColumns.size(); ++i) values.append({kColumns.at(i), TableRowStore::text(*fields.at(i))});
    return values;
}

Falha failureOf(const QSqlQuery& query) {
    return Falha{query.lastError().text()};
}

QList<SacadoRepository::Match> matchesOf(QSqlQuery& query) {
    QList<SacadoRepository::Match> out;
    // Reads four columns by position, matching the SELECT lists of findByDocument and
    // activeByName.
    while (query.next())
        out.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                    query.value(3).toString()});
    return out;
}
}  // namespace

SacadoRepository::SacadoRepository(const TDTM& dm)
    : dm_(dm), rows_(dm, QStringLiteral("sacado"), QStringLiteral("cod_sacado")) {}

Resultado<SacadoRecord> SacadoRepository::load(qint64 codSacado) const {
    // The version is asked for last, so it sits at index 15, right after the fifteen columns.
    const Resultado<QSqlRecord> row = rows_.select(codSacado, kColumns + QStringList{Schema::kRowVersion});
    if (!row) return row.falha();
    SacadoRecord out;
    out.codSacado = codSacado;
    const QList<QString*> fields = fieldsOf(out);
    for (int i = 0; i < kColumns.size(); ++i) *fields.at(i) = row->value(i).toString();
    out.versao = row->value(int(kColumns.size())).toLongLong();
    return out;
}

Resultado<> SacadoRepository::insert(SacadoRecord& record) const {
    const Resultado<qint64> key = rows_.insert(valuesOf(record));
    if (!key) return key.falha();
    // The record gets its key only after a successful insert.
    record.codSacado = *key;
    return {};
}

Resultado<> SacadoRepository::update(const SacadoRecord& record) const {
    // A record that was never stored is passed with key -1 and version 0.
    return rows_.update(record.codSacado.value_or(-1), valuesOf(record), record.versao.value_or(0));
}

Resultado<> SacadoRepository::remove(qint64 codSacado) const {
    return rows_.remove(codSacado);
}

Resultado<std::optional<QString>> SacadoRepository::nameOfOtherWithDocument(const QString& cpfCnpj,
                                                                            std::optional<qint64> self) const {
    QSqlQuery query(dm_.Conn());
    // A payer not stored yet has no key to leave out; the test must still
    // find every payer that holds the document.
    if (self) {
        query.prepare(
            QStringLiteral("SELECT nome_sacado FROM sacado WHERE cpf_cnpj = :cpf_cnpj AND cod_sacado <> :cod "
                           "ORDER BY cod_sacado"));
        query.bindValue(QStringLiteral(":cod"), *self);
    } else {
        query.prepare(QStringLiteral("SELECT nome_sacado FROM sacado WHERE cpf_cnpj = :cpf_cnpj ORDER BY cod_sacado"));
    }
    query.bindValue(QStringLiteral(":cpf_cnpj"), cpfCnpj);
    if (!query.exec()) return failureOf(query);
    // When several other payers hold the document, the one with the lowest code is named.
    if (query.next()) return std::optional<QString>(query.value(0).toString());
    return std::optional<QString>();
}

Resultado<SacadoRepository::TitleCounts> SacadoRepository::countTitles(qint64 codSacado) const {
    QSqlQuery query(dm_.Conn());
    query.prepare(QStringLiteral(
        "SELECT SUM(CASE WHEN status IN ('A', 'R') THEN 1 ELSE 0 END), COUNT(*) FROM titulo WHERE cod_sacado = :cod"));
    query.bindValue(QStringLiteral(":cod"), codSacado);
    if (!query.exec()) return failureOf(query);
    TitleCounts out;
    if (query.next()) {
        out.inCollection = query.value(0).toInt();
        // With no titles, SUM gives NULL, which reads as 0, so both counts are 0. For example, 3
        // titles with 2 in A or R give 2 in collection and 1 closed.
        out.closed = query.value(1).toInt() - out.inCollection;
    }
    return out;
}

Resultado<QList<SacadoRepository::Match>> SacadoRepository::findByDocument(const QString& cpfCnpj) const {
    QSqlQuery query(dm_.Conn());
    query.prepare(QStringLiteral(
        "SELECT cod_sacado, nome_sacado, cpf_cnpj, status FROM sacado WHERE cpf_cnpj = :cpf_cnpj ORDER BY cod_sacado"));
    query.bindValue(QStringLiteral(":cpf_cnpj"), cpfCnpj);
    if (!query.exec()) return failureOf(query);
    return matchesOf(query);
}

Resultado<QList<SacadoRepository::Match>> SacadoRepository::activeByName() const {
    QSqlQuery query(dm_.Conn());
    // Forward-only, since the rows are read once, in order.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT cod_sacado, nome_sacado, cpf_cnpj, status FROM sacado WHERE status = 'A' "
                                   "ORDER BY nome_sacado, cod_sacado")))
        return failureOf(query);
    return matchesOf(query);
}
