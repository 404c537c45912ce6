#pragma once

#include <QDate>
#include <QString>

#include "boleto/Money.h"

// One row of the export screen's list: an open title found by "Pesquisar".
// Text is cut to the list's widths when the row is loaded.
struct TituloEmAberto {
    bool gerar = true;
    int codTitulo = 0;
    QString numTitulo;
    QString tipoTitulo;
    QDate dataEntrada;
    QDate vencimento;
    QString cpfCnpj;
    QString notaFiscal;
    QString comp;
    QString banco;
    QString agencia;
    QString cheque;
    QString c3;
    QString conta;
    QString status;
    boleto::Money valorTitulo;
};

// One payer of the screen's drop-down: the name shown, keyed by the document.
struct SacadoQuorel {
    QString nome;
    QString cpfCnpj;
};
