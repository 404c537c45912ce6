#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "boleto/Money.h"

// The columns of one `titulo` row that the title register keeps. The
// remittance columns (remessa, data_remessa, nosso_numero, obs) belong to
// the collection screen and the factoring export and are never written here
// except for a new title's starting values.
struct TituloRecord {
    std::optional<qint64> codTitulo;
    QString numTitulo;
    QString tipoTitulo = QStringLiteral("DP");
    QDate dataEntrada;
    QDate vencimento;
    std::optional<boleto::Money> valorTitulo;
    std::optional<qint64> codSacado;
    QString cpfCnpj;
    QString notaFiscal;
    QString status = QStringLiteral("A");
    QString compensacao;
    QString banco;
    QString agencia;
    QString conta;
    QString c3;
    // The row's version when it was read (the database raises it on every
    // UPDATE); absent for a row not stored yet.
    std::optional<qint64> versao;
};
