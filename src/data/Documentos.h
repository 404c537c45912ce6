#pragma once

#include <QString>

// CPF and CNPJ as the screens handle them.

// Check digits (the rule shared with the boleto engine). The separators ".",
// "/" and "-" are skipped; any other character that is not a digit (a
// letter, a blank) makes the number invalid.
bool ValidaCPF(const QString& texto);
bool ValidaCNPJ(const QString& texto);

// The check run when the user leaves a CPF/CNPJ field, the same on every
// screen: 11 characters must be a valid CPF ("CPF Inválido"), 14 a valid
// CNPJ ("CNPJ Inválido"), any other length is "CNPJ ou CPF Inválido". Empty
// when `texto` passes or is empty.
QString MensagemDocumento(const QString& texto);

// The text without ".", ",", "-", "/" and ":".
QString TiraPontuacao(const QString& texto);
// A CPF (up to 11 characters once trimmed) as nnn.nnn.nnn-nn, otherwise a
// CNPJ as nn.nnn.nnn/nnnn-nn. Empty text stays empty.
QString FormataDocumento(const QString& digitos);
