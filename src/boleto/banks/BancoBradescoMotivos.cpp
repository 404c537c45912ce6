/*
 * Reason lists for Bradesco return occurrences: one constant array per occurrence type maps a
 * numeric reason code to the text shown for it, and the lists are gathered into one table keyed by
 * occurrence type that motivos() hands out. The lists are keyed by type, not by the bank's
 * occurrence code, so one list serves every code that maps to that type in either layout. Codes
 * run in ascending order within each list and are not limited to two digits: tariff reason 110 and
 * payer reason 116 carry three. Zero is a real reason code in several lists, such as
 * "00-Ocorrência aceita" for entry confirmed, and is matched like any other.
 */
#include <array>

#include "boleto/banks/BancoBradescoTabelas.h"

// Reason texts of the codes the bank sends with an occurrence (positions
// 319-328 of a CNAB 400 detail, 214-223 of a CNAB 240 segment T), the same in
// both layouts. Tariff codes whose wording is not carried here still have a
// row whose text names the code and sends the clerk to the bank, so such a
// code is never mistaken for an unknown one.
namespace boleto::bradesco {

namespace {

// 30: change of other data refused.
constexpr std::array kAlteracaoRejeitada{
    Motivo{1, "01-Código do Banco inválido"},
    Motivo{4, "04-Código de ocorrência não permitido para a carteira"},
    Motivo{5, "05-Código da ocorrência não numérico"},
    Motivo{8, "08-Nosso número inválido"},
    Motivo{15, "15-Característica da cobrança incompatível"},
    Motivo{16, "16-Data de vencimento inválida"},
    Motivo{17, "17-Data de vencimento anterior à data de emissão"},
    Motivo{18, "18-Vencimento fora do prazo de operação"},
    Motivo{24, "24-Data de emissão inválida"},
    Motivo{26, "26-Código de juros de mora inválido"},
    Motivo{27, "27-Valor/taxa de juros de mora inválido"},
    Motivo{28, "28-Código de desconto inválido"},
    Motivo{29, "29-Valor do desconto maior/igual ao valor do título"},
    Motivo{30, "30-Desconto a conceder não confere"},
    Motivo{31, "31-Concessão de desconto - já existe desconto anterior"},
    Motivo{32, "32-Valor do IOF inválido"},
    Motivo{33, "33-Valor do abatimento inválido"},
    Motivo{34, "34-Valor do abatimento maior/igual ao valor do título"},
    Motivo{38, "38-Prazo para protesto inválido"},
    Motivo{39, "39-Pedido de protesto não permitido para o título"},
    Motivo{40, "40-Título com ordem de protesto emitida"},
    Motivo{42, "42-Código para baixa/devolução inválido"},
    Motivo{46, "46-Tipo/número de inscrição do pagador inválidos"},
    Motivo{48, "48-CEP inválido"},
    Motivo{53, "53-Tipo/número de inscrição do sacador/avalista inválidos"},
    Motivo{54, "54-Sacador/avalista não informado"},
    Motivo{57, "57-Código da multa inválido"},
    Motivo{58, "58-Data da multa inválida"},
    Motivo{60, "60-Movimento para título não cadastrado"},
    Motivo{79, "79-Data de juros de mora inválida"},
    Motivo{80, "80-Data do desconto inválida"},
    Motivo{85, "85-Título com pagamento vinculado"},
    Motivo{88, "88-E-mail do pagador não lido no período de 5 dias"},
    Motivo{91, "91-E-mail sacado não recebido"},
};

// 10: written off by the agency.
constexpr std::array kBaixadoInstAgencia{
    Motivo{0, "00-Baixado conforme instrucoes na agencia"},
    Motivo{14, "14-Titulo protestado"},
    Motivo{15, "15-Titulo excluido"},
    Motivo{16, "16-Titulo baixado pelo banco por decurso de prazo"},
    Motivo{20, "20-Titulo baixado e transferido para desconto"},
};

// 09: written off through a file.
constexpr std::array kBaixadoViaArquivo{
    Motivo{0, "00-Ocorrencia aceita"},
    Motivo{10, "10=Baixa comandada pelo cliente"},
};

// 27: write-off refused.
constexpr std::array kBaixaRejeitada{
    Motivo{4, "04-Código de ocorrência não permitido para a carteira"},
    Motivo{7, "07-Agencia\\Conta\\Digito invalidos"},
    Motivo{8, "08-Nosso número inválido"},
    Motivo{10, "10-Carteira inválida"},
    Motivo{15, "15-Carteira/agência/conta/nosso número inválidos"},
    Motivo{40, "40-Título com ordem de protesto emitida"},
    Motivo{42, "42-Código para baixa/devolução via Telebradesco inválido"},
    Motivo{60, "60-Movimento para título não cadastrado"},
    Motivo{77, "77-Transferencia para desconto nao permitido para a carteira"},
    Motivo{85, "85-Título com pagamento vinculado"},
};

// 26 (CNAB 240) and 32 (CNAB 400): instruction refused.
constexpr std::array kComandoRecusado{
    Motivo{2, "02-Código do registro detalhe inválido"},
    Motivo{5, "05-Código da ocorrência não numérico"},
    Motivo{7, "07-Agência/conta/dígito inválidos"},
    Motivo{10, "10-Carteira inválida"},
    Motivo{15, "15-Características da cobrança incompatíveis"},
    Motivo{16, "16-Data de vencimento inválida"},
    Motivo{20, "20-Valor do título inválido"},
    Motivo{21, "21-Espécie do título inválida"},
    Motivo{22, "22-Espécie não permitida para a carteira"},
    Motivo{24, "24-Data de emissão inválida"},
    Motivo{28, "28-Código do desconto inválido"},
    Motivo{31, "31-Concessão de desconto - já existe desconto anterior"},
    Motivo{36, "36-Concessão de abatimento - já existe abatimento anterior"},
    Motivo{41, "41-Pedido de cancelamento/sustação para título sem instrução de protesto"},
    Motivo{45, "45-Nome do pagador não informado"},
    Motivo{46, "46-Tipo/número de inscrição do pagador inválidos"},
    Motivo{47, "47-Endereço do pagador não informado"},
    Motivo{48, "48-CEP inválido"},
    Motivo{50, "50-CEP referente a um banco correspondente"},
    Motivo{53, "53-Tipo de inscrição do sacador/avalista inválido"},
    Motivo{85, "85-Título com pagamento vinculado"},
    Motivo{86, "86-Seu número inválido"},
    Motivo{94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
};

// 28: tariffs and costs debited.
constexpr std::array kTarifas{
    Motivo{2, "02-Tarifa de permanência título cadastrado"},
    Motivo{3, "03-Tarifa de sustação/exclusão de negativação"},
    Motivo{4, "04-Tarifa de protesto"},
    Motivo{5, "05-Tarifa de outras instruções"},
    Motivo{6, "06-Tarifa de outras ocorrências"},
    Motivo{8, "08-Custas de protesto"},
    Motivo{12, "12-Tarifa de registro"},
    Motivo{13, "13-Tarifa titulo pago no Bradesco"},
    Motivo{14, "14-Tarifa título pago compensação"},
    Motivo{15, "15-Tarifa título baixado não pago"},
    Motivo{16, "16-Tarifa alteração de vencimento"},
    Motivo{17, "17-Tarifa concessão de abatimento"},
    Motivo{18, "18-Tarifa cancelamento de abatimento"},
    Motivo{19, "19-Tarifa concessão de desconto"},
    Motivo{20, "20-Tarifa cancelamento de desconto"},
    Motivo{21, "21-Tarifa título pago CICS"},
    Motivo{22, "22-Tarifa título pago Internet"},
    Motivo{23, "23-Tarifa título pago terminal gerencial de serviços"},
    Motivo{24, "24-Tarifa título pago Pag-Contas"},
    Motivo{25, "25-Tarifa título pago Fone Fácil"},
    Motivo{26, "26-Tarifa título débito postagem"},
    Motivo{27, "27-Tarifa impressão de títulos pendentes"},
    Motivo{28, "28-Tarifa título pago BDN"},
    Motivo{29, "29-Tarifa título pago terminal multi função"},
    Motivo{30, "30-Impressão de títulos baixados"},
    Motivo{31, "31-Impressão de títulos pagos"},
    Motivo{32, "32-Tarifa título pago Pagfor"},
    Motivo{33, "33-Tarifa registro/pagamento guichê caixa"},
    Motivo{34, "34-Tarifa título pago retaguarda"},
    Motivo{35, "35-Tarifa título pago subcentro"},
    Motivo{36, "36-Tarifa título pago cartão de crédito"},
    Motivo{37, "37-Tarifa título pago compensação eletrônica"},
    Motivo{38, "38-Tarifa título baixado pago em cartório"},
    Motivo{39, "39-Tarifa título baixado acerto banco"},
    Motivo{40, "40-Baixa registro em duplicidade"},
    Motivo{41, "41-Tarifa título baixado decurso de prazo"},
    Motivo{42, "42-Tarifa título baixado judicialmente"},
    Motivo{43, "43-Tarifa título baixado via remessa"},
    Motivo{44, "44-Tarifa título baixado rastreamento"},
    Motivo{45, "45-Tarifa título baixado conforme pedido"},
    Motivo{46, "46-Tarifa título baixado protestado"},
    Motivo{47, "47-Tarifa título baixado para devolução"},
    Motivo{48, "48-Tarifa título baixado franco pagamento"},
    Motivo{49, "49-Tarifa título baixado sustado/retirado do cartório"},
    Motivo{50, "50-Tarifa título baixado sustado sem remessa a cartório"},
    Motivo{51, "51-Tarifa título transferido para desconto"},
    Motivo{52, "52-Cobrado baixa manual"},
    Motivo{53, "53-Baixa por acerto cliente"},
    Motivo{54, "54-Tarifa baixa por contabilidade"},
    Motivo{55, "55-Tarifa ou custa de cobrança (consulte o banco: código 55)"},
    Motivo{56, "56-Tarifa ou custa de cobrança (consulte o banco: código 56)"},
    Motivo{57, "57-Tarifa ou custa de cobrança (consulte o banco: código 57)"},
    Motivo{58, "58-Tarifa ou custa de cobrança (consulte o banco: código 58)"},
    Motivo{59, "59-Tarifa ou custa de cobrança (consulte o banco: código 59)"},
    Motivo{60, "60-Tarifa ou custa de cobrança (consulte o banco: código 60)"},
    Motivo{61, "61-Tarifa ou custa de cobrança (consulte o banco: código 61)"},
    Motivo{62, "62-Tarifa ou custa de cobrança (consulte o banco: código 62)"},
    Motivo{63, "63-Tarifa ou custa de cobrança (consulte o banco: código 63)"},
    Motivo{64, "64-Tarifa ou custa de cobrança (consulte o banco: código 64)"},
    Motivo{65, "65-Tarifa ou custa de cobrança (consulte o banco: código 65)"},
    Motivo{66, "66-Tarifa ou custa de cobrança (consulte o banco: código 66)"},
    Motivo{67, "67-Tarifa ou custa de cobrança (consulte o banco: código 67)"},
    Motivo{68, "68-Tarifa ou custa de cobrança (consulte o banco: código 68)"},
    Motivo{69, "69-Tarifa ou custa de cobrança (consulte o banco: código 69)"},
    Motivo{70, "70-Tarifa ou custa de cobrança (consulte o banco: código 70)"},
    Motivo{71, "71-Tarifa ou custa de cobrança (consulte o banco: código 71)"},
    Motivo{72, "72-Tarifa ou custa de cobrança (consulte o banco: código 72)"},
    Motivo{73, "73-Tarifa ou custa de cobrança (consulte o banco: código 73)"},
    Motivo{74, "74-Tarifa ou custa de cobrança (consulte o banco: código 74)"},
    Motivo{75, "75-Tarifa ou custa de cobrança (consulte o banco: código 75)"},
    Motivo{76, "76-Tarifa ou custa de cobrança (consulte o banco: código 76)"},
    Motivo{77, "77-Tarifa ou custa de cobrança (consulte o banco: código 77)"},
    Motivo{78, "78-Tarifa ou custa de cobrança (consulte o banco: código 78)"},
    Motivo{79, "79-Tarifa ou custa de cobrança (consulte o banco: código 79)"},
    Motivo{80, "80-Tarifa ou custa de cobrança (consulte o banco: código 80)"},
    Motivo{81, "81-Tarifa ou custa de cobrança (consulte o banco: código 81)"},
    Motivo{82, "82-Tarifa ou custa de cobrança (consulte o banco: código 82)"},
    Motivo{83, "83-Tarifa ou custa de cobrança (consulte o banco: código 83)"},
    Motivo{84, "84-Tarifa ou custa de cobrança (consulte o banco: código 84)"},
    Motivo{85, "85-Sem uso"},
    Motivo{86, "86-Tarifa ou custa de cobrança (consulte o banco: código 86)"},
    Motivo{87, "87-Tarifa ou custa de cobrança (consulte o banco: código 87)"},
    Motivo{88, "88-Tarifa ou custa de cobrança (consulte o banco: código 88)"},
    Motivo{89, "89-Tarifa ou custa de cobrança (consulte o banco: código 89)"},
    Motivo{90, "90-Tarifa ou custa de cobrança (consulte o banco: código 90)"},
    Motivo{91, "91-Tarifa ou custa de cobrança (consulte o banco: código 91)"},
    Motivo{92, "92-Tarifa ou custa de cobrança (consulte o banco: código 92)"},
    Motivo{93, "93-Tarifa ou custa de cobrança (consulte o banco: código 93)"},
    Motivo{94, "94-Tarifa ou custa de cobrança (consulte o banco: código 94)"},
    Motivo{95, "95-Tarifa ou custa de cobrança (consulte o banco: código 95)"},
    Motivo{96, "96-Tarifa ou custa de cobrança (consulte o banco: código 96)"},
    Motivo{97, "97-Tarifa ou custa de cobrança (consulte o banco: código 97)"},
    Motivo{98, "98-Tarifa ou custa de cobrança (consulte o banco: código 98)"},
    Motivo{99, "99-Tarifa ou custa de cobrança (consulte o banco: código 99)"},
    Motivo{100, "100-Tarifa ou custa de cobrança (consulte o banco: código 100)"},
    Motivo{101, "101-Tarifa ou custa de cobrança (consulte o banco: código 101)"},
    Motivo{102, "102-Tarifa ou custa de cobrança (consulte o banco: código 102)"},
    Motivo{103, "103-Tarifa ou custa de cobrança (consulte o banco: código 103)"},
    Motivo{104, "104-Tarifa ou custa de cobrança (consulte o banco: código 104)"},
    Motivo{105, "105-Tarifa ou custa de cobrança (consulte o banco: código 105)"},
    Motivo{106, "106-Tarifa ou custa de cobrança (consulte o banco: código 106)"},
    Motivo{107, "107-Tarifa ou custa de cobrança (consulte o banco: código 107)"},
    Motivo{110, "110-Tarifa reg/pagto Bradesco Expresso"},
};

// 35: automatic debit cancelled.
constexpr std::array kDesagendamento{
    Motivo{81, "81-Tentativas esgotadas, baixado"},
    Motivo{82, "82-Tentativas esgotadas, pendente"},
    Motivo{83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    Motivo{84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
};

// 24 (CNAB 400): entry refused for the CEP.
constexpr std::array kCepIrregular{
    Motivo{48, "48-CEP invalido"},
};

// 06: settled, and how.
constexpr std::array kLiquidado{
    Motivo{0, "00-Titulo pago com dinheiro"},
    Motivo{15, "15-Titulo pago com cheque"},
    Motivo{42, "42-Rateio nao efetuado"},
};

// 17 and 15 (CNAB 400): settled after write-off or at the protest office.
constexpr std::array kLiquidadoAposBaixa{
    Motivo{0, "00-Pago com dinheiro"},
    Motivo{15, "15-Pago com cheque"},
};

// 29: the payer's answer.
constexpr std::array kOcorrenciasSacado{
    Motivo{78, "78-Sacado alega que faturamento e indevido"},
    Motivo{116, "116-Sacado aceita/reconhece o faturamento"},
};

// 02: entry confirmed (00 when nothing is remarked).
constexpr std::array kRegistroConfirmado{
    Motivo{0, "00-Ocorrência aceita"},
    Motivo{1, "01-Codigo de banco inválido"},
    Motivo{4, "04-Código do movimento não permitido para a carteira"},
    Motivo{15, "15-Características da cobrança incompatíveis"},
    Motivo{21, "21-Espécie do título inválida"},
    Motivo{24, "24-Data da emissão inválida"},
    Motivo{39, "39-Pedido para protesto não permitido para o título"},
    Motivo{43, "43-Prazo para baixa e devolução inválido"},
    Motivo{45, "45-Nome do pagador inválido"},
    Motivo{46, "46-Tipo/número de inscrição do pagador inválidos"},
    Motivo{50, "50-CEP referente a um banco correspondente"},
    Motivo{53, "53-Número de inscrição do sacador/avalista inválido"},
    Motivo{67, "67-Débito automático agendado"},
    Motivo{68, "68-Débito não agendado - erro nos dados de remessa"},
    Motivo{69, "69-Débito não agendado - sacado não consta no cadastro de autorizante"},
    Motivo{70, "70-Débito não agendado - cedente não autorizado pelo sacado"},
    Motivo{71, "71-Débito não agendado - cedente não participa do débito automático"},
    Motivo{72, "72-Débito não agendado - código de moeda diferente de R$"},
    Motivo{73, "73-Débito não agendado - data de vencimento inválida"},
    Motivo{75, "75-Débito não agendado - tipo do número de inscrição do debitado inválido"},
    Motivo{76, "76-Sacado eletrônico DDA"},
    Motivo{86, "86-Seu número do documento inválido"},
    Motivo{89, "89-Email sacado nao enviado - titulo com debito automatico"},
    Motivo{90, "90-Email sacado nao enviado - Titulo com cobranca sem registro"},
};

// 03: entry refused (the bank's wording; only the first texts carry the code).
constexpr std::array kRegistroRecusado{
    Motivo{2, "02-Codigo do registro detalhe invalido"},
    Motivo{3, "03-Codigo da ocorrencia invalida"},
    Motivo{4, "04-Codigo de ocorrencia nao permitida para a carteira"},
    Motivo{5, "05-Codigo de ocorrencia nao numerico"},
    Motivo{7, "Agencia/conta/digito invalido"},
    Motivo{8, "Nosso numero invalido"},
    Motivo{9, "Nosso numero duplicado"},
    Motivo{10, "Carteira invalida"},
    Motivo{13, "Identificacao da emissao do boleto invalida"},
    Motivo{16, "Data de vencimento invalida"},
    Motivo{18, "Vencimento fora do prazo de operacao"},
    Motivo{20, "Valor do titulo invalido"},
    Motivo{21, "Especie do titulo invalida"},
    Motivo{22, "Especie nao permitida para a carteira"},
    Motivo{24, "Data de emissao invalida"},
    Motivo{28, "Codigo do desconto invalido"},
    Motivo{38, "Prazo para protesto invalido"},
    Motivo{44, "Agencia do cedente nao prevista"},
    Motivo{45, "Nome do sacado nao informado"},
    Motivo{46, "Tipo/numero de inscricao do sacado invalidos"},
    Motivo{47, "Endereco do sacado nao informado"},
    Motivo{48, "CEP invalido"},
    Motivo{50, "CEP irregular - banco correspondente"},
    Motivo{63, "Entrada para titulo ja cadastrado"},
    Motivo{65, "Limite excedido"},
    Motivo{66, "Numero do autorizacao inexistente"},
    Motivo{68, "Debito nao agendado - erro nos dados de remessa"},
    Motivo{69, "Debito nao agendado - sacado nao consta no cadastro de autorizante"},
    Motivo{70, "Debito nao agendado - cedente nao autorizado pelo sacado"},
    Motivo{71, "Debito nao agendado - cedente nao participa do debito automatico"},
    Motivo{72, "Debito nao agendado - codigo de moeda diferente de R$"},
    Motivo{73, "Debito nao agendado - data de vencimento invalida"},
    Motivo{74, "Debito nao agendado - conforme seu pedido, titulo nao registrado"},
    Motivo{75, "Debito nao agendado - tipo de numero de inscricao do debitado invalido"},
};

// Pairs each of 14 occurrence types with its reason list; 13 distinct arrays are used, because
// settlement after write-off and settlement at the protest office share kLiquidadoAposBaixa.
// Example: a CNAB 400 detail with occurrence 15 maps to toRetornoLiquidadoEmCartorio in the
// occurrence table, which leads here to kLiquidadoAposBaixa, so reason 15 reads "15-Pago com
// cheque", the same text occurrence 17 gets. Likewise kComandoRecusado serves both 26 and 32
// because both codes map to toRetornoComandoRecusado. A type not listed here, such as
// toRetornoTituloEmSer, has no reason list in this table.
constexpr std::array kMotivos{
    MotivosDoTipo{toRetornoAlteracaoOutrosDadosRejeitada, kAlteracaoRejeitada},
    MotivosDoTipo{toRetornoBaixadoInstAgencia, kBaixadoInstAgencia},
    MotivosDoTipo{toRetornoBaixadoViaArquivo, kBaixadoViaArquivo},
    MotivosDoTipo{toRetornoBaixaRejeitada, kBaixaRejeitada},
    MotivosDoTipo{toRetornoComandoRecusado, kComandoRecusado},
    MotivosDoTipo{toRetornoDebitoTarifas, kTarifas},
    MotivosDoTipo{toRetornoDesagendamentoDebitoAutomatico, kDesagendamento},
    MotivosDoTipo{toRetornoEntradaRejeitaCEPIrregular, kCepIrregular},
    MotivosDoTipo{toRetornoLiquidado, kLiquidado},
    MotivosDoTipo{toRetornoLiquidadoAposBaixaOuNaoRegistro, kLiquidadoAposBaixa},
    MotivosDoTipo{toRetornoLiquidadoEmCartorio, kLiquidadoAposBaixa},
    MotivosDoTipo{toRetornoOcorrenciasDoSacado, kOcorrenciasSacado},
    MotivosDoTipo{toRetornoRegistroConfirmado, kRegistroConfirmado},
    MotivosDoTipo{toRetornoRegistroRecusado, kRegistroRecusado},
};

}  // namespace

// Returns all 14 pairs as a read-only span over kMotivos. The array is a namespace-scope constexpr
// object with static storage, so the span stays valid for the whole run of the program and every
// caller sees the same rows.
std::span<const MotivosDoTipo> motivos() {
    // std::array converts implicitly to a span of const elements whose length is the array's, so
    // adding or removing a row in kMotivos needs no change here.
    return kMotivos;
}

}  // namespace boleto::bradesco
