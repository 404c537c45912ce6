/*
 * Maps rows of the bancos table to ContaCobranca through two descriptor tables that pair column
 * names with member pointers, so the SELECT list, row reading and UPDATE come from the same
 * entries. listar and ler run the SELECT through colunas and daConsulta; gravarParametros writes
 * back only captioned columns, guarded by the counters the editing started from.
 */
#include "collection/ContasCobranca.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <array>

#include "data/DatabaseConnection.h"
#include "data/TDTM.h"

namespace {

struct ColunaTexto {
    const char* coluna;
    // Member filled from the column, applied with .* when reading a row and when binding the
    // update.
    QString ContaCobranca::*membro;
    const char* rotulo;  // caption on "Parametros"; empty when not edited there
};

struct ColunaValor {
    const char* coluna;
    boleto::Money ContaCobranca::*membro;
};

// Every text column the screen reads; those with a caption are edited on
// "Parametros".
const std::array<ColunaTexto, 19> kTextos{{
    {"cod_banco", &ContaCobranca::cod_banco, ""},
    {"nome_banco", &ContaCobranca::nome_banco, ""},
    {"status", &ContaCobranca::status, ""},
    {"carteira", &ContaCobranca::carteira, "Carteira"},
    {"var_cat", &ContaCobranca::var_cat, "Variação"},
    {"esp_doc", &ContaCobranca::esp_doc, "Espécie Doc"},
    {"aceite", &ContaCobranca::aceite, "Aceite"},
    {"sac_avalista", &ContaCobranca::sac_avalista, "Sacador Avalista?"},
    {"tipo_avalista", &ContaCobranca::tipo_avalista, "Tipo Avalista"},
    {"cod_cedente", &ContaCobranca::cod_cedente, "Código Cedente"},
    {"convenio", &ContaCobranca::convenio, "Convênio"},
    {"modalidade", &ContaCobranca::modalidade, "Modalidade"},
    {"prefixo", &ContaCobranca::prefixo, "Prefixo"},
    {"conta", &ContaCobranca::conta, "Conta Corrente"},
    {"dc", &ContaCobranca::dc, "Dígito da Conta"},
    {"agencia", &ContaCobranca::agencia, "Agência"},
    {"dg", &ContaCobranca::dg, "Dígito da Agência"},
    {"resp_emissao", &ContaCobranca::resp_emissao, "Resp. Emissão"},
    {"nosso_numero", &ContaCobranca::nosso_numero, "Nosso Número (Banco)"},
}};

// Money columns, read through the database dialect and bound with bindMoney rather than as plain
// values.
const std::array<ColunaValor, 4> kValores{{
    {"juros", &ContaCobranca::juros},
    {"multa", &ContaCobranca::multa},
    {"tarifa", &ContaCobranca::tarifa},
    {"desconto", &ContaCobranca::desconto},
}};

// Prefixes the driver's error, as described by DatabaseConnection, with what was being done.
Falha falhaBanco(const QString& oQue, const QSqlQuery& q) {
    return Falha{oQue + QStringLiteral(": ") + DatabaseConnection::describe(q.lastError())};
}

}  // namespace

QString ContasCobranca::colunas() {
    // The three integer columns come first, then kTextos and kValores in table order; rows are
    // read by column name, so this order only shapes the SELECT text.
    QStringList nomes{QStringLiteral("codigo"), QStringLiteral("dias_pro"), QStringLiteral("sequencial")};
    for (const ColunaTexto& c : kTextos) nomes << QLatin1String(c.coluna);
    for (const ColunaValor& c : kValores) nomes << QLatin1String(c.coluna);
    return nomes.join(QStringLiteral(", "));
}

Resultado<ContaCobranca> ContasCobranca::daConsulta(const TDTM& dm, const QSqlQuery& q) {
    ContaCobranca c;
    // codigo is read first so a money failure below can name the account.
    c.codigo = q.value(QStringLiteral("codigo")).toInt();
    c.dias_pro = q.value(QStringLiteral("dias_pro")).toInt();
    c.sequencial = q.value(QStringLiteral("sequencial")).toInt();
    for (const ColunaTexto& t : kTextos) c.*t.membro = q.value(QLatin1String(t.coluna)).toString();
    for (const ColunaValor& v : kValores) {
        // A value the dialect cannot turn into Money fails the whole row.
        const auto valor = dm.dialect().money(q.value(QLatin1String(v.coluna)));
        if (!valor)
            return Falha{QStringLiteral("O valor \"%1\" da conta %2 não pôde ser lido.")
                             .arg(QLatin1String(v.coluna))
                             .arg(c.codigo)};
        c.*v.membro = *valor;
    }
    return c;
}

