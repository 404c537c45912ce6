#pragma once

#include "boleto/TipoOcorrencia.h"

namespace boleto {
class TOcorrencia;
}

// Which occurrences of a return settle the title, for every bank in one
// place. Each bank's reader translates its own codes (and layout: CNAB 240
// and 400 codes differ) into the engine's occurrence types; the table here
// says which of those types are a payment that settles a receivable, so a
// bank that arrives in the engine is covered by its own code table.
namespace OcorrenciasLiquidacao {

// A settlement the run may book: normal, at the notary, by the account,
// after a write-off or without registration, on-line, the remaining balance.
bool liquidacao(boleto::TTipoOcorrencia tipo);
// A partial payment: not pre-marked, and when marked by hand the balance
// goes down by what was paid only.
bool parcial(boleto::TTipoOcorrencia tipo);
// The row of a return is pre-marked for the settlement run: a code the bank
// lists (an unknown code is never taken for a settlement) of a settlement
// type.
bool OcorrenciaLiquidacao(const boleto::TOcorrencia& ocorrencia);

}  // namespace OcorrenciasLiquidacao
