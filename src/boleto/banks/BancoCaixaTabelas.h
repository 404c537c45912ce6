#pragma once

#include <span>

#include "boleto/TabelasBanco.h"

// Caixa's own code lists: movement codes of remittances (CNAB 240 and 400
// differ), occurrence codes of returns (completely different in the two
// layouts), reason texts and settlement channels. Kept as data so each row can
// be checked against the bank's manual; the lookups are the engine's.
namespace boleto::caixa {

std::span<const OcorrenciaRetorno> ocorrenciasRetorno();
std::span<const MotivosDoTipo> motivos();
std::span<const CanalLiquidacao> canaisLiquidacao();
std::span<const MovimentoRemessa> movimentosRemessa();
std::span<const MovimentoLido> movimentosLidos();

}  // namespace boleto::caixa
