#pragma once

#include <span>

#include "boleto/TabelasBanco.h"

// Itaú's own code lists: movement codes of remittances, occurrence codes of
// returns, reason texts and settlement channels. Kept as data so each row can
// be checked against the bank's manual; the lookups are the engine's.
namespace boleto::itau {

std::span<const OcorrenciaRetorno> ocorrenciasRetorno();
std::span<const MotivosDoTipo> motivos();
std::span<const CanalLiquidacao> canaisLiquidacao();
std::span<const MovimentoRemessa> movimentosRemessa();
std::span<const MovimentoLido> movimentosLidos();

}  // namespace boleto::itau
