#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Date.h"
#include "Money.h"

namespace boleto {

// One line of a return file, as the Windows-1252 bytes the bank sent, read by
// 1-based inclusive positions. A return file is untrusted: a position past the
// end of a short line reads as blanks (transfer tools trim trailing blanks),
// nothing is ever read outside the line, and a value that must be a number and
// is not raises an EBoleto naming the line, the positions and the field.
class LinhaRetorno {
public:
    LinhaRetorno(std::string_view bytes, int numero) : bytes_(bytes), numero_(numero) {}

    // Line number in the file, from 1.
    int numero() const { return numero_; }
    std::string_view bytes() const { return bytes_; }

    // The character at the position, ' ' past the end.
    char caractere(int posicao) const;
    // The bytes of the field, possibly shorter than asked near the end.
    std::string_view bruto(int posicao, int tamanho) const;
    // The field as UTF-8, blanks kept.
    std::string texto(int posicao, int tamanho) const;
    // The field as UTF-8 without blanks at either end.
    std::string textoAparado(int posicao, int tamanho) const;

    // Digits only (blanks around allowed): the number, else nullopt.
    std::optional<std::int64_t> inteiro(int posicao, int tamanho) const;
    // The number, or 0 when blank or not a number (fields whose layout says
    // "0 when not numeric").
    std::int64_t inteiroOuZero(int posicao, int tamanho) const;
    // The number, or `seNaoNumerico` when blank or not a number.
    std::int64_t inteiroOu(int posicao, int tamanho, std::int64_t seNaoNumerico) const;
    // The number; blanks read 0; any other non-digit raises.
    std::int64_t inteiroObrigatorio(int posicao, int tamanho, std::string_view campo) const;
    // An amount in centavos; blanks read 0; any other non-digit raises, so a
    // damaged line never becomes a wrong amount.
    Money valor(int posicao, int tamanho, std::string_view campo) const;
    // "ddmmyy" (years 2000 to 2099) or "ddmmyyyy". Zeros or blanks are a date
    // that is not set; anything else that is not a day of the calendar
    // ("310299", "12/05/26") raises naming the line, the positions and the
    // field, so a damaged date never reads as "no date".
    Date data6(int posicao, std::string_view campo = "data") const;
    Date data8(int posicao, std::string_view campo = "data") const;

private:
    Date data(int posicao, int tamanho, std::string_view campo) const;

    std::string_view bytes_;
    int numero_;
};

}  // namespace boleto
