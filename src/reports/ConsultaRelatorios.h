#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "boleto/Money.h"
#include "data/Resultado.h"

class TDTM;

// What the two listing reports read from the database.

// The filters of the titles report. A period counts only when both of its
// dates are given.
struct FiltroRelTitulos {
    QString tipo;  // "CH", "DP", "NP"; empty for every kind
    QDate entradaInicial;
    QDate entradaFinal;
    QDate vencimentoInicial;
    QDate vencimentoFinal;
    bool vencidos = false;  // due before `hoje`
    QDate hoje;
};

struct LinhaRelTitulos {
    qint64 codTitulo = 0;
    QString numTitulo;
    QString tipoTitulo;
    QDate dataEntrada;
    QDate vencimento;
    QString nomeSacado;
    QString cpfCnpj;
    boleto::Money valor;
};

// Titles of every state but "I", joined to their payer by document number
// (a title whose document matches no payer is left out), by Seu Número.
Resultado<std::vector<LinhaRelTitulos>> ConsultarRelTitulos(const TDTM& dm, const FiltroRelTitulos& filtro);

struct LinhaRelSacados {
    qint64 codSacado = 0;
    QString nomeSacado;
    QString cpfCnpj;
};

// Payers in the given status ("A" or "I"; empty for all), by code.
Resultado<std::vector<LinhaRelSacados>> ConsultarRelSacados(const TDTM& dm, const QString& status);

// The payer as the duplicata shows it.
struct SacadoDuplicata {
    QString nome;
    QString endereco;
    QString numero;
    QString bairro;
    QString cidade;
    QString estado;
    QString cpfCnpj;
    QString complemento;
    QString fone;
    QString cep;
    QString inscest;
};

struct DuplicataImpressa {
    qint64 codTitulo = 0;
    boleto::Money valor;
    QString numTitulo;
    QString notaFiscal;
    QDate vencimento;
    std::optional<SacadoDuplicata> sacado;  // empty when the payer no longer exists
};

// The duplicatas of the title register's list (open titles of kind "DP"),
// in its order, each with its payer found by code.
Resultado<std::vector<DuplicataImpressa>> ConsultarDuplicatasDaLista(const TDTM& dm);
