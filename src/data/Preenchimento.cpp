/*
 * Pads trimmed text with blanks or zeros to a fixed width; text already at or over the width comes
 * back trimmed but never cut.
 */
#include "data/Preenchimento.h"

#include <algorithm>

QString CompletaDireita(const QString& texto, int largura) {
    const QString t = texto.trimmed();
    return t.size() >= largura ? t : t.leftJustified(largura, QLatin1Char(' '));
}

QString CompletaEsquerda(const QString& texto, int largura) {
    const QString t = texto.trimmed();
    return t.size() >= largura ? t : t.rightJustified(largura, QLatin1Char(' '));
}

QString ZerosEsquerda(const QString& texto, int largura) {
    const QString t = texto.trimmed();
    if (t.size() >= largura) return t;
    // ZerosEsquerda("7", 4) gives "0007".
    return QString(std::min<qsizetype>(largura - t.size(), 50), QLatin1Char('0')) + t;
}

QString Replicar(const QString& texto, int vezes) {
    return vezes <= 0 ? QString() : texto.repeated(vezes);
}
