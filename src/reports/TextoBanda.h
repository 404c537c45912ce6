#pragma once

#include "print/base/PaginaMm.h"

// The reports place each text by the top of its box, as a banded report
// designer does; PaginaMm draws on the baseline. The baseline lies one
// ascent below the top (0.905 of the size for Liberation Sans and Arial).
inline qreal LinhaDeBase(qreal topo, const cobrantex::relatorios::Fonte& fonte) {
    return topo + fonte.pontos * 25.4 / 72.0 * 0.905;
}
