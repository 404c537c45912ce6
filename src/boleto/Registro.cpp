/*
 * Builds one fixed-width record of a bank file in a byte buffer that starts as spaces, addressed
 * by 1-based position and width. Every writer first asks lugar for the span, which throws when the
 * field leaves the record. Numbers are right-aligned with zeros, money is written as centavos,
 * dates are formatted, and UTF-8 text is converted to Windows-1252 and aligned left or right.
 * Writers return the record for chaining, and maiusculas upper-cases ASCII letters afterwards.
 */
#include "Registro.h"

#include <algorithm>
#include <cstring>

#include "EBoleto.h"
#include "Mensagens.h"
#include "Texto.h"
#include "TextoArquivo.h"

namespace boleto {

namespace {

char semControle(char c) {
    return (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? ' ' : c;
}

// Writes a UTF-8 value as Windows-1252 bytes into p, at most `largura` bytes,
// control characters as spaces; returns the bytes written. A character the
// code page lacks becomes its plain letter; one with none raises, naming the
// field's positions (never a "?" in a bank file).
std::size_t escreverTexto(char* p, std::size_t largura, std::string_view utf8, int posicao, int tamanho) {
    // Length of the leading pure-ASCII run, which needs no conversion.
    std::size_t ascii = 0;
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
    std::size_t n = 0;
    // Fast path when the text is all ASCII or its ASCII run already fills the width: "ABCDE" with
    // width 3 writes "ABC".
    if (ascii == utf8.size() || ascii > largura) {
        for (const std::size_t fim = std::min(ascii, largura); n < fim; ++n) p[n] = semControle(utf8[n]);
        return n;
    }
    // The letter before the first other character may take the accent that
    // follows it, so it is converted with the rest.
    const std::size_t simples = ascii > 0 ? ascii - 1 : 0;
    for (; n < simples; ++n) p[n] = semControle(utf8[n]);
    const TextoCp1252 resto = ParaCp1252(utf8.substr(simples));
    if (!resto.completo())
        throw EBoletoCampo(
            mensagens::caractereSemCp1252NasPosicoes(posicao, tamanho, DescreverCaractere(resto.semEquivalente)));
    // Converted bytes are cut at largura, so conversion errors still raise even for characters
    // that would not fit.
    for (std::size_t k = 0; k < resto.bytes.size() && n < largura; ++k) p[n++] = semControle(resto.bytes[k]);
    return n;
}

}  // namespace

// A non-positive size gives an empty record, in which every field is out of range.
Registro::Registro(int tamanho) : bytes_(static_cast<std::size_t>(tamanho > 0 ? tamanho : 0), ' ') {}

char* Registro::lugar(int posicao, int tamanho) {
    // Positions are 1-based: position 10 with size 5 in 400 bytes needs 9+5 = 14 ≤ 400 and returns
    // bytes_+9.
    if (posicao < 1 || tamanho < 0 || posicao - 1 + tamanho > static_cast<int>(bytes_.size()))
        throw EBoleto(mensagens::campoForaDoRegistro(posicao, tamanho, static_cast<int>(bytes_.size())));
    return bytes_.data() + (posicao - 1);
}

Registro& Registro::numero(int posicao, int tamanho, std::int64_t valor, std::string_view campo) {
    char* p = lugar(posicao, tamanho);
    if (valor < 0) throw EBoletoCampo(mensagens::campoNegativo(campo, std::to_string(valor)));
    // Twenty slots hold the 19 decimal digits of any non-negative int64, collected in reverse
    // order.
    char digitos[20];
    std::uint64_t v = static_cast<std::uint64_t>(valor);
    int n = 0;
    do {
        digitos[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (n > tamanho) throw EBoletoCampo(mensagens::campoNaoCabe(campo, posicao, tamanho, std::to_string(valor)));
    // Zero-fills the left, then places the digits from the right: 42 in width 5 gives "00042".
    std::memset(p, '0', static_cast<std::size_t>(tamanho - n));
    for (int i = 0; i < n; ++i) p[tamanho - 1 - i] = digitos[i];
    return *this;
}

Registro& Registro::digitos(int posicao, int tamanho, std::string_view texto, std::string_view campo) {
    char* p = lugar(posicao, tamanho);
    std::size_t inicio = 0, fim = texto.size();
    while (inicio < fim && texto[inicio] == ' ') ++inicio;
    while (fim > inicio && texto[fim - 1] == ' ') --fim;
    std::string_view d = texto.substr(inicio, fim - inicio);
    for (char c : d)
        if (c < '0' || c > '9') throw EBoletoCampo(mensagens::campoNaoNumerico(campo, texto));
    while (d.size() > static_cast<std::size_t>(tamanho) && d.front() == '0') d.remove_prefix(1);
    if (d.size() > static_cast<std::size_t>(tamanho))
        throw EBoletoCampo(mensagens::campoNaoCabe(campo, posicao, tamanho, texto));
    const std::size_t zeros = static_cast<std::size_t>(tamanho) - d.size();
    std::memset(p, '0', zeros);
    if (!d.empty()) std::memcpy(p + zeros, d.data(), d.size());
    return *this;
}

Registro& Registro::valor(int posicao, int tamanho, Money v, std::string_view campo) {
    if (v.isNegative()) throw EBoletoCampo(mensagens::campoNegativo(campo, v.formatBR()));
    const std::int64_t centavos = v.centsHalfEven();
    try {
        return numero(posicao, tamanho, centavos, campo);
    } catch (const EBoletoCampo&) {
        throw EBoletoCampo(mensagens::campoNaoCabe(campo, posicao, tamanho, v.formatBR()));
    }
}

Registro& Registro::data(int posicao, Date d, std::string_view formato) {
    const std::string texto = d.format(formato);
    // The width is the formatted text's length, so the format alone decides how many bytes are
    // written.
    std::memcpy(lugar(posicao, static_cast<int>(texto.size())), texto.data(), texto.size());
    return *this;
}

Registro& Registro::texto(int posicao, int tamanho, std::string_view utf8) {
    char* p = lugar(posicao, tamanho);
    const std::size_t n = escreverTexto(p, static_cast<std::size_t>(tamanho), utf8, posicao, tamanho);
    std::memset(p + n, ' ', static_cast<std::size_t>(tamanho) - n);
    return *this;
}

Registro& Registro::textoDireita(int posicao, int tamanho, std::string_view utf8) {
    char* p = lugar(posicao, tamanho);
    std::string b(QuantidadeCaracteres(utf8), ' ');
    // The buffer starts at QuantidadeCaracteres(utf8) bytes and shrinks to what escreverTexto
    // wrote.
    b.resize(escreverTexto(b.data(), b.size(), utf8, posicao, tamanho));
    const auto w = static_cast<std::size_t>(tamanho);
    // Text wider than the field keeps its leftmost bytes; shorter text is right-aligned after
    // leading spaces.
    if (b.size() >= w) {
        std::memcpy(p, b.data(), w);
    } else {
        std::memset(p, ' ', w - b.size());
        std::memcpy(p + (w - b.size()), b.data(), b.size());
    }
    return *this;
}

Registro& Registro::fixo(int posicao, std::string_view ascii) {
    // Copies the bytes as given, with no conversion or control-character check; the width is the
    // text's length.
    std::memcpy(lugar(posicao, static_cast<int>(ascii.size())), ascii.data(), ascii.size());
    return *this;
}

Registro& Registro::maiusculas() {
    for (char& c : bytes_)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return *this;
}

}  // namespace boleto
