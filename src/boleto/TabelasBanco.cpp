/*
 * Linear lookups over a bank's code tables, filtered by layout; each returns the first matching
 * row, or null or an empty text when no row matches.
 */
#include "TabelasBanco.h"

#include <algorithm>

#include "Texto.h"

namespace boleto {

const OcorrenciaRetorno* OcorrenciaPorCodigo(std::span<const OcorrenciaRetorno> tabela, int codigo,
                                             TLayoutRemessa layout) {
    for (const auto& o : tabela)
        if (o.codigo == codigo && ValeNoLayout(o.layout, layout)) return &o;
    return nullptr;
}

const OcorrenciaRetorno* OcorrenciaPorTipo(std::span<const OcorrenciaRetorno> tabela, TTipoOcorrencia tipo,
                                           TLayoutRemessa layout) {
    for (const auto& o : tabela)
        if (o.tipo == tipo && ValeNoLayout(o.layout, layout)) return &o;
    return nullptr;
}

const Motivo* MotivoDoTipo(std::span<const MotivosDoTipo> tabela, TTipoOcorrencia tipo, std::string_view codigo,
                           TLayoutRemessa layout) {
    const std::string_view aparado = Aparar(codigo);
    // The code is trimmed and parsed once; numeric rows compare the parsed number, so a code that
    // does not parse matches no numeric row, while rows with codigo -1 compare text ignoring case.
    const auto numero = InteiroDe(aparado);
    for (const auto& grupo : tabela) {
        if (grupo.tipo != tipo || !ValeNoLayout(grupo.layout, layout)) continue;
        for (const auto& m : grupo.motivos) {
            if (m.codigo >= 0 ? (numero && *numero == m.codigo) : MesmoTextoSemCaixa(m.codigoTexto, aparado)) return &m;
        }
    }
    return nullptr;
}

std::string_view DescricaoCanal(std::span<const CanalLiquidacao> tabela, std::string_view codigo) {
    const std::string_view aparado = Aparar(codigo);
    const auto it = std::ranges::find_if(
        tabela, [&](const CanalLiquidacao& c) { return !aparado.empty() && MesmoTextoSemCaixa(c.codigo, aparado); });
    return it == tabela.end() ? std::string_view() : it->descricao;
}

}  // namespace boleto
