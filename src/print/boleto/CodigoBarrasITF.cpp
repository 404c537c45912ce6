/*
 * Draws the Interleaved 2 of 5 bar code as rectangles. BarrasItf checks the digits with Valido,
 * then moves a running position through the start pattern, each digit pair and the stop pattern.
 * It emits a rectangle only for bars and just advances past spaces. ComprimentoItf gives the same
 * total length by formula.
 */
#include "CodigoBarrasITF.h"

#include <array>

namespace cobrantex::boletos {

namespace {

// Widths of the five elements of each digit: true = wide.
constexpr std::array<std::array<bool, 5>, 10> kPadroes = {{
    {false, false, true, true, false},  // 0
    {true, false, false, false, true},  // 1
    {false, true, false, false, true},  // 2
    {true, true, false, false, false},  // 3
    {false, false, true, false, true},  // 4
    {true, false, true, false, false},  // 5
    {false, true, true, false, false},  // 6
    {false, false, false, true, true},  // 7
    {true, false, false, true, false},  // 8
    {false, true, false, true, false},  // 9
}};

// Accepts only a non-empty, even-length string of ASCII digits, since the digits are consumed in
// pairs.
bool Valido(std::string_view digitos) {
    if (digitos.empty() || digitos.size() % 2 != 0) return false;
    for (char c : digitos)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

// For 44 digits at the defaults: 4 × 0.254 + 44 × 9 × 0.254 + 5 × 0.254 = 1.016 + 100.584 + 1.27 =
// 102.87 mm.
qreal ComprimentoItf(std::size_t digitos, qreal fino, qreal razao) {
    // Start (four narrow), 2 wide + 3 narrow per digit, stop (wide, two narrow).
    return fino * 4 + static_cast<qreal>(digitos) * (2 * razao + 3) * fino + (razao + 2) * fino;
}

std::vector<QRectF> BarrasItf(std::string_view digitos, QPointF origem, bool vertical, qreal fino, qreal razao,
                              qreal altura) {
    std::vector<QRectF> barras;
    if (!Valido(digitos)) return barras;
    // Two start bars, five bars per digit pair and two stop bars: 114 rectangles for 44 digits.
    barras.reserve(2 + digitos.size() / 2 * 5 + 2);
    const qreal largo = fino * razao;
    qreal posicao = 0;
    // Every element advances posicao by its width, and only bars become rectangles, so spaces are
    // left as gaps. In vertical mode the position runs along y and altura becomes the rectangle's
    // width.
    const auto elemento = [&](bool barra, bool largoElemento) {
        const qreal w = largoElemento ? largo : fino;
        if (barra) {
            barras.push_back(vertical ? QRectF(origem.x(), origem.y() + posicao, altura, w)
                                      : QRectF(origem.x() + posicao, origem.y(), w, altura));
        }
        posicao += w;
    };
    // Start pattern: narrow bar, narrow space, narrow bar, narrow space.
    for (int i = 0; i < 4; ++i) elemento(i % 2 == 0, false);
    for (std::size_t i = 0; i < digitos.size(); i += 2) {
        // The first digit of a pair sets the widths of the five bars and the second sets the
        // widths of the five spaces after them. After Valido the subtraction always gives an index
        // from 0 to 9.
        const auto& barrasDigito = kPadroes[static_cast<std::size_t>(digitos[i] - '0')];
        const auto& espacosDigito = kPadroes[static_cast<std::size_t>(digitos[i + 1] - '0')];
        for (std::size_t k = 0; k < 5; ++k) {
            elemento(true, barrasDigito[k]);
            elemento(false, espacosDigito[k]);
        }
    }
    // Stop pattern: wide bar, narrow space, narrow bar.
    elemento(true, true);
    elemento(false, false);
    elemento(true, false);
    return barras;
}

}  // namespace cobrantex::boletos
