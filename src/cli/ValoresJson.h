#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "boleto/Date.h"
#include "boleto/Money.h"
#include "boleto/NomesEnumeracoes.h"

// Conversions from the values of a run file to the engine's values. Every
// refusal names the field by its path ("Titulos[2].Vencimento"), built only
// when a value is refused.
namespace cobrantex::cli {

// A malformed input: wrong type, unknown field, bad date or amount, a file
// that cannot be read. The tool exits with status 2.
class ErroEntrada : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that is not valid JSON (status 2 as well); reading cannot go on.
class ErroJsonInvalido : public ErroEntrada {
public:
    using ErroEntrada::ErroEntrada;
};

// Where a value sits in the run file: a chain of fields and list positions
// that lives on the stack of the code reading it.
struct Caminho {
    static constexpr std::size_t kSemIndice = static_cast<std::size_t>(-1);
    const Caminho* pai = nullptr;
    std::string_view nome;  // a field, or empty for a list position
    std::size_t indice = kSemIndice;

    // The result points to this one: never call them on a temporary.
    Caminho campo(std::string_view n) const& { return {this, n}; }
    Caminho item(std::size_t i) const& { return {this, {}, i}; }
    Caminho campo(std::string_view) const&& = delete;
    Caminho item(std::size_t) const&& = delete;
    // "Titulos[2].Sacado.CNPJCPF"; "" for the whole file.
    std::string texto() const;
};

[[noreturn]] void recusar(const Caminho& caminho, const std::string& motivo);

// A scalar as the file wrote it.
enum class TipoJson { Nulo, Booleano, Numero, Texto, Lista, Objeto };
struct ValorJson {
    TipoJson tipo = TipoJson::Nulo;
    // A number as written ("150.5"), a text's content, "true"/"false".
    std::string_view texto;
};

std::string texto(const ValorJson& v, const Caminho& c);
// A JSON integer within [minimo, maximo]; anything else is refused naming
// the field (2^64-1 is out of range, never -1).
std::int64_t inteiro(const ValorJson& v, const Caminho& c, std::int64_t minimo = INT32_MIN,
                     std::int64_t maximo = INT32_MAX);
bool booleano(const ValorJson& v, const Caminho& c);
// A text amount as a Brazilian writes it ("1.234,56") or a JSON number
// (1234.56); `decimais` is 2 for amounts kept in centavos, 4 for rates.
boleto::Money dinheiro(const ValorJson& v, const Caminho& c, int decimais);
// "YYYY-MM-DD"; null or "" for a date that is not set.
boleto::Date data(const ValorJson& v, const Caminho& c);

template <typename E>
E enumeracao(const ValorJson& v, const Caminho& c) {
    if (v.tipo != TipoJson::Texto) recusar(c, "esperado o nome de um valor (texto)");
    if (const auto e = boleto::ValorDeNome<E>(v.texto)) return *e;
    recusar(c, "valor desconhecido \"" + std::string(v.texto) + "\"");
}

}  // namespace cobrantex::cli
