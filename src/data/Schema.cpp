/*
 * Declares each database table as a constexpr array of Column values and gathers the four into
 * kTables. Schema's lookups search these arrays by name, ignoring case, and return pointers into
 * static data that stay valid for the whole run. width and hasRowVersion are built on those
 * lookups. Columns with since 2 are the ones SchemaUpgrade adds to a database still at version 1.
 */
#include "data/Schema.h"

#include <array>

namespace {

using T = ColumnType;

// The two password columns hold the protected form of the password, which is
// longer than the 20 characters of the password itself.
constexpr int kProtectedPasswordWidth = 255;

// Text widths here are the limits that Schema::width reports to the screens. The default strings
// are SQL literals, so text defaults carry their own quotes ("'A'") and numeric ones do not ("0").
constexpr std::array parametros{
    Column{"codigo", T::AutoKey},
    Column{"nome_empresa", T::Text, 80},
    Column{"cnpj_empresa", T::Text, 20},
    Column{"nome_factoring", T::Text, 80},
    Column{"cnpj_factoring", T::Text, 20},
    Column{"email", T::Text, 255},
    Column{"endereco", T::Text, 80},
    Column{"numero", T::Text, 10},
    Column{"bairro", T::Text, 50},
    Column{"cidade", T::Text, 50},
    Column{"estado", T::Text, 2},
    Column{"cep", T::Text, 8},
    Column{"servidor_email", T::Text, 150},
    Column{"senha_email", T::Text, kProtectedPasswordWidth},
    Column{"servidor_ftp", T::Text, 50},
    Column{"login_ftp", T::Text, 50},
    Column{"senha _ftp", T::Text, kProtectedPasswordWidth},
    Column{"sequencial", T::Integer, 0, "0"},
};

// versao, added in version 2, makes hasRowVersion true for this table, and an upgrade from version
// 1 adds the column to an existing sacado.
constexpr std::array sacado{
    Column{"cod_sacado", T::AutoKey},
    Column{"nome_sacado", T::Text, 80},
    Column{"cpf_cnpj", T::Text, 20},
    Column{"endereco", T::Text, 60},
    Column{"numero", T::Text, 10},
    Column{"bairro", T::Text, 50},
    Column{"cidade", T::Text, 50},
    Column{"estado", T::Text, 2},
    Column{"complemento", T::Text, 40},
    Column{"inscest", T::Text, 20},
    Column{"cep", T::Text, 8},
    Column{"fone", T::Text, 20},
    Column{"email", T::Text, 255},
    Column{"status", T::Text, 1, "'A'"},
    Column{"obs", T::Memo},
    Column{"fone2", T::Text, 20},
    Column{"versao", T::Integer, 0, "0", 2},
};

// cod_sacado is a plain Integer here rather than an AutoKey; versao also arrives in version 2.
constexpr std::array titulo{
    Column{"cod_titulo", T::AutoKey},
    Column{"num_titulo", T::Text, 20},
    Column{"tipo_titulo", T::Text, 2, "'DP'"},
    Column{"data_entrada", T::Date},
    Column{"vencimento", T::Date},
    Column{"valor_titulo", T::Money, 0, "0"},
    Column{"cod_sacado", T::Integer},
    Column{"cpf_cnpj", T::Text, 20},
    Column{"nota_fiscal", T::Text, 20},
    Column{"status", T::Text, 1, "'A'"},
    // "remessa = 0" selects the titles of no remittance: an empty value would
    // never match, so it starts at 0.
    Column{"remessa", T::Integer, 0, "0"},
    Column{"data_remessa", T::Date},
    Column{"nosso_numero", T::Text, 20},
    Column{"obs", T::Memo},
    Column{"compensacao", T::Text, 3},
    Column{"banco", T::Text, 3},
    Column{"agencia", T::Text, 10},
    Column{"conta", T::Text, 20},
    Column{"c3", T::Text, 2},
    Column{"versao", T::Integer, 0, "0", 2},
};

// cod_cedente and convenio start as the text '0' rather than empty.
constexpr std::array bancos{
    Column{"codigo", T::AutoKey},
    Column{"cod_banco", T::Text, 3},
    Column{"nome_banco", T::Text, 50},
    Column{"status", T::Text, 1, "'A'"},
    Column{"agencia", T::Text, 8},
    Column{"dg", T::Text, 1},
    Column{"conta", T::Text, 15},
    Column{"dc", T::Text, 1},
    Column{"carteira", T::Text, 3},
    Column{"var_cat", T::Text, 5},
    Column{"cod_cedente", T::Text, 20, "'0'"},
    Column{"especie", T::Text, 10},
    Column{"esp_doc", T::Text, 5},
    Column{"convenio", T::Text, 20, "'0'"},
    Column{"modalidade", T::Text, 20},
    Column{"aceite", T::Text, 3, "'Sim'"},
    Column{"sac_avalista", T::Text, 1, "'S'"},
    Column{"tipo_avalista", T::Text, 1, "'E'"},
    Column{"juros", T::Money, 0, "0"},
    Column{"multa", T::Money, 0, "0"},
    Column{"dias_pro", T::Integer, 0, "5"},
    Column{"resp_emissao", T::Text, 1, "'4'"},
    Column{"prefixo", T::Text, 10},
    Column{"nosso_numero", T::Text, 20},
    Column{"tarifa", T::Money, 0, "0"},
    Column{"desconto", T::Money, 0, "0"},
    Column{"sequencial", T::Integer, 0, "0"},
    Column{"versao", T::Integer, 0, "0", 2},
};

// tables() yields the four tables in this order: parametros, sacado, titulo, bancos.
const std::array<Table, 4> kTables{
    Table{"parametros", parametros},
    Table{"sacado", sacado},
    Table{"titulo", titulo},
    Table{"bancos", bancos},
};

}  // namespace

// Returns a span over the static array.
std::span<const Table> Schema::tables() {
    return kTables;
}

// Linear search ignoring case: "Sacado" finds the sacado table, and an unknown name gives nullptr.
const Table* Schema::table(const QString& name) {
    for (const Table& t : kTables)
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// Both names are matched ignoring case; the result is nullptr when either the table or the column
// is unknown.
const Column* Schema::column(const QString& tableName, const QString& columnName) {
    const Table* t = table(tableName);
    if (!t) return nullptr;
    for (const Column& c : t->columns)
        if (columnName.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// width("bancos", "conta") is 15, while width("titulo", "valor_titulo") is 0 because that column
// is Money.
int Schema::width(const QString& tableName, const QString& columnName) {
    const Column* c = column(tableName, columnName);
    return c && c->type == ColumnType::Text ? c->width : 0;
}

// Matches the name exactly, with case, unlike the lookups above. Here sacado, titulo and bancos
// have the column and parametros does not.
bool Schema::hasRowVersion(const Table& table) {
    for (const Column& c : table.columns)
        if (QLatin1String(c.name) == QLatin1String(kRowVersion)) return true;
    return false;
}
