#pragma once

#include <span>

#include "boleto/TabelasBanco.h"

// HSBC's own code lists: movement codes of remittances, occurrence codes of
// returns and the reason texts (the same in both layouts). Kept as data so
// each row can be checked against the bank's manual; the lookups are the
// engine's.
namespace boleto::hsbc {

std::span<const OcorrenciaRetorno> ocorrenciasRetorno();
std::span<const MotivosDoTipo> motivos();
std::span<const MovimentoRemessa> movimentosRemessa();
std::span<const MovimentoLido> movimentosLidos();

}  // namespace boleto::hsbc
