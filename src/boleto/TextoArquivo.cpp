#include "TextoArquivo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "Cp1252.h"
#include "RemoveAcentos.h"

namespace boleto {

namespace {

// A Latin letter and a combining mark, and the accented letter they compose
// (canonical composition, Latin-1 and Latin Extended-A). Sorted by letter,
// then mark.
struct Composicao {
    char16_t letra;
    char16_t marca;
    char16_t composta;
};
constexpr Composicao kComposicoes[] = {
    {'A', 0x0300, 0x00C0}, {'A', 0x0301, 0x00C1}, {'A', 0x0302, 0x00C2}, {'A', 0x0303, 0x00C3}, {'A', 0x0304, 0x0100},
    {'A', 0x0306, 0x0102}, {'A', 0x0308, 0x00C4}, {'A', 0x030A, 0x00C5}, {'A', 0x0328, 0x0104}, {'C', 0x0301, 0x0106},
    {'C', 0x0302, 0x0108}, {'C', 0x0307, 0x010A}, {'C', 0x030C, 0x010C}, {'C', 0x0327, 0x00C7}, {'D', 0x030C, 0x010E},
    {'E', 0x0300, 0x00C8}, {'E', 0x0301, 0x00C9}, {'E', 0x0302, 0x00CA}, {'E', 0x0304, 0x0112}, {'E', 0x0306, 0x0114},
    {'E', 0x0307, 0x0116}, {'E', 0x0308, 0x00CB}, {'E', 0x030C, 0x011A}, {'E', 0x0328, 0x0118}, {'G', 0x0302, 0x011C},
    {'G', 0x0306, 0x011E}, {'G', 0x0307, 0x0120}, {'G', 0x0327, 0x0122}, {'H', 0x0302, 0x0124}, {'I', 0x0300, 0x00CC},
    {'I', 0x0301, 0x00CD}, {'I', 0x0302, 0x00CE}, {'I', 0x0303, 0x0128}, {'I', 0x0304, 0x012A}, {'I', 0x0306, 0x012C},
    {'I', 0x0307, 0x0130}, {'I', 0x0308, 0x00CF}, {'I', 0x0328, 0x012E}, {'J', 0x0302, 0x0134}, {'K', 0x0327, 0x0136},
    {'L', 0x0301, 0x0139}, {'L', 0x030C, 0x013D}, {'L', 0x0327, 0x013B}, {'N', 0x0301, 0x0143}, {'N', 0x0303, 0x00D1},
    {'N', 0x030C, 0x0147}, {'N', 0x0327, 0x0145}, {'O', 0x0300, 0x00D2}, {'O', 0x0301, 0x00D3}, {'O', 0x0302, 0x00D4},
    {'O', 0x0303, 0x00D5}, {'O', 0x0304, 0x014C}, {'O', 0x0306, 0x014E}, {'O', 0x0308, 0x00D6}, {'O', 0x030B, 0x0150},
    {'R', 0x0301, 0x0154}, {'R', 0x030C, 0x0158}, {'R', 0x0327, 0x0156}, {'S', 0x0301, 0x015A}, {'S', 0x0302, 0x015C},
    {'S', 0x030C, 0x0160}, {'S', 0x0327, 0x015E}, {'T', 0x030C, 0x0164}, {'T', 0x0327, 0x0162}, {'U', 0x0300, 0x00D9},
    {'U', 0x0301, 0x00DA}, {'U', 0x0302, 0x00DB}, {'U', 0x0303, 0x0168}, {'U', 0x0304, 0x016A}, {'U', 0x0306, 0x016C},
    {'U', 0x0308, 0x00DC}, {'U', 0x030A, 0x016E}, {'U', 0x030B, 0x0170}, {'U', 0x0328, 0x0172}, {'W', 0x0302, 0x0174},
    {'Y', 0x0301, 0x00DD}, {'Y', 0x0302, 0x0176}, {'Y', 0x0308, 0x0178}, {'Z', 0x0301, 0x0179}, {'Z', 0x0307, 0x017B},
    {'Z', 0x030C, 0x017D}, {'a', 0x0300, 0x00E0}, {'a', 0x0301, 0x00E1}, {'a', 0x0302, 0x00E2}, {'a', 0x0303, 0x00E3},
    {'a', 0x0304, 0x0101}, {'a', 0x0306, 0x0103}, {'a', 0x0308, 0x00E4}, {'a', 0x030A, 0x00E5}, {'a', 0x0328, 0x0105},
    {'c', 0x0301, 0x0107}, {'c', 0x0302, 0x0109}, {'c', 0x0307, 0x010B}, {'c', 0x030C, 0x010D}, {'c', 0x0327, 0x00E7},
    {'d', 0x030C, 0x010F}, {'e', 0x0300, 0x00E8}, {'e', 0x0301, 0x00E9}, {'e', 0x0302, 0x00EA}, {'e', 0x0304, 0x0113},
    {'e', 0x0306, 0x0115}, {'e', 0x0307, 0x0117}, {'e', 0x0308, 0x00EB}, {'e', 0x030C, 0x011B}, {'e', 0x0328, 0x0119},
    {'g', 0x0302, 0x011D}, {'g', 0x0306, 0x011F}, {'g', 0x0307, 0x0121}, {'g', 0x0327, 0x0123}, {'h', 0x0302, 0x0125},
    {'i', 0x0300, 0x00EC}, {'i', 0x0301, 0x00ED}, {'i', 0x0302, 0x00EE}, {'i', 0x0303, 0x0129}, {'i', 0x0304, 0x012B},
    {'i', 0x0306, 0x012D}, {'i', 0x0308, 0x00EF}, {'i', 0x0328, 0x012F}, {'j', 0x0302, 0x0135}, {'k', 0x0327, 0x0137},
    {'l', 0x0301, 0x013A}, {'l', 0x030C, 0x013E}, {'l', 0x0327, 0x013C}, {'n', 0x0301, 0x0144}, {'n', 0x0303, 0x00F1},
    {'n', 0x030C, 0x0148}, {'n', 0x0327, 0x0146}, {'o', 0x0300, 0x00F2}, {'o', 0x0301, 0x00F3}, {'o', 0x0302, 0x00F4},
    {'o', 0x0303, 0x00F5}, {'o', 0x0304, 0x014D}, {'o', 0x0306, 0x014F}, {'o', 0x0308, 0x00F6}, {'o', 0x030B, 0x0151},
    {'r', 0x0301, 0x0155}, {'r', 0x030C, 0x0159}, {'r', 0x0327, 0x0157}, {'s', 0x0301, 0x015B}, {'s', 0x0302, 0x015D},
    {'s', 0x030C, 0x0161}, {'s', 0x0327, 0x015F}, {'t', 0x030C, 0x0165}, {'t', 0x0327, 0x0163}, {'u', 0x0300, 0x00F9},
    {'u', 0x0301, 0x00FA}, {'u', 0x0302, 0x00FB}, {'u', 0x0303, 0x0169}, {'u', 0x0304, 0x016B}, {'u', 0x0306, 0x016D},
    {'u', 0x0308, 0x00FC}, {'u', 0x030A, 0x016F}, {'u', 0x030B, 0x0171}, {'u', 0x0328, 0x0173}, {'w', 0x0302, 0x0175},
    {'y', 0x0301, 0x00FD}, {'y', 0x0302, 0x0177}, {'y', 0x0308, 0x00FF}, {'z', 0x0301, 0x017A}, {'z', 0x0307, 0x017C},
    {'z', 0x030C, 0x017E},
};

constexpr bool ordenadas() {
    for (std::size_t i = 1; i < std::size(kComposicoes); ++i) {
        const auto& a = kComposicoes[i - 1];
        const auto& b = kComposicoes[i];
        if (a.letra > b.letra || (a.letra == b.letra && a.marca >= b.marca)) return false;
    }
    return true;
}
static_assert(ordenadas(), "kComposicoes must stay sorted for the binary search");

bool marcaCombinante(char32_t c) {
    return c >= 0x0300 && c <= 0x036F;
}

char32_t compor(char32_t letra, char32_t marca) {
    if (letra > 0x7F) return 0;
    const auto it = std::lower_bound(std::begin(kComposicoes), std::end(kComposicoes),
                                     Composicao{static_cast<char16_t>(letra), static_cast<char16_t>(marca), 0},
                                     [](const Composicao& a, const Composicao& b) {
                                         return a.letra < b.letra || (a.letra == b.letra && a.marca < b.marca);
                                     });
    return (it != std::end(kComposicoes) && it->letra == letra && it->marca == marca) ? it->composta : 0;
}

// Characters that are neither in the code page nor an accented letter of
// kComposicoes, and what they become.
constexpr char32_t kDescartar = 0xFFFFFFFF;  // no width: dropped
// clang-format off
constexpr std::pair<char32_t, char32_t> kEquivalentes[] = {
    // Letters with a stroke or another sign that is not a combining mark:
    // Đ đ Ħ ħ ı Ŀ ŀ Ł ł ŉ Ŋ ŋ Ŧ ŧ ſ, and Ș ș Ț ț with a comma below.
    {0x0110, 'D'}, {0x0111, 'd'}, {0x0126, 'H'}, {0x0127, 'h'}, {0x0131, 'i'}, {0x013F, 'L'}, {0x0140, 'l'},
    {0x0141, 'L'}, {0x0142, 'l'}, {0x0149, 'n'}, {0x014A, 'N'}, {0x014B, 'n'}, {0x0166, 'T'}, {0x0167, 't'},
    {0x017F, 's'}, {0x0218, 'S'}, {0x0219, 's'}, {0x021A, 'T'}, {0x021B, 't'},
    // Hyphens, figure dash, horizontal bar, minus sign.
    {0x2010, '-'}, {0x2011, '-'}, {0x2012, '-'}, {0x2015, '-'}, {0x2212, '-'},
    // Typographic spaces.
    {0x2000, ' '}, {0x2001, ' '}, {0x2002, ' '}, {0x2003, ' '}, {0x2004, ' '}, {0x2005, ' '}, {0x2006, ' '},
    {0x2007, ' '}, {0x2008, ' '}, {0x2009, ' '}, {0x200A, ' '}, {0x202F, ' '}, {0x205F, ' '}, {0x3000, ' '},
    // Characters without width.
    {0x200B, kDescartar}, {0x200C, kDescartar}, {0x200D, kDescartar}, {0x2060, kDescartar}, {0xFEFF, kDescartar},
};
// clang-format on

// What a character the code page lacks becomes: its plain letter or an
// equivalent sign; kDescartar for a character with no width (a stray mark, a
// zero-width space); 0 when there is none.
char32_t equivalenteSimples(char32_t c) {
    if (marcaCombinante(c)) return kDescartar;
    for (const auto& k : kComposicoes)
        if (k.composta == c) return k.letra;
    for (const auto& [caractere, equivalente] : kEquivalentes)
        if (caractere == c) return equivalente;
    return 0;
}

// Calls emitir(c) for each character of the text with the accents composed;
// a byte that is not UTF-8 is U+FFFD.
template <typename Emitir>
void paraCadaCaractere(std::string_view utf8, Emitir&& emitir) {
    char32_t anterior = 0;
    bool temAnterior = false;
    bool podeCompor = false;  // the previous character is a letter no mark has blocked yet
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t n = decodeUtf8At(utf8, i, c);
        if (n == 0) {
            c = 0xFFFD;
            ++i;
        } else {
            i += n;
        }
        if (marcaCombinante(c) && podeCompor) {
            if (const char32_t composta = compor(anterior, c)) {
                anterior = composta;
                continue;
            }
            podeCompor = false;
        } else {
            podeCompor = !marcaCombinante(c);
        }
        if (temAnterior) emitir(anterior);
        anterior = c;
        temAnterior = true;
    }
    if (temAnterior) emitir(anterior);
}

bool temMarcaCombinante(std::string_view utf8) {
    // U+0300..U+036F are encoded as CC 80..CD AF.
    return utf8.find('\xCC') != std::string_view::npos || utf8.find('\xCD') != std::string_view::npos;
}

bool soAscii(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string ComporAcentos(std::string_view utf8) {
    if (!temMarcaCombinante(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    paraCadaCaractere(utf8, [&out](char32_t c) { appendUtf8(out, c); });
    return out;
}

TextoCp1252 ParaCp1252(std::string_view utf8) {
    TextoCp1252 r;
    if (soAscii(utf8)) {
        r.bytes.assign(utf8);
        return r;
    }
    r.bytes.reserve(utf8.size());
    paraCadaCaractere(utf8, [&r](char32_t c) {
        char b = cp1252Byte(c);
        if (b == 0 && c != 0) {
            const char32_t simples = equivalenteSimples(c);
            if (simples == kDescartar) return;
            if (simples == 0) {
                if (r.semEquivalente == 0) r.semEquivalente = c;
                return;
            }
            b = static_cast<char>(simples);
        }
        r.bytes += b;
    });
    return r;
}

char32_t CaractereSemCp1252(std::string_view utf8) {
    // Composing cannot change the answer: a letter with a mark either is in
    // the code page or has its plain letter, and a mark alone is dropped.
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t n = decodeUtf8At(utf8, i, c);
        if (n == 0) return 0xFFFD;
        i += n;
        if (cp1252Byte(c) == 0 && equivalenteSimples(c) == 0) return c;
    }
    return 0;
}

std::string SemAcentos(std::string_view utf8) {
    std::string bytes = ParaCp1252(utf8).bytes;
    RemoverAcentosCp1252(bytes);
    return cp1252ToUtf8(bytes);
}

std::string DescreverCaractere(char32_t c) {
    char codigo[16];
    std::snprintf(codigo, sizeof codigo, "U+%04X", static_cast<unsigned>(c));
    if (c == 0xFFFD) return std::string("um byte que não é texto UTF-8 (") + codigo + ")";
    std::string texto = "\"";
    appendUtf8(texto, c);
    return texto + "\" (" + codigo + ")";
}

}  // namespace boleto
