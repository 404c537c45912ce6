/*
 * Serves the found titles to a Qt table view. setTitulos replaces the whole list with a model
 * reset, and data formats each title's fields per column. Only the tick column accepts edits.
 * marcados and total both read the same gerar flags, so ticking a row through setData changes both
 * the exported codes and the footer sum.
 */
#include "export/TitulosConsultaModel.h"

#include "data/CodeLists.h"

namespace {

QString dataBrasileira(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// "0.00" with the Brazilian decimal comma and no thousands separator.
QString valor(boleto::Money v) {
    // The decimal string carries a dot, which becomes the comma: a value of 1234.5 shows as
    // "1234,50".
    return QString::fromStdString(v.toDecimalString(2)).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

void TitulosConsultaModel::setTitulos(QVector<TituloEmAberto> titulos) {
    // The reset makes attached views drop every row and index at once, so indexes taken from the
    // old list no longer hold.
    beginResetModel();
    titulos_ = std::move(titulos);
    endResetModel();
}

QVector<int> TitulosConsultaModel::marcados() const {
    QVector<int> codigos;
    for (const TituloEmAberto& t : titulos_)
        if (t.gerar) codigos.append(t.codTitulo);
    return codigos;
}

boleto::Money TitulosConsultaModel::total() const {
    boleto::Money soma;
    for (const TituloEmAberto& t : titulos_)
        if (t.gerar) soma += t.valorTitulo;
    return soma;
}

int TitulosConsultaModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : static_cast<int>(titulos_.size());
}

int TitulosConsultaModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : TotalColunas;
}

QVariant TitulosConsultaModel::data(const QModelIndex& index, int role) const {
    // A row past the list's end gets an empty value instead of an out-of-range read.
    if (!index.isValid() || index.row() >= titulos_.size()) return {};
    const TituloEmAberto& t = titulos_[index.row()];
    // The tick column answers only the check-state role and never shows text.
    if (index.column() == Gerar)
        return role == Qt::CheckStateRole ? QVariant(t.gerar ? Qt::Checked : Qt::Unchecked) : QVariant();
    // The alignment role is answered before the display-only filter below, so the money column
    // lines up on the right.
    if (role == Qt::TextAlignmentRole && index.column() == Valor) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
        case NumTitulo:
            return t.numTitulo;
        case Tipo:
            return CodeLists::tipoTitulo().shownFor(t.tipoTitulo);
        case DataEntrada:
            return dataBrasileira(t.dataEntrada);
        case Vencimento:
            return dataBrasileira(t.vencimento);
        case Valor:
            return valor(t.valorTitulo);
        case Sacado:
            return t.cpfCnpj;
        case NotaFiscal:
            return t.notaFiscal;
        case Banco:
            return t.banco;
        case Agencia:
            return t.agencia;
        case Conta:
            return t.conta;
        case Comp:
            return t.comp;
        case Cheque:
            return t.cheque;
        case C3:
            return t.c3;
        case Status:
            return t.status;
        default:
            return {};
    }
}

bool TitulosConsultaModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != Gerar || role != Qt::CheckStateRole) return false;
    // Any value other than Qt::Checked, including partially checked, unticks the row.
    titulos_[index.row()].gerar = value.toInt() == Qt::Checked;
    // Only the check-state role is announced, so views repaint just that cell.
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TitulosConsultaModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Without this flag the view would not toggle the box on click, and setData would never be
    // called for it.
    if (index.isValid() && index.column() == Gerar) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TitulosConsultaModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const char* const kTitulos[TotalColunas] = {
        "Gerar Arquivo", "Número Título", "Tipo",  "Data Entrada", "Vencimento", "Valor", "Sacado", "Nota Fiscal",
        "Banco",         "Agência",       "Conta", "Comp",         "Cheque",     "C3",    "Status"};
    // Sections outside the header list give an empty value.
    return section >= 0 && section < TotalColunas ? QString::fromUtf8(kTitulos[section]) : QVariant();
}
