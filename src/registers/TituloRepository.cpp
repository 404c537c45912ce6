/*
 * Reads and writes one `titulo` row through TableRowStore, keyed by cod_titulo. valuesOf turns a
 * TituloRecord into column/value pairs for insert and update, and load turns a stored row back
 * into a record, with its status and row version. Update and remove only touch open titles (status
 * "A"). When one is refused, closedMessage reads the row again so statusMessage can say where the
 * title went. sameNumber runs its own query for another title with the same number, kind and
 * payer.
 */
#include "TituloRepository.h"

#include <QSqlError>
#include <QSqlQuery>

#include "data/Schema.h"
#include "data/TDTM.h"

namespace {
// valuesOf pairs these names with its values by index, so both lists must keep the same order.
// Status, remessa and the row version are not here, so an update never writes them.
const QStringList kColumns = {"num_titulo", "tipo_titulo", "data_entrada", "vencimento", "valor_titulo", "cod_sacado",
                              "cpf_cnpj",   "nota_fiscal", "compensacao",  "banco",      "agencia",      "conta",
                              "c3"};
}  // namespace

TituloRepository::TituloRepository(const TDTM& dm)
    : dm_(dm), rows_(dm, QStringLiteral("titulo"), QStringLiteral("cod_titulo")) {}

// An absent amount is written as the dialect's null money and an absent payer as a null of type
// LongLong, so both columns get SQL NULL.
TableRowStore::Values TituloRepository::valuesOf(const TituloRecord& r) const {
    const auto text = &TableRowStore::text;
    const QList<QVariant> values = {
        text(r.numTitulo),
        text(r.tipoTitulo),
        SqlDialect::dateValue(r.dataEntrada),
        SqlDialect::dateValue(r.vencimento),
        r.valorTitulo ? dm_.dialect().moneyValue(*r.valorTitulo) : dm_.dialect().nullMoney(),
        r.codSacado ? QVariant(*r.codSacado) : QVariant(QMetaType(QMetaType::LongLong)),
        text(r.cpfCnpj),
        text(r.notaFiscal),
        text(r.compensacao),
        text(r.banco),
        text(r.agencia),
        text(r.conta),
        text(r.c3)};
    TableRowStore::Values out;
    for (int i = 0; i < kColumns.size(); ++i) out.append({kColumns.at(i), values.at(i)});
    return out;
}

// Status and the row version are read on top of the writable columns; update later checks that
// version. A NULL amount or payer comes back as an empty optional.
Resultado<TituloRecord> TituloRepository::load(qint64 codTitulo) const {
    QStringList columns = kColumns;
    columns << QStringLiteral("status") << QLatin1String(Schema::kRowVersion);
    const Resultado<QSqlRecord> read = rows_.select(codTitulo, columns);
    if (!read) return read.falha();
    const QSqlRecord& row = *read;
    const auto text = [&row](const char* name) { return row.value(QString::fromLatin1(name)).toString(); };
    TituloRecord out;
    out.codTitulo = codTitulo;
    out.numTitulo = text("num_titulo");
    out.tipoTitulo = text("tipo_titulo");
    out.dataEntrada = TDTM::date(row.value(QStringLiteral("data_entrada")));
    out.vencimento = TDTM::date(row.value(QStringLiteral("vencimento")));
    const QVariant valor = row.value(QStringLiteral("valor_titulo"));
    out.valorTitulo = valor.isNull() ? std::nullopt : dm_.dialect().money(valor);
    const QVariant sacado = row.value(QStringLiteral("cod_sacado"));
    out.codSacado = sacado.isNull() ? std::nullopt : std::optional<qint64>(sacado.toLongLong());
    out.cpfCnpj = text("cpf_cnpj");
    out.notaFiscal = text("nota_fiscal");
    out.status = text("status");
    out.compensacao = text("compensacao");
    out.banco = text("banco");
    out.agencia = text("agencia");
    out.conta = text("conta");
    out.c3 = text("c3");
    out.versao = row.value(QLatin1String(Schema::kRowVersion)).toLongLong();
    return out;
}

