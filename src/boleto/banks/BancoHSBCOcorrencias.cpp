#include <array>

#include "boleto/banks/BancoHSBCTabelas.h"

namespace boleto::hsbc {

namespace {

// Movement codes of the CNAB 400 detail (positions 109-110) by instruction;
// any other instruction is a registration, "01". The bank has no CNAB 240
// remittance.
constexpr std::array kMovimentos{
    MovimentoRemessa{toRemessaBaixar, "", "02"},
    MovimentoRemessa{toRemessaConcederAbatimento, "", "04"},
    MovimentoRemessa{toRemessaCancelarAbatimento, "", "05"},
    MovimentoRemessa{toRemessaAlterarVencimento, "", "06"},
    MovimentoRemessa{toRemessaAlterarNumeroControle, "", "08"},
    MovimentoRemessa{toRemessaProtestar, "", "09"},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtestoBaixa, "", "18"},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtesto, "", "19"},
    MovimentoRemessa{toRemessaOutrasOcorrencias, "", "31"},
};

// A movement code read back into its instruction (the collection screen's
// "Comando" column); any other code is a registration.
constexpr std::array kMovimentosLidos{
    MovimentoLido{2, toRemessaBaixar},
    MovimentoLido{4, toRemessaConcederAbatimento},
    MovimentoLido{5, toRemessaCancelarAbatimento},
    MovimentoLido{6, toRemessaAlterarVencimento},
    MovimentoLido{8, toRemessaAlterarNumeroControle},
    MovimentoLido{9, toRemessaProtestar},
    MovimentoLido{18, toRemessaCancelarInstrucaoProtestoBaixa},
    MovimentoLido{19, toRemessaCancelarInstrucaoProtesto},
    MovimentoLido{31, toRemessaOutrasOcorrencias},
};

}  // namespace

std::span<const MovimentoRemessa> movimentosRemessa() {
    return kMovimentos;
}
std::span<const MovimentoLido> movimentosLidos() {
    return kMovimentosLidos;
}

}  // namespace boleto::hsbc
