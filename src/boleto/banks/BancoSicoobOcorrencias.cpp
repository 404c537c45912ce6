/*
 * Holds three fixed code tables for the bank and hands each out through an accessor as a read-only
 * span. The occurrence table pairs each return code with an occurrence type, the layouts it
 * applies to (every row says both) and its text. The movement table gives two movement codes per
 * remittance instruction, and the two differ for some instructions: granting a discount is "07" in
 * one and "01" in the other. The read-back table maps a numeric movement code to its instruction.
 * The arrays are constexpr at namespace scope, so the spans stay valid for the whole run and
 * nothing is built per call.
 */
#include <array>

#include "boleto/banks/BancoSicoobTabelas.h"

namespace boleto::sicoob {

namespace {

using enum SoLayout;

// One row per code the bank sends, in both layouts. Several codes share a
// type (03 and 99 refused, 19 and 21 protest instruction, 40, 42 and 43 change
// of collection kind): a code read is described by its own row, never by
// another code of its type. The last rows only give the code and text of
// types that no code read maps to (a type is looked up by its first row).
constexpr std::array kOcorrencias{
    OcorrenciaRetorno{2, toRetornoRegistroConfirmado, ambos, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    OcorrenciaRetorno{3, toRetornoRegistroRecusado, ambos, "03-COMANDO RECUSADO"},
    OcorrenciaRetorno{4, toRetornoTransferenciaCarteiraEntrada, ambos, "04-TRANSFERENCIA DE CARTEIRA - ENTRADA"},
    OcorrenciaRetorno{5, toRetornoTransferenciaCarteiraBaixa, ambos, "05-LIQUIDAÇÃO SEM REGISTRO"},
    OcorrenciaRetorno{6, toRetornoLiquidado, ambos, "06-LIQUIDAÇÃO NORMAL"},
    OcorrenciaRetorno{7, toRetornoRecebimentoInstrucaoConcederDesconto, ambos, "07-CONFIRMAÇÃO INSTRUÇÃO DE DESCONTO"},
    OcorrenciaRetorno{8, toRetornoRecebimentoInstrucaoCancelarDesconto, ambos,
                      "08-CONFIRMAÇÃO CANCELAMENTO DE DESCONTO"},
    OcorrenciaRetorno{9, toRetornoBaixaSimples, ambos, "09-BAIXA DE TÍTULO"},
    OcorrenciaRetorno{10, toRetornoBaixaSolicitada, ambos, "10-BAIXA SOLICITADA"},
    OcorrenciaRetorno{11, toRetornoTituloEmSer, ambos, "11-TÍTULOS EM SER"},
    OcorrenciaRetorno{12, toRetornoAbatimentoConcedido, ambos, "12-ABATIMENTO CONCEDIDO"},
    OcorrenciaRetorno{13, toRetornoAbatimentoCancelado, ambos, "13-ABATIMENTO CANCELADO"},
    OcorrenciaRetorno{14, toRetornoVencimentoAlterado, ambos, "14-ALTERAÇÃO DE VENCIMENTO"},
    OcorrenciaRetorno{15, toRetornoLiquidadoEmCartorio, ambos, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    OcorrenciaRetorno{17, toRetornoLiquidadoAposBaixaOuNaoRegistro, ambos,
                      "17-LIQUIDAÇÃO APÓS BAIXA OU DE TÍTULO NÃO REGISTRADO"},
    OcorrenciaRetorno{19, toRetornoRecebimentoInstrucaoProtestar, ambos, "19-CONFIRMAÇÃO INSTRUÇÃO PROTESTO"},
    OcorrenciaRetorno{20, toRetornoRecebimentoInstrucaoSustarProtesto, ambos, "20-DÉBITO EM CONTA"},
    OcorrenciaRetorno{21, toRetornoRecebimentoInstrucaoProtestar, ambos, "21-ALTERAÇÃO DE NOME DO SACADO"},
    OcorrenciaRetorno{22, toRetornoEnderecoSacadoAlterado, ambos, "22-ALTERAÇÃO DE ENDEREÇO SACADO"},
    OcorrenciaRetorno{23, toRetornoEncaminhadoACartorio, ambos, "23-ENCAMINHADO A PROTESTO"},
    OcorrenciaRetorno{24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, ambos, "24-SUSTAR PROTESTO"},
    OcorrenciaRetorno{25, toRetornoBaixaPorProtesto, ambos, "25-BAIXADO E PROTESTADO"},
    OcorrenciaRetorno{26, toRetornoInstrucaoRejeitada, ambos, "26-INSTRUÇÃO REJEITADA"},
    OcorrenciaRetorno{27, toRetornoDadosAlterados, ambos, "27-CONFIRMAÇÃO ALTERAÇÃO DADOS"},
    OcorrenciaRetorno{28, toRetornoDebitoTarifas, ambos, "28-DÉBITO DE TARIFAS/CUSTAS"},
    OcorrenciaRetorno{30, toRetornoAlteracaoDadosRejeitados, ambos, "30-ALTERAÇÃO DADOS REJEITADA"},
    OcorrenciaRetorno{40, toRetornoRecebimentoInstrucaoAlterarTipoCobranca, ambos,
                      "40-CONFIRMAÇÃO ALTERAÇÃO DO TIPO DE COBRANÇA"},
    OcorrenciaRetorno{42, toRetornoRecebimentoInstrucaoAlterarTipoCobranca, ambos,
                      "42-CONFIRMAÇÃO ALTERAÇÃO DO TIPO DE COBRANÇA"},
    OcorrenciaRetorno{43, toRetornoRecebimentoInstrucaoAlterarTipoCobranca, ambos,
                      "43-CONFIRMAÇÃO ALTERAÇÃO DO TIPO DE COBRANÇA"},
    OcorrenciaRetorno{48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, ambos,
                      "48-CONFIRMAÇÃO INSTR. TRANSFERENCIA DE CARTEIRA"},
    OcorrenciaRetorno{51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, ambos,
                      "51-TARIFA MENSAL REF. ENTRADAS BANCOS CORRESPONDENTES"},
    OcorrenciaRetorno{52, toRetornoTarifaMensalBaixasCarteira, ambos, "52-TARIFA MENSAL BAIXAS NA CARTEIRA"},
    OcorrenciaRetorno{53, toRetornoTarifaMensalBaixasBancosCorrespCarteira, ambos,
                      "53-TARIFA MENSAL BAIXAS BANCOS CORRESPONDENTES"},
    OcorrenciaRetorno{96, toRetornoDespesasProtesto, ambos, "96-DESPESAS DE PROTESTO"},
    OcorrenciaRetorno{97, toRetornoDespesasSustacaoProtesto, ambos, "97-DESPESAS DE SUSTAÇÃO DE PROTESTO"},
    OcorrenciaRetorno{98, toRetornoProtestado, ambos, "98-DESPESAS DE CUSTAS ANTECIPADAS"},
    OcorrenciaRetorno{99, toRetornoRegistroRecusado, ambos, "99-REGISTRO RECUSADO"},

    // Types only: their code and text, never the reading of a code.
    OcorrenciaRetorno{7, toRetornoBaixaTransferenciaParaDesconto, ambos, "07-BAIXA POR TRANSFERÊNCIA PARA DESCONTO"},
    OcorrenciaRetorno{20, toRetornoDebitoEmConta, ambos, "20-DÉBITO EM CONTA"},
    OcorrenciaRetorno{21, toRetornoNomeSacadoAlterado, ambos, "21-ALTERAÇÃO DE NOME DO SACADO"},
    OcorrenciaRetorno{98, toRetornoDebitoCustasAntecipadas, ambos, "98-DESPESAS DE CUSTAS ANTECIPADAS"},
};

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

// Returns all 41 rows in declaration order, and the lookup by type relies on that order. Codes 7,
// 20, 21 and 98 each appear twice: once in the upper block and once among the type-only rows. A
// search that stops at the first match of a code therefore finds the upper row, while a search by
// type finds that type's first row.
std::span<const OcorrenciaRetorno> ocorrenciasRetorno() {
    return kOcorrencias;
}
// Gives the 14 instruction rows. Some rows also put "01" in one of their columns: the two discount
// instructions and the protest-instruction cancellation in the second, the interest waiver and
// three others in the first. So "01" alone does not tell which instruction was meant.
std::span<const MovimentoRemessa> movimentosRemessa() {
    return kMovimentos;
}
// Gives the 11 read-back rows, and each code equals the second movement code of the same
// instruction in the remittance table. 11 is the interest waiver, whose second code is "11", not
// the protest cancellation, whose first code is "11". Instructions whose second code is "01", such
// as the two discount ones, have no row, so reading 1 or 7 finds nothing here.
std::span<const MovimentoLido> movimentosLidos() {
    return kMovimentosLidos;
}

}  // namespace boleto::sicoob
