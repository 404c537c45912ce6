/*
 * Supplies `KeysetTableModel` with the title list: thirteen column headers, the query parts that
 * read titles with status 'A' together with their payer's name, and the texts shown for each
 * fetched row. Dates are shown as dd/MM/yyyy, the amount goes through `dialect_` and is formatted
 * in Brazilian style, and the stored kind code is shown through `CodeLists::tipoTitulo`. `tipoAt`
 * reverses that last mapping so a caller gets the stored code back from a shown row.
 */
#include "TituloListModel.h"

#include <QSqlQuery>

#include "data/CodeLists.h"

namespace {
// An invalid or null date shows as empty text.
QString dayText(const QDate& day) {
    return day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}
}  // namespace

TituloListModel::TituloListModel(QSqlDatabase db, SqlDialect dialect, QObject* parent)
    : KeysetTableModel(
          std::move(db),
          {QStringLiteral("Seu Número"), QStringLiteral("Nº.Documento"), QStringLiteral("Tipo Documento"),
           QStringLiteral("Data Entrada"), QStringLiteral("Vencimento"), QStringLiteral("Valor"),
           QStringLiteral("Sacado"), QStringLiteral("Nota Fiscal"), QStringLiteral("Comp"), QStringLiteral("Banco"),
           QStringLiteral("Agencia"), QStringLiteral("C3"), QStringLiteral("Conta")},
          parent),
      dialect_(dialect) {}

// The LEFT JOIN keeps a title whose payer code finds no payer, showing an empty name; the thirteen
// expressions line up one per header, with nullable text wrapped in COALESCE(…, '') so a missing
// value becomes empty text rather than NULL.
KeysetTableModel::ListQuery TituloListModel::listQuery() const {
    // The payer is found by the code the title stores, the link the
    // collection screen follows too.
    return {
        QStringLiteral("t.cod_titulo"),
        QStringLiteral("t.cod_titulo, t.num_titulo, t.tipo_titulo, t.data_entrada, t.vencimento, t.valor_titulo, "
                       "s.nome_sacado, t.nota_fiscal, t.compensacao, t.banco, t.agencia, t.c3, t.conta"),
        QStringLiteral("FROM titulo t LEFT JOIN sacado s ON s.cod_sacado = t.cod_sacado WHERE t.status = 'A'"),
        {"t.cod_titulo", "COALESCE(t.num_titulo, '')", "COALESCE(t.tipo_titulo, '')", "t.data_entrada", "t.vencimento",
         "t.valor_titulo", "COALESCE(s.nome_sacado, '')", "COALESCE(t.nota_fiscal, '')", "COALESCE(t.compensacao, '')",
         "COALESCE(t.banco, '')", "COALESCE(t.agencia, '')", "COALESCE(t.c3, '')", "COALESCE(t.conta, '')"},
        {"s.nome_sacado", "t.num_titulo", "t.nota_fiscal"},
        {"t.cpf_cnpj"},
        {"t.cod_titulo"}};
}

// Sample texts for the fixed-format columns; every other column returns empty text.
QString TituloListModel::widestText(int column) const {
    switch (column) {
        case DataEntrada:
        case Vencimento:
            return QStringLiteral("00/00/0000");
        case Valor:
            return QStringLiteral("000.000.000,00");
        default:
            return {};
    }
}

// The value indexes follow the SELECT order: 0 is `cod_titulo`, 5 is `valor_titulo`, 6 is the
// payer's name; a null amount, or one `money` cannot read, shows as empty.
QStringList TituloListModel::displayTexts(const QSqlQuery& row) const {
    const QVariant valor = row.value(5);
    const auto amount = valor.isNull() ? std::nullopt : dialect_.money(valor);
    return {row.value(0).toString(),
            row.value(1).toString(),
            CodeLists::tipoTitulo().shownFor(row.value(2).toString()),
            dayText(SqlDialect::date(row.value(3))),
            dayText(SqlDialect::date(row.value(4))),
            amount ? QString::fromStdString(amount->formatBR()) : QString(),
            row.value(6).toString(),
            row.value(7).toString(),
            row.value(8).toString(),
            row.value(9).toString(),
            row.value(10).toString(),
            row.value(11).toString(),
            row.value(12).toString()};
}

// Maps the shown kind text back to its stored code; when no choice's shown text matches, the
// displayed text itself is returned.
QString TituloListModel::tipoAt(int row) const {
    const QString shown = data(index(row, Tipo)).toString();
    for (const auto& choice : CodeLists::tipoTitulo().choices())
        if (choice.shown == shown) return choice.stored;
    return shown;
}

// Only the amount and "Seu Número" columns are right-aligned; all others align left.
Qt::Alignment TituloListModel::alignment(int column) const {
    return column == Valor || column == SeuNumero ? (Qt::AlignRight | Qt::AlignVCenter)
                                                  : (Qt::AlignLeft | Qt::AlignVCenter);
}
