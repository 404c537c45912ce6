/*
 * Holds the sending log of an e-mail run as a table model. Rows are only appended one at a time as
 * payers are processed, or all cleared. Views are told of each change through the insert and reset
 * notifications.
 */
#include "collection/LogEnvioEmailModel.h"

#include <QBrush>
#include <QColor>
#include <QDir>

// Display and tooltip give the same text. A status whose row was not sent is drawn in dark red,
// and the title count is right-aligned.
QVariant LogEnvioEmailModel::data(const QModelIndex& indice, int papel) const {
    // A row beyond the list gives an empty value instead of reading out of range.
    if (!indice.isValid() || indice.row() >= linhas_.size()) return {};
    const LinhaEnvioEmail& l = linhas_.at(indice.row());
    if (papel == Qt::DisplayRole || papel == Qt::ToolTipRole) {
        switch (indice.column()) {
            case Cliente:
                return l.nomeCliente;
            case Email:
                return l.email;
            case Titulos:
                return l.titulos;
            case Status:
                return l.status;
            case Arquivo:
                return QDir::toNativeSeparators(l.arquivo);
            default:
                return {};
        }
    }
    if (papel == Qt::ForegroundRole && indice.column() == Status && !l.enviado()) return QBrush(QColor(170, 0, 0));
    if (papel == Qt::TextAlignmentRole && indice.column() == Titulos) return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant LogEnvioEmailModel::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole) return {};
    // The order must match the Coluna enum; any section outside 0..Colunas-1 gets no header.
    static const char* const nomes[] = {"Cliente", "Email", "Titulos", "Status", "Arquivo"};
    return secao >= 0 && secao < Colunas ? QString::fromLatin1(nomes[secao]) : QVariant();
}

void LogEnvioEmailModel::limpar() {
    beginResetModel();
    linhas_.clear();
    endResetModel();
}

void LogEnvioEmailModel::acrescentar(const LinhaEnvioEmail& linha) {
    // Inserting at the current size tells views that exactly one row is added at the end.
    beginInsertRows({}, int(linhas_.size()), int(linhas_.size()));
    linhas_.append(linha);
    endInsertRows();
}

int LogEnvioEmailModel::enviados() const {
    // Counts the rows whose payer was sent, for the run's summary.
    return int(std::count_if(linhas_.begin(), linhas_.end(), [](const LinhaEnvioEmail& l) { return l.enviado(); }));
}
