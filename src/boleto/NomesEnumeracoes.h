#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "Enumeracoes.h"
#include "TipoOcorrencia.h"

// The names of the enumeration values, in ordinal order, for tools that read
// and write the engine's objects as text (the command-line tool's JSON).
namespace boleto {

std::span<const std::string_view> nomesTipoOcorrencia();

std::span<const std::string_view> nomes(TLayoutRemessa);
std::span<const std::string_view> nomes(TAceiteTitulo);
std::span<const std::string_view> nomes(TResponEmissao);
std::span<const std::string_view> nomes(TCaracTitulo);
std::span<const std::string_view> nomes(TPessoa);
std::span<const std::string_view> nomes(TTipoCarteira);
std::span<const std::string_view> nomes(TTipoDesconto);
std::span<const std::string_view> nomes(TTipoDiasIntrucao);
std::span<const std::string_view> nomes(TTipoImpressao);
std::span<const std::string_view> nomes(TCarteiraEnvio);
std::span<const std::string_view> nomes(TCodigoNegativacao);
std::span<const std::string_view> nomes(TCodigoDesconto);
std::span<const std::string_view> nomes(TCodigoJuros);
std::span<const std::string_view> nomes(TCodigoMulta);
std::span<const std::string_view> nomes(TTipo_Pagamento);
std::span<const std::string_view> nomes(TIdentDistribuicao);
std::span<const std::string_view> nomes(TComplementoOcorrenciaOutrosDados);
std::span<const std::string_view> nomes(TTipoCobranca);
inline std::span<const std::string_view> nomes(TTipoOcorrencia) {
    return nomesTipoOcorrencia();
}

// "cobItau" for cobItau; "" for a value outside the enumeration.
template <typename E>
std::string_view NomeDe(E valor) {
    const auto n = nomes(E{});
    const auto i = static_cast<std::size_t>(valor);
    return i < n.size() ? n[i] : std::string_view{};
}

// cobItau for "cobItau"; nullopt for an unknown name.
template <typename E>
std::optional<E> ValorDeNome(std::string_view nome) {
    const auto n = nomes(E{});
    for (std::size_t i = 0; i < n.size(); ++i)
        if (n[i] == nome) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace boleto
