#pragma once

#include <span>

#include "boleto/TabelasBanco.h"

// Banestes's own code lists: movement codes of the CNAB 400 remittance,
// occurrence codes of returns and the reason texts. Kept as data so each row
// can be checked against the bank's manual; the lookups are the engine's.
namespace boleto::banestes {

std::span<const OcorrenciaRetorno> ocorrenciasRetorno();
std::span<const MotivosDoTipo> motivos();
std::span<const MovimentoRemessa> movimentosRemessa();
std::span<const MovimentoLido> movimentosLidos();

}  // namespace boleto::banestes