// Status "A" and remessa 0 are added only here. The record gets its key and status only after the
// insert succeeds.
Resultado<> TituloRepository::insert(TituloRecord& record) const {
    TableRowStore::Values values = valuesOf(record);
    values.append({QStringLiteral("status"), QStringLiteral("A")});
    values.append({QStringLiteral("remessa"), 0});
    const Resultado<qint64> key = rows_.insert(values);
    if (!key) return key.falha();
    record.codTitulo = *key;
    record.status = QStringLiteral("A");
    return {};
}

Resultado<> TituloRepository::update(const TituloRecord& record) const {
    // A record that was never stored has no key and is sent as -1.
    const qint64 key = record.codTitulo.value_or(-1);
    // A title sent to a bank or to the factoring firm is theirs now.
    const Resultado<> stored =
        rows_.update(key, valuesOf(record), record.versao.value_or(0), QStringLiteral("status = 'A'"));
    // A success, or any failure that is not a conflict, is returned unchanged. On a conflict the
    // row is read again. If the title has left the portfolio, the status message replaces the
    // plain conflict.
    if (stored || !stored.falha().conflito) return stored;
    const QString closed = closedMessage(key, QStringLiteral("alterado"));
    // If the title is still open or cannot be read, the original conflict stands.
    return closed.isEmpty() ? stored : Falha::alteradoPorOutro(closed);
}

Resultado<> TituloRepository::remove(qint64 codTitulo) const {
    // removed is true only when a row matched both the key and status "A".
    const Resultado<bool> removed = rows_.removeWhere(codTitulo, QStringLiteral("status = 'A'"));
    if (!removed) return removed.falha();
    if (*removed) return {};
    // If nothing was deleted and the title is no longer open, the failure is its status message.
    // If it is still open or cannot be loaded, the call counts as done.
    const QString closed = closedMessage(codTitulo, QStringLiteral("excluído"));
    return closed.isEmpty() ? Resultado<>() : Resultado<>(Falha::alteradoPorOutro(closed));
}

QString TituloRepository::closedMessage(qint64 codTitulo, const QString& what) const {
    const Resultado<TituloRecord> now = load(codTitulo);
    // This is empty both when the load fails and when the title is still open, so callers fall
    // back to their own result.
    if (!now || now->status == QLatin1String("A")) return {};
    return statusMessage(*now, what);
}

QString TituloRepository::statusMessage(const TituloRecord& record, const QString& what) {
    // "R" means a bank remittance and "E" the factoring firm; any other status gets the generic
    // wording.
    const QString where = record.status == QLatin1String("R")   ? QStringLiteral("foi incluído numa remessa ao banco")
                          : record.status == QLatin1String("E") ? QStringLiteral("foi enviado à factoring")
                                                                : QStringLiteral("não está mais em carteira");
    // For example, number 123, Seu Número 45, status "R" and what "alterado" give "O título Nº 123
    // (Seu Número 45) foi incluído numa remessa ao banco e não pode mais ser alterado."
    return QStringLiteral("O título Nº %1 (Seu Número %2) %3 e não pode mais ser %4.")
        .arg(record.numTitulo)
        .arg(record.codTitulo.value_or(0))
        .arg(where, what);
}

Resultado<std::optional<TituloRepository::SameNumber>> TituloRepository::sameNumber(const QString& numTitulo,
                                                                                    const QString& tipoTitulo,
                                                                                    qint64 codSacado,
                                                                                    std::optional<qint64> self) const {
    QSqlQuery query(dm_.Conn());
    query.prepare(
        QStringLiteral("SELECT cod_titulo, status FROM titulo WHERE num_titulo = :num AND tipo_titulo = :tipo "
                       "AND cod_sacado = :sacado AND cod_titulo <> :self ORDER BY cod_titulo"));
    query.bindValue(QStringLiteral(":num"), numTitulo);
    query.bindValue(QStringLiteral(":tipo"), tipoTitulo);
    query.bindValue(QStringLiteral(":sacado"), codSacado);
    query.bindValue(QStringLiteral(":self"), self.value_or(-1));
    if (!query.exec()) return Falha{TDTM::databaseMessage(query.lastError())};
    // Only the match with the lowest key is returned; no match gives an empty optional.
    if (!query.next()) return std::optional<SameNumber>();
    return std::optional<SameNumber>(SameNumber{query.value(0).toLongLong(), query.value(1).toString()});
}
