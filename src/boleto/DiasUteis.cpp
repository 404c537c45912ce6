/*
 * Weekday arithmetic that walks one day at a time with Date::addDays and Date::isWeekend, so its
 * cost grows with the span covered.
 */
#include "DiasUteis.h"

namespace boleto {

Date SomarDiasUteis(Date de, int n) {
    Date d = de;
    // When n is 0 or below, `de` is returned unchanged, even if it falls on a weekend.
    for (int passados = 0; passados < n;) {
        d = d.addDays(1);
        if (!d.isWeekend()) ++passados;
    }
    return d;
}

int DiasUteisEntre(Date de, Date ate) {
    int n = 0;
    for (Date d = de.addDays(1); d <= ate; d = d.addDays(1))
        if (!d.isWeekend()) ++n;
    return n;
}

Date ProximoDiaUtil(Date data) {
    while (data.isWeekend()) data = data.addDays(1);
    return data;
}

}  // namespace boleto
