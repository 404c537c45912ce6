#pragma once

#include <QAbstractTableModel>
#include <QVector>

#include "boleto/Money.h"
#include "collection/TituloRemessa.h"

// The working list of the "Remessa" tab: a tick column the clerk changes and
// the title's columns, read-only, in the screen's order. It remembers the
// mode it was listed for.
class TitulosRemessaModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Coluna {
        Ok,
        Cliente,
        NomeCliente,
        Lancamento,
        Documento,
        Emissao,
        Vencimento,
        Valor,
        NossoNumero,
        SeuNumero,
        Remessa,
        DtRemessa,
        Comando,
        DescricaoComando,
        TotalColunas
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setTitulos(QVector<TituloRemessa> titulos, ModoRemessa modo);
    // Empties the list ("Visualizar" starting, or nothing found).
    void limpar();

    ModoRemessa modo() const { return modo_; }
    const QVector<TituloRemessa>& titulos() const { return titulos_; }
    // Null outside the list.
    const TituloRemessa* titulo(int linha) const;

    // The rows whose tick is set, in list order, and their positions.
    QVector<TituloRemessa> marcados() const;
    QVector<int> linhasMarcadas() const;
    int quantidadeMarcada() const;
    boleto::Money totalMarcado() const;

    void marcarTodos(bool marcado);
    void setObservacoes(int linha, const QString& texto);
    // After a remittance: the rows at `linhas` take their nosso número and,
    // for a new remittance, the remittance's number and date.
    void registrarRemessa(const QVector<int>& linhas, const QVector<QString>& nossoNumeros, int numero,
                          const QDate& data);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // A tick changed (by the clerk or by "Marcar todos").
    void marcacaoAlterada();

private:
    QVector<TituloRemessa> titulos_;
    ModoRemessa modo_ = ModoRemessa::Nova;
};
