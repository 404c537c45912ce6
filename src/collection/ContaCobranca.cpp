/*
 * Derives the account's numeric bank code, 0 when cod_banco is not an integer, and its selector
 * caption.
 */
#include "collection/ContaCobranca.h"

int ContaCobranca::numeroBanco() const {
    bool ok = false;
    const int n = cod_banco.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString ContaCobranca::descricao() const {
    return nome_banco + QStringLiteral("   Conta: ") + conta + QStringLiteral("   Agencia: ") + agencia +
           QStringLiteral("   Convenio: ") + convenio;
}
