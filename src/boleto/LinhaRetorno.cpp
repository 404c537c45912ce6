/*
 * Reads fields of one return-file line by 1-based position, slicing through Copiar, parsing
 * through InteiroDe and turning text from Windows-1252 into UTF-8. The integer readers differ only
 * in what blank or non-numeric input yields. valor and the date readers build on the strict one,
 * which raises.
 */
#include "LinhaRetorno.h"

#include "Cp1252.h"
#include "EBoleto.h"
#include "Mensagens.h"
#include "Texto.h"

namespace boleto {

char LinhaRetorno::caractere(int posicao) const {
    // Out-of-range positions read as blank, so a trimmed line simply fails a type test.
    if (posicao < 1 || static_cast<std::size_t>(posicao) > bytes_.size()) return ' ';
    return bytes_[static_cast<std::size_t>(posicao - 1)];
}

std::string_view LinhaRetorno::bruto(int posicao, int tamanho) const {
    return Copiar(bytes_, posicao, tamanho);
}

std::string LinhaRetorno::texto(int posicao, int tamanho) const {
    std::string b(bruto(posicao, tamanho));
    // Pads a field cut short by the line's end: asking for 5 with 3 left gives those 3 bytes plus
    // 2 blanks.
    if (tamanho > 0 && b.size() < static_cast<std::size_t>(tamanho))
        b.append(static_cast<std::size_t>(tamanho) - b.size(), ' ');
    return cp1252ToUtf8(b);
}

std::string LinhaRetorno::textoAparado(int posicao, int tamanho) const {
    return cp1252ToUtf8(Aparar(bruto(posicao, tamanho)));
}

std::optional<std::int64_t> LinhaRetorno::inteiro(int posicao, int tamanho) const {
    return InteiroDe(bruto(posicao, tamanho));
}

std::int64_t LinhaRetorno::inteiroOuZero(int posicao, int tamanho) const {
    return inteiroOu(posicao, tamanho, 0);
}

std::int64_t LinhaRetorno::inteiroOu(int posicao, int tamanho, std::int64_t seNaoNumerico) const {
    return inteiro(posicao, tamanho).value_or(seNaoNumerico);
}

std::int64_t LinhaRetorno::inteiroObrigatorio(int posicao, int tamanho, std::string_view campo) const {
    const std::string_view b = bruto(posicao, tamanho);
    // Blanks are tested first, because here they are zero rather than an error.
    if (Aparar(b).empty()) return 0;
    if (auto v = InteiroDe(b)) return *v;
    throw EBoleto(mensagens::valorInvalidoNaLinha(numero_, posicao, tamanho, campo, cp1252ToUtf8(b)));
}

Money LinhaRetorno::valor(int posicao, int tamanho, std::string_view campo) const {
    return Money::fromCents(inteiroObrigatorio(posicao, tamanho, campo));
}

namespace {

bool zerosOuBrancos(std::string_view b) {
    for (char c : b)
        if (c != '0' && c != ' ') return false;
    return true;
}

}  // namespace

Date LinhaRetorno::data6(int posicao, std::string_view campo) const {
    return data(posicao, 6, campo);
}

Date LinhaRetorno::data8(int posicao, std::string_view campo) const {
    return data(posicao, 8, campo);
}

// "ddmmyy" (6) or "ddmmyyyy" (8).
Date LinhaRetorno::data(int posicao, int tamanho, std::string_view campo) const {
    const std::string_view b = bruto(posicao, tamanho);
    if (zerosOuBrancos(b)) return {};
    const auto v = InteiroDe(b);
    // The full width with no inner blank is required, so "1205 26", or a field cut short at the
    // line's end, raises.
    if (v && b.size() == static_cast<std::size_t>(tamanho) && b.find(' ') == std::string_view::npos) {
        const std::int64_t divisorDia = tamanho == 6 ? 10000 : 1000000, divisorMes = divisorDia / 100;
        // For "120526", 120526 / 10000 = 12 is the day, 120526 / 100 % 100 = 5 is the month, and
        // 2000 + 26 is the year.
        const int d = static_cast<int>(*v / divisorDia), m = static_cast<int>(*v / divisorMes % 100);
        const int a = tamanho == 6 ? 2000 + static_cast<int>(*v % 100) : static_cast<int>(*v % 10000);
        // A day that does not exist on the calendar, such as 31 in February, gets no value and
        // falls through to the throw.
        if (const auto resultado = Date::fromYmd(a, m, d)) return *resultado;
    }
    throw EBoleto(mensagens::dataInvalidaNaLinha(numero_, posicao, tamanho, campo, cp1252ToUtf8(b)));
}

}  // namespace boleto
