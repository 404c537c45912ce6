#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "boleto/Date.h"
#include "boleto/Money.h"
#include "boleto/NomesEnumeracoes.h"
#include "boleto/TStringList.h"

// Conversions between the JSON of cobrantex-boleto and the engine's values.
// Every failure names the field by its path ("Titulos[2].Vencimento").
namespace cobrantex::cli {

using Json = nlohmann::json;

// A malformed input: wrong type, unknown field, bad date or amount. The tool
// exits with status 2.
class ErroEntrada : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void recusar(const std::string& caminho, const std::string& motivo);

std::string texto(const Json& j, const std::string& caminho);
int inteiro(const Json& j, const std::string& caminho);
bool booleano(const Json& j, const std::string& caminho);
// Decimal text ("150,00", "150.00") or a JSON number; at most four decimals.
boleto::Money dinheiro(const Json& j, const std::string& caminho);
// "YYYY-MM-DD"; null or "" for a date that is not set.
boleto::Date data(const Json& j, const std::string& caminho);
// One text, or a list of texts; a text is split into lines at its line ends.
boleto::TStringList linhas(const Json& j, const std::string& caminho);

template <typename E>
E enumeracao(const Json& j, const std::string& caminho) {
    const std::string nome = texto(j, caminho);
    if (const auto v = boleto::ValorDeNome<E>(nome)) return *v;
    recusar(caminho, "valor desconhecido \"" + nome + "\"");
}

// Output forms: "150.00", "2027-01-10" or null.
Json dinheiroJson(boleto::Money valor);
Json dataJson(boleto::Date data);

}  // namespace cobrantex::cli
