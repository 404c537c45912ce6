#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include "boleto/Money.h"
#include "collection/ItemRetorno.h"
#include "data/Resultado.h"

class RepositorioReceber;

// "Executar": the settlement run over the marked rows of a return. In one
// transaction on the receivables database, for each marked row with an open
// balance: an entry in careceberbaixa (receivable, date, amount settled, net
// credit, interest, expenses, discount, a history naming the bank, the file
// and the nosso número, and the return line's key) and vlsaldo lowered by
// the amount, never below zero. A return line already booked, a receivable
// without balance (paid twice) or with a negative balance is not booked and
// is reported; any database error undoes the whole run.
namespace BaixaRetorno {

struct Contexto {
    QString nomeBanco;
    QString arquivo;  // the file's name, for the history
    QDate hoje;       // the date when the row has no settlement date
};

struct Lancamento {
    int linha = 0;  // the row's position in the return
    qint64 idReceber = 0;
    QString nossoNumero;
    boleto::Money valor;  // lowered from the balance
    boleto::Money saldoAnterior;
    boleto::Money saldoNovo;
    QDate data;
    QString historico;
};

struct NaoBaixado {
    int linha = 0;
    qint64 idReceber = 0;
    QString motivo;
};

struct Resultado_ {
    QVector<Lancamento> lancados;
    QVector<NaoBaixado> naoBaixados;
    boleto::Money total() const;
};

// Runs over the marked rows (`ok`) of `itens`; afterwards the booked rows are
// unmarked and shown as settled, the refused ones carry their reason.
Resultado<Resultado_> executar(QVector<ItemRetorno>& itens, const RepositorioReceber& receber,
                               const Contexto& contexto);

QString historico(const Contexto& contexto, const ItemRetorno& item);

}  // namespace BaixaRetorno
