#pragma once

#include <string>

#include "Date.h"

namespace boleto {

// The earliest due date the bar code can carry: 08/10/1997, factor 0001.
Date MenorVencimentoComFator();

// The four-digit due-date factor of the bar code: days since 2000-07-03 plus
// 1000, restarting at 1000 every 9000 days (2025-02-22 is 1000 again). A due
// date not set gives "0000" (no due date). An earlier date than
// MenorVencimentoComFator() has no factor (the formula would give "0000" or
// wrap round to the factor of a real date) and raises.
std::string FatorVencimento(Date vencimento);

}  // namespace boleto
