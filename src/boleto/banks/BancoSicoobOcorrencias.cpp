#include <array>

#include "boleto/banks/BancoSicoobTabelas.h"

namespace boleto::sicoob {

namespace {

using enum SoLayout;

// Movement codes of a title by its instruction; any other instruction is
// "01", a registration.
constexpr std::array kMovimentos{
    MovimentoRemessa{toRemessaBaixar, "02", "02"},
    MovimentoRemessa{toRemessaConcederAbatimento, "04", "04"},
    MovimentoRemessa{toRemessaCancelarAbatimento, "05", "05"},
    MovimentoRemessa{toRemessaConcederDesconto, "07", "01"},
    MovimentoRemessa{toRemessaCancelarDesconto, "08", "01"},
    MovimentoRemessa{toRemessaAlterarVencimento, "06", "06"},
    MovimentoRemessa{toRemessaProtestar, "09", "09"},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtestoBaixa, "10", "10"},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtesto, "11", "01"},
    MovimentoRemessa{toRemessaDispensarJuros, "01", "11"},
    MovimentoRemessa{toRemessaAlterarNumeroControle, "01", "08"},
    MovimentoRemessa{toRemessaOutrasOcorrencias, "31", "31"},
    MovimentoRemessa{toRemessaBaixaporPagtoDiretoCedente, "01", "34"},
    MovimentoRemessa{toRemessaAlterarDadosPagador, "01", "12"},
};

// A movement code read back (the collection screen's command of a title).
constexpr std::array kMovimentosLidos{
    MovimentoLido{2, toRemessaBaixar},
    MovimentoLido{4, toRemessaConcederAbatimento},
    MovimentoLido{5, toRemessaCancelarAbatimento},
    MovimentoLido{6, toRemessaAlterarVencimento},
    MovimentoLido{8, toRemessaAlterarNumeroControle},
    MovimentoLido{9, toRemessaProtestar},
    MovimentoLido{10, toRemessaCancelarInstrucaoProtestoBaixa},
    MovimentoLido{11, toRemessaDispensarJuros},
    MovimentoLido{12, toRemessaAlterarDadosPagador},
    MovimentoLido{31, toRemessaOutrasOcorrencias},
    MovimentoLido{34, toRemessaBaixaporPagtoDiretoCedente},
};

}  // namespace

std::span<const MovimentoRemessa> movimentosRemessa() {
    return kMovimentos;
}
std::span<const MovimentoLido> movimentosLidos() {
    return kMovimentosLidos;
}

}  // namespace boleto::sicoob
