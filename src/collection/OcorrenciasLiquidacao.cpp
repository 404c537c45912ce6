/*
 * Answers whether a return occurrence settles a title. It does a linear search of a fixed table of
 * seven settlement types, and tests partial payment on its own. A row qualifies only when its code
 * is catalogued and its type is in the table.
 */
#include "collection/OcorrenciasLiquidacao.h"

#include <algorithm>
#include <array>

#include "boleto/TOcorrencia.h"

using namespace boleto;

namespace OcorrenciasLiquidacao {

namespace {

// Partial payment is left out of this table, so such rows are never pre-marked.
constexpr std::array kLiquidacoes{
    toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio,
    toRetornoLiquidadoPorConta,
    toRetornoLiquidadoAposBaixaOuNaoRegistro,
    toRetornoLiquidadoSemRegistro,
    toRetornoLiquidadoOnLine,
    toRetornoLiquidadoSaldoRestante,
};

}  // namespace

bool liquidacao(TTipoOcorrencia tipo) {
    return std::find(kLiquidacoes.begin(), kLiquidacoes.end(), tipo) != kLiquidacoes.end();
}

bool parcial(TTipoOcorrencia tipo) {
    return tipo == toRetornoLiquidadoParcialmente;
}

bool OcorrenciaLiquidacao(const TOcorrencia& ocorrencia) {
    return ocorrencia.Catalogada() && liquidacao(ocorrencia.Tipo());
}

}  // namespace OcorrenciasLiquidacao
