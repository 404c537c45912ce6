/*
 * Builds indented JSON text in one string buffer and hands it to the destination in blocks. Every
 * value method first calls antesDoValor, which either uses up the flag left by chave or, inside a
 * container, adds the comma and line break from that level's count in itens_. Opening a container
 * pushes a zero count, and closing pops it. The buffer is flushed only after a closer, once it
 * holds at least kBloco bytes. terminar adds the final line end and flushes the rest, so it must
 * be the last call.
 */
#include "EscritorJson.h"

#include <charconv>

namespace cobrantex::cli {

namespace {
// The flush threshold of 64 KiB. The buffer can pass it by whatever was written since the last
// closer.
constexpr std::size_t kBloco = 1u << 16;
}

EscritorJson::EscritorJson(Destino destino) : destino_(std::move(destino)) {
    // The extra 4096 bytes leave room for that overshoot before the string has to grow.
    buffer_.reserve(kBloco + 4096);
}

EscritorJson::~EscritorJson() = default;

void EscritorJson::novaLinha(std::size_t nivel) {
    buffer_ += '\n';
    buffer_.append(2 * nivel, ' ');
}

void EscritorJson::antesDoValor() {
    // After a key, the value stays on the same line, right after ": ", with no comma or line
    // break.
    if (depoisDaChave_) {
        depoisDaChave_ = false;
        return;
    }
    // A value at the top level gets no comma and no indentation.
    if (itens_.empty()) return;
    // Post-increment: a level's first value sees 0 and gets no comma; the second sees 1 and gets
    // one.
    if (itens_.back()++ > 0) buffer_ += ',';
    // The indentation is the number of open levels. A value in an object inside a list gets 4
    // spaces.
    novaLinha(itens_.size());
}

void EscritorJson::descarregarSeCheio() {
    if (buffer_.size() >= kBloco) {
        destino_(buffer_);
        buffer_.clear();
    }
}

void EscritorJson::abrirObjeto() {
    antesDoValor();
    buffer_ += '{';
    itens_.push_back(0);
}

void EscritorJson::abrirLista() {
    antesDoValor();
    buffer_ += '[';
    itens_.push_back(0);
}

void EscritorJson::fechar(char fim) {
    // An empty container stays on one line, as "{}" or "[]".
    const bool vazio = itens_.back() == 0;
    itens_.pop_back();
    // After the pop, the size is the parent's depth, so the closer lines up with the line that
    // opened it.
    if (!vazio) novaLinha(itens_.size());
    buffer_ += fim;
    descarregarSeCheio();
}

void EscritorJson::fecharObjeto() {
    fechar('}');
}

void EscritorJson::fecharLista() {
    fechar(']');
}

// The key goes through antesDoValor like any value, so it gets the comma and indentation. The flag
// then makes the following value skip them.
EscritorJson& EscritorJson::chave(std::string_view nome) {
    antesDoValor();
    escrever(nome);
    buffer_ += ": ";
    depoisDaChave_ = true;
    return *this;
}

void EscritorJson::texto(std::string_view valor) {
    antesDoValor();
    escrever(valor);
}

void EscritorJson::escrever(std::string_view valor) {
    static constexpr char kHex[] = "0123456789abcdef";
    buffer_ += '"';
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < valor.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(valor[i]);
        // Bytes from 0x20 up, other than quote and backslash, are copied in runs. Multibyte UTF-8
        // therefore passes through unchanged.
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        // Flush the run before the character that needs escaping.
        buffer_.append(valor.data() + inicio, i - inicio);
        inicio = i + 1;
        switch (c) {
            case '"':
                buffer_ += "\\\"";
                break;
            case '\\':
                buffer_ += "\\\\";
                break;
            case '\b':
                buffer_ += "\\b";
                break;
            case '\f':
                buffer_ += "\\f";
                break;
            case '\n':
                buffer_ += "\\n";
                break;
            case '\r':
                buffer_ += "\\r";
                break;
            case '\t':
                buffer_ += "\\t";
                break;
            default:
                buffer_ += "\\u00";
                buffer_ += kHex[c >> 4];
                buffer_ += kHex[c & 0xF];
        }
    }
    buffer_.append(valor.data() + inicio, valor.size() - inicio);
    buffer_ += '"';
}

void EscritorJson::inteiro(std::int64_t valor) {
    antesDoValor();
    char b[24];
    // 24 chars is more than the 20 that the widest int64 needs, sign included.
    const auto r = std::to_chars(b, b + sizeof b, valor);
    buffer_.append(b, r.ptr);
}

void EscritorJson::booleano(bool valor) {
    antesDoValor();
    buffer_ += valor ? "true" : "false";
}

void EscritorJson::nulo() {
    antesDoValor();
    buffer_ += "null";
}

void EscritorJson::dinheiro(boleto::Money valor) {
    antesDoValor();
    const std::int64_t centavos = valor.centsHalfEven();
    // The magnitude is taken in unsigned arithmetic, so INT64_MIN negates without overflow. For
    // example, -1234 centavos gives m 1234 and the output "-12.34".
    std::uint64_t m = centavos < 0 ? 0 - static_cast<std::uint64_t>(centavos) : static_cast<std::uint64_t>(centavos);
    char b[32];
    char* p = b;
    *p++ = '"';
    if (centavos < 0) *p++ = '-';
    // The whole part is m / 100. The two digits after the dot are always written, so 5 centavos
    // gives "0.05".
    p = std::to_chars(p, b + sizeof b, m / 100).ptr;
    *p++ = '.';
    *p++ = static_cast<char>('0' + m % 100 / 10);
    *p++ = static_cast<char>('0' + m % 10);
    *p++ = '"';
    buffer_.append(b, p);
}

void EscritorJson::data(boleto::Date valor) {
    // An unset date is written as null. nulo does its own antesDoValor, which is why this returns
    // before the call below.
    if (valor.isNull()) return nulo();
    antesDoValor();
    const int a = valor.year(), m = valor.month(), d = valor.day();
    // Fixed widths: four digits for the year, two each for month and day. For example, 2027, 1, 10
    // gives "2027-01-10".
    const char b[] = {'"',
                      static_cast<char>('0' + a / 1000),
                      static_cast<char>('0' + a / 100 % 10),
                      static_cast<char>('0' + a / 10 % 10),
                      static_cast<char>('0' + a % 10),
                      '-',
                      static_cast<char>('0' + m / 10),
                      static_cast<char>('0' + m % 10),
                      '-',
                      static_cast<char>('0' + d / 10),
                      static_cast<char>('0' + d % 10),
                      '"'};
    buffer_.append(b, sizeof b);
}

void EscritorJson::terminar() {
    buffer_ += '\n';
    destino_(buffer_);
    buffer_.clear();
}

}  // namespace cobrantex::cli
