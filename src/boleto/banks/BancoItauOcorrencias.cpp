/*
 * Itaú's code tables, kept as constant arrays in an unnamed namespace and reached only through the
 * free functions at the end of boleto::itau. Two functions hand out spans over the arrays of
 * return occurrences and remittance movements; the arrays have static storage, so the spans stay
 * valid for the whole run and nothing is copied. tipoRemessaDoCodigo reads a numeric movement code
 * back into a remittance type, and descricaoLiquidacao turns a settlement-channel code into its
 * text. Nothing here is mutable, so the functions can be called in any order.
 */
#include <algorithm>
#include <array>
#include <cctype>

#include "boleto/banks/BancoItauTabelas.h"

namespace boleto::itau {

namespace {

using enum SoLayout;

// One row per return occurrence: the numeric code, the type it maps to, the layouts it is valid in
// (so400 for CNAB 400 only, so240 for CNAB 240 only, ambos for both) and a text that starts with
// the code. Rows rise by code with gaps: 1, 22, 31, 49, 50, 58, 66 to 68, 70, 81 and 84 have no
// row. Nine codes are CNAB 400 only (7, 59, 64, 65, 69, 71, 72, 73, 76), and 94 is the one CNAB
// 240 only code. The element type is deduced from the first row.
constexpr std::array kOcorrencias{
    OcorrenciaRetorno{2, toRetornoRegistroConfirmado, ambos, "02-Entrada Confirmada"},
    OcorrenciaRetorno{3, toRetornoRegistroRecusado, ambos, "03-Entrada Rejeitada"},
    OcorrenciaRetorno{4, toRetornoAlteracaoDadosNovaEntrada, ambos,
                      "04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    OcorrenciaRetorno{5, toRetornoAlteracaoDadosBaixa, ambos, "05-Alteração de Dados - Baixa"},
    OcorrenciaRetorno{6, toRetornoLiquidado, ambos, "06-Liquidação Normal"},
    OcorrenciaRetorno{7, toRetornoLiquidadoParcialmente, so400, "07-Liquidação Parcial – Cobrança Inteligente"},
    OcorrenciaRetorno{8, toRetornoLiquidadoEmCartorio, ambos, "08-Liquidação em Cartório"},
    OcorrenciaRetorno{9, toRetornoBaixaSimples, ambos, "09-Baixa Simples"},
    OcorrenciaRetorno{10, toRetornoBaixaPorTerSidoLiquidado, ambos, "10-Baixa por ter sido Liquidado"},
    OcorrenciaRetorno{11, toRetornoTituloEmSer, ambos, "11-Em Ser"},
    OcorrenciaRetorno{12, toRetornoAbatimentoConcedido, ambos, "12-Abatimento Concedido"},
    OcorrenciaRetorno{13, toRetornoAbatimentoCancelado, ambos, "13-Abatimento Cancelado"},
    OcorrenciaRetorno{14, toRetornoVencimentoAlterado, ambos, "14-Vencimento Alterado"},
    OcorrenciaRetorno{15, toRetornoBaixaRejeitada, ambos, "15-Baixas Rejeitadas"},
    OcorrenciaRetorno{16, toRetornoInstrucaoRejeitada, ambos, "16-Instruções Rejeitadas"},
    OcorrenciaRetorno{17, toRetornoAlteracaoDadosRejeitados, ambos, "17-Alteração/Exclusão de Dados Rejeitados"},
    OcorrenciaRetorno{18, toRetornoCobrancaContratual, ambos,
                      "18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"},
    OcorrenciaRetorno{19, toRetornoRecebimentoInstrucaoProtestar, ambos,
                      "19-Confirma Recebimento de Instrução de Protesto"},
    OcorrenciaRetorno{20, toRetornoRecebimentoInstrucaoSustarProtesto, ambos,
                      "20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    OcorrenciaRetorno{21, toRetornoRecebimentoInstrucaoNaoProtestar, ambos,
                      "21-Confirma Recebimento de Instrução de não Protestar"},
    OcorrenciaRetorno{23, toRetornoEncaminhadoACartorio, ambos, "23-Título Enviado A Cartório/Tarifa"},
    OcorrenciaRetorno{24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, ambos,
                      "24-Instrução de Protesto Rejeitada / Sustada / Pendente"},
    OcorrenciaRetorno{25, toRetornoAlegacaoDoSacado, ambos, "25-Alegações do Pagador"},
    OcorrenciaRetorno{26, toRetornoTarifaAvisoCobranca, ambos, "26-Tarifa de Aviso de Cobrança"},
    OcorrenciaRetorno{27, toRetornoTarifaExtratoPosicao, ambos, "27-Tarifa de Extrato Posição"},
    OcorrenciaRetorno{28, toRetornoTarifaDeRelacaoDasLiquidacoes, ambos, "28-Tarifa de Relação das Liquidações"},
    OcorrenciaRetorno{29, toRetornoTarifaDeManutencaoDeTitulosVencidos, ambos,
                      "29-Tarifa de Manutenção de Títulos Vencidos"},
    OcorrenciaRetorno{30, toRetornoDebitoTarifas, ambos, "30-Débito Mensal de Tarifas"},
    OcorrenciaRetorno{32, toRetornoBaixaPorProtesto, ambos, "32-Baixa por ter sido Protestado"},
    OcorrenciaRetorno{33, toRetornoCustasProtesto, ambos, "33-Custas de Protesto"},
    OcorrenciaRetorno{34, toRetornoCustasSustacao, ambos, "34-Custas de Sustação"},
    OcorrenciaRetorno{35, toRetornoCustasCartorioDistribuidor, ambos, "35-Custas de Cartório Distribuidor"},
    OcorrenciaRetorno{36, toRetornoCustasEdital, ambos, "36-Custas de Edital"},
    OcorrenciaRetorno{37, toRetornoTarifaEmissaoBoletoEnvioDuplicata, ambos,
                      "37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    OcorrenciaRetorno{38, toRetornoTarifaInstrucao, ambos, "38-Tarifa de Instrução"},
    OcorrenciaRetorno{39, toRetornoTarifaOcorrencias, ambos, "39-Tarifa de Ocorrências"},
    OcorrenciaRetorno{40, toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, ambos,
                      "40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"},
    OcorrenciaRetorno{41, toRetornoDebitoMensalTarifasExtradoPosicao, ambos,
                      "41-Débito Mensal de Tarifas - Extrato de Posição"},
    OcorrenciaRetorno{42, toRetornoDebitoMensalTarifasOutrasInstrucoes, ambos,
                      "42-Débito Mensal de Tarifas - Outras Instruções"},
    OcorrenciaRetorno{43, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, ambos,
                      "43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    OcorrenciaRetorno{44, toRetornoDebitoMensalTarifasOutrasOcorrencias, ambos,
                      "44-Débito Mensal de Tarifas - Outras Ocorrências"},
    OcorrenciaRetorno{45, toRetornoDebitoMensalTarifasProtestos, ambos, "45-Débito Mensal de Tarifas - Protesto"},
    OcorrenciaRetorno{46, toRetornoDebitoMensalTarifasSustacaoProtestos, ambos,
                      "46-Débito Mensal de Tarifas - Sustação de Protesto"},
    OcorrenciaRetorno{47, toRetornoBaixaTransferenciaParaDesconto, ambos, "47-Baixa com Transferência para Desconto"},
    OcorrenciaRetorno{48, toRetornoCustasSustacaoJudicial, ambos, "48-Custas de Sustação Judicial"},
    OcorrenciaRetorno{51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, ambos,
                      "51-Tarifa Mensal Referente a Entradas Bancos Correspondentes na Carteira"},
    OcorrenciaRetorno{52, toRetornoTarifaMensalBaixasCarteira, ambos, "52-Tarifa Mensal Baixas na Carteira"},
    OcorrenciaRetorno{53, toRetornoTarifaMensalBaixasBancosCorrespCarteira, ambos,
                      "53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    OcorrenciaRetorno{54, toRetornoTarifaMensalLiquidacoesCarteira, ambos,
                      "54-Tarifa Mensal de Liquidações na Carteira"},
    OcorrenciaRetorno{55, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, ambos,
                      "55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    OcorrenciaRetorno{56, toRetornoCustasIrregularidade, ambos, "56-Custas de Irregularidade"},
    OcorrenciaRetorno{57, toRetornoInstrucaoCancelada, ambos, "57-Instrução Cancelada"},
    OcorrenciaRetorno{59, toRetornoBaixaCreditoCCAtravesSispag, so400, "59-Baixa Por Crédito em C/C Através do Sispag"},
    OcorrenciaRetorno{60, toRetornoEntradaRejeitadaCarne, ambos, "60-Entrada Rejeitada Carnê"},
    OcorrenciaRetorno{61, toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, ambos,
                      "61-Tarifa Emissão Aviso de Movimentação de Títulos"},
    OcorrenciaRetorno{62, toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, ambos,
                      "62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos"},
    OcorrenciaRetorno{63, toRetornoTituloSustadoJudicialmente, ambos, "63-Título Sustado Judicialmente"},
    OcorrenciaRetorno{64, toRetornoEntradaConfirmadaRateioCredito, so400,
                      "64-Entrada Confirmada com Rateio de Crédito"},
    OcorrenciaRetorno{65, toRetornoChequePendenteCompensacao, so400,
                      "65-Pagamento com Cheque – Aguardando Compensação"},
    OcorrenciaRetorno{69, toRetornoChequeDevolvido, so400, "69-Cheque Devolvido"},
    OcorrenciaRetorno{71, toRetornoEntradaRegistradaAguardandoAvaliacao, so400,
                      "71-Entrada Registrada Aguardando Avaliação"},
    OcorrenciaRetorno{72, toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, so400,
                      "72-Baixa Por Crédito em C/C Através do Sispag Sem Título Correspondente"},
    OcorrenciaRetorno{73, toRetornoConfirmacaoEntradaCobrancaSimples, so400,
                      "73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
    OcorrenciaRetorno{74, toRetornoInstrucaoNegativacaoExpressaRejeitada, ambos,
                      "74-Instrução de Negativação Expressa Rejeitada"},
    OcorrenciaRetorno{75, toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, ambos,
                      "75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
    OcorrenciaRetorno{76, toRetornoChequeCompensado, so400, "76-Cheque Compensado"},
    OcorrenciaRetorno{77, toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, ambos,
                      "77-Confirmação de Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    OcorrenciaRetorno{78, toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, ambos,
                      "78-Confirmação de Recebimento de Instrução de Cancelamento de Negativação Expressa"},
    OcorrenciaRetorno{79, toRetornoNegativacaoExpressaInformacional, ambos, "79-Negativação Expressa Informacional"},
    OcorrenciaRetorno{80, toRetornoConfEntradaNegativacaoExpressaTarifa, ambos,
                      "80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    OcorrenciaRetorno{82, toRetornoConfCancelamentoNegativacaoExpressaTarifa, ambos,
                      "82-Confirmação do Cancelamento de Negativação Expressa – Tarifa"},
    OcorrenciaRetorno{83, toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, ambos,
                      "83-Confirmação de Exclusão de Entrada em Negativação Expressa Por Liquidação – Tarifa"},
    OcorrenciaRetorno{85, toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, ambos,
                      "85-Tarifa Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    OcorrenciaRetorno{86, toRetornoTarifaEmailCobrancaAtivaEletronica, ambos,
                      "86-Tarifa Email Cobrança Ativa Eletrônica"},
    OcorrenciaRetorno{87, toRetornoTarifaSMSCobrancaAtivaEletronica, ambos, "87-Tarifa SMS Cobrança Ativa Eletrônica"},
    OcorrenciaRetorno{88, toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, ambos,
                      "88-Tarifa Mensal Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    OcorrenciaRetorno{89, toRetornoTarifaMensalEmailCobrancaAtivaEletronica, ambos,
                      "89-Tarifa Mensal Email Cobrança Ativa Eletrônica"},
    OcorrenciaRetorno{90, toRetornoTarifaMensalSMSCobrancaAtivaEletronica, ambos,
                      "90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    OcorrenciaRetorno{91, toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, ambos,
                      "91-Tarifa Mensal de Exclusão de Entrada de Negativação Expressa"},
    OcorrenciaRetorno{92, toRetornoTarifaMensalCancelamentoNegativacaoExpressa, ambos,
                      "92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    OcorrenciaRetorno{93, toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, ambos,
                      "93-Tarifa Mensal de Exclusão de Negativação Expressa Por Liquidação"},
    OcorrenciaRetorno{94, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, so240,
                      "94-Confirma Recebimento de Instrução de não Negativar"},
};

// Each row is a remittance type with two movement codes; an empty code means the type has no
// movement in that column. 02, 04, 05, 06 and 18 fill both columns alike. Code 10 sits in one
// column for toRemessaCancelarInstrucaoProtesto and in the other for toRemessaNaoProtestar, so the
// same text stands for different types depending on the column.
constexpr std::array kMovimentos{
    MovimentoRemessa{toRemessaBaixar, "02", "02"},
    MovimentoRemessa{toRemessaConcederAbatimento, "04", "04"},
    MovimentoRemessa{toRemessaCancelarAbatimento, "05", "05"},
    MovimentoRemessa{toRemessaAlterarVencimento, "06", "06"},
    MovimentoRemessa{toRemessaAlterarUsoEmpresa, "", "07"},
    MovimentoRemessa{toRemessaAlterarSeuNumero, "", "08"},
    MovimentoRemessa{toRemessaProtestar, "", "09"},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtesto, "10", ""},
    MovimentoRemessa{toRemessaNaoProtestar, "", "10"},
    MovimentoRemessa{toRemessaProtestoFinsFalimentares, "", "11"},
    MovimentoRemessa{toRemessaSustarProtesto, "18", "18"},
    MovimentoRemessa{toRemessaOutrasAlteracoes, "", "31"},
    MovimentoRemessa{toRemessaBaixaporPagtoDiretoCedente, "", "34"},
    MovimentoRemessa{toRemessaCancelarInstrucao, "", "35"},
    MovimentoRemessa{toRemessaAlterarVencSustarProtesto, "", "37"},
    MovimentoRemessa{toRemessaCedenteDiscordaSacado, "", "38"},
    MovimentoRemessa{toRemessaCedenteSolicitaDispensaJuros, "", "47"},
};

// Row of the reverse table: the movement code as a number (2 standing for "02") and the remittance
// type it is read back as.
struct CodigoTipo {
    int codigo;
    TTipoOcorrencia tipo;
};

// Movement codes read back into a remittance type. Not the mirror of the list
// above: 18 and 37 come back as other types, and 30 is only read.
constexpr std::array kTiposRemessa{
    CodigoTipo{2, toRemessaBaixar},
    CodigoTipo{4, toRemessaConcederAbatimento},
    CodigoTipo{5, toRemessaCancelarAbatimento},
    CodigoTipo{6, toRemessaAlterarVencimento},
    CodigoTipo{7, toRemessaAlterarUsoEmpresa},
    CodigoTipo{8, toRemessaAlterarSeuNumero},
    CodigoTipo{9, toRemessaProtestar},
    CodigoTipo{10, toRemessaCancelarInstrucaoProtesto},
    CodigoTipo{11, toRemessaProtestoFinsFalimentares},
    CodigoTipo{18, toRemessaCancelarInstrucaoProtestoBaixa},
    CodigoTipo{30, toRemessaExcluirSacadorAvalista},
    CodigoTipo{31, toRemessaOutrasAlteracoes},
    CodigoTipo{34, toRemessaBaixaporPagtoDiretoCedente},
    CodigoTipo{35, toRemessaCancelarInstrucao},
    CodigoTipo{37, toRemessaAlterarVencimentoSustarProtesto},
    CodigoTipo{38, toRemessaCedenteDiscordaSacado},
    CodigoTipo{47, toRemessaCedenteSolicitaDispensaJuros},
};

// Local row type for the settlement channels: a two-character code as stored, and its description.
// descricaoLiquidacao matches on codigo only.
struct CanalLiquidacao {
    std::string_view codigo;
    std::string_view descricao;
};

// Every code here is upper case or digits, which is why descricaoLiquidacao upper-cases the key
// before searching. Each code appears once, so the first match is the only one, and descriptions
// are returned exactly as stored.
constexpr std::array kCanais{
    CanalLiquidacao{"AA", "CAIXA ELETRÔNICO BANCO ITAÚ"},
    CanalLiquidacao{"AC", "PAGAMENTO EM CARTÓRIO AUTOMATIZADO"},
    CanalLiquidacao{"AO", "ACERTO ONLINE"},
    CanalLiquidacao{"BC", "BANCOS CORRESPONDENTES"},
    CanalLiquidacao{"BF", "ITAÚ BANKFONE"},
    CanalLiquidacao{"BL", "ITAÚ BANKLINE"},
    CanalLiquidacao{"B0", "OUTROS BANCOS – RECEBIMENTO OFF-LINE"},
    CanalLiquidacao{"B1", "OUTROS BANCOS – PELO CÓDIGO DE BARRAS"},
    CanalLiquidacao{"B2", "OUTROS BANCOS – PELA LINHA DIGITÁVEL"},
    CanalLiquidacao{"B3", "OUTROS BANCOS – PELO AUTO ATENDIMENTO"},
    CanalLiquidacao{"B4", "OUTROS BANCOS – RECEBIMENTO EM CASA LOTÉRICA"},
    CanalLiquidacao{"B5", "OUTROS BANCOS – CORRESPONDENTE"},
    CanalLiquidacao{"B6", "OUTROS BANCOS – TELEFONE"},
    CanalLiquidacao{"B7", "OUTROS BANCOS – ARQUIVO ELETRÔNICO"},
    CanalLiquidacao{"CC", "AGÊNCIA ITAÚ – COM CHEQUE DE OUTRO BANCO ou (CHEQUE ITAÚ)"},
    CanalLiquidacao{"CI", "CORRESPONDENTE ITAÚ"},
    CanalLiquidacao{"CK", "SISPAG – SISTEMA DE CONTAS A PAGAR ITAÚ"},
    CanalLiquidacao{"CP", "AGÊNCIA ITAÚ – POR DÉBITO EM CONTA CORRENTE, CHEQUE ITAÚ OU DINHEIRO"},
    CanalLiquidacao{"DG", "AGÊNCIA ITAÚ – CAPTURADO EM OFF-LINE"},
    CanalLiquidacao{"LC", "PAGAMENTO EM CARTÓRIO DE PROTESTO COM CHEQUE"},
    CanalLiquidacao{"EA", "TERMINAL DE CAIXA"},
    CanalLiquidacao{"Q0",
                    "AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA "
                    "INDICADA"},
    CanalLiquidacao{"RA", "DIGITAÇÃO – REALIMENTAÇÃO AUTOMÁTICA"},
    CanalLiquidacao{"ST", "PAGAMENTO VIA SELTEC"},
};

}  // namespace

// The span views the static array directly, so it stays valid for the whole run and nothing is
// copied.
std::span<const OcorrenciaRetorno> ocorrenciasRetorno() {
    return kOcorrencias;
}

// A span over the static movement table, valid for the whole run in the same way.
std::span<const MovimentoRemessa> movimentosRemessa() {
    return kMovimentos;
}

// Linear search on codigo through the member projection, so the first row with that number wins.
// Any number without a row, such as 3 or 0, falls back to toRemessaRegistrar. Example: 18 gives
// toRemessaCancelarInstrucaoProtestoBaixa, while the movement table pairs 18 with
// toRemessaSustarProtesto.
TTipoOcorrencia tipoRemessaDoCodigo(int codigo) {
    const auto it = std::ranges::find(kTiposRemessa, codigo, &CodigoTipo::codigo);
    return it == kTiposRemessa.end() ? toRemessaRegistrar : it->tipo;
}

// Only spaces are trimmed, not tabs or other blanks. Example: " bl " becomes "BL" and yields "ITAÚ
// BANKLINE". Empty input, or any code without a row, returns an empty string.
std::string descricaoLiquidacao(std::string_view codigo) {
    while (!codigo.empty() && codigo.front() == ' ') codigo.remove_prefix(1);
    while (!codigo.empty() && codigo.back() == ' ') codigo.remove_suffix(1);
    // A copy is made because the view points into the caller's text, which the upper-casing must
    // not change.
    std::string chave(codigo);
    // The unsigned char cast keeps std::toupper defined for bytes above 127; in the "C" locale
    // only ASCII letters change.
    for (char& c : chave) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Exact, case-sensitive compare of the upper-cased key. A code with extra characters, such as
    // "BL1", does not match.
    const auto it = std::ranges::find(kCanais, std::string_view(chave), &CanalLiquidacao::codigo);
    // The description is copied out into a new string, so the caller owns the result.
    return it == kCanais.end() ? std::string() : std::string(it->descricao);
}

}  // namespace boleto::itau
