#pragma once

#include <span>

#include "boleto/TabelasBanco.h"

// Sicoob's own code lists: movement codes of remittances, occurrence codes of
// returns, the reason texts (the same in both layouts) and the settlement
// channels. Kept as data so each row can be checked against the bank's
// manual; the lookups are the engine's.
namespace boleto::sicoob {

std::span<const OcorrenciaRetorno> ocorrenciasRetorno();
std::span<const MotivosDoTipo> motivos();
// The settlement channels of segment T (214-215), also reasons of settlements.
std::span<const CanalLiquidacao> canaisLiquidacao();
std::span<const MovimentoRemessa> movimentosRemessa();
std::span<const MovimentoLido> movimentosLidos();

}  // namespace boleto::sicoob
