#pragma once

#include <nlohmann/json.hpp>

#include "boleto/TBoleto.h"

namespace cobrantex::cli {

using JsonOrdenado = nlohmann::ordered_json;

// Per title: NossoNumero, the printed boxes, CodigoBarras and LinhaDigitavel.
JsonOrdenado BoletosJson(boleto::TBoleto& boleto);
// The header facts of a return just read and every title with its occurrence.
JsonOrdenado RetornoJson(boleto::TBoleto& boleto);

}  // namespace cobrantex::cli
