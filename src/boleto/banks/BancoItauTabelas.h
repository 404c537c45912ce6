#pragma once

#include <span>
#include <string>
#include <string_view>

#include "boleto/TipoOcorrencia.h"

// Itaú's own code lists: movement codes of remittances, occurrence codes of
// returns, motive texts and settlement channels. Kept as data so each row can
// be checked against the bank's manual.
namespace boleto::itau {

// Rows that exist only in one of the two layouts.
enum class SoLayout { ambos, so400, so240 };

struct OcorrenciaRetorno {
    int codigo;
    TTipoOcorrencia tipo;
    SoLayout layout;
    std::string_view descricao;
};

struct Motivo {
    int codigo;
    std::string_view descricao;
};

struct MovimentoRemessa {
    TTipoOcorrencia tipo;
    std::string_view codigo240;  // empty: not sent in CNAB 240
    std::string_view codigo400;  // empty: not sent in CNAB 400
};

std::span<const OcorrenciaRetorno> ocorrenciasRetorno();
std::span<const MovimentoRemessa> movimentosRemessa();

// Remittance type of a movement code read back (the same in both layouts);
// toRemessaRegistrar for a code without a row.
TTipoOcorrencia tipoRemessaDoCodigo(int codigo);

// The motive rows the bank publishes under an occurrence type; empty when the
// type has none.
std::span<const Motivo> motivosDoTipo(TTipoOcorrencia tipo);

// Settlement channel text of positions 393-394 of a return line; empty when
// the code is not in the list.
std::string descricaoLiquidacao(std::string_view codigo);

}  // namespace boleto::itau
