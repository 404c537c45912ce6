#pragma once

#include <QAbstractTableModel>
#include <QVector>

#include "collection/ItemRetorno.h"

// The return list on the "Retorno" tab: one row per title of the file, the
// "OK" column ticked for the settlement run, the reason a row is not
// pre-marked in the last column.
class TitulosRetornoModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna {
        Ok,
        Baixado,
        Codigo,
        Nome,
        Documento,
        SeuNumero,
        Valor,
        Vencimento,
        DataBaixa,
        NossoNumero,
        Descricao,
        Situacao,
        Colunas
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setItens(QVector<ItemRetorno> itens);
    const QVector<ItemRetorno>& itens() const { return itens_; }
    QVector<ItemRetorno>& itensParaAlterar() { return itens_; }
    // After the list changed in place (the settlement run).
    void atualizar();
    void marcarTodos(bool marcado);
    int marcados() const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    QVector<ItemRetorno> itens_;
};
