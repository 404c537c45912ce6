/*
 * Reads titles with their payers in one SELECT, filtered by a chosen date column, a period and the
 * remittance mode. Each row becomes a TituloRemessa with its text fields cut to fixed lengths.
 * Values are read by position, so the SELECT list and the Coluna enum must stay in the same order.
 */
#include "collection/SelecaoTitulos.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "data/DatabaseConnection.h"
#include "data/TDTM.h"

namespace {

// Only fixed column names come out of here. Vencimento, and any value not listed, falls through to
// t.vencimento.
QString colunaData(DataSelecao data) {
    switch (data) {
        case DataSelecao::Emissao:
            return QStringLiteral("t.data_entrada");
        case DataSelecao::Remessa:
            return QStringLiteral("t.data_remessa");
        case DataSelecao::Vencimento:
            break;
    }
    return QStringLiteral("t.vencimento");
}

// Positions in the SELECT list. A new column must be inserted at the same place both here and in
// the query.
enum Coluna {
    CodTitulo,
    CodSacado,
    DataEntrada,
    Vencimento,
    ValorTitulo,
    NossoNumero,
    Remessa,
    DataRemessa,
    NumTitulo,
    ObsTitulo,
    // This is s.cod_sacado. It is null when the LEFT JOIN finds no payer for the title.
    SacadoExiste,
    NomeSacado,
    Email,
    Endereco,
    Bairro,
    Cidade,
    Estado,
    Cep,
    ObsSacado,
    CpfCnpj,
    Numero,
};

}  // namespace

Resultado<QVector<TituloRemessa>> SelecaoTitulos::selecionar(const FiltroTitulos& f) const {
    const QString data = colunaData(f.data);
    // Both %1 markers take the same column name. The period values go in only as bound parameters.
    QString sql = QStringLiteral(
                      "SELECT t.cod_titulo, t.cod_sacado, t.data_entrada, t.vencimento, t.valor_titulo, "
                      "t.nosso_numero, t.remessa, t.data_remessa, t.num_titulo, t.obs, s.cod_sacado, s.nome_sacado, "
                      "s.email, s.endereco, s.bairro, s.cidade, s.estado, s.cep, s.obs, s.cpf_cnpj, s.numero "
                      "FROM titulo t LEFT JOIN sacado s ON s.cod_sacado = t.cod_sacado "
                      "WHERE t.status IN ('A', 'R') AND t.tipo_titulo IN ('DP', 'NP') "
                      "AND %1 >= :de AND %1 < :depoisDoFim")
                      .arg(data);
    // Nova keeps titles whose remessa is null or 0. Consulta keeps one remittance number, or any
    // non-zero one when no number is given, and narrows to one code when a Seu Número is given.
    if (f.modo == ModoRemessa::Nova) {
        sql += QStringLiteral(" AND COALESCE(t.remessa, 0) = 0");
    } else {
        sql += f.numeroRemessa ? QStringLiteral(" AND t.remessa = :remessa")
                               : QStringLiteral(" AND COALESCE(t.remessa, 0) <> 0");
        if (f.seuNumero) sql += QStringLiteral(" AND t.cod_titulo = :seuNumero");
    }
    sql += QStringLiteral(" ORDER BY t.cod_titulo");

    QSqlQuery q = dm_.prepare(sql);
    // "< the day after" keeps a value with a time of day inside its day.
    TDTM::bindDate(q, QStringLiteral(":de"), f.de);
    // Example: a period from 1 to 10 March binds 11 March, so a value of 10 March at 15:30 is
    // still selected.
    TDTM::bindDate(q, QStringLiteral(":depoisDoFim"), f.ate.addDays(1));
    // Binds only the placeholders that the Consulta branch added above. In Nova mode neither of
    // them is in the text.
    if (f.modo == ModoRemessa::Consulta) {
        if (f.numeroRemessa) q.bindValue(QStringLiteral(":remessa"), *f.numeroRemessa);
        if (f.seuNumero) q.bindValue(QStringLiteral(":seuNumero"), *f.seuNumero);
    }
    // The rows are read once and in order, so the query does not need to keep them for going back.
    q.setForwardOnly(true);
    if (!q.exec())
        return Falha{QStringLiteral("Erro ao selecionar os títulos: ") + DatabaseConnection::describe(q.lastError())};

    QVector<TituloRemessa> titulos;
    // Cuts each text to its maximum length, for example the state to 2 characters.
    const auto texto = [&q](int coluna, int tamanho) { return q.value(coluna).toString().left(tamanho); };
    while (q.next()) {
        TituloRemessa t;
        t.titulo = q.value(CodTitulo).toInt();
        t.seuNumero = QString::number(t.titulo);
        t.cliente = q.value(CodSacado).toInt();
        t.dataEmi = TDTM::date(q.value(DataEntrada));
        t.dataVecto = TDTM::date(q.value(Vencimento));
        // One value the dialect cannot read fails the whole selection, and the message names that
        // title.
        const auto valor = dm_.dialect().money(q.value(ValorTitulo));
        if (!valor) return Falha{QStringLiteral("O valor do título de Seu Número %1 não pôde ser lido.").arg(t.titulo)};
        t.valor = *valor;
        t.nossoNumero = texto(NossoNumero, 20);
        bool numerico = false;
        // An empty or non-numeric remessa becomes 0 instead of a partial number.
        t.remessa = q.value(Remessa).toString().trimmed().toLongLong(&numerico);
        if (!numerico) t.remessa = 0;
        t.dtRemessa = TDTM::date(q.value(DataRemessa));
        t.documento = texto(NumTitulo, 10);
        t.temSacado = !q.value(SacadoExiste).isNull();
        t.nomeCliente = texto(NomeSacado, 50);
        t.email = texto(Email, 250);
        t.endereco = texto(Endereco, 60);
        t.bairro = texto(Bairro, 60);
        t.cidade = texto(Cidade, 60);
        t.estado = texto(Estado, 2);
        t.cep = texto(Cep, 10);
        const QString obsTitulo = q.value(ObsTitulo).toString();
        // The title's own observations win. When they are blank or only whitespace, the payer's
        // observations are shown instead.
        t.observacoes = obsTitulo.trimmed().isEmpty() ? q.value(ObsSacado).toString() : obsTitulo;
        t.cpfCnpj = q.value(CpfCnpj).toString();
        t.numero = q.value(Numero).toString();
        titulos.append(std::move(t));
    }
    return titulos;
}
