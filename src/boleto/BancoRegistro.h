#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Enumeracoes.h"

namespace boleto {

class TBanco;
class TBancoClass;

// The registry of banks: which class serves each TTipoCobranca, and the
// identity of every entry (a bank without a layout of its own gets the base
// class with its number, check digit and name).
class BancoRegistro {
public:
    using Fabrica = std::function<std::unique_ptr<TBancoClass>(TBanco&)>;

    struct Entrada {
        TTipoCobranca tipo;
        std::string_view nomeEnumeracao;  // "cobItau"
        int numero;
        int digito;
        std::string_view nome;
        int numeroCorrespondente;
    };

    static const Entrada& entrada(TTipoCobranca tipo);
    // The bank class for the entry: its layout when one is registered,
    // otherwise the base class with the entry's identity.
    static std::unique_ptr<TBancoClass> criar(TTipoCobranca tipo, TBanco& owner);
    // Replaces the class of an entry (tests use it for a test-only bank).
    // Returns the previous factory, empty when there was none.
    static Fabrica registrar(TTipoCobranca tipo, Fabrica fabrica);

    // Bank number (and wallet, for bank 643) to its entry; any other number
    // raises "Erro ao configurar o tipo de cobrança...".
    static TTipoCobranca GetTipoCobranca(int NumeroBanco, const std::string& Carteira = "");
};

}  // namespace boleto
