#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "boleto/Money.h"

// What the matching decided for a row of a return, and why a row is not
// pre-marked for the settlement run.
enum class SituacaoRetorno {
    Liquidar,                // matched, open balance, a settlement: pre-marked
    NaoLocalizado,           // no receivable with the key
    Ambiguo,                 // several receivables share the nosso número's tail
    OcorrenciaNaoLiquida,    // the bank reports something other than a payment
    OcorrenciaDesconhecida,  // a code the bank's table does not list
    SemSaldo,                // matched, the open balance is already zero
    SaldoNegativo,           // matched, a negative open balance
    PagoEmDuplicidade,       // a payment for a receivable already settled
    JaBaixado,               // this very return line was settled before
    ContaDiferente,          // the file is not the chosen account's
};

// One row of the return list ("TitulosRet"), in file order.
struct ItemRetorno {
    int linha = 0;                               // position in the file's title list, from 1
    qint64 cliente = 0;                          // idcliente; 0 when not matched
    QString nomeCliente;                         // up to 50 characters
    QDate dataEmi;                               // DataDocumento
    QDate dataVecto;                             // Vencimento
    boleto::Money valor;                         // ValorDocumento
    bool ok = false;                             // marked for the settlement run
    QString nossoNumero;                         // rightmost 10 characters
    QString documento;                           // up to 10 characters
    bool baixado = false;                        // the receivable's open balance is zero
    QString comando;                             // the bank's occurrence code
    QString descricaoOcorrencia;                 // up to 150 characters
    std::optional<boleto::Money> valorDespesas;  // matched rows only
    std::optional<boleto::Money> valorJuros;     // matched rows only
    boleto::Money valorCredito;                  // net credit
    QDate dataBaixa;                             // settlement date, else credit date
    QString seuNumero;                           // matched: idreceber; otherwise the file's Seu Número
    QDate dataOcorrencia;
    QString motivoRejeicao;  // up to 3 characters
    boleto::Money despesaCobranca;

    // Beyond the list the screen shows.
    SituacaoRetorno situacao = SituacaoRetorno::NaoLocalizado;
    QString motivo;                              // why the row is not pre-marked, or what it is
    qint64 idReceber = 0;                        // 0 when not matched (or ambiguous)
    boleto::Money saldo;                         // vlsaldo when matched
    boleto::Money valorBaixa;                    // what the settlement lowers the balance by
    boleto::Money valorDesconto;                 // discount and abatement granted at the bank
    std::optional<boleto::Money> valorAnterior;  // "Pago em duplicidade": the earlier settlement
    QDate dataAnterior;
    QString nossoNumeroCompleto;
    QString chaveRetorno;  // identifies the return line in careceberbaixa
    bool liquidacao = false;

    // "Pago em duplicidade: R$ 40,00 neste retorno, R$ 40,00 baixados em 10/12/2026".
    QString textoSituacao() const;
};
