/*
 * Turns a due date into the bar code's four-digit factor from the date's day serial, and raises
 * for dates too early to encode.
 */
#include "FatorVencimento.h"

#include "EBoleto.h"
#include "Mensagens.h"
#include "Texto.h"

namespace boleto {

namespace {
constexpr std::int32_t kBase = 36710;  // 2000-07-03, factor 1000
}

Date MenorVencimentoComFator() {
    return Date::fromSerial(kBase - 999);
}

std::string FatorVencimento(Date vencimento) {
    if (vencimento.isNull()) return "0000";
    if (vencimento < MenorVencimentoComFator())
        throw EBoleto(mensagens::vencimentoSemFator(vencimento.format("dd/mm/yyyy")));
    // C++ % keeps the sign, so the earliest date gives -999 % 9000 + 1000 = 1.
    const std::int32_t n = (vencimento.serial() - kBase) % 9000 + 1000;
    return NumeroComZeros(n, 4);
}

}  // namespace boleto
