#pragma once

#include <QPointF>
#include <QRectF>
#include <string_view>
#include <vector>

// The boleto bar code: Interleaved 2 of 5 over the 44 digits, no added check
// character, at the FEBRABAN sizes: narrow element 0.254 mm (1/100 inch),
// wide element three times as wide, 13 mm tall, 102.87 mm long for 44
// digits. Drawn as one black rectangle per bar, so it is exact at any
// resolution.
namespace cobrantex::boletos {

inline constexpr qreal kItfFino = 0.254;
inline constexpr qreal kItfRazao = 3.0;
inline constexpr qreal kItfAltura = 13.0;
// White space a scanner needs on each side (ten narrow elements at least;
// the layouts keep 5 mm).
inline constexpr qreal kItfZonaSilencio = 5.0;

// Length of the code for that many digits, quiet zones not included.
qreal ComprimentoItf(std::size_t digitos, qreal fino = kItfFino, qreal razao = kItfRazao);

// The bars, left to right, starting at `origem` (top-left corner of the
// first bar). With `vertical` the code runs downwards from `origem`, its
// bars lying across (for the narrow thermal strip), the first bar at the
// top. An odd number of digits or a character that is not a digit gives no
// bars.
std::vector<QRectF> BarrasItf(std::string_view digitos, QPointF origem, bool vertical = false, qreal fino = kItfFino,
                              qreal razao = kItfRazao, qreal altura = kItfAltura);

}  // namespace cobrantex::boletos
