/*
 * Implements the conversions declared in ValoresJson.h. Each one checks the JSON type of the
 * ValorJson and converts its text. On failure it calls recusar, which builds the path text from
 * the Caminho chain only at that point and throws ErroEntrada.
 */
#include "ValoresJson.h"

#include <charconv>

namespace cobrantex::cli {

// Recurses up to the root. A field is joined with a dot and a position is written as "[n]" with no
// dot. For example, Titulos, item 2, campo Vencimento gives "Titulos[2].Vencimento". A node with
// neither a name nor a position adds nothing.
std::string Caminho::texto() const {
    std::string fora = pai ? pai->texto() : std::string();
    if (!nome.empty()) {
        if (!fora.empty()) fora += '.';
        fora += nome;
    } else if (indice != kSemIndice) {
        fora += '[' + std::to_string(indice) + ']';
    }
    return fora;
}

void recusar(const Caminho& caminho, const std::string& motivo) {
    const std::string onde = caminho.texto();
    // An empty path means the value is the file itself, so the message names the run file instead.
    throw ErroEntrada((onde.empty() ? std::string("arquivo de execução") : onde) + ": " + motivo);
}

std::string texto(const ValorJson& v, const Caminho& c) {
    if (v.tipo == TipoJson::Texto) return std::string(v.texto);
    // A number written without quotes ("Numero": 120) is taken as written.
    if (v.tipo == TipoJson::Numero && v.texto.find_first_of(".eE") == std::string_view::npos)
        return std::string(v.texto);
    recusar(c, "esperado um texto");
}

std::int64_t inteiro(const ValorJson& v, const Caminho& c, std::int64_t minimo, std::int64_t maximo) {
    const auto intervalo = [&] {
        return "fora do intervalo de " + std::to_string(minimo) + " a " + std::to_string(maximo);
    };
    if (v.tipo != TipoJson::Numero || v.texto.find_first_of(".eE") != std::string_view::npos)
        recusar(c, "esperado um número inteiro");
    std::int64_t n = 0;
    const char* fim = v.texto.data() + v.texto.size();
    const auto [p, erro] = std::from_chars(v.texto.data(), fim, n);
    // Overflow is reported as out of range rather than malformed. For example,
    // 18446744073709551615 gets the range message.
    if (erro == std::errc::result_out_of_range) recusar(c, std::string(v.texto) + " " + intervalo());
    // Any characters that from_chars leaves unread are refused.
    if (erro != std::errc() || p != fim) recusar(c, "esperado um número inteiro");
    if (n < minimo || n > maximo) recusar(c, std::string(v.texto) + " " + intervalo());
    return n;
}

bool booleano(const ValorJson& v, const Caminho& c) {
    // The text of a Booleano value is either "true" or "false", so the comparison decides it.
    if (v.tipo == TipoJson::Booleano) return v.texto == "true";
    recusar(c, "esperado true ou false");
}

boleto::Money dinheiro(const ValorJson& v, const Caminho& c, int decimais) {
    boleto::Money::Reading lido;
    // A quoted amount is read in Brazilian form ("1.234,56"), and a bare number in machine form
    // (1234.56).
    if (v.tipo == TipoJson::Texto)
        lido = boleto::Money::parseBrazilian(v.texto, decimais);
    else if (v.tipo == TipoJson::Numero)
        lido = boleto::Money::parseMachine(v.texto, decimais);
    else
        recusar(c, "esperado um valor (\"1.234,56\" ou 1234.56)");
    if (lido.value) return *lido.value;
    recusar(c, boleto::Money::describe(lido.error, v.texto, decimais));
}

boleto::Date data(const ValorJson& v, const Caminho& c) {
    // Both null and "" give a default Date, meaning not set.
    if (v.tipo == TipoJson::Nulo || (v.tipo == TipoJson::Texto && v.texto.empty())) return {};
    if (v.tipo != TipoJson::Texto) recusar(c, "esperada uma data (\"AAAA-MM-DD\")");
    if (const auto d = boleto::Date::parseIso(v.texto)) return *d;
    recusar(c, "data inválida \"" + std::string(v.texto) + "\" (use AAAA-MM-DD)");
}

}  // namespace cobrantex::cli
