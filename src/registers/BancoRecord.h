#pragma once

#include <QString>
#include <optional>

#include "boleto/Money.h"

// One row of `bancos`, with the values a new account starts with. Amounts
// and counts the clerk left empty are absent.
struct BancoRecord {
    std::optional<qint64> codigo;
    QString codBanco;
    QString nomeBanco;
    QString status = QStringLiteral("A");
    QString agencia;
    QString dg;
    QString conta;
    QString dc;
    QString carteira;
    QString varCat;
    QString codCedente = QStringLiteral("0");
    QString especie;
    QString espDoc;
    QString convenio = QStringLiteral("0");
    QString modalidade;
    QString aceite = QStringLiteral("Sim");
    QString sacAvalista = QStringLiteral("S");
    QString tipoAvalista = QStringLiteral("E");
    std::optional<boleto::Money> juros = boleto::Money();
    std::optional<boleto::Money> multa = boleto::Money();
    std::optional<qint64> diasPro = 5;
    QString respEmissao = QStringLiteral("4");
    QString prefixo;
    QString nossoNumero;
    std::optional<boleto::Money> tarifa = boleto::Money();
    std::optional<boleto::Money> desconto = boleto::Money();
    std::optional<qint64> sequencial = 0;
    // The row's version when it was read (the database raises it on every
    // UPDATE); absent for a row not stored yet.
    std::optional<qint64> versao;
};
