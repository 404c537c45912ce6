#pragma once

#include "Date.h"

namespace boleto {

// Working days are Monday to Friday; there is no holiday calendar.

// The date n working days after `de`: steps one day at a time until n
// weekdays have been passed.
Date SomarDiasUteis(Date de, int n);
// Weekdays after `de` up to and including `ate` (0 when `ate` is not later).
int DiasUteisEntre(Date de, Date ate);
// The date itself when a weekday, otherwise the next Monday.
Date ProximoDiaUtil(Date data);

}  // namespace boleto
