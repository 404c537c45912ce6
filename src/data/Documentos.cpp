/*
 * Qt wrappers around the boleto engine's CPF and CNPJ checks and formatting, plus the per-field
 * message and the removal of punctuation.
 */
#include "data/Documentos.h"

#include "boleto/Documento.h"

bool ValidaCPF(const QString& texto) {
    return boleto::validaCPF(texto.toStdString());
}

bool ValidaCNPJ(const QString& texto) {
    return boleto::validaCNPJ(texto.toStdString());
}

QString MensagemDocumento(const QString& texto) {
    if (texto.isEmpty()) return {};
    // The length counts every character, separators included, so "123.456.789-09" (14 characters)
    // is checked as a CNPJ.
    if (texto.size() == 11) return ValidaCPF(texto) ? QString() : QStringLiteral("CPF Inválido");
    if (texto.size() == 14) return ValidaCNPJ(texto) ? QString() : QStringLiteral("CNPJ Inválido");
    return QStringLiteral("CNPJ ou CPF Inválido");
}

QString TiraPontuacao(const QString& texto) {
    QString out;
    out.reserve(texto.size());
    // Blanks and letters pass through; only the five listed separators are dropped.
    for (QChar c : texto)
        if (c != QLatin1Char('.') && c != QLatin1Char(',') && c != QLatin1Char('-') && c != QLatin1Char('/') &&
            c != QLatin1Char(':'))
            out += c;
    return out;
}

QString FormataDocumento(const QString& digitos) {
    const QString t = digitos.trimmed();
    // Blank text returns here, before anything reaches the engine.
    if (t.isEmpty()) return {};
    return QString::fromStdString(boleto::formataDocumento(t.toStdString()));
}
