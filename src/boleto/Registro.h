#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Date.h"
#include "Money.h"

namespace boleto {

// One fixed-width record of a remittance file, composed as Windows-1252 bytes
// (so "ç" takes one column). Positions are 1-based and inclusive, as in the
// banks' manuals; a record starts as all spaces.
//
// Numeric fields (N: right-aligned, zero-filled) never lose digits: a value
// too wide for its field, a negative value or a non-digit raises
// EBoletoCampo naming the field. Text fields (A: left-aligned, space-filled)
// are cut to their width, and control characters in them become spaces.
// A field outside the record raises too, so a layout table that does not fit
// its record fails on the first title instead of writing a shifted file.
class Registro {
public:
    explicit Registro(int tamanho);

    // N field from an integer.
    Registro& numero(int posicao, int tamanho, std::int64_t valor, std::string_view campo);
    // N field from a text of digits ("" gives zeros); leading zeros beyond the
    // width are dropped, any other excess raises.
    Registro& digitos(int posicao, int tamanho, std::string_view texto, std::string_view campo);
    // N field with the amount in centavos (half to even).
    Registro& valor(int posicao, int tamanho, Money valor, std::string_view campo);
    // N field with a date in the given pattern ("ddmmyy", "ddmmyyyy"); a date
    // that is not set is written as zeros.
    Registro& data(int posicao, Date data, std::string_view formato);
    // A field, left-aligned.
    Registro& texto(int posicao, int tamanho, std::string_view utf8);
    // A field, right-aligned (padded with spaces on the left).
    Registro& textoDireita(int posicao, int tamanho, std::string_view utf8);
    // A constant written as given (its length is the field's).
    Registro& fixo(int posicao, std::string_view ascii);
    // Letters a to z become capitals; accented letters keep their case.
    Registro& maiusculas();

    int tamanho() const { return static_cast<int>(bytes_.size()); }
    const std::string& bytes() const { return bytes_; }
    std::string extrair() { return std::move(bytes_); }

private:
    char* lugar(int posicao, int tamanho);
    std::string bytes_;
};

}  // namespace boleto
