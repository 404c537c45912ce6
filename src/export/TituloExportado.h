#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "boleto/Money.h"

// One title as it goes into a Quorel file: the title joined with its payer,
// in the field order of the "Padrão" model.
struct TituloExportado {
    int codTitulo = 0;

    QString nomeSacado;
    QString cpfCnpj;
    QString endereco;
    QString bairro;
    QString cep;
    QString cidade;
    QString estado;
    QString fone;

    QString numTitulo;
    QString tipoTitulo;
    QDate dataEntrada;
    QDate vencimento;
    std::optional<boleto::Money> valorTitulo;
    QString notaFiscal;
    QString banco;
    QString agencia;
    QString c3;
    QString conta;
};
