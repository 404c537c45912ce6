/*
 * Rewrites Windows-1252 text in place from a start index. Bytes 0xC0 and above are first replaced
 * through a 64-entry table, then any byte outside the kept set becomes a space.
 */
#include "RemoveAcentos.h"

#include <array>

namespace boleto {

namespace {

// Replacement of the bytes 0xC0..0xFF.
constexpr std::array<char, 64> kAltos = {
    'A', 'A', 'A', 'A', 'A', 'A', 'A', 'C',  // C0-C7
    'E', 'E', 'E', 'E', 'I', 'I', 'I', 'I',  // C8-CF
    'D', 'N', 'O', 'O', 'O', 'O', 'O', 'x',  // D0-D7
    '0', 'U', 'U', 'U', 'U', 'Y', 'b', 'B',  // D8-DF
    'a', 'a', 'a', 'a', 'a', 'a', 'a', 'c',  // E0-E7
    'e', 'e', 'e', 'e', 'i', 'i', 'i', 'i',  // E8-EF
    'o', 'n', 'o', 'o', 'o', 'o', 'o', '/',  // F0-F7
    '0', 'u', 'u', 'u', 'u', 'y', 'b', 'y',  // F8-FF
};

}  // namespace

void RemoverAcentosCp1252(std::string& bytes, std::size_t inicio) {
    for (std::size_t i = inicio; i < bytes.size(); ++i) {
        char& c = bytes[i];
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0xC0) c = kAltos[b - 0xC0];
        // Read again after the lookup so the replacement goes through the same check; bytes 0x80
        // to 0xBF skip the table and become spaces.
        const auto d = static_cast<unsigned char>(c);
        if (!(d == 0x08 || d == '\n' || d == '\r' || (d >= 0x20 && d <= 0x7E))) c = ' ';
    }
}

}  // namespace boleto
