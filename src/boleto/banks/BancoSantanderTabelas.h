#pragma once

#include <span>

#include "boleto/TabelasBanco.h"

// Santander's own code lists: movement codes of remittances, occurrence codes
// of returns and the reason texts of both layouts. Kept as data so each row
// can be checked against the bank's manual; the lookups are the engine's.
namespace boleto::santander {

std::span<const OcorrenciaRetorno> ocorrenciasRetorno();
// CNAB 240: rejection reasons and settlement channels, by occurrence type.
std::span<const MotivosDoTipo> motivos240();
// CNAB 400: one list of three-digit reasons, whatever the occurrence.
std::span<const Motivo> motivos400();
std::span<const MovimentoRemessa> movimentosRemessa();
std::span<const MovimentoLido> movimentosLidos();

}  // namespace boleto::santander
