/*
 * Caixa's code tables are kept as constexpr arrays in an unnamed namespace and handed out through
 * the span accessors declared in BancoCaixaTabelas.h, which TCaixaEconomica's Tabela* overrides
 * return. The occurrence table holds the rows of both return layouts in one array, the remittance
 * table gives each movement type a code per layout, and the read-movement table turns numeric
 * movement codes back into types. CodigoLiquidacao_Descricao pads a settlement number to two
 * digits before it is matched against the channels. All the data is fixed at compile time, so
 * every span handed out stays valid for the whole run and nothing is built or copied per call.
 */
#include <array>

#include "boleto/banks/BancoCaixaTabelas.h"

namespace boleto::caixa {

namespace {

using enum SoLayout;

// The two layouts number their occurrences differently: every row belongs to
// one of them.
constexpr std::array kOcorrencias{
    // ---- CNAB 240
    OcorrenciaRetorno{1, toRetornoSolicitacaoImpressaoTituloConfirmada, so240,
                      "01-Solicitação de Impressão de Títulos Confirmada"},
    OcorrenciaRetorno{2, toRetornoRegistroConfirmado, so240, "02-Entrada Confirmada"},
    OcorrenciaRetorno{3, toRetornoRegistroRecusado, so240, "03-Entrada Rejeitada"},
    OcorrenciaRetorno{4, toRetornoTransferenciaCarteiraEntrada, so240, "04-Transferência de Carteira/Entrada"},
    OcorrenciaRetorno{5, toRetornoTransferenciaCarteiraBaixa, so240, "05-Transferência de Carteira/Baixa"},
    OcorrenciaRetorno{6, toRetornoLiquidado, so240, "06-Liquidação"},
    OcorrenciaRetorno{7, toRetornoRecebimentoInstrucaoConcederDesconto, so240,
                      "07-Confirmação do Recebimento da Instrução de Desconto"},
    OcorrenciaRetorno{8, toRetornoRecebimentoInstrucaoCancelarDesconto, so240,
                      "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    OcorrenciaRetorno{9, toRetornoBaixado, so240, "09-Baixa"},
    OcorrenciaRetorno{12, toRetornoRecebimentoInstrucaoConcederAbatimento, so240,
                      "12-Confirmação Recebimento Instrução de Abatimento"},
    OcorrenciaRetorno{13, toRetornoRecebimentoInstrucaoCancelarAbatimento, so240,
                      "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    OcorrenciaRetorno{14, toRetornoRecebimentoInstrucaoAlterarVencimento, so240,
                      "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    // The bank lists 17 without a text; it is a settlement all the same.
    OcorrenciaRetorno{17, toRetornoLiquidadoAposBaixaOuNaoRegistro, so240,
                      "17-Liquidação após Baixa ou Título não Registrado"},
    OcorrenciaRetorno{19, toRetornoRecebimentoInstrucaoProtestar, so240,
                      "19-Confirmação Recebimento Instrução de Protesto"},
    OcorrenciaRetorno{20, toRetornoRecebimentoInstrucaoSustarProtesto, so240,
                      "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    OcorrenciaRetorno{23, toRetornoEncaminhadoACartorio, so240, "23-Remessa a Cartório"},
    OcorrenciaRetorno{24, toRetornoRetiradoDeCartorio, so240, "24-Retirada de Cartório"},
    OcorrenciaRetorno{25, toRetornoBaixaPorProtesto, so240, "25-Protestado e Baixado (Baixa por ter sido protestado)"},
    OcorrenciaRetorno{26, toRetornoInstrucaoRejeitada, so240, "26-Instrução Rejeitada"},
    OcorrenciaRetorno{27, toRetornoAlteracaoUsoCedente, so240, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    OcorrenciaRetorno{28, toRetornoDebitoTarifas, so240, "28-Débito de Tarifas/Custas"},
    OcorrenciaRetorno{30, toRetornoAlteracaoOutrosDadosRejeitada, so240, "30-Alteração de Dados Rejeitada"},
    OcorrenciaRetorno{35, toRetornoConfirmacaoInclusaoBancoSacado, so240, "35-Confirmação de Inclusão Banco de Sacado"},
    OcorrenciaRetorno{36, toRetornoConfirmacaoAlteracaoBancoSacado, so240,
                      "36-Confirmação de Alteração Banco de Sacado"},
    OcorrenciaRetorno{37, toRetornoConfirmacaoExclusaoBancoSacado, so240, "37-Confirmação de Exclusão Banco de Sacado"},
    OcorrenciaRetorno{38, toRetornoEmissaoBloquetoBancoSacado, so240, "38-Emissão de Bloquetos de Banco de Sacado"},
    OcorrenciaRetorno{39, toRetornoManutencaoSacadoRejeitada, so240, "39-Manutenção de Sacado Rejeitada"},
    OcorrenciaRetorno{40, toRetornoEntradaTituloBancoSacadoRejeitada, so240,
                      "40-Entrada de Título via Banco de Sacado Rejeitada"},
    OcorrenciaRetorno{41, toRetornoManutencaoBancoSacadoRejeitada, so240, "41-Manutenção de Banco de Sacado Rejeitada"},
    OcorrenciaRetorno{44, toRetornoBaixaOuLiquidacaoEstornada, so240, "44-Estorno de Baixa / Liquidação"},
    OcorrenciaRetorno{45, toRetornoRecebimentoInstrucaoAlterarDados, so240, "45-Alteração de Dados"},
    OcorrenciaRetorno{46, toRetornoLiquidadoOnLine, so240, "46-Liquidação On-line"},
    OcorrenciaRetorno{47, toRetornoEstornoLiquidacaoOnLine, so240, "47-Estorno de Liquidação On-line"},
    OcorrenciaRetorno{51, toRetornoTituloDDAReconhecidoPagador, so240, "51-Título DDA Reconhecido pelo Sacado"},
    OcorrenciaRetorno{52, toRetornoTituloDDANaoReconhecidoPagador, so240, "52-Título DDA Não Reconhecido pelo Sacado"},
    OcorrenciaRetorno{53, toRetornoTituloDDARecusadoCIP, so240, "53-Título DDA Recusado pela CIP"},
    OcorrenciaRetorno{61, toRetornoConfirmacaoAlteracaoValorNominal, so240,
                      "61-Confirmação de Alteração do Valor Nominal do Título"},
    OcorrenciaRetorno{62, toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo, so240,
                      "62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
    // ---- CNAB 400
    OcorrenciaRetorno{1, toRetornoRegistroConfirmado, so400, "01-Entrada Confirmada"},
    OcorrenciaRetorno{2, toRetornoBaixaManualConfirmada, so400, "02-Baixa Manual Confirmada"},
    OcorrenciaRetorno{3, toRetornoAbatimentoConcedido, so400, "03-Abatimento Concedido"},
    OcorrenciaRetorno{4, toRetornoAbatimentoCancelado, so400, "04-Abatimento Cancelado"},
    OcorrenciaRetorno{5, toRetornoVencimentoAlterado, so400, "05-Vencimento Alterado"},
    OcorrenciaRetorno{6, toRetornoAlteracaoUsoCedente, so400, "06-Uso da Empresa Alterado"},
    OcorrenciaRetorno{7, toRetornoPrazoProtestoAlterado, so400, "07-Prazo de Protesto Alterado"},
    OcorrenciaRetorno{8, toRetornoPrazoDevolucaoAlterado, so400, "08-Prazo de Devolução Alterado"},
    OcorrenciaRetorno{9, toRetornoDadosAlterados, so400, "09-Alteração Confirmada"},
    OcorrenciaRetorno{10, toRetornoAlteracaoReemissaoBloquetoConfirmada, so400,
                      "10-Alteração com Reemissão de Bloqueto Confirmada"},
    OcorrenciaRetorno{11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, so400,
                      "11-Alteração da Opção de Protesto para Devolução Confirmada"},
    OcorrenciaRetorno{12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, so400,
                      "12-Alteração da Opção de Devolução para Protesto Confirmada"},
    OcorrenciaRetorno{20, toRetornoTituloEmSer, so400, "20-Em Ser"},
    OcorrenciaRetorno{21, toRetornoLiquidado, so400, "21-Liquidação"},
    OcorrenciaRetorno{22, toRetornoLiquidadoEmCartorio, so400, "22-Liquidação em Cartório"},
    OcorrenciaRetorno{23, toRetornoBaixadoPorDevolucao, so400, "23-Baixa por Devolução"},
    OcorrenciaRetorno{25, toRetornoBaixaPorProtesto, so400, "25-Baixa por Protesto"},
    OcorrenciaRetorno{26, toRetornoEncaminhadoACartorio, so400, "26-Título Enviado para Cartório"},
    OcorrenciaRetorno{27, toRetornoProtestoSustado, so400, "27-Sustação de Protesto"},
    OcorrenciaRetorno{28, toRetornoEstornoProtesto, so400, "28-Estorno de Protesto"},
    OcorrenciaRetorno{29, toRetornoProtestoOuSustacaoEstornado, so400, "29-Estorno de Sustação de Protesto"},
    OcorrenciaRetorno{30, toRetornoRecebimentoInstrucaoAlterarDados, so400, "30-Alteração de Título"},
    OcorrenciaRetorno{31, toRetornoTarifaDeManutencaoDeTitulosVencidos, so400, "31-Tarifa sobre Título Vencido"},
    OcorrenciaRetorno{32, toRetornoOutrasTarifasAlteracao, so400, "32-Outras Tarifas de Alteração"},
    OcorrenciaRetorno{33, toRetornoEstornoBaixaLiquidacao, so400, "33-Estorno de Baixa / Liquidação"},
    OcorrenciaRetorno{34, toRetornoDebitoTarifas, so400, "34-Tarifas Diversas"},
    OcorrenciaRetorno{99, toRetornoRegistroRecusado, so400, "99-Rejeição do Título"},
};

// Keys are two-digit text because CodigoLiquidacao_Descricao formats the number with
// NumeroComZeros(CodLiquidacao, 2) before looking it up: a channel 3 read from a return becomes
// "03" and finds "Agências CAIXA", while 14 becomes "14" and finds "Protestado". A key written
// without its leading zero, such as "3", would never match. The table starts at "02", so a
// settlement code of 1 finds no channel here.
constexpr std::array kCanais{
    CanalLiquidacao{"02", "Casa Lotérica"},
    CanalLiquidacao{"03", "Agências CAIXA"},
    CanalLiquidacao{"04", "Compensação Eletrônica"},
    CanalLiquidacao{"05", "Compensação Convencional"},
    CanalLiquidacao{"06", "Internet Banking"},
    CanalLiquidacao{"07", "Correspondente Bancário"},
    CanalLiquidacao{"08", "Em Cartório"},
    CanalLiquidacao{"09", "Comandada Banco"},
    CanalLiquidacao{"10", "Comandada Cliente via Arquivo"},
    CanalLiquidacao{"11", "Comandada Cliente On-line"},
    CanalLiquidacao{"12", "Decurso Prazo - Cliente"},
    CanalLiquidacao{"13", "Decurso Prazo - Banco"},
    CanalLiquidacao{"14", "Protestado"},
};

// Any type not listed is sent as "01" (entry).
constexpr std::array kMovimentosRemessa{
    MovimentoRemessa{toRemessaBaixar, "02", "02"},
    MovimentoRemessa{toRemessaConcederAbatimento, "04", "03"},
    MovimentoRemessa{toRemessaCancelarAbatimento, "05", "04"},
    MovimentoRemessa{toRemessaAlterarVencimento, "06", "05"},
    MovimentoRemessa{toRemessaConcederDesconto, "07", ""},
    MovimentoRemessa{toRemessaCancelarDesconto, "08", ""},
    MovimentoRemessa{toRemessaProtestar, "09", ""},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtestoBaixa, "10", ""},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtesto, "11", ""},
    MovimentoRemessa{toRemessaDispensarJuros, "13", ""},
    MovimentoRemessa{toRemessaAlterarNomeEnderecoSacado, "31", ""},
    MovimentoRemessa{toRemessaAlterarUsoEmpresa, "", "06"},
    MovimentoRemessa{toRemessaAlterarPrazoProtesto, "", "07"},
    MovimentoRemessa{toRemessaAlterarPrazoDevolucao, "", "08"},
    MovimentoRemessa{toRemessaAlterarOutrosDados, "", "09"},
    MovimentoRemessa{toRemessaAlterarDadosEmissaoBloqueto, "", "10"},
    MovimentoRemessa{toRemessaAlterarProtestoDevolucao, "", "11"},
    MovimentoRemessa{toRemessaAlterarDevolucaoProtesto, "", "12"},
};

// The numeric side of the remittance table: its eleven rows are exactly the movement types with a
// non-empty first code in kMovimentosRemessa, with the same numbers as ints ("04" and 4 both mean
// toRemessaConcederAbatimento, "31" and 31 toRemessaAlterarNomeEnderecoSacado). The types that
// carry only a second code (06 to 12) have no row here, so reading one of those numbers finds no
// type in this table.
constexpr std::array kMovimentosLidos{
    MovimentoLido{2, toRemessaBaixar},
    MovimentoLido{4, toRemessaConcederAbatimento},
    MovimentoLido{5, toRemessaCancelarAbatimento},
    MovimentoLido{6, toRemessaAlterarVencimento},
    MovimentoLido{7, toRemessaConcederDesconto},
    MovimentoLido{8, toRemessaCancelarDesconto},
    MovimentoLido{9, toRemessaProtestar},
    MovimentoLido{10, toRemessaCancelarInstrucaoProtestoBaixa},
    MovimentoLido{11, toRemessaCancelarInstrucaoProtesto},
    MovimentoLido{13, toRemessaDispensarJuros},
    MovimentoLido{31, toRemessaAlterarNomeEnderecoSacado},
};

}  // namespace

// The span covers the rows of both layouts, so a caller must filter on the so240/so400 tag and not
// on the number alone: 1 appears twice, as the print-request confirmation in CNAB 240 and as the
// entry confirmation in CNAB 400, and 6 is a settlement in CNAB 240 but an altered use-of-company
// field in CNAB 400. 99 exists only in CNAB 400.
std::span<const OcorrenciaRetorno> ocorrenciasRetorno() {
    return kOcorrencias;
}
// Backs TCaixaEconomica::TabelaCanaisLiquidacao; the span points straight at the static array, so
// it costs nothing to call per return line.
std::span<const CanalLiquidacao> canaisLiquidacao() {
    return kCanais;
}
// Each row pairs a movement type with two codes, and an empty string marks the column in which
// that type has no code. The second column lines up with the CNAB 400 return texts:
// toRemessaAlterarPrazoProtesto is "07" there, as is occurrence "07-Prazo de Protesto Alterado".
// The first four rows carry both codes, which differ, as with abatement "04" against "03".
std::span<const MovimentoRemessa> movimentosRemessa() {
    return kMovimentosRemessa;
}
// Backs TCaixaEconomica::TabelaMovimentosLidos. As with the other accessors, the returned span
// refers to a constexpr array with static storage, so holding on to it past the call is valid.
std::span<const MovimentoLido> movimentosLidos() {
    return kMovimentosLidos;
}

}  // namespace boleto::caixa
