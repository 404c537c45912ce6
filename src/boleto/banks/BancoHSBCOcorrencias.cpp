#include <array>

#include "boleto/banks/BancoHSBCTabelas.h"

namespace boleto::hsbc {

namespace {

using enum SoLayout;

// Occurrence codes of both return layouts. Several codes share a type (03 and
// 99 a refused entry, 06 and 16 a settlement, 22 and 33 a change of data): a
// code read is described by its own row, and a type gives the code of its
// first row (03, 06, 22). 16 also answers for a title paid by cheque, after
// the settlement row so that a 16 read is a settlement.
constexpr std::array kOcorrencias{
    OcorrenciaRetorno{2, toRetornoRegistroConfirmado, ambos, "02-Entrada Confirmada"},
    OcorrenciaRetorno{3, toRetornoRegistroRecusado, ambos, "03-Entrada Rejeitada"},
    OcorrenciaRetorno{99, toRetornoRegistroRecusado, ambos, "99-Entrada Rejeitada"},
    OcorrenciaRetorno{6, toRetornoLiquidado, ambos, "06-Liquidação normal"},
    OcorrenciaRetorno{16, toRetornoLiquidado, ambos, "16-Titulo Pago em Cheque - Vinculado"},
    OcorrenciaRetorno{16, toRetornoTituloPagoEmCheque, ambos, "16-Titulo Pago em Cheque - Vinculado"},
    OcorrenciaRetorno{9, toRetornoBaixadoViaArquivo, ambos, "09-Baixado Automaticamente via Arquivo"},
    OcorrenciaRetorno{10, toRetornoBaixadoInstAgencia, ambos, "10-Baixado conforme instruções da Agência"},
    OcorrenciaRetorno{11, toRetornoTituloEmSer, ambos, "11-Em Ser - Arquivo de Títulos pendentes"},
    OcorrenciaRetorno{12, toRetornoAbatimentoConcedido, ambos, "12-Abatimento Concedido"},
    OcorrenciaRetorno{13, toRetornoAbatimentoCancelado, ambos, "13-Abatimento Cancelado"},
    OcorrenciaRetorno{14, toRetornoVencimentoAlterado, ambos, "14-Vencimento Alterado"},
    OcorrenciaRetorno{15, toRetornoLiquidadoEmCartorio, ambos, "15-Liquidação em Cartório"},
    OcorrenciaRetorno{17, toRetornoLiquidadoAposBaixaOuNaoRegistro, ambos,
                      "17-Liquidação após baixa ou Título não registrado"},
    OcorrenciaRetorno{18, toRetornoAcertoDepositaria, ambos, "18-Acerto de Depositária"},
    OcorrenciaRetorno{19, toRetornoRecebimentoInstrucaoProtestar, ambos,
                      "19-Confirmação Recebimento Instrução de Protesto"},
    OcorrenciaRetorno{20, toRetornoRecebimentoInstrucaoSustarProtesto, ambos,
                      "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    OcorrenciaRetorno{21, toRetornoAcertoControleParticipante, ambos, "21-Acerto do Controle do Participante"},
    OcorrenciaRetorno{22, toRetornoRecebimentoInstrucaoAlterarDados, ambos, "22-Titulo com Pagamento Cancelado"},
    OcorrenciaRetorno{33, toRetornoRecebimentoInstrucaoAlterarDados, ambos,
                      "33-Confirmação Pedido Alteração Outros Dados"},
    OcorrenciaRetorno{23, toRetornoEncaminhadoACartorio, ambos, "23-Entrada do Título em Cartório"},
    OcorrenciaRetorno{24, toRetornoEntradaRejeitaCEPIrregular, ambos, "24-Entrada rejeitada por CEP Irregular"},
    OcorrenciaRetorno{27, toRetornoBaixaRejeitada, ambos, "27-Baixa Rejeitada"},
    OcorrenciaRetorno{28, toRetornoDebitoTarifas, ambos, "28-Débito de tarifas/custas"},
    OcorrenciaRetorno{29, toRetornoOcorrenciasDoSacado, ambos, "29-Ocorrências do Sacado"},
    OcorrenciaRetorno{30, toRetornoAlteracaoOutrosDadosRejeitada, ambos, "30-Alteração de Outros Dados Rejeitados"},
    OcorrenciaRetorno{31, toRetornoLiquidadoPorConta, ambos,
                      "31-Liquidação normal em Cheque/Compensação/Banco Correspondente"},
    OcorrenciaRetorno{32, toRetornoComandoRecusado, ambos, "32-Instrução Rejeitada"},
    OcorrenciaRetorno{34, toRetornoRetiradoDeCartorio, ambos, "34-Retirado de Cartório e Manutenção Carteira"},
    OcorrenciaRetorno{35, toRetornoDesagendamentoDebitoAutomatico, ambos, "35-Desagendamento do débito automático"},
    OcorrenciaRetorno{38, toRetornoLiquidadoSemRegistro, ambos, "38-Liquidação de título não registrado - em dinheiro"},
    // Codes the bank describes without a type of their own in the original
    // table: each gets the type its text names, so none is read as another.
    OcorrenciaRetorno{40, toRetornoEstornoPagamento, ambos, "40-Estorno de Pagamento"},
    OcorrenciaRetorno{55, toRetornoSustadoJudicial, ambos, "55-Sustado Judicial"},
    OcorrenciaRetorno{68, toRetornoAcertoDadosRateioCredito, ambos, "68-Acerto dos dados do rateio de Crédito"},
    OcorrenciaRetorno{69, toRetornoCancelamentoDadosRateio, ambos, "69-Cancelamento dos dados do rateio"},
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

std::span<const OcorrenciaRetorno> ocorrenciasRetorno() {
    return kOcorrencias;
}
std::span<const MovimentoRemessa> movimentosRemessa() {
    return kMovimentos;
}
std::span<const MovimentoLido> movimentosLidos() {
    return kMovimentosLidos;
}

}  // namespace boleto::hsbc
