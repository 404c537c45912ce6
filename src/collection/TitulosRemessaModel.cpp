/*
 * Holds the remittance working list behind a tick column and serves it to a Qt table view.
 * setTitulos replaces the whole list with a model reset. The queries on ticked rows (marcados,
 * linhasMarcadas, quantidadeMarcada, totalMarcado) read each row's ok flag in list order.
 * setTitulos, marcarTodos on a non-empty list and setData each emit marcacaoAlterada after the
 * view update, so listeners can recompute totals. registrarRemessa finds rows by position, so its
 * positions must come from linhasMarcadas of the same list, with no reset in between.
 */
#include "collection/TitulosRemessaModel.h"

#include <QDate>

namespace {

// Formats a date as dd/MM/yyyy for display; an invalid date gives an empty string, so unset dates
// show as blank cells.
QString dataBR(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

void TitulosRemessaModel::setTitulos(QVector<TituloRemessa> titulos, ModoRemessa modo) {
    beginResetModel();
    titulos_ = std::move(titulos);
    modo_ = modo;
    endResetModel();
    // Emitted after endResetModel, so a slot calling quantidadeMarcada or totalMarcado already
    // sees the new list; this also fires when the new list is empty.
    emit marcacaoAlterada();
}

void TitulosRemessaModel::limpar() {
    // Keeps the current mode, so an emptied list still reports the mode it was last listed for.
    setTitulos({}, modo_);
}

const TituloRemessa* TitulosRemessaModel::titulo(int linha) const {
    // Bounds-checked, so callers can pass a view's current row, including -1 when nothing is
    // selected.
    return linha >= 0 && linha < titulos_.size() ? &titulos_[linha] : nullptr;
}

QVector<TituloRemessa> TitulosRemessaModel::marcados() const {
    QVector<TituloRemessa> r;
    for (const TituloRemessa& t : titulos_)
        if (t.ok) r.append(t);
    return r;
}

QVector<int> TitulosRemessaModel::linhasMarcadas() const {
    QVector<int> r;
    for (int i = 0; i < titulos_.size(); ++i)
        if (titulos_[i].ok) r.append(i);
    return r;
}

int TitulosRemessaModel::quantidadeMarcada() const {
    return static_cast<int>(
        std::count_if(titulos_.begin(), titulos_.end(), [](const TituloRemessa& t) { return t.ok; }));
}

boleto::Money TitulosRemessaModel::totalMarcado() const {
    boleto::Money soma;
    for (const TituloRemessa& t : titulos_)
        if (t.ok) soma += t.valor;
    return soma;
}

void TitulosRemessaModel::marcarTodos(bool marcado) {
    // An empty list returns before any signal, because the range index(0) to index(-1) would be
    // invalid; marcacaoAlterada is then not emitted.
    if (titulos_.isEmpty()) return;
    for (TituloRemessa& t : titulos_) t.ok = marcado;
    // Only the Ok column changes, and only its check-state role is announced.
    emit dataChanged(index(0, Ok), index(static_cast<int>(titulos_.size()) - 1, Ok), {Qt::CheckStateRole});
    emit marcacaoAlterada();
}

void TitulosRemessaModel::setObservacoes(int linha, const QString& texto) {
    // Out-of-range rows are ignored. No dataChanged is emitted because no column of data() shows
    // observacoes.
    if (linha < 0 || linha >= titulos_.size()) return;
    titulos_[linha].observacoes = texto;
}

void TitulosRemessaModel::registrarRemessa(const QVector<int>& linhas, const QVector<QString>& nossoNumeros, int numero,
                                           const QDate& dia) {
    // Pairs linhas[i] with nossoNumeros[i], and the shorter vector sets the count: with 3 rows and
    // 2 numbers, only the first two rows change. Every entry of linhas must be a valid row of the
    // current list.
    for (int i = 0; i < linhas.size() && i < nossoNumeros.size(); ++i) {
        TituloRemessa& t = titulos_[linhas[i]];
        // Cut to 20 characters, the size of the list's nosso número field.
        t.nossoNumero = nossoNumeros[i].left(20);
        // In Consulta mode the rows already belong to a generated remittance, so only the nosso
        // número is rewritten and the number and date are kept.
        if (modo_ == ModoRemessa::Nova) {
            t.remessa = numero;
            t.dtRemessa = dia;
        }
    }
    // The whole table is refreshed because the updated rows may be scattered through it.
    if (!titulos_.isEmpty())
        emit dataChanged(index(0, 0), index(static_cast<int>(titulos_.size()) - 1, TotalColunas - 1));
}

int TitulosRemessaModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(titulos_.size());
}

int TitulosRemessaModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : TotalColunas;
}

QVariant TitulosRemessaModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= titulos_.size()) return {};
    const TituloRemessa& t = titulos_[index.row()];
    // The tick column answers only the check-state role, so the cell shows a checkbox with no
    // text.
    if (index.column() == Ok)
        return role == Qt::CheckStateRole ? QVariant(t.ok ? Qt::Checked : Qt::Unchecked) : QVariant();
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
            case Cliente:
            case Lancamento:
            case Valor:
            case Remessa:
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            default:
                return {};
        }
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case Cliente:
            // A title whose payer is missing shows a blank code instead of a number.
            return t.temSacado ? QVariant(t.cliente) : QVariant();
        case NomeCliente:
            return t.nomeCliente;
        case Lancamento:
            return t.titulo;
        case Documento:
            return t.documento;
        case Emissao:
            return dataBR(t.dataEmi);
        case Vencimento:
            return dataBR(t.dataVecto);
        case Valor:
            return QString::fromStdString(t.valor.formatBR());
        case NossoNumero:
            return t.nossoNumero;
        case SeuNumero:
            return t.seuNumero;
        case Remessa:
            return t.remessa;
        case DtRemessa:
            return dataBR(t.dtRemessa);
        case Comando:
            return t.comando;
        case DescricaoComando:
            return t.descricaoOcorrencia;
        default:
            return {};
    }
}

bool TitulosRemessaModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only a check-state change on the tick column is accepted. Any other edit returns false,
    // which keeps the remaining columns read-only.
    if (!index.isValid() || index.column() != Ok || role != Qt::CheckStateRole) return false;
    // Only Qt::Checked marks the row; any other value, such as a partial check, unmarks it.
    titulos_[index.row()].ok = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit marcacaoAlterada();
    return true;
}

Qt::ItemFlags TitulosRemessaModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only the tick column is checkable, and no column gets ItemIsEditable.
    if (index.isValid() && index.column() == Ok) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TitulosRemessaModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // The array is sized by TotalColunas, and its entries must follow the Coluna enum's order.
    static const char* const kTitulos[TotalColunas] = {"OK",
                                                       "Cliente",
                                                       "Nome do Cliente (Sacado)",
                                                       "Lançamento",
                                                       "Documento",
                                                       "Emissão",
                                                       "Vencimento",
                                                       "Valor",
                                                       "Nosso Número",
                                                       "Seu Numero",
                                                       "Remessa",
                                                       "DtRemessa",
                                                       "Comando",
                                                       "Descrição Comando"};
    return section >= 0 && section < TotalColunas ? QString::fromUtf8(kTitulos[section]) : QVariant();
}
