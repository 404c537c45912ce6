/*
 * Reads the export screen's data with plain SQL over the connection of the TDTM it was built with.
 * pesquisar filters the open titles and copies each row into a TituloEmAberto, cut to the list's
 * widths. sacados lists the payers. Both report database errors as a Falha carrying the driver's
 * message instead of throwing.
 */
#include "export/TitulosEmAbertoQuorel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "data/DatabaseConnection.h"
#include "data/TDTM.h"

namespace {

Falha falha(const QString& oQue, const QSqlQuery& query) {
    return Falha{oQue + QStringLiteral(": ") + DatabaseConnection::describe(query.lastError())};
}

QString texto(const QSqlQuery& q, const char* coluna, int largura) {
    // Longer text is cut to the width, not rejected; a NULL column becomes an empty string.
    return q.value(QLatin1String(coluna)).toString().left(largura);
}

}  // namespace

Resultado<QVector<TituloEmAberto>> TitulosEmAbertoQuorel::pesquisar(const QDate& inicio, const QDate& fim,
                                                                    const QString& cpfCnpj) const {
    // "< the day after" keeps a stored value with a time of day inside its
    // day on both engines.
    QString sql = QStringLiteral(
        "SELECT cod_titulo, num_titulo, tipo_titulo, data_entrada, vencimento, cpf_cnpj, nota_fiscal, "
        "compensacao, banco, agencia, conta, c3, status, valor_titulo FROM titulo "
        "WHERE status = 'A' AND data_entrada >= :inicio AND data_entrada < :depoisDoFim");
    // The payer condition is added only for a non-empty document, and the bind below repeats the
    // same test so placeholder and value always come together.
    if (!cpfCnpj.isEmpty()) sql += QStringLiteral(" AND cpf_cnpj = :cpfCnpj");
    sql += QStringLiteral(" ORDER BY cod_titulo");

    QSqlQuery q = dm_.prepare(sql);
    TDTM::bindDate(q, QStringLiteral(":inicio"), inicio);
    // Binding the day after the end: for fim on 31/03 the limit is 01/04, so a title stored at
    // 31/03 17:00 still falls inside.
    TDTM::bindDate(q, QStringLiteral(":depoisDoFim"), fim.addDays(1));
    if (!cpfCnpj.isEmpty()) q.bindValue(QStringLiteral(":cpfCnpj"), cpfCnpj);
    if (!q.exec()) return falha(QStringLiteral("Erro ao consultar os títulos"), q);

    // Widths of the screen's list; the document keeps its 14 digits so a
    // CNPJ is shown whole.
    QVector<TituloEmAberto> titulos;
    while (q.next()) {
        TituloEmAberto t;
        t.codTitulo = q.value(QStringLiteral("cod_titulo")).toInt();
        t.numTitulo = texto(q, "num_titulo", 15);
        t.tipoTitulo = texto(q, "tipo_titulo", 2);
        t.dataEntrada = TDTM::date(q.value(QStringLiteral("data_entrada")));
        t.vencimento = TDTM::date(q.value(QStringLiteral("vencimento")));
        t.cpfCnpj = texto(q, "cpf_cnpj", 14);
        t.notaFiscal = texto(q, "nota_fiscal", 15);
        t.comp = texto(q, "compensacao", 3);
        t.banco = texto(q, "banco", 3);
        t.agencia = texto(q, "agencia", 5);
        t.cheque = texto(q, "num_titulo", 15);
        t.c3 = texto(q, "c3", 1);
        t.conta = texto(q, "conta", 15);
        t.status = texto(q, "status", 1);
        // Reading money goes through the connection's dialect. A value it cannot read stops the
        // whole search with a message naming the title's code, rather than listing the title with
        // no value.
        const auto valor = dm_.dialect().money(q.value(QStringLiteral("valor_titulo")));
        if (!valor)
            return Falha{QStringLiteral("O valor do título de Seu Número %1 não pôde ser lido.").arg(t.codTitulo)};
        t.valorTitulo = *valor;
        titulos.append(t);
    }
    return titulos;
}

Resultado<QVector<SacadoQuorel>> TitulosEmAbertoQuorel::sacados() const {
    QSqlQuery q(dm_.Conn());
    if (!q.exec(QStringLiteral("SELECT nome_sacado, cpf_cnpj FROM sacado ORDER BY nome_sacado, cpf_cnpj")))
        return falha(QStringLiteral("Erro ao consultar os sacados"), q);
    QVector<SacadoQuorel> lista;
    while (q.next()) lista.append({q.value(0).toString(), q.value(1).toString()});
    return lista;
}
