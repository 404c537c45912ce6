#pragma once

#include <span>

#include "boleto/TabelasBanco.h"

// HSBC's own code lists: the movement codes of remittances. Kept as data so
// each row can be checked against the bank's manual; the lookups are the
// engine's.
namespace boleto::hsbc {

std::span<const MovimentoRemessa> movimentosRemessa();
std::span<const MovimentoLido> movimentosLidos();

}  // namespace boleto::hsbc
