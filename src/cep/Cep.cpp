/*
 * Reduces a typed postal code to its eight digits, or rejects it, and shows stored digits as five
 * digits, a hyphen and three.
 */
#include "cep/Cep.h"

std::optional<QString> cepDigitos(const QString& digitado) {
    QString digitos;
    for (const QChar c : digitado) {
        if (c >= u'0' && c <= u'9') {
            digitos.append(c);
        } else if (!c.isPunct() && !c.isSpace()) {
            return std::nullopt;
        }
    }
    if (digitos.size() != 8) return std::nullopt;
    return digitos;
}

QString cepFormatado(const QString& digitos) {
    if (digitos.size() != 8) return digitos;
    return digitos.left(5) + u'-' + digitos.mid(5);
}
