#pragma once

#include <string>
#include <string_view>

namespace boleto {

// CPF and CNPJ check-digit tests (modulo 11), shared by the engine and the
// application so that both accept exactly the same numbers.
//
// The text is walked as typed: the separators ".", "/" and "-" are skipped,
// the last two characters must be the two check digits. A character that is
// neither a digit nor one of those separators makes the number invalid.
// Numbers made of one repeated digit pass, as stored data may hold such
// placeholders.
bool validaCPF(std::string_view text);
bool validaCNPJ(std::string_view text);

// Only the digits of the text.
std::string somenteDigitos(std::string_view text);

// Display form: up to 11 digits as a CPF "nnn.nnn.nnn-nn", longer as a CNPJ
// "nn.nnn.nnn/nnnn-nn". Non-digits are dropped first; a short number is
// left-padded with zeros.
std::string formataDocumento(std::string_view digits);

}  // namespace boleto
