#include "ValoresJson.h"

namespace cobrantex::cli {

void recusar(const std::string& caminho, const std::string& motivo) {
    throw ErroEntrada(caminho + ": " + motivo);
}

std::string texto(const Json& j, const std::string& caminho) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_number_integer()) return j.dump();
    recusar(caminho, "esperado um texto");
}

int inteiro(const Json& j, const std::string& caminho) {
    if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        if (v >= -2147483647LL && v <= 2147483647LL) return static_cast<int>(v);
    }
    recusar(caminho, "esperado um número inteiro");
}

bool booleano(const Json& j, const std::string& caminho) {
    if (j.is_boolean()) return j.get<bool>();
    recusar(caminho, "esperado true ou false");
}

boleto::Money dinheiro(const Json& j, const std::string& caminho) {
    std::string t;
    if (j.is_string())
        t = j.get<std::string>();
    else if (j.is_number())
        t = j.dump();  // shortest text that reads back as the same number
    else
        recusar(caminho, "esperado um valor (\"150,00\" ou 150.00)");
    if (const auto v = boleto::Money::parse(t)) return *v;
    recusar(caminho, "valor inválido \"" + t + "\"");
}

boleto::Date data(const Json& j, const std::string& caminho) {
    if (j.is_null()) return {};
    const std::string t = texto(j, caminho);
    if (t.empty()) return {};
    if (const auto d = boleto::Date::parseIso(t)) return *d;
    recusar(caminho, "data inválida \"" + t + "\" (use AAAA-MM-DD)");
}

boleto::TStringList linhas(const Json& j, const std::string& caminho) {
    if (j.is_string()) return boleto::DividirLinhas(j.get<std::string>());
    if (!j.is_array()) recusar(caminho, "esperado um texto ou uma lista de textos");
    boleto::TStringList out;
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(texto(j[i], caminho + "[" + std::to_string(i) + "]"));
    return out;
}

Json dinheiroJson(boleto::Money valor) {
    return valor.toDecimalString(2);
}

Json dataJson(boleto::Date d) {
    return d.isNull() ? Json() : Json(d.toIso());
}

}  // namespace cobrantex::cli
