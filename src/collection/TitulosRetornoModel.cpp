/*
 * Shows the return file's items in a table where only the OK tick can be changed. setItens
 * replaces the list with a model reset. itensParaAlterar hands out the list for in-place changes
 * by the settlement run, and atualizar must be called afterwards, because those changes emit
 * nothing and views would otherwise show stale rows. Tick changes emit no signal of their own, so
 * marcados counts the ticks each time it is called.
 */
#include "collection/TitulosRetornoModel.h"

#include <QBrush>
#include <QColor>
#include <QLocale>

namespace {

// Gives dd/MM/yyyy, or an empty string for an invalid date, so missing dates show blank.
QString textoData(const QDate& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

void TitulosRetornoModel::setItens(QVector<ItemRetorno> itens) {
    beginResetModel();
    itens_ = std::move(itens);
    endResetModel();
}

void TitulosRetornoModel::atualizar() {
    // The empty-list guard avoids announcing the invalid range row 0 to row -1.
    if (!itens_.isEmpty()) emit dataChanged(index(0, 0), index(rowCount() - 1, Colunas - 1));
}

void TitulosRetornoModel::marcarTodos(bool marcado) {
    for (ItemRetorno& r : itens_) r.ok = marcado;
    // Only the OK column's check state is announced. On an empty list nothing is emitted.
    if (!itens_.isEmpty()) emit dataChanged(index(0, Ok), index(rowCount() - 1, Ok), {Qt::CheckStateRole});
}

int TitulosRetornoModel::marcados() const {
    return int(std::count_if(itens_.begin(), itens_.end(), [](const ItemRetorno& r) { return r.ok; }));
}

int TitulosRetornoModel::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : int(itens_.size());
}

int TitulosRetornoModel::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : Colunas;
}

QVariant TitulosRetornoModel::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.row() >= itens_.size()) return {};
    const ItemRetorno& r = itens_[indice.row()];
    const int c = indice.column();
    // Two columns draw checkboxes: OK, from r.ok, and Baixado, from r.baixado. flags makes only OK
    // checkable, so Baixado can only be displayed.
    if (papel == Qt::CheckStateRole) {
        if (c == Ok) return r.ok ? Qt::Checked : Qt::Unchecked;
        if (c == Baixado) return r.baixado ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (papel == Qt::TextAlignmentRole && (c == Codigo || c == Valor))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // Four situations (paid twice, different account, unknown occurrence, ambiguous) are drawn in
    // dark red in the Situação column. Every other situation keeps the default colour.
    if (papel == Qt::ForegroundRole && c == Situacao) {
        if (r.situacao == SituacaoRetorno::PagoEmDuplicidade || r.situacao == SituacaoRetorno::ContaDiferente ||
            r.situacao == SituacaoRetorno::OcorrenciaDesconhecida || r.situacao == SituacaoRetorno::Ambiguo)
            return QBrush(QColor(170, 0, 0));
        return {};
    }
    // Every column's tooltip carries the situation text, so the reason can be read from any cell
    // of the row.
    if (papel == Qt::ToolTipRole) return r.textoSituacao();
    if (papel != Qt::DisplayRole) return {};
    switch (c) {
        case Codigo:
            // A client code of 0 is shown as a blank cell.
            return r.cliente ? QVariant(r.cliente) : QVariant();
        case Nome:
            return r.nomeCliente;
        case Documento:
            return r.documento;
        case SeuNumero:
            return r.seuNumero;
        case Valor:
            return QString::fromStdString(r.valor.formatBR());
        case Vencimento:
            return textoData(r.dataVecto);
        case DataBaixa:
            return textoData(r.dataBaixa);
        case NossoNumero:
            return r.nossoNumero;
        case Descricao:
            return r.descricaoOcorrencia;
        case Situacao:
            return r.textoSituacao();
        default:
            return {};
    }
}

bool TitulosRetornoModel::setData(const QModelIndex& indice, const QVariant& valor, int papel) {
    // The same rule as the remittance list: only check-state changes on OK are stored, and every
    // other edit returns false.
    if (!indice.isValid() || indice.column() != Ok || papel != Qt::CheckStateRole) return false;
    itens_[indice.row()].ok = valor.toInt() == Qt::Checked;
    emit dataChanged(indice, indice, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TitulosRetornoModel::flags(const QModelIndex& indice) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    if (indice.column() == Ok) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant TitulosRetornoModel::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) return {};
    // The order must match the Coluna enum; a section outside 0 to Colunas-1 gets no header.
    static const char* const titulos[] = {
        "OK",         "Baixado",    "Código",       "Nome do Cliente (Sacado)", "Documento", "Seu Número", "Valor",
        "Vencimento", "Data Baixa", "Nosso Número", "Descrição do Retorno",     "Situação"};
    return secao >= 0 && secao < Colunas ? QString::fromUtf8(titulos[secao]) : QVariant();
}
