/*
 * Splits the arguments, in order, into name/value pairs, and refuses the whole list at the first
 * name left without a value.
 */
#include "collection/OpcoesComando.h"

Resultado<QVector<OpcaoComando>> LerOpcoesComando(const QStringList& argumentos) {
    QVector<OpcaoComando> opcoes;
    for (int i = 0; i < argumentos.size(); ++i) {
        QString opcao = argumentos[i];
        QString valor;
        // Only an argument starting with "--" that has "=" after its first character is split
        // there. Any other argument takes the next one as its value, so {"--pasta", "x"} gives
        // ("--pasta", "x").
        if (const int igual = opcao.indexOf(QLatin1Char('=')); opcao.startsWith(QLatin1String("--")) && igual > 0) {
            valor = opcao.mid(igual + 1);
            opcao = opcao.left(igual);
        } else if (i + 1 < argumentos.size()) {
            valor = argumentos[++i];
        } else {
            return Falha{QStringLiteral("%1: falta o valor.").arg(opcao)};
        }
        opcoes.append({opcao, valor});
    }
    return opcoes;
}
