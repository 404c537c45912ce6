#include <array>

#include "boleto/banks/BancoSantanderTabelas.h"

namespace boleto::santander {

namespace {

// Movement codes of a title by its instruction. The discount commands and
// "other data" have no CNAB 400 code of their own: they go as "01".
constexpr std::array kMovimentos{
    MovimentoRemessa{toRemessaBaixar, "02", "02"},
    MovimentoRemessa{toRemessaConcederAbatimento, "04", "04"},
    MovimentoRemessa{toRemessaCancelarAbatimento, "05", "05"},
    MovimentoRemessa{toRemessaAlterarVencimento, "06", "06"},
    MovimentoRemessa{toRemessaAlterarControleParticipante, "07", "07"},
    MovimentoRemessa{toRemessaAlterarNumeroControle, "08", "08"},
    MovimentoRemessa{toRemessaProtestar, "09", "09"},
    MovimentoRemessa{toRemessaConcederDesconto, "10", "01"},
    MovimentoRemessa{toRemessaCancelarDesconto, "11", "01"},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtesto, "18", "18"},
    MovimentoRemessa{toRemessaAlterarOutrosDados, "31", "01"},
    MovimentoRemessa{toRemessaNaoProtestar, "98", "98"},
};

// A movement code read back (the CNAB 240 column).
constexpr std::array kMovimentosLidos{
    MovimentoLido{2, toRemessaBaixar},
    MovimentoLido{4, toRemessaConcederAbatimento},
    MovimentoLido{5, toRemessaCancelarAbatimento},
    MovimentoLido{6, toRemessaAlterarVencimento},
    MovimentoLido{7, toRemessaAlterarControleParticipante},
    MovimentoLido{8, toRemessaAlterarNumeroControle},
    MovimentoLido{9, toRemessaProtestar},
    MovimentoLido{10, toRemessaConcederDesconto},
    MovimentoLido{11, toRemessaCancelarDesconto},
    MovimentoLido{18, toRemessaCancelarInstrucaoProtesto},
    MovimentoLido{31, toRemessaAlterarOutrosDados},
    MovimentoLido{98, toRemessaNaoProtestar},
};

}  // namespace

std::span<const MovimentoRemessa> movimentosRemessa() {
    return kMovimentos;
}
std::span<const MovimentoLido> movimentosLidos() {
    return kMovimentosLidos;
}

}  // namespace boleto::santander
