/*
 * Runs the read-only queries behind the titles report, the payers report and the duplicata print.
 * Each one builds its SQL and binds only the parameters of the filters in use. Rows are read once,
 * front to back, through ConsultaDeLeitura and mapped into plain structs. A database error during
 * exec or midway through the rows makes the whole call a Falha rather than a partial list. So does
 * an amount the dialect cannot read.
 */
#include "reports/ConsultaRelatorios.h"

#include <QSqlQuery>
#include <QStringList>

#include "data/TDTM.h"

namespace {

// A query that reads each row once, front to back: a long report holds its
// rows once, in the report, and not again in the driver's cache.
QSqlQuery ConsultaDeLeitura(const TDTM& dm, const QString& sql) {
    QSqlQuery q(dm.Conn());
    // This is set before the query is prepared and run.
    q.setForwardOnly(true);
    q.prepare(sql);
    return q;
}

Falha FalhaConsulta(const QSqlQuery& q) {
    return Falha{TDTM::databaseMessage(q.lastError())};
}

}  // namespace

Resultado<std::vector<LinhaRelTitulos>> ConsultarRelTitulos(const TDTM& dm, const FiltroRelTitulos& filtro) {
    // All conditions are joined with AND. Titles in status "I" are always left out, so with no
    // filter the report lists every other title.
    QStringList condicoes{QStringLiteral("t.status <> 'I'")};
    const bool porTipo = !filtro.tipo.isEmpty();
    // A period with only one valid date is ignored entirely, not treated as open-ended.
    const bool porEntrada = filtro.entradaInicial.isValid() && filtro.entradaFinal.isValid();
    const bool porVencimento = filtro.vencimentoInicial.isValid() && filtro.vencimentoFinal.isValid();
    // "< the day after" keeps a stored value with a time of day inside its
    // day on both engines.
    if (porTipo) condicoes << QStringLiteral("t.tipo_titulo = :tipo");
    if (porEntrada)
        condicoes << QStringLiteral("t.data_entrada >= :entradaInicial AND t.data_entrada < :depoisEntrada");
    if (porVencimento)
        condicoes << QStringLiteral("t.vencimento >= :vencimentoInicial AND t.vencimento < :depoisVencimento");
    if (filtro.vencidos) condicoes << QStringLiteral("t.vencimento < :hoje");

    QSqlQuery q = ConsultaDeLeitura(
        dm, QStringLiteral("SELECT t.cod_titulo, t.num_titulo, t.tipo_titulo, t.data_entrada, t.vencimento, "
                           "t.valor_titulo, s.nome_sacado, s.cpf_cnpj "
                           "FROM sacado s JOIN titulo t ON s.cpf_cnpj = t.cpf_cnpj WHERE ") +
                condicoes.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY t.cod_titulo"));
    // These tests repeat the ones that added the conditions, so each placeholder bound here is one
    // the SQL contains.
    if (porTipo) q.bindValue(QStringLiteral(":tipo"), filtro.tipo);
    if (porEntrada) {
        TDTM::bindDate(q, QStringLiteral(":entradaInicial"), filtro.entradaInicial);
        // The inclusive end date becomes an exclusive bound. An end of 31/03 binds 01/04, so an
        // entry stored at 31/03 15:00 still matches.
        TDTM::bindDate(q, QStringLiteral(":depoisEntrada"), filtro.entradaFinal.addDays(1));
    }
    if (porVencimento) {
        TDTM::bindDate(q, QStringLiteral(":vencimentoInicial"), filtro.vencimentoInicial);
        TDTM::bindDate(q, QStringLiteral(":depoisVencimento"), filtro.vencimentoFinal.addDays(1));
    }
    // `hoje` comes from the filter, not from the database clock. Only titles due strictly before
    // it count as overdue.
    if (filtro.vencidos) TDTM::bindDate(q, QStringLiteral(":hoje"), filtro.hoje);
    if (!q.exec()) return FalhaConsulta(q);

    std::vector<LinhaRelTitulos> linhas;
    while (q.next()) {
        LinhaRelTitulos linha;
        linha.codTitulo = q.value(0).toLongLong();
        linha.numTitulo = q.value(1).toString();
        linha.tipoTitulo = q.value(2).toString();
        linha.dataEntrada = TDTM::date(q.value(3));
        linha.vencimento = TDTM::date(q.value(4));
        const auto valor = dm.dialect().money(q.value(5));
        // One unreadable amount fails the whole report, and the message names that title by its
        // Seu Número.
        if (!valor)
            return Falha{QStringLiteral("O valor do título de Seu Número %1 não pôde ser lido.").arg(linha.codTitulo)};
        linha.valor = *valor;
        linha.nomeSacado = q.value(6).toString();
        linha.cpfCnpj = q.value(7).toString();
        linhas.push_back(std::move(linha));
    }
    // A forward-only read can fail after exec has succeeded. Without this check, a broken read
    // would come back as a shorter list marked as success.
    if (q.lastError().isValid()) return FalhaConsulta(q);
    return linhas;
}

Resultado<std::vector<LinhaRelSacados>> ConsultarRelSacados(const TDTM& dm, const QString& status) {
    QString sql = QStringLiteral("SELECT cod_sacado, nome_sacado, cpf_cnpj FROM sacado");
    // The clause and its binding depend on the same emptiness test, so an empty status lists every
    // payer.
    if (!status.isEmpty()) sql += QStringLiteral(" WHERE status = :status");
    sql += QStringLiteral(" ORDER BY cod_sacado");
    QSqlQuery q = ConsultaDeLeitura(dm, sql);
    if (!status.isEmpty()) q.bindValue(QStringLiteral(":status"), status);
    if (!q.exec()) return FalhaConsulta(q);

    std::vector<LinhaRelSacados> linhas;
    while (q.next()) linhas.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    if (q.lastError().isValid()) return FalhaConsulta(q);
    return linhas;
}

Resultado<std::vector<DuplicataImpressa>> ConsultarDuplicatasDaLista(const TDTM& dm) {
    // The LEFT JOIN by payer code keeps a duplicata whose payer row is gone; its payer columns
    // then read as NULL.
    QSqlQuery q = ConsultaDeLeitura(
        dm, QStringLiteral("SELECT t.cod_titulo, t.valor_titulo, t.num_titulo, t.nota_fiscal, t.vencimento, "
                           "s.cod_sacado, s.nome_sacado, s.endereco, s.numero, s.bairro, s.cidade, s.estado, "
                           "s.cpf_cnpj, s.complemento, s.fone, s.cep, s.inscest "
                           "FROM titulo t LEFT JOIN sacado s ON s.cod_sacado = t.cod_sacado "
                           "WHERE t.status = 'A' AND t.tipo_titulo = 'DP' ORDER BY t.cod_titulo"));
    if (!q.exec()) return FalhaConsulta(q);

    std::vector<DuplicataImpressa> duplicatas;
    while (q.next()) {
        DuplicataImpressa d;
        d.codTitulo = q.value(0).toLongLong();
        const auto valor = dm.dialect().money(q.value(1));
        if (!valor)
            return Falha{QStringLiteral("O valor do título de Seu Número %1 não pôde ser lido.").arg(d.codTitulo)};
        d.valor = *valor;
        d.numTitulo = q.value(2).toString();
        d.notaFiscal = q.value(3).toString();
        d.vencimento = TDTM::date(q.value(4));
        // s.cod_sacado (column 5) only shows whether the join found a payer.
        if (!q.value(5).isNull()) {
            // Columns 6 to 16 are read in SELECT order, so the field list below must follow the
            // payer columns of the SELECT one for one.
            int c = 6;
            SacadoDuplicata s;
            for (QString* campo : {&s.nome, &s.endereco, &s.numero, &s.bairro, &s.cidade, &s.estado, &s.cpfCnpj,
                                   &s.complemento, &s.fone, &s.cep, &s.inscest})
                *campo = q.value(c++).toString();
            d.sacado = std::move(s);
        }
        duplicatas.push_back(std::move(d));
    }
    if (q.lastError().isValid()) return FalhaConsulta(q);
    return duplicatas;
}
