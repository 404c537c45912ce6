/*
 * Holds the fixed tables that turn a two-digit reason code of a Banestes return into its text,
 * grouped by occurrence type, and hands them out as one span through motivos(), which
 * TBancoBanestes::TabelaMotivos returns. The four reason arrays come first, and kMotivos then
 * pairs each occurrence type with one of them. So the same number reads differently by type: 9 is
 * "COMANDADA BANCO" after a baixa, "CUSTAS DE SUSTAÇÃO DE PROTESTO" after a tariff debit and
 * "NOSSO NUMERO DUPLICADO" after a refused entry. Every array is constexpr with internal linkage,
 * so nothing here changes at run time and the tables are reachable only through that function.
 */
#include <array>

#include "boleto/banks/BancoBanestesTabelas.h"

// Reason texts of the codes the bank sends with an occurrence (positions
// 319-328 of the CNAB 400 detail), by occurrence type, in the bank's own
// wording. A code without a text reads "NN - Outros Motivos".
namespace boleto::banestes {

namespace {

// Reasons for occurrence 09, which the occurrence table maps to toRetornoBaixado; the codes run
// from 9 to 15 with none repeated. The array's element type is deduced from its first entry, so
// every entry must be written as a Motivo.
constexpr std::array kBaixado{
    Motivo{9, "COMANDADA BANCO"},           Motivo{10, "COMANDADA CLIENTE ARQUIVO"},
    Motivo{11, "COMANDADA CLIENTE ONLINE"}, Motivo{12, "DECURSO PRAZO CLIENTE"},
    Motivo{13, "DECURSO PRAZO BANCO"},      Motivo{14, "PROTESTADO"},
    Motivo{15, "TITULO EXCLUIDO"},
};

// Reasons for occurrence 06, codes 1 to 8 in ascending order. Occurrence 17 (payment after baixa)
// has its own type, toRetornoLiquidadoAposBaixaOuNaoRegistro, and kMotivos gives that type no
// entry, so it does not reach these texts.
constexpr std::array kLiquidado{
    Motivo{1, "POR SALDO"},
    Motivo{2, "POR CONTA"},
    Motivo{3, "NO PROPRIO BANCO"},
    Motivo{4, "COMPENSAÇÃO ELETRONICA"},
    Motivo{5, "COMPENSAÇÃO CONVENCIONAL"},
    Motivo{6, "POR MEIO ELETRÔNICO"},
    Motivo{7, "DEPOIS DE FERIADO LOCAL"},
    Motivo{8, "EM CARTÓRIO"},
};

// Twenty tariff and cost reasons, codes 1 to 20. kMotivos pairs this one array with two types, so
// an edit to a text here changes what both of those types read.
constexpr std::array kTarifas{
    Motivo{1, "TARIFAS DE EXTRATO DE POSIÇÃO"},
    Motivo{2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
    Motivo{3, "TARIFA DE SUSTAÇÃO"},
    Motivo{4, "TARIFA DE PROTESTO"},
    Motivo{5, "TARIFA DE OUTRAS INSTRUÇOES"},
    Motivo{6, "TARIFA DE OUTRAS OCORRENCIAS"},
    Motivo{7, "TARIFA DE ENVIO DE DUPLICATA AO SACADO"},
    Motivo{8, "CUSTAS DE PROTESTO"},
    Motivo{9, "CUSTAS DE SUSTAÇÃO DE PROTESTO"},
    Motivo{10, "CUSTAS DE CARTÓRIO DISTRIBUIDOR"},
    Motivo{11, "CUSTAS DE EDITAL"},
    Motivo{12, "TARIFA SOBRE DEVOLUCAO E TITULO VENCIDO"},
    Motivo{13, "TARIFA SOBRE REGISTRO COBRADO NA BAIXA"},
    Motivo{14, "TARIFA SOBRE REAPRESENTAÇÃO AUTOMATICA"},
    Motivo{15, "TARIFA SOBRE RATEIO DE CRÉDITO"},
    Motivo{16, "TARIFA SOBRE INFORMAÇÃO VIA FAX"},
    Motivo{17, "TARIFA SOBRE PRORROGAÇÃO DE VENCIMENTO"},
    Motivo{18, "TARIFA SOBRE ALTERAÇÃO DE ABATIMENTO/DESCONTO"},
    Motivo{19, "TARIFA SOBRE ARQUIVO MENSAL"},
    Motivo{20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
};

// Refusal reasons, codes 1 to 68 with no gap. They are read after occurrence 03
// (toRetornoRegistroRecusado) and shared with the carnê refusal type. One detail line can carry up
// to five of these codes, since LerMotivos400 reads five pairs.
constexpr std::array kEntradaRejeitada{
    Motivo{1, "CODIGO DO BANCO INVALIDO"},
    Motivo{2, "CODIGO DO REGISTRO DETALHE INVALIDO"},
    Motivo{3, "CODIGO DE SEGMENTO INVALIDO"},
    Motivo{4, "CODIGO DE MOVIMENTO NÃO PERMITIDO PARA CARTEIRA"},
    Motivo{5, "CODIGO DE MOVIMENTO INVALIDO"},
    Motivo{6, "TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
    Motivo{7, "AGENCIA/CONTA/DV INVALIDO"},
    Motivo{8, "NOSSO NUMERO INVALIDO"},
    Motivo{9, "NOSSO NUMERO DUPLICADO"},
    Motivo{10, "CARTEIRA INVALIDA"},
    Motivo{11, "FORMA DE CADASTRAMENTO DE TITULO INVALIDA"},
    Motivo{12, "TIPO DE DOCUMENTO INVALIDO"},
    Motivo{13, "IDENTIFICAÇÃO DA EMISSAO DE BOLETA INVALIDA"},
    Motivo{14, "IDENTIFICAÇÃO DA DISTRIBUIÇAO DA BOLETA INVALIDA"},
    Motivo{15, "CARACTERISTICAS DA COBRANÇA INCOMPATIVEIS"},
    Motivo{16, "DATA DE VENCIMENTO INVALIDA"},
    Motivo{17, "DATA DE VENCIMENTO ANTERIOR A DATA DE EMISSAO"},
    Motivo{18, "VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    Motivo{19, "TITULOS A CARGO DE BANCOS CORRESPODENTES COM VENCIMENTO INFERIOR A XX DIAS"},
    Motivo{20, "VALOR DO TITULO INVALIDO"},
    Motivo{21, "ESPECIE DO TITULO INVALIDO"},
    Motivo{22, "ESPECIE DO TITULO NAO PERMITIDO PARA A CARTEIRA"},
    Motivo{23, "ACEITE INVALIDO"},
    Motivo{24, "DATA DA EMISSÃO INVALIDA"},
    Motivo{25, "DATA DA EMISSÃO POSTERIOR A DATA DE ENTRADA"},
    Motivo{26, "CODIGO DE JUROS E MORA INVALIDO"},
    Motivo{27, "VALOR/TAXA JUROS INVALIDO"},
    Motivo{28, "CODIGO DO DESCONTO INVALIDO"},
    Motivo{29, "VALOR DO DESCONTO MAIOR OU IGUAL VALOR DO TITULO"},
    Motivo{30, "DESCONTO A CONCEDER NAO CONFERE"},
    Motivo{31, "CONCESSÃO DE DESCONTO - JA EXISTE DESCONTO ANTERIOR"},
    Motivo{32, "VALOR DO IOF INVALIDO"},
    Motivo{33, "VALOR DO ABATIMENTO INVALIDO"},
    Motivo{34, "VALOR DO ABATIMENTO MAIOR OU IGUAL AO TITULO"},
    Motivo{35, "VALOR A CONCEDER NAO CONFERE"},
    Motivo{36, "CONCESSÃO DE ABATIMENTO - JA EXISTE ABATIMENTO ANTERIOR"},
    Motivo{37, "CODIGO PARA PROTESTO INVALIDO"},
    Motivo{38, "PRAZO PARA PROTESTO INVALIDO"},
    Motivo{39, "PEDIDO DE PROTESTO NAO PERMITIDO PARA O TITULO"},
    Motivo{40, "TITULO COM ORDEM DE PROTESTO EMITIDA"},
    Motivo{41, "PEDIDO CANCELAMENTO/SUSTAÇÃO PARA TITULO SEM INSTRUÇÃO DE PROTESTO"},
    Motivo{42, "CODIGO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
    Motivo{43, "PRAZO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
    Motivo{44, "CODIGO DA MOEDA INVALIDO"},
    Motivo{45, "NOME DO SACADO NAO INFORMADO"},
    Motivo{46, "TIPO/NUMERO DE INSCRIÇÃO DO SACADO INVALIDO"},
    Motivo{47, "ENDEREÇO DO SACADO NÃO INFORMADO"},
    Motivo{48, "CEP INVALIDO"},
    Motivo{49, "CEP SEM PRAÇA DE COBRANÇA (NAO LOCALIZADO)"},
    Motivo{50, "CEP REFERENTE A UM BANCO CORRESPODENTE"},
    Motivo{51, "CEP INCOMPATIVEL COM A UNIDADE DA FEDERAÇÃO"},
    Motivo{52, "UNIDADE DA FEDERAÇÃO INVALIDA"},
    Motivo{53, "TIPO/NUMERO INSCRIÇÃO DO SACADOR/AVALISTA INVALIDO"},
    Motivo{54, "SACADOR AVALISTA NAO INFORMADO"},
    Motivo{55, "NOSSO NUMERO NO BANCO CORRESPODENTE NAO INFORMADO"},
    Motivo{56, "CODIGO DO BANCO CORRESPODENTE NAO INFORMADO"},
    Motivo{57, "CODIGO DA MULTA INVALIDO"},
    Motivo{58, "DATA DA MULTA INVALIDA"},
    Motivo{59, "VALOR PERCENTUAL DA MULTA INVALIDA"},
    Motivo{60, "MOVIMENTO PARA TITULO NAO CADASTRADO"},
    Motivo{61, "ALTERAÇÃO DA AGÊNCIA COBRADORA DV INVALIDO"},
    Motivo{62, "TIPO IMPRESSÃO INVALIDA"},
    Motivo{63, "ENTRADA TITULO JA CADASTRADO"},
    Motivo{64, "NUMERO LINHA INVALIDO"},
    Motivo{65, "CODIGO BANCO PARA DEBITO INVALIDO"},
    Motivo{66, "AGENCIA / CC /DV PARA DEBITO INVALIDO"},
    Motivo{67, "DADOS PARA DEBITO INCOMPATIVEL COM A IDENTIFICACAO DA EMISSAO DO BOLETO"},
    Motivo{68, "DEBITO AUTOMATICO AGENDADO"},
};

// The tariff reasons answer for occurrence 28 (debit of tariffs), the type
// the returns give, as well as for the tariff type itself.
constexpr std::array kMotivos{
    MotivosDoTipo{toRetornoBaixado, kBaixado},
    MotivosDoTipo{toRetornoLiquidado, kLiquidado},
    MotivosDoTipo{toRetornoTarifaOcorrencias, kTarifas},
    MotivosDoTipo{toRetornoDebitoTarifas, kTarifas},
    MotivosDoTipo{toRetornoRegistroRecusado, kEntradaRejeitada},
    MotivosDoTipo{toRetornoEntradaRejeitadaCarne, kEntradaRejeitada},
};

}  // namespace

// Returns a span over kMotivos. Its six pairs have static storage, so the span stays valid for the
// whole run, owns nothing, and shows the pairs in the order listed.
std::span<const MotivosDoTipo> motivos() {
    return kMotivos;
}

}  // namespace boleto::banestes
