#pragma once

#include <QAbstractTableModel>
#include <QVector>

#include "collection/EnvioBoletosEmail.h"

// The sending log of "Envio de Emails": Cliente, Email, Titulos, Status and
// Arquivo, one row per payer, filled as a run goes.
class LogEnvioEmailModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna { Cliente, Email, Titulos, Status, Arquivo, Colunas };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : int(linhas_.size()); }
    int columnCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : Colunas; }
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    void limpar();
    void acrescentar(const LinhaEnvioEmail& linha);
    const QVector<LinhaEnvioEmail>& linhas() const { return linhas_; }
    int enviados() const;

private:
    QVector<LinhaEnvioEmail> linhas_;
};
