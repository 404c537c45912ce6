#pragma once

#include <QAbstractTableModel>
#include <QVector>

#include "boleto/Money.h"
#include "export/TituloEmAberto.h"

// The export screen's list of found titles: a tick column the user may
// change and the title's columns, read-only, in the screen's order.
class TitulosConsultaModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna {
        Gerar,
        NumTitulo,
        Tipo,
        DataEntrada,
        Vencimento,
        Valor,
        Sacado,
        NotaFiscal,
        Banco,
        Agencia,
        Conta,
        Comp,
        Cheque,
        C3,
        Status,
        TotalColunas
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setTitulos(QVector<TituloEmAberto> titulos);
    const QVector<TituloEmAberto>& titulos() const { return titulos_; }
    // Codes of the ticked rows, in list order.
    QVector<int> marcados() const;
    // Sum of the "Valor" column over the ticked rows, as the footer shows
    // it: what the batch will carry.
    boleto::Money total() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<TituloEmAberto> titulos_;
};
