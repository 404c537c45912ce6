#include "FatorVencimento.h"

#include "Texto.h"

namespace boleto {

namespace {
constexpr std::int32_t kBase = 36710;  // 2000-07-03
}

std::string FatorVencimento(Date vencimento) {
    if (vencimento.isNull()) return "0000";
    const std::int32_t dias = vencimento.serial() - kBase;
    if (dias < -999) return "0000";
    const std::int32_t n = dias % 9000 + 1000;
    return NumeroComZeros(n <= 0 ? 0 : n, 4);
}

}  // namespace boleto
