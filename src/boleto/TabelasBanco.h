#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Enumeracoes.h"
#include "TipoOcorrencia.h"

// The rows a bank layout's code tables are made of. A bank supplies its tables
// as data (constexpr arrays returned from the TBancoClass table hooks); the
// lookups, the occurrence texts, "não catalogada" and the remittance codes
// are the engine's, the same for every bank.
namespace boleto {

// Rows that exist only in one of the two layouts.
enum class SoLayout { ambos, so400, so240 };

constexpr bool ValeNoLayout(SoLayout so, TLayoutRemessa layout) {
    return so == SoLayout::ambos || (so == SoLayout::so400 && layout == c400) ||
           (so == SoLayout::so240 && layout == c240);
}

// An occurrence code of a return file. Several codes may share one type (a
// bank with two settlement codes): a read code is described by its own row.
struct OcorrenciaRetorno {
    int codigo;
    TTipoOcorrencia tipo;
    SoLayout layout;
    std::string_view descricao;
};

// A reason code sent with an occurrence: numeric (codigo) or, for a bank
// whose codes carry letters, codigo -1 and the text in codigoTexto.
struct Motivo {
    int codigo;
    std::string_view descricao;
    std::string_view codigoTexto = {};
};

// The reasons a bank publishes under one occurrence type.
struct MotivosDoTipo {
    TTipoOcorrencia tipo;
    std::span<const Motivo> motivos;
    SoLayout layout = SoLayout::ambos;
};

// How a title was paid (a code of two characters in the return).
struct CanalLiquidacao {
    std::string_view codigo;
    std::string_view descricao;
};

// The movement code a remittance sends for an occurrence type.
struct MovimentoRemessa {
    TTipoOcorrencia tipo;
    std::string_view codigo240;  // empty: not sent in CNAB 240
    std::string_view codigo400;  // empty: not sent in CNAB 400
};

// A movement code read back into a remittance type.
struct MovimentoLido {
    int codigo;
    TTipoOcorrencia tipo;
};

const OcorrenciaRetorno* OcorrenciaPorCodigo(std::span<const OcorrenciaRetorno> tabela, int codigo,
                                             TLayoutRemessa layout);
// The first row of the type in the layout.
const OcorrenciaRetorno* OcorrenciaPorTipo(std::span<const OcorrenciaRetorno> tabela, TTipoOcorrencia tipo,
                                           TLayoutRemessa layout);
// The reason row; `codigo` is the text read ("03", "1313", "A4").
const Motivo* MotivoDoTipo(std::span<const MotivosDoTipo> tabela, TTipoOcorrencia tipo, std::string_view codigo,
                           TLayoutRemessa layout);
// The channel's text, blanks around and letter case ignored; empty when the
// code has no row.
std::string_view DescricaoCanal(std::span<const CanalLiquidacao> tabela, std::string_view codigo);

}  // namespace boleto
