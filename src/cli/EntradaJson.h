#pragma once

#include "ValoresJson.h"
#include "boleto/TBoleto.h"

namespace cobrantex::cli {

// Fills the engine from the JSON of a run (see docs/cobrantex-boleto.md):
// Banco, the engine's own settings, Cedente and, when asked, Titulos. Fields
// are applied in the engine's order (the bank before the beneficiary, the
// wallet before the nosso número...), whatever their order in the file.
// A field the engine does not have raises ErroEntrada naming it; an engine
// rule that refuses a value raises boleto::EBoleto.
void CarregarExecucao(const Json& execucao, boleto::TBoleto& boleto, bool comTitulos);

}  // namespace cobrantex::cli
