/*
 * Gives out nosso números for a remittance, starting after the last number stored for the account.
 * daConta reads that counter and, for banks that use one, the account prefix. Each proximo call
 * raises the counter by one and formats the number.
 */
#include "collection/NumeradorNossoNumero.h"

#include <QRegularExpression>
#include <limits>

#include "collection/BancosCobranca.h"
#include "collection/ContaCobranca.h"

Resultado<NumeradorNossoNumero> NumeradorNossoNumero::daConta(const ContaCobranca& conta) {
    const QString guardado = conta.nosso_numero.trimmed();
    qint64 ultimo = 0;
    if (!guardado.isEmpty()) {
        static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
        bool ok = digitos.match(guardado).hasMatch();
        if (ok) ultimo = guardado.toLongLong(&ok);
        // Non-digits are refused, and so is the largest qint64, so the increment in proximo stays
        // in range. An empty value starts from 0.
        if (!ok || ultimo == std::numeric_limits<qint64>::max())
            return Falha{QStringLiteral("O Nosso Número (Banco) da conta \"%1\" é \"%2\", que não é um número. "
                                        "Corrija-o em Parametros com o último nosso número enviado ao banco antes de "
                                        "gerar a remessa.")
                             .arg(conta.descricao(), conta.nosso_numero)};
    }
    qint64 prefixo = 0;
    // Only banks flagged for it use the prefix. An unreadable or negative prefix becomes 0, which
    // proximo treats as no prefix.
    if (BancosCobranca::doBanco(conta.cod_banco).nossoNumeroComPrefixo) {
        bool ok = false;
        prefixo = conta.prefixo.trimmed().toLongLong(&ok);
        if (!ok || prefixo < 0) prefixo = 0;
    }
    return NumeradorNossoNumero(ultimo, prefixo);
}

QString NumeradorNossoNumero::proximo() {
    ++ultimo_;
    const QString contador = QString::number(ultimo_);
    if (prefixo_ == 0) return contador;
    // Example: prefix 12 and counter 345 give "00012" + "00345" = "0001200345". A counter over
    // five digits is kept whole, so 123456 gives "00012123456".
    return QStringLiteral("%1").arg(prefixo_, 5, 10, QLatin1Char('0')) + contador.rightJustified(5, QLatin1Char('0'));
}
