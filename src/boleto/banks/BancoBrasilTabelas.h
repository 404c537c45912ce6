#pragma once

#include <span>

#include "boleto/TabelasBanco.h"

// Banco do Brasil's own code lists: movement codes of remittances, occurrence
// codes of returns (different codes and texts in CNAB 240 and CNAB 400),
// reason texts and the settlement codes of the CNAB 400 return. Kept as data
// so each row can be checked against the bank's manual; the lookups are the
// engine's.
namespace boleto::bb {

std::span<const OcorrenciaRetorno> ocorrenciasRetorno();
std::span<const MotivosDoTipo> motivos();
std::span<const CanalLiquidacao> canaisLiquidacao();
std::span<const MovimentoRemessa> movimentosRemessa();
std::span<const MovimentoLido> movimentosLidos();

}  // namespace boleto::bb
