/*
 * Bradesco's return-occurrence, remittance-movement and command-code tables, kept as constexpr
 * arrays and exposed through three accessors. The occurrence table ties each return code to a
 * type, the layout it belongs to and its text, so the same number can mean different things per
 * layout: 15 is franco de pagamento in CNAB 240 but settlement at the protest office in CNAB 400,
 * and 24 and 25 differ the same way. The movement table goes from a remittance type to its code in
 * each layout. The command-code table turns a number back into a type. Reason texts for the return
 * types live in the separate motivos table.
 */
#include <array>

#include "boleto/banks/BancoBradescoTabelas.h"

namespace boleto::bradesco {

namespace {

using enum SoLayout;

// The rows of each layout come before the common ones: a type is turned back
// into a code from the file's layout first, so in CNAB 240 the type of 20 and
// 46 gives 46. A code read is always described by its own row, so a CNAB 240
// "20" reads "20-Confirmação Recebimento Instrução Sustação de Protesto".
constexpr std::array kOcorrencias{
    // CNAB 240 only.
    OcorrenciaRetorno{4, toRetornoTransferenciaCarteiraEntrada, so240, "04-Transferência de Carteira/Entrada"},
    OcorrenciaRetorno{5, toRetornoTransferenciaCarteiraBaixa, so240, "05-Transferência de Carteira/Baixa"},
    OcorrenciaRetorno{7, toRetornoRecebimentoInstrucaoConcederDesconto, so240,
                      "07-Confirmação do Recebimento da Instrução de Desconto"},
    OcorrenciaRetorno{8, toRetornoRecebimentoInstrucaoCancelarDesconto, so240,
                      "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    OcorrenciaRetorno{15, toRetornoBaixadoFrancoPagamento, so240, "15-Franco de Pagamento"},
    OcorrenciaRetorno{24, toRetornoRetiradoDeCartorio, so240, "24-Retirada de Cartório e Manutenção em Carteira"},
    OcorrenciaRetorno{25, toRetornoBaixaPorProtesto, so240, "25-Protestado e Baixado"},
    OcorrenciaRetorno{26, toRetornoComandoRecusado, so240, "26-Instrução Rejeitada"},
    OcorrenciaRetorno{27, toRetornoRecebimentoInstrucaoAlterarDados, so240,
                      "27-Confirmação do Pedido de Alteração de Outros Dados"},
    OcorrenciaRetorno{33, toRetornoAcertoDadosRateioCredito, so240,
                      "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    OcorrenciaRetorno{34, toRetornoCancelamentoDadosRateio, so240,
                      "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    OcorrenciaRetorno{36, toRetornoConfirmacaoEmailSMS, so240, "36-Confirmação de Envio de E-mail/SMS"},
    OcorrenciaRetorno{37, toRetornoEmailSMSRejeitado, so240, "37-Envio de E-mail/SMS Rejeitado"},
    OcorrenciaRetorno{38, toRetornoAlterarPrazoLimiteRecebimento, so240,
                      "38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    OcorrenciaRetorno{39, toRetornoDispensarPrazoLimiteRecebimento, so240,
                      "39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    OcorrenciaRetorno{40, toRetornoAlteracaoSeuNumero, so240,
                      "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    OcorrenciaRetorno{41, toRetornoAcertoControleParticipante, so240,
                      "41-Confirmação da Alteração do Número Controle do Participante"},
    OcorrenciaRetorno{42, toRetornoRecebimentoInstrucaoAlterarNomeSacado, so240,
                      "42-Confirmação da Alteração dos Dados do Pagador"},
    OcorrenciaRetorno{43, toRetornoAlterarSacadorAvalista, so240,
                      "43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    OcorrenciaRetorno{44, toRetornoChequeDevolvido, so240, "44-Título Pago com Cheque Devolvido"},
    OcorrenciaRetorno{45, toRetornoChequeCompensado, so240, "45-Título Pago com Cheque Compensado"},
    OcorrenciaRetorno{46, toRetornoRecebimentoInstrucaoSustarProtesto, so240,
                      "46-Instrução para Cancelar Protesto Confirmada"},
    OcorrenciaRetorno{47, toRetornoProtestoImediatoFalencia, so240,
                      "47-Instrução para Protesto para Fins Falimentares Confirmada"},
    OcorrenciaRetorno{48, toRemessaTransferenciaCarteira, so240,
                      "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    OcorrenciaRetorno{49, toRetornoTipoCobrancaAlterado, so240, "49-Alteração de Contrato de Cobrança"},
    OcorrenciaRetorno{50, toRetornoChequePendenteCompensacao, so240,
                      "50-Título Pago com Cheque Pendente de Liquidação"},
    OcorrenciaRetorno{51, toRetornoTituloDDAReconhecidoPagador, so240, "51-Título DDA Reconhecido pelo Pagador"},
    OcorrenciaRetorno{52, toRetornoTituloDDANaoReconhecidoPagador, so240, "52-Título DDA não Reconhecido pelo Pagador"},
    OcorrenciaRetorno{53, toRetornoTituloDDARecusadoCIP, so240, "53-Título DDA recusado pela CIP"},
    OcorrenciaRetorno{54, toRetornoBaixaTituloNegativadoSemProtesto, so240,
                      "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},

    // CNAB 400 only.
    OcorrenciaRetorno{10, toRetornoBaixadoInstAgencia, so400, "10-Baixado Conforme Instruções da Agência"},
    OcorrenciaRetorno{15, toRetornoLiquidadoEmCartorio, so400, "15-Liquidação em Cartório"},
    OcorrenciaRetorno{16, toRetornoTituloPagoEmCheque, so400, "16-Titulo Pago em Cheque - Vinculado"},
    OcorrenciaRetorno{18, toRetornoAcertoDepositaria, so400, "18-Acerto de Depositária"},
    OcorrenciaRetorno{21, toRetornoAcertoControleParticipante, so400, "21-Acerto do Controle do Participante"},
    OcorrenciaRetorno{22, toRetornoTituloPagamentoCancelado, so400, "22-Titulo com Pagamento Cancelado"},
    OcorrenciaRetorno{24, toRetornoEntradaRejeitaCEPIrregular, so400, "24-Entrada Rejeitada por CEP Irregular"},
    OcorrenciaRetorno{25, toRetornoProtestoImediatoFalencia, so400,
                      "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    OcorrenciaRetorno{27, toRetornoBaixaRejeitada, so400, "27-Baixa Rejeitada"},
    OcorrenciaRetorno{32, toRetornoComandoRecusado, so400, "32-Instrução Rejeitada"},
    OcorrenciaRetorno{33, toRetornoRecebimentoInstrucaoAlterarDados, so400,
                      "33-Confirmação Pedido Alteração Outros Dados"},
    OcorrenciaRetorno{34, toRetornoRetiradoDeCartorio, so400, "34-Retirado de Cartório e Manutenção Carteira"},
    OcorrenciaRetorno{40, toRetornoEstornoPagamento, so400, "40-Estorno de Pagamento"},
    OcorrenciaRetorno{55, toRetornoTituloSustadoJudicialmente, so400, "55-Sustado Judicial"},
    OcorrenciaRetorno{68, toRetornoAcertoDadosRateioCredito, so400, "68-Acerto dos Dados do Rateio de Crédito"},
    OcorrenciaRetorno{69, toRetornoCancelamentoDadosRateio, so400, "69-Cancelamento dos Dados do Rateio"},
    OcorrenciaRetorno{74, toRetornoConfirmacaoPedidoExclNegativacao, so400,
                      "74-Confirmação Pedido de Exclusão de Negatativação"},

    // Both layouts.
    OcorrenciaRetorno{2, toRetornoRegistroConfirmado, ambos, "02-Entrada Confirmada"},
    OcorrenciaRetorno{3, toRetornoRegistroRecusado, ambos, "03-Entrada Rejeitada"},
    OcorrenciaRetorno{6, toRetornoLiquidado, ambos, "06-Liquidação Normal"},
    OcorrenciaRetorno{9, toRetornoBaixadoViaArquivo, ambos, "09-Baixado Automaticamente via Arquivo"},
    OcorrenciaRetorno{11, toRetornoTituloEmSer, ambos, "11-Em Ser - Arquivo de Títulos Pendentes"},
    OcorrenciaRetorno{12, toRetornoAbatimentoConcedido, ambos, "12-Abatimento Concedido"},
    OcorrenciaRetorno{13, toRetornoAbatimentoCancelado, ambos, "13-Abatimento Cancelado"},
    OcorrenciaRetorno{14, toRetornoVencimentoAlterado, ambos, "14-Vencimento Alterado"},
    OcorrenciaRetorno{17, toRetornoLiquidadoAposBaixaOuNaoRegistro, ambos,
                      "17-Liquidação após baixa ou Título não registrado"},
    OcorrenciaRetorno{19, toRetornoRecebimentoInstrucaoProtestar, ambos,
                      "19-Confirmação Recebimento Instrução de Protesto"},
    OcorrenciaRetorno{20, toRetornoRecebimentoInstrucaoSustarProtesto, ambos,
                      "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    OcorrenciaRetorno{23, toRetornoEncaminhadoACartorio, ambos, "23-Entrada do Título em Cartório"},
    OcorrenciaRetorno{28, toRetornoDebitoTarifas, ambos, "28-Débito de tarifas/custas"},
    OcorrenciaRetorno{29, toRetornoOcorrenciasDoSacado, ambos, "29-Ocorrências do Pagador"},
    OcorrenciaRetorno{30, toRetornoAlteracaoOutrosDadosRejeitada, ambos, "30-Alteração de Outros Dados Rejeitados"},
    OcorrenciaRetorno{35, toRetornoDesagendamentoDebitoAutomatico, ambos, "35-Desagendamento do débito automático"},
    OcorrenciaRetorno{73, toRetornoConfirmacaoRecebPedidoNegativacao, ambos,
                      "73-Confirmação Recebimento Pedido de Negativação"},
};

// Movement codes of remittances; a type without a code in the layout is
// sent as "01" (registration).
constexpr std::array kMovimentosRemessa{
    MovimentoRemessa{toRemessaBaixar, "02", "02"},
    MovimentoRemessa{toRemessaProtestoFinsFalimentares, "", "03"},
    MovimentoRemessa{toRemessaConcederAbatimento, "04", "04"},
    MovimentoRemessa{toRemessaCancelarAbatimento, "05", "05"},
    MovimentoRemessa{toRemessaAlterarVencimento, "06", "06"},
    MovimentoRemessa{toRemessaConcederDesconto, "07", ""},
    MovimentoRemessa{toRemessaAlterarControleParticipante, "", "07"},
    MovimentoRemessa{toRemessaCancelarDesconto, "08", ""},
    MovimentoRemessa{toRemessaAlterarNumeroControle, "", "08"},
    MovimentoRemessa{toRemessaProtestar, "09", "09"},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtestoBaixa, "10", "18"},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtesto, "11", "19"},
    MovimentoRemessa{toRemessaDispensarJuros, "13", ""},
    MovimentoRemessa{toRemessaDispensarMulta, "15", ""},
    MovimentoRemessa{toRemessaAlterarValorTitulo, "", "20"},
    MovimentoRemessa{toRemessaTransferenciaCarteira, "", "23"},
    MovimentoRemessa{toRemessaDevTransferenciaCarteira, "", "24"},
    MovimentoRemessa{toRemessaAlterarNomeEnderecoSacado, "31", ""},
    MovimentoRemessa{toRemessaOutrasOcorrencias, "", "31"},
    MovimentoRemessa{toRemessaNegativacaoSemProtesto, "45", ""},
    MovimentoRemessa{toRemessaBaixaTituloNegativadoSemProtesto, "46", ""},
};

// A command code of the collection screen back into its type (both layouts);
// any other code is a registration.
constexpr std::array kMovimentosLidos{
    MovimentoLido{2, toRemessaBaixar},
    MovimentoLido{3, toRemessaProtestoFinsFalimentares},
    MovimentoLido{4, toRemessaConcederAbatimento},
    MovimentoLido{5, toRemessaCancelarAbatimento},
    MovimentoLido{6, toRemessaAlterarVencimento},
    MovimentoLido{7, toRemessaAlterarControleParticipante},
    MovimentoLido{8, toRemessaAlterarNumeroControle},
    MovimentoLido{9, toRemessaProtestar},
    MovimentoLido{18, toRemessaCancelarInstrucaoProtestoBaixa},
    MovimentoLido{19, toRemessaCancelarInstrucaoProtesto},
    MovimentoLido{22, toRemessaTransfCessaoCreditoIDProd10},
    MovimentoLido{23, toRemessaTransferenciaCarteira},
    MovimentoLido{24, toRemessaDevTransferenciaCarteira},
    MovimentoLido{31, toRemessaOutrasOcorrencias},
    MovimentoLido{68, toRemessaAcertarRateioCredito},
    MovimentoLido{69, toRemessaCancelarRateioCredito},
};

}  // namespace

// Returns every occurrence row in declaration order as a read-only span over static storage, valid
// for the whole run. Several types have one row in each layout block, so the file's layout decides
// which code a type is written as: toRetornoComandoRecusado becomes 26 in CNAB 240 and 32 in CNAB
// 400, toRetornoRetiradoDeCartorio 24 and 34, toRetornoProtestoImediatoFalencia 47 and 25,
// toRetornoAcertoControleParticipante 41 and 21.
std::span<const OcorrenciaRetorno> ocorrenciasRetorno() {
    return kOcorrencias;
}
// Returns the movement rows; each row has two code strings, one per layout, and an empty string
// marks a type that layout has no code for. The same code can stand for different types in the two
// columns: "07" is toRemessaConcederDesconto in the first and toRemessaAlterarControleParticipante
// in the second, and "08" and "31" split the same way, so a code means nothing without its layout.
// Some types carry different codes in each column, as toRemessaCancelarInstrucaoProtestoBaixa with
// "10" and "18".
std::span<const MovimentoRemessa> movimentosRemessa() {
    return kMovimentosRemessa;
}
// Returns the command-code rows, which have a number and a type but no layout column. Every number
// here that also appears in the movement table matches its second code column (3, 7, 8, 18, 19,
// 23, 24 and 31 all do), so 7 reads back as toRemessaAlterarControleParticipante and never as a
// discount. Codes 22, 68 and 69 appear only in this table.
std::span<const MovimentoLido> movimentosLidos() {
    return kMovimentosLidos;
}

}  // namespace boleto::bradesco
