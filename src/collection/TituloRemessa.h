#pragma once

#include <QDate>
#include <QString>

#include "boleto/Money.h"

// What a working list was listed for: titles of no remittance yet, to be
// numbered and sent, or titles of a remittance already generated, to be
// sent again or printed.
enum class ModoRemessa { Nova, Consulta };

// One row of the collection screen's working list ("Titulos"): a title and
// its payer as "Visualizar" read them. Texts are cut to the list's sizes.
struct TituloRemessa {
    int cliente = 0;      // titulo.cod_sacado
    QString nomeCliente;  // 50
    QDate dataEmi;        // titulo.data_entrada
    QDate dataVecto;      // titulo.vencimento
    QString referencia;   // 10, not filled
    boleto::Money valor;
    bool ok = true;       // marked
    QString nossoNumero;  // 20
    qint64 remessa = 0;
    QDate dtRemessa;
    QString documento;                                                  // 10, titulo.num_titulo
    QString comando = QStringLiteral("01");                             // 2
    QString descricaoOcorrencia = QStringLiteral("Registrar Remessa");  // 150
    int titulo = 0;                                                     // titulo.cod_titulo
    QString seuNumero;                                                  // 40, cod_titulo as text
    QString email;                                                      // 250
    QString endereco;                                                   // 60
    QString bairro;                                                     // 60
    QString cidade;                                                     // 60
    QString estado;                                                     // 2
    QString cep;                                                        // 10
    QString observacoes;                                                // the title's obs, else the payer's

    // The payer's columns the boleto needs besides those of the list.
    bool temSacado = false;  // the title's payer exists
    QString cpfCnpj;
    QString numero;
};
