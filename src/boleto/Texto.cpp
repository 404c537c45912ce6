/*
 * Fixed-width text helpers. Padding and truncation count UTF-8 characters by skipping continuation
 * bytes, so a multibyte letter is never split. Copiar, Esquerda and Direita cut plain bytes. The
 * rest filter or compare ASCII digits and letters byte by byte, leaving bytes from 0x80 up as they
 * are.
 */
#include "Texto.h"

namespace boleto {

namespace {

// A UTF-8 continuation byte has the bit pattern 10xxxxxx; any other byte starts a character.
bool ehContinuacao(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte length of the first n characters of a UTF-8 text.
std::size_t bytesDosPrimeiros(std::string_view s, std::size_t n) {
    std::size_t i = 0, contados = 0;
    while (i < s.size() && contados < n) {
        // Steps over the lead byte, then its continuation bytes. For "ção" and n = 2 this stops at
        // i = 3: 1 byte for "c" and 2 for "ç".
        ++i;
        while (i < s.size() && ehContinuacao(s[i])) ++i;
        ++contados;
    }
    return i;
}

}  // namespace

std::size_t QuantidadeCaracteres(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!ehContinuacao(c)) ++n;
    return n;
}

std::string PreencherDireita(std::string_view texto, int largura, char caractere) {
    if (largura <= 0) return {};
    const auto w = static_cast<std::size_t>(largura);
    const std::size_t n = QuantidadeCaracteres(texto);
    // The cut falls on a character boundary, so "ção" at width 2 keeps 3 bytes, "cç". A shorter
    // text gets w - n fill characters, so "ção" at width 5 gets two.
    if (n >= w) return std::string(texto.substr(0, bytesDosPrimeiros(texto, w)));
    std::string out(texto);
    out.append(w - n, caractere);
    return out;
}

std::string PreencherEsquerda(std::string_view texto, int largura, char caractere) {
    if (largura <= 0) return {};
    const auto w = static_cast<std::size_t>(largura);
    const std::size_t n = QuantidadeCaracteres(texto);
    if (n >= w) return std::string(texto.substr(0, bytesDosPrimeiros(texto, w)));
    std::string out(w - n, caractere);
    out.append(texto);
    return out;
}

std::string NumeroComZeros(std::int64_t numero, int largura) {
    // 42 at width 5 gives "00042", and 12345 at width 3 keeps "123".
    return PreencherEsquerda(std::to_string(numero), largura, '0');
}

bool SoDigitos(std::string_view texto) {
    for (char c : texto)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string SomenteNumeros(std::string_view texto) {
    std::string out;
    out.reserve(texto.size());
    for (char c : texto)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::string Espacos(int quantidade) {
    return quantidade > 0 ? std::string(static_cast<std::size_t>(quantidade), ' ') : std::string();
}

// Returns a view into the caller's text, which must outlive it; Copiar("ABCDE", 2, 3) gives "BCD".
std::string_view Copiar(std::string_view texto, int inicio, int quantidade) {
    if (inicio < 1) inicio = 1;
    const auto start = static_cast<std::size_t>(inicio - 1);
    if (quantidade < 1 || start >= texto.size()) return {};
    return texto.substr(start, static_cast<std::size_t>(quantidade));
}

std::string_view Esquerda(std::string_view texto, int n) {
    return n <= 0 ? std::string_view{} : texto.substr(0, static_cast<std::size_t>(n));
}

std::string_view Direita(std::string_view texto, int n) {
    if (n <= 0) return {};
    const auto w = static_cast<std::size_t>(n);
    return w >= texto.size() ? texto : texto.substr(texto.size() - w);
}

// The unsigned cast keeps UTF-8 bytes (0x80 and up) from being trimmed as if they were control
// characters.
std::string_view Aparar(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

std::string MaiusculasAZ(std::string_view texto) {
    std::string out(texto);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// DEL (0x7F) is replaced too, while the bytes of UTF-8 letters, 0x80 and up after the cast, stay
// untouched.
std::string SemControles(std::string_view texto) {
    std::string out(texto);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return out;
}

std::optional<std::int64_t> InteiroDe(std::string_view texto) {
    const std::string_view s = Aparar(texto);
    // At most 18 digits keeps v below 10^18, under the int64 maximum of about 9.22 × 10^18, so the
    // loop cannot overflow.
    if (s.empty() || s.size() > 18) return std::nullopt;
    std::int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

bool MesmoTextoSemCaixa(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Subtracting 32 moves a to z onto A to Z in ASCII; any other byte, including those of
        // UTF-8 accented letters, must match exactly.
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace boleto
