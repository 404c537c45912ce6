/*
 * Holds Banco do Brasil's code tables as compile-time constant arrays in an anonymous namespace,
 * reachable only through four accessors that return read-only spans. The return table pairs each
 * occurrence code with a type, the layout it belongs to and the text shown. The settlement table
 * maps a code, in the form a return detail stores it, to its text. The remittance table gives each
 * occurrence type two codes, and the last table turns a read movement number back into a type.
 * Nothing here searches: callers walk the spans and pick rows themselves.
 */
#include <array>

#include "boleto/banks/BancoBrasilTabelas.h"

namespace boleto::bb {

namespace {

using enum SoLayout;

// The same code often has another type and another text in each layout, so
// most rows belong to one layout only.
constexpr std::array kOcorrencias{
    // CNAB 240
    OcorrenciaRetorno{2, toRetornoRegistroConfirmado, so240, "02 – Entrada confirmada"},
    OcorrenciaRetorno{3, toRetornoRegistroRecusado, so240, "03 – Entrada Rejeitada"},
    OcorrenciaRetorno{4, toRetornoTransferenciaCarteiraEntrada, so240, "04 – Transferência de Carteira/Entrada"},
    OcorrenciaRetorno{5, toRetornoTransferenciaCarteiraBaixa, so240, "05 – Transferência de Carteira/Baixa"},
    OcorrenciaRetorno{6, toRetornoLiquidado, so240, "06 – Liquidação"},
    OcorrenciaRetorno{9, toRetornoBaixaAutomatica, so240, "09 – Baixa"},
    OcorrenciaRetorno{11, toRetornoTituloEmSer, so240, "11 – Títulos em Carteira (em ser)"},
    OcorrenciaRetorno{12, toRetornoAbatimentoConcedido, so240, "12 – Confirmação Recebimento Instrução de Abatimento"},
    OcorrenciaRetorno{13, toRetornoAbatimentoCancelado, so240,
                      "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    OcorrenciaRetorno{14, toRetornoVencimentoAlterado, so240,
                      "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    OcorrenciaRetorno{15, toRetornoBaixadoFrancoPagamento, so240, "15 – Franco de Pagamento"},
    OcorrenciaRetorno{17, toRetornoLiquidadoSemRegistro, so240,
                      "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    OcorrenciaRetorno{19, toRetornoRecebimentoInstrucaoProtestar, so240,
                      "19 – Confirmação Recebimento Instrução de Protesto"},
    OcorrenciaRetorno{20, toRetornoRecebimentoInstrucaoSustarProtesto, so240,
                      "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    OcorrenciaRetorno{23, toRetornoEntradaEmCartorio, so240, "23 – Remessa a Cartório"},
    OcorrenciaRetorno{24, toRetornoRetiradoDeCartorio, so240, "24 – Retirada de Cartório e Manutenção em Carteira"},
    OcorrenciaRetorno{25, toRetornoBaixaPorProtesto, so240, "25 – Protestado e Baixado"},
    OcorrenciaRetorno{26, toRetornoInstrucaoRejeitada, so240, "26 – Instrução Rejeitada"},
    OcorrenciaRetorno{27, toRetornoAlteracaoUsoCedente, so240,
                      "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    OcorrenciaRetorno{28, toRetornoDebitoTarifas, so240, "28 – Débito de Tarifas/Custas"},
    OcorrenciaRetorno{29, toRetornoOcorrenciasDoSacado, so240, "29 – Ocorrências do Sacado"},
    OcorrenciaRetorno{30, toRetornoAlteracaoDadosRejeitados, so240, "30 – Alteração de Dados Rejeitada"},
    OcorrenciaRetorno{44, toRetornoChequeDevolvido, so240, "44 – Título pago com cheque devolvido"},
    OcorrenciaRetorno{50, toRetornoChequePendenteCompensacao, so240,
                      "50 – Título pago com cheque pendente de compensação"},
    // CNAB 400
    OcorrenciaRetorno{2, toRetornoRegistroConfirmado, so400, "02-Confirmação de Entrada de Título"},
    OcorrenciaRetorno{3, toRetornoComandoRecusado, so400, "03-Comando recusado"},
    OcorrenciaRetorno{5, toRetornoLiquidadoSemRegistro, so400, "05-Liquidado sem registro"},
    OcorrenciaRetorno{6, toRetornoLiquidado, so400, "06-Liquidação Normal"},
    OcorrenciaRetorno{7, toRetornoLiquidadoPorConta, so400, "07-Liquidação por Conta"},
    OcorrenciaRetorno{8, toRetornoLiquidadoSaldoRestante, so400, "08-Liquidação por Saldo"},
    OcorrenciaRetorno{9, toRetornoBaixaAutomatica, so400, "09-Baixa de Título"},
    OcorrenciaRetorno{10, toRetornoBaixaSolicitada, so400, "10-Baixa Solicitada"},
    OcorrenciaRetorno{11, toRetornoTituloEmSer, so400, "11-Titulos em Ser"},
    OcorrenciaRetorno{12, toRetornoAbatimentoConcedido, so400, "12-Abatimento Concedido"},
    OcorrenciaRetorno{13, toRetornoAbatimentoCancelado, so400, "13-Abatimento Cancelado"},
    OcorrenciaRetorno{14, toRetornoVencimentoAlterado, so400, "14-Alteração de Vencimento do Titulo"},
    OcorrenciaRetorno{15, toRetornoLiquidadoEmCartorio, so400, "15-Liquidação em Cartório"},
    OcorrenciaRetorno{16, toRetornoConfirmacaoAlteracaoJurosMora, so400,
                      "16-Confirmação de alteração de juros de mora"},
    OcorrenciaRetorno{19, toRetornoRecebimentoInstrucaoProtestar, so400,
                      "19-Confirmação de recebimento de instruções para protesto"},
    OcorrenciaRetorno{20, toRetornoDebitoEmConta, so400, "20-Débito em Conta"},
    OcorrenciaRetorno{21, toRetornoNomeSacadoAlterado, so400, "21-Alteração do Nome do Sacado"},
    OcorrenciaRetorno{22, toRetornoEnderecoSacadoAlterado, so400, "22-Alteração do Endereço do Sacado"},
    OcorrenciaRetorno{23, toRetornoEntradaEmCartorio, so400, "23-Indicação de encaminhamento a cartório"},
    OcorrenciaRetorno{24, toRetornoProtestoSustado, so400, "24-Sustar Protesto"},
    OcorrenciaRetorno{25, toRetornoJurosDispensados, so400, "25-Dispensar Juros"},
    OcorrenciaRetorno{28, toRetornoManutencaoTituloVencido, so400, "28-Manutenção de titulo vencido"},
    OcorrenciaRetorno{31, toRetornoDescontoConcedido, so400, "31-Conceder desconto"},
    OcorrenciaRetorno{32, toRetornoDescontoCancelado, so400, "32-Não conceder desconto"},
    OcorrenciaRetorno{33, toRetornoDescontoRetificado, so400, "33-Retificar desconto"},
    OcorrenciaRetorno{34, toRetornoAlterarDataDesconto, so400, "34-Alterar data para desconto"},
    OcorrenciaRetorno{35, toRetornoRecebimentoInstrucaoAlterarJuros, so400, "35-Cobrar multa"},
    OcorrenciaRetorno{36, toRetornoRecebimentoInstrucaoDispensarJuros, so400, "36-Dispensar multa"},
    OcorrenciaRetorno{37, toRetornoDispensarIndexador, so400, "37-Dispensar indexador"},
    OcorrenciaRetorno{38, toRetornoDispensarPrazoLimiteRecebimento, so400,
                      "38-Dispensar prazo limite para recebimento"},
    OcorrenciaRetorno{39, toRetornoAlterarPrazoLimiteRecebimento, so400, "39-Alterar prazo limite para recebimento"},
    OcorrenciaRetorno{44, toRetornoChequeDevolvido, so400, "44-Título pago com cheque devolvido"},
    OcorrenciaRetorno{46, toRetornoChequePendenteCompensacao, so400,
                      "46-Título pago com cheque, aguardando compensação"},
    OcorrenciaRetorno{72, toRetornoTipoCobrancaAlterado, so400, "72-Alteração de tipo de cobrança"},
    OcorrenciaRetorno{96, toRetornoDespesasProtesto, so400, "96-Despesas de Protesto"},
    // An expense, as its text says; never "protest stopped".
    OcorrenciaRetorno{97, toRetornoDespesasSustacaoProtesto, so400, "97-Despesas de Sustação de Protesto"},
    OcorrenciaRetorno{98, toRetornoDebitoCustasAntecipadas, so400, "98-Débito de Custas Antecipadas"},
    // Both layouts
    OcorrenciaRetorno{85, toRetornoInclusaoNegativacao, ambos, "85 – Inclusão de Negativação"},
    OcorrenciaRetorno{86, toRetornoExclusaoNegativacao, ambos, "86 – Exclusão de Negativação"},
};

// The CNAB 400 settlement occurrences, as the return's settlement code: the
// six-digit reader keeps the code without its leading zero, the seven-digit
// reader as it stands.
constexpr std::array kCanais{
    CanalLiquidacao{"5", "05-Liquidado sem registro"},
    CanalLiquidacao{"05", "05-Liquidado sem registro"},
    CanalLiquidacao{"6", "06-Liquidação Normal"},
    CanalLiquidacao{"06", "06-Liquidação Normal"},
    CanalLiquidacao{"7", "07-Liquidação por Conta"},
    CanalLiquidacao{"07", "07-Liquidação por Conta"},
    CanalLiquidacao{"8", "08-Liquidação por Saldo"},
    CanalLiquidacao{"08", "08-Liquidação por Saldo"},
    CanalLiquidacao{"15", "15-Liquidação em Cartório"},
    CanalLiquidacao{"46", "46-Título pago com cheque, aguardando compensação"},
};

// Each row gives one occurrence type two codes in its two string columns, and each of the fifteen
// types has exactly one row, so a lookup by type finds one pair. The codes are not unique within a
// column: "01" stands for five types in the first column and "10" for two in the second. A code
// read back therefore cannot name a single type from this table alone.
constexpr std::array kMovimentosRemessa{
    MovimentoRemessa{toRemessaBaixar, "02", "02"},
    MovimentoRemessa{toRemessaConcederAbatimento, "04", "04"},
    MovimentoRemessa{toRemessaCancelarAbatimento, "05", "05"},
    MovimentoRemessa{toRemessaConcederDesconto, "07", "01"},
    MovimentoRemessa{toRemessaCancelarDesconto, "08", "32"},
    MovimentoRemessa{toRemessaAlterarVencimento, "06", "06"},
    MovimentoRemessa{toRemessaProtestar, "09", "09"},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtestoBaixa, "01", "10"},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtesto, "10", "10"},
    MovimentoRemessa{toRemessaDispensarJuros, "31", "11"},
    MovimentoRemessa{toRemessaAlterarNomeEnderecoSacado, "12", "12"},
    MovimentoRemessa{toRemessaAlterarNumeroControle, "01", "08"},
    MovimentoRemessa{toRemessaOutrasOcorrencias, "01", "31"},
    MovimentoRemessa{toRemessaAlterarControleParticipante, "01", "07"},
    MovimentoRemessa{toRemessaAlterarModalidade, "01", "40"},
};

// For every number listed here, the kMovimentosRemessa row whose second code is that number has
// the same type. 10 is the second code of two rows there, and here it reads back as the first of
// them, toRemessaCancelarInstrucaoProtestoBaixa. Numbers are ints, so "02" and "2" match alike
// once parsed, and a number not listed matches no row.
constexpr std::array kMovimentosLidos{
    MovimentoLido{2, toRemessaBaixar},
    MovimentoLido{4, toRemessaConcederAbatimento},
    MovimentoLido{5, toRemessaCancelarAbatimento},
    MovimentoLido{6, toRemessaAlterarVencimento},
    MovimentoLido{7, toRemessaAlterarControleParticipante},
    MovimentoLido{8, toRemessaAlterarNumeroControle},
    MovimentoLido{9, toRemessaProtestar},
    MovimentoLido{10, toRemessaCancelarInstrucaoProtestoBaixa},
    MovimentoLido{11, toRemessaDispensarJuros},
    MovimentoLido{12, toRemessaAlterarNomeEnderecoSacado},
    MovimentoLido{31, toRemessaOutrasOcorrencias},
    MovimentoLido{32, toRemessaCancelarDesconto},
    MovimentoLido{40, toRemessaAlterarModalidade},
};

}  // namespace

// Returns a view, not a copy: the span points into the constant array, which lives for the whole
// program, so callers may keep it. A code alone does not pick a row, because the same code repeats
// across layouts with different meanings: 3 is toRetornoRegistroRecusado under so240 but
// toRetornoComandoRecusado under so400. Rows marked ambos (85 and 86) fit either layout.
std::span<const OcorrenciaRetorno> ocorrenciasRetorno() {
    return kOcorrencias;
}
// The texts are the same strings as the so400 rows of kOcorrencias for codes 5, 6, 7, 8, 15 and
// 46, which are the codes LerDetalhe400 records as settlements. Codes 15 and 46 have two digits
// either way, so one row each serves both readers. The single-digit codes need both forms, since
// "5" and "05" are different keys.
std::span<const CanalLiquidacao> canaisLiquidacao() {
    return kCanais;
}
// Fifteen rows, one per remittance type, each carrying the two codes that type is written with.
// Like the other accessors, this returns a view over static storage.
std::span<const MovimentoRemessa> movimentosRemessa() {
    return kMovimentosRemessa;
}
// Thirteen rows, each with a distinct number.
std::span<const MovimentoLido> movimentosLidos() {
    return kMovimentosLidos;
}

}  // namespace boleto::bb
