/*
 * Keeps Banestes' three code tables for returns and remittances as constexpr arrays and exposes
 * each as a read-only span; TabelaOcorrencias, TabelaMovimentosRemessa and TabelaMovimentosLidos
 * of TBancoBanestes return them. kOcorrencias turns a return's occurrence number into an
 * occurrence type, the layouts it appears in and a description whose prefix repeats the number
 * ("02-" for 2). kMovimentos turns a remittance instruction into its two-digit movement code, and
 * kMovimentosLidos turns that code back. The two movement tables list the same nine instructions
 * with the same numbers, so a code written to a remittance reads back as the instruction it came
 * from. The using-enum line lets the layout marks appear as bare ambos and so240.
 */
#include <array>

#include "boleto/banks/BancoBanestesTabelas.h"

namespace boleto::banestes {

namespace {

using enum SoLayout;

// Occurrence codes of returns. The four codes marked so240 exist only in the
// CNAB 240 return. A code not listed is kept as read and described as not
// catalogued, never as a confirmed entry.
constexpr std::array kOcorrencias{
    OcorrenciaRetorno{2, toRetornoRegistroConfirmado, ambos, "02-Entrada Confirmada"},
    OcorrenciaRetorno{3, toRetornoRegistroRecusado, ambos, "03-Entrada Rejeitada"},
    OcorrenciaRetorno{4, toRetornoTransferenciaCarteiraEntrada, ambos, "04-Transferência de Carteira - Entrada"},
    OcorrenciaRetorno{5, toRetornoTransferenciaCarteiraBaixa, ambos, "05-Transferencia Carteira - Baixa"},
    OcorrenciaRetorno{6, toRetornoLiquidado, ambos, "06-Liquidação"},
    OcorrenciaRetorno{7, toRetornoRecebimentoInstrucaoConcederDesconto, ambos,
                      "07-Confirmação do Recebimento da Instrução de Desconto"},
    OcorrenciaRetorno{8, toRetornoRecebimentoInstrucaoCancelarDesconto, ambos,
                      "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    OcorrenciaRetorno{9, toRetornoBaixado, ambos, "09-Baixa"},
    OcorrenciaRetorno{11, toRetornoTituloEmSer, ambos, "11-Título em Carteira(Em Ser)"},
    OcorrenciaRetorno{12, toRetornoAbatimentoConcedido, ambos,
                      "12-Confirmação do Recebimento de Instruções de Abatimento"},
    OcorrenciaRetorno{13, toRetornoAbatimentoCancelado, ambos,
                      "13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    OcorrenciaRetorno{14, toRetornoVencimentoAlterado, ambos,
                      "14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    OcorrenciaRetorno{17, toRetornoLiquidadoAposBaixaOuNaoRegistro, ambos,
                      "17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    OcorrenciaRetorno{19, toRetornoRecebimentoInstrucaoProtestar, ambos,
                      "19-Confirmação de Recebimento de Instrução de Protesto"},
    OcorrenciaRetorno{20, toRetornoRecebimentoInstrucaoSustarProtesto, ambos,
                      "20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    OcorrenciaRetorno{21, toRetornoSegundaViaInstrumentoProtesto, ambos,
                      "21-Solicitação de Segunda Via de Instrumento de Protesto"},
    OcorrenciaRetorno{22, toRetornoSegundaViaInstrumentoProtestoCartorio, ambos,
                      "22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    OcorrenciaRetorno{23, toRetornoEncaminhadoACartorio, ambos, "23-Remessa a Cartório"},
    OcorrenciaRetorno{24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, ambos,
                      "24-Retirada de Cartório e Manutenção em Carteira"},
    OcorrenciaRetorno{25, toRetornoBaixaPorProtesto, ambos, "25-Protestado e Baixado"},
    OcorrenciaRetorno{26, toRetornoInstrucaoRejeitada, ambos, "26-Instrução Rejeitada"},
    OcorrenciaRetorno{27, toRetornoDadosAlterados, ambos, "27-Confirmação do Pedido de Alteração Outros Dados"},
    OcorrenciaRetorno{28, toRetornoDebitoTarifas, ambos, "28-Débito de Tarifas/Custas"},
    OcorrenciaRetorno{29, toRetornoOcorrenciasDoSacado, so240, "29-Ocorrência do Sacado"},
    OcorrenciaRetorno{30, toRetornoAlteracaoDadosRejeitados, ambos, "30-Alteração de Outros Dados Rejeitada"},
    OcorrenciaRetorno{33, toRetornoAcertoDadosRateioCredito, so240,
                      "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    OcorrenciaRetorno{34, toRetornoCancelamentoDadosRateio, so240,
                      "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    OcorrenciaRetorno{35, toRetornoDesagendamentoDebitoAutomatico, so240,
                      "35-Confirmação do Cancelamento do Débito Automático Agendado"},
    OcorrenciaRetorno{40, toRetornoAlteracaoSeuNumero, ambos,
                      "40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    OcorrenciaRetorno{42, toRetornoRecebimentoInstrucaoAlterarDados, ambos,
                      "42-Confirmação da Alteração dos Dados do Sacado"},
    OcorrenciaRetorno{43, toRetornoAlterarSacadorAvalista, ambos,
                      "43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    OcorrenciaRetorno{51, toRetornoTituloDDAReconhecidoPagador, ambos, "51-Título DDA Reconhecido pelo Sacado"},
    OcorrenciaRetorno{52, toRetornoTituloDDANaoReconhecidoPagador, ambos, "52-Título DDA Não Reconhecido pelo Sacado"},
    OcorrenciaRetorno{53, toRetornoTituloDDARecusadoCIP, ambos, "53-Título DDA Recusado pela CIP"},
    OcorrenciaRetorno{98, toRetornoProtestado, ambos, "98-Instrução de Protesto Processada"},
    OcorrenciaRetorno{99, toRetornoRemessaRejeitada, ambos, "99-Remessa Rejeitada"},
};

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
    MovimentoRemessa{toRemessaCancelarInstrucaoProtesto, "", "18"},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtestoBaixa, "", "20"},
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
    MovimentoLido{18, toRemessaCancelarInstrucaoProtesto},
    MovimentoLido{20, toRemessaCancelarInstrucaoProtestoBaixa},
    MovimentoLido{31, toRemessaOutrasOcorrencias},
};

}  // namespace

// Span over the 36 occurrence entries, in ascending code order with no number repeated. Numbers
// left out, such as 10, 15, 16 or 18, fall to the not-catalogued case. Code 28 maps to
// toRetornoDebitoTarifas and code 3 to toRetornoRegistroRecusado, the types that
// BancoBanestesMotivos.cpp pairs with the tariff and refusal reasons; changing a type here changes
// which reason texts its codes get.
std::span<const OcorrenciaRetorno> ocorrenciasRetorno() {
    return kOcorrencias;
}
// Span over the nine instruction entries. Each leaves its first text empty and gives the two-digit
// code the CNAB 400 detail carries; a registration has no entry of its own, because any
// instruction not listed becomes "01".
std::span<const MovimentoRemessa> movimentosRemessa() {
    return kMovimentos;
}
// Span over the reverse table, which holds the movement number as an integer (2, not "02") and the
// instruction it stands for. Any number outside the nine, 1 included, reads back as a
// registration.
std::span<const MovimentoLido> movimentosLidos() {
    return kMovimentosLidos;
}

}  // namespace boleto::banestes
