#pragma once

#include <QString>

#include "data/Resultado.h"

struct ContaCobranca;

// The account's nosso-número counter during one run: each title without a
// number takes the next one, in list order; the counter reaches the account
// row only with the rest of the run.
class NumeradorNossoNumero {
public:
    // The counter as the account stores it. Empty or 0 starts at 1; a value
    // that is not a whole number is an error (starting again at 1 would send
    // the bank repeated numbers).
    static Resultado<NumeradorNossoNumero> daConta(const ContaCobranca& conta);

    // The next number as the title receives it: the counter in decimal, or,
    // for a bank that numbers with the account's prefix (when the account
    // has one), the prefix in 5 digits followed by the counter in at least 5.
    QString proximo();

    bool avancou() const { return ultimo_ != inicial_; }
    // The counter to store: the last number given, in decimal.
    QString paraGravar() const { return QString::number(ultimo_); }

private:
    NumeradorNossoNumero(qint64 ultimo, qint64 prefixo) : inicial_(ultimo), ultimo_(ultimo), prefixo_(prefixo) {}

    qint64 inicial_;
    qint64 ultimo_;
    qint64 prefixo_;  // 0: none
};
