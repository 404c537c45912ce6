#pragma once

#include <QString>

#include "boleto/Money.h"

// One bank collection account: a row of `bancos` as the collection screen
// and the remittance run read it. The members carry the column names.
struct ContaCobranca {
    int codigo = 0;  // bancos.codigo: the account's own key
    QString cod_banco;
    QString nome_banco;
    QString status;
    QString agencia;
    QString dg;
    QString conta;
    QString dc;
    QString carteira;
    QString var_cat;
    QString cod_cedente;
    QString esp_doc;
    QString convenio;
    QString modalidade;
    QString aceite;
    QString sac_avalista;
    QString tipo_avalista;
    boleto::Money juros;  // monthly interest, percent
    boleto::Money multa;  // fine, percent
    int dias_pro = 0;
    QString resp_emissao;
    QString prefixo;
    QString nosso_numero;  // last nosso número given, as stored
    boleto::Money tarifa;
    boleto::Money desconto;
    int sequencial = 0;  // last remittance file number

    // The bank number as the engine knows it; 0 when cod_banco is not a
    // number.
    int numeroBanco() const;
    // How the selector shows the account: name, "   Conta: ", account,
    // "   Agencia: ", agency, "   Convenio: ", agreement.
    QString descricao() const;
};