Resultado<QVector<ContaCobranca>> ContasCobranca::listar() const {
    QSqlQuery q = dm_.prepare(QStringLiteral("SELECT %1 FROM bancos ORDER BY codigo").arg(colunas()));
    if (!q.exec()) return falhaBanco(QStringLiteral("Erro ao ler as contas de cobrança"), q);
    QVector<ContaCobranca> contas;
    while (q.next()) {
        // The first unreadable row ends the listing with its failure; no partial list is returned.
        Resultado<ContaCobranca> c = daConsulta(dm_, q);
        if (!c) return c.falha();
        contas.append(*std::move(c));
    }
    return contas;
}

Resultado<ContaCobranca> ContasCobranca::ler(int codigo) const {
    QSqlQuery q = dm_.prepare(QStringLiteral("SELECT %1 FROM bancos WHERE codigo = :codigo").arg(colunas()));
    q.bindValue(QStringLiteral(":codigo"), codigo);
    if (!q.exec()) return falhaBanco(QStringLiteral("Erro ao ler a conta de cobrança"), q);
    // An absent row is a failure, not an empty account.
    if (!q.next())
        return Falha{QStringLiteral("A conta de cobrança %1 não existe mais no cadastro de bancos.").arg(codigo)};
    return daConsulta(dm_, q);
}

Resultado<> ContasCobranca::gravarParametros(const ContaCobranca& editada, const ContaCobranca& lida) const {
    QStringList atribuicoes{QStringLiteral("dias_pro = :dias_pro"), QStringLiteral("sequencial = :sequencial")};
    for (const ColunaTexto& t : kTextos) {
        // Columns with an empty caption, such as cod_banco, nome_banco and status, are neither
        // checked nor updated.
        if (*t.rotulo == '\0') continue;
        const QString texto = editada.*t.membro;
        // Each edited text is checked against the column's width before the statement is built;
        // the caption names the field in the message.
        if (const QString m =
                TDTM::widthError(QStringLiteral("bancos"), QLatin1String(t.coluna), texto, QString::fromUtf8(t.rotulo));
            !m.isEmpty())
            return Falha{m};
        // The column name is also the placeholder name, as in "carteira = :carteira", which the
        // binding loop below repeats.
        atribuicoes << QStringLiteral("%1 = :%1").arg(QLatin1String(t.coluna));
    }
    for (const ColunaValor& v : kValores) atribuicoes << QStringLiteral("%1 = :%1").arg(QLatin1String(v.coluna));

    // The counters must still be those the editing started from.
    QSqlQuery q = dm_.prepare(QStringLiteral("UPDATE bancos SET %1 WHERE codigo = :codigo"
                                             " AND COALESCE(sequencial, 0) = :sequencial_lido"
                                             " AND COALESCE(nosso_numero, '') = :nosso_numero_lido")
                                  .arg(atribuicoes.join(QStringLiteral(", "))));
    q.bindValue(QStringLiteral(":dias_pro"), editada.dias_pro);
    q.bindValue(QStringLiteral(":sequencial"), editada.sequencial);
    for (const ColunaTexto& t : kTextos)
        if (*t.rotulo != '\0') q.bindValue(QLatin1Char(':') + QLatin1String(t.coluna), editada.*t.membro);
    for (const ColunaValor& v : kValores)
        dm_.bindMoney(q, QLatin1Char(':') + QLatin1String(v.coluna), editada.*v.membro);
    q.bindValue(QStringLiteral(":codigo"), editada.codigo);
    // The update applies only while the stored sequencial and nosso_numero still equal those read
    // when editing began; COALESCE turns NULL into 0 or an empty string so a never-set counter
    // still matches.
    q.bindValue(QStringLiteral(":sequencial_lido"), lida.sequencial);
    // A NULL counter reads as empty on both sides of the comparison.
    q.bindValue(QStringLiteral(":nosso_numero_lido"),
                lida.nosso_numero.isNull() ? QStringLiteral("") : lida.nosso_numero);
    if (!q.exec()) return falhaBanco(QStringLiteral("Erro ao gravar os parâmetros da conta"), q);
    // Exactly one affected row is success; otherwise the counters moved or the row is gone.
    // Example: editing began at sequencial 12, a remittance elsewhere made it 13, nothing matches
    // and the message reports 13.
    if (q.numRowsAffected() == 1) return {};

    // Rereads the row to report the current counters; if it no longer exists, ler's failure is
    // returned instead.
    const Resultado<ContaCobranca> atual = ler(editada.codigo);
    if (!atual) return atual.falha();
    return Falha{QStringLiteral("Os parâmetros não foram gravados: enquanto você editava, uma remessa desta conta "
                                "foi gerada em outra estação e mudou os contadores (Sequencial Arquivo %1, "
                                "Nosso Número %2). Volte e abra os Parametros de novo.")
                     .arg(atual->sequencial)
                     .arg(atual->nosso_numero)};
}
