/*
 * Converts BancoRecord to and from rows of `bancos` through a TableRowStore keyed on `codigo`.
 * valuesOf pairs each name in kColumns with the matching record value, and load reads those
 * columns back together with the row version. Both updates pass the version the record was loaded
 * with to the store. Empty amounts go through the dialect's null money value, and empty counts go
 * as typed SQL nulls.
 */
#include "BancoRepository.h"

#include <algorithm>

#include "data/Schema.h"
#include "data/TDTM.h"

namespace {
// The order must match the value list in valuesOf, which is paired with it by index; `codigo` and
// the row version are kept out of this list.
const QStringList kColumns = {
    "cod_banco", "nome_banco",   "status",        "agencia",  "dg",        "conta",    "dc",
    "carteira",  "var_cat",      "cod_cedente",   "especie",  "esp_doc",   "convenio", "modalidade",
    "aceite",    "sac_avalista", "tipo_avalista", "juros",    "multa",     "dias_pro", "resp_emissao",
    "prefixo",   "nosso_numero", "tarifa",        "desconto", "sequencial"};

QVariant countValue(std::optional<qint64> count) {
    // A null typed as LongLong, so the parameter stays an integer null rather than an untyped one.
    return count ? QVariant(*count) : QVariant(QMetaType(QMetaType::LongLong));
}

std::optional<qint64> countOf(const QVariant& stored) {
    if (stored.isNull()) return std::nullopt;
    return stored.toLongLong();
}
}  // namespace

BancoRepository::BancoRepository(const TDTM& dm)
    : dm_(dm), rows_(dm, QStringLiteral("bancos"), QStringLiteral("codigo")) {}

TableRowStore::Values BancoRepository::valuesOf(const BancoRecord& r) const {
    const auto money = [this](std::optional<boleto::Money> value) {
        return value ? dm_.dialect().moneyValue(*value) : dm_.dialect().nullMoney();
    };
    const auto text = &TableRowStore::text;
    const QList<QVariant> values = {
        text(r.codBanco),        text(r.nomeBanco),    text(r.status),      text(r.agencia),    text(r.dg),
        text(r.conta),           text(r.dc),           text(r.carteira),    text(r.varCat),     text(r.codCedente),
        text(r.especie),         text(r.espDoc),       text(r.convenio),    text(r.modalidade), text(r.aceite),
        text(r.sacAvalista),     text(r.tipoAvalista), money(r.juros),      money(r.multa),     countValue(r.diasPro),
        text(r.respEmissao),     text(r.prefixo),      text(r.nossoNumero), money(r.tarifa),    money(r.desconto),
        countValue(r.sequencial)};
    TableRowStore::Values out;
    // kColumns and `values` both hold 26 entries, paired position by position.
    for (int i = 0; i < kColumns.size(); ++i) out.append({kColumns.at(i), values.at(i)});
    return out;
}

Resultado<BancoRecord> BancoRepository::load(qint64 codigo) const {
    // Reads the row version together with the data, for the later update.
    const Resultado<QSqlRecord> read = rows_.select(codigo, kColumns + QStringList{Schema::kRowVersion});
    if (!read) return read.falha();
    const QSqlRecord& row = *read;
    const auto text = [&row](const char* name) { return row.value(QString::fromLatin1(name)).toString(); };
    const auto money = [&](const char* name) -> std::optional<boleto::Money> {
        const QVariant stored = row.value(QString::fromLatin1(name));
        if (stored.isNull()) return std::nullopt;
        return dm_.dialect().money(stored);
    };
    BancoRecord out;
    // The key comes from the argument, not from the row.
    out.codigo = codigo;
    out.codBanco = text("cod_banco");
    out.nomeBanco = text("nome_banco");
    out.status = text("status");
    out.agencia = text("agencia");
    out.dg = text("dg");
    out.conta = text("conta");
    out.dc = text("dc");
    out.carteira = text("carteira");
    out.varCat = text("var_cat");
    out.codCedente = text("cod_cedente");
    out.especie = text("especie");
    out.espDoc = text("esp_doc");
    out.convenio = text("convenio");
    out.modalidade = text("modalidade");
    out.aceite = text("aceite");
    out.sacAvalista = text("sac_avalista");
    out.tipoAvalista = text("tipo_avalista");
    out.juros = money("juros");
    out.multa = money("multa");
    out.diasPro = countOf(row.value(QStringLiteral("dias_pro")));
    out.respEmissao = text("resp_emissao");
    out.prefixo = text("prefixo");
    out.nossoNumero = text("nosso_numero");
    out.tarifa = money("tarifa");
    out.desconto = money("desconto");
    out.sequencial = countOf(row.value(QStringLiteral("sequencial")));
    // The version is always set after a load; a null stored version becomes 0.
    out.versao = row.value(QLatin1String(Schema::kRowVersion)).toLongLong();
    return out;
}

// On success the record gets the generated key; on failure the record is left unchanged.
Resultado<> BancoRepository::insert(BancoRecord& record) const {
    const Resultado<qint64> key = rows_.insert(valuesOf(record));
    if (!key) return key.falha();
    record.codigo = *key;
    return {};
}

Resultado<> BancoRepository::update(const BancoRecord& record) const {
    // A record without a key is sent as -1 and one without a version as 0; the store decides what
    // those do.
    return rows_.update(record.codigo.value_or(-1), valuesOf(record), record.versao.value_or(0));
}

Resultado<> BancoRepository::update(const BancoRecord& record, const BancoRecord& asLoaded) const {
    TableRowStore::Values values = valuesOf(record);
    // The counters move forward in the runs that use them; the register
    // writes one only when the clerk changed it.
    const auto counterUnchanged = [&](const QString& column) {
        // If `sequencial` was loaded as 5 and is still 5, the column is dropped, so a run that
        // meanwhile raised it to 6 is not set back to 5.
        if (column == QLatin1String("sequencial")) return record.sequencial == asLoaded.sequencial;
        if (column == QLatin1String("nosso_numero")) return record.nossoNumero == asLoaded.nossoNumero;
        // Every other column is always written.
        return false;
    };
    values.erase(
        std::remove_if(values.begin(), values.end(), [&](const auto& value) { return counterUnchanged(value.first); }),
        values.end());
    return rows_.update(record.codigo.value_or(-1), values, record.versao.value_or(0));
}

Resultado<> BancoRepository::remove(qint64 codigo) const {
    // Removal goes by key alone, without a version check.
    return rows_.remove(codigo);
}
