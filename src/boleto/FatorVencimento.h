#pragma once

#include <string>

#include "Date.h"

namespace boleto {

// The four-digit due-date factor of the bar code: days since 2000-07-03 plus
// 1000, restarting at 1000 every 9000 days (2025-02-22 is 1000 again). A due
// date not set gives "0000", and so does any date before 1997-10-08: the
// formula would wrap those around to factors of real dates.
std::string FatorVencimento(Date vencimento);

}  // namespace boleto
