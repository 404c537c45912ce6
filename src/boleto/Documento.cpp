/*
 * Checks CPF and CNPJ numbers with one modulo-11 walk, and the two checks differ only in the
 * weight functions they pass to it. The same walk skips separators, rejects other non-digits and
 * compares the last two characters with the computed check digits. somenteDigitos strips text down
 * to its digits, and formataDocumento uses it before padding and punctuating the number.
 */
#include "Documento.h"

#include <vector>

namespace boleto {

namespace {

bool isSeparator(char c) {
    return c == '.' || c == '/' || c == '-';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Shared walk of both rules; weights are given per 1-based digit position.
template <typename FirstWeight, typename SecondWeight>
bool checkDigits(std::string_view text, FirstWeight w1, SecondWeight w2) {
    // The text needs at least one base digit plus the two check digits.
    if (text.size() < 3) return false;
    const std::string_view base = text.substr(0, text.size() - 2);
    int s1 = 0, s2 = 0, i = 0;
    for (char c : base) {
        if (isSeparator(c)) continue;
        if (!isDigit(c)) return false;
        ++i;
        s1 += (c - '0') * w1(i);
        s2 += (c - '0') * w2(i);
    }
    if (i == 0) return false;
    // A remainder below 2 gives a check digit of 0, otherwise the digit is 11 minus the remainder.
    // For "111.444.777-35", s1 = 162 and 162 % 11 = 8, so d1 = 3. Then s2 + 2*3 = 204 and 204 % 11
    // = 6, so d2 = 5, which matches "35".
    const int r1 = ((s1 % 11) + 11) % 11;
    const int d1 = r1 < 2 ? 0 : 11 - r1;
    // The second check digit also weighs the first one, by 2.
    const int r2 = (((s2 + 2 * d1) % 11) + 11) % 11;
    const int d2 = r2 < 2 ? 0 : 11 - r2;
    const char last1 = text[text.size() - 2], last2 = text[text.size() - 1];
    return last1 == static_cast<char>('0' + d1) && last2 == static_cast<char>('0' + d2);
}

}  // namespace

bool validaCPF(std::string_view text) {
    return checkDigits(
        text, [](int i) { return 11 - i; }, [](int i) { return 12 - i; });
}

bool validaCNPJ(std::string_view text) {
    return checkDigits(
        text, [](int i) { return i <= 4 ? 6 - i : 14 - i; }, [](int i) { return i <= 5 ? 7 - i : 15 - i; });
}

std::string somenteDigitos(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (isDigit(c)) out += c;
    return out;
}

std::string formataDocumento(std::string_view text) {
    std::string d = somenteDigitos(text);
    // Twelve or more digits are laid out as a CNPJ. Eleven or fewer are padded to a CPF, so "123"
    // becomes "000.000.001-23".
    const bool cpf = d.size() < 12;
    const std::size_t width = cpf ? 11 : 14;
    if (d.size() < width) d.insert(0, width - d.size(), '0');
    if (cpf) return d.substr(0, 3) + '.' + d.substr(3, 3) + '.' + d.substr(6, 3) + '-' + d.substr(9, 2);
    return d.substr(0, 2) + '.' + d.substr(2, 3) + '.' + d.substr(5, 3) + '/' + d.substr(8, 4) + '-' + d.substr(12, 2);
}

}  // namespace boleto
