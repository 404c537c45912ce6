/*
 * Keeps, for each return occurrence type that has reasons, a constant list of Motivo rows pairing
 * a reason code with its display text, and gathers those lists into one table of MotivosDoTipo
 * rows that motivos() hands out as a read-only span. All lists sit in an unnamed namespace, so
 * motivos() is the only way other files reach them. The types used here are the ones the
 * occurrence table gives its codes, so an occurrence code such as 28 leads through its type to one
 * list here. Within each list no code repeats and codes run in ascending order.
 */
#include <array>

#include "boleto/banks/BancoHSBCTabelas.h"

// Reason texts of the codes the bank sends with an occurrence, the same in
// both return layouts, by occurrence type. Each list keeps the wording style
// of the bank's own table (with or without accents, with or without the code
// in front). Tariff kinds whose wording is not carried here still have a row
// whose text names the code and sends the clerk to the bank, so such a code
// is never mistaken for an unknown one.
namespace boleto::hsbc {

namespace {

using enum SoLayout;

// Reasons for occurrence 30, a rejected change of other data. The texts keep accents and the code
// prefix. Many codes match rows of the refused-command list, but the two lists differ: 10 (invalid
// wallet) appears only there, so a 10 read under occurrence 30 finds no row here. Codes 88 and 91
// are about the payer's e-mail.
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
    Motivo{46, "46-Tipo/número de inscrição do sacado inválidos"},
    Motivo{48, "48-CEP inválido"},
    Motivo{53, "53-Tipo/número de inscrição do sacador/avalista inválidos"},
    Motivo{54, "54-Sacador/avalista não informado"},
    Motivo{57, "57-Código da multa inválido"},
    Motivo{58, "58-Data da multa inválida"},
    Motivo{60, "60-Movimento para título não cadastrado"},
    Motivo{79, "79-Data de juros de mora inválida"},
    Motivo{80, "80-Data do desconto inválida"},
    Motivo{85, "85-Título com pagamento vinculado"},
    Motivo{88, "88-E-mail sacado não lido no prazo de 5 dias"},
    Motivo{91, "91-E-mail sacado não recebido"},
};

// Reasons for occurrence 10, written off by the agency's instructions. The texts have no accents.
// Code 00 is a real row here, so a zero reason still gets a text. Example: occurrence 10 with
// reason 16 reads "16-Titulo baixado pelo banco por decurso de prazo".
constexpr std::array kBaixadoInstAgencia{
    Motivo{0, "00-Baixado conforme instrucoes na agencia"},
    Motivo{14, "14-Titulo protestado"},
    Motivo{15, "15-Titulo excluido"},
    Motivo{16, "16-Titulo baixado pelo banco por decurso de prazo"},
    Motivo{20, "20-Titulo baixado e transferido para desconto"},
};

// Reasons for occurrence 09, written off automatically through the file. There are only two rows:
// 00 for an accepted occurrence and 10 for a write-off the client commanded. Its 00 text matches
// the first row of the confirmed-entry list, but the two lists are kept separate because they
// answer different types.
constexpr std::array kBaixadoViaArquivo{
    Motivo{0, "00-Ocorrencia aceita"},
    Motivo{10, "10=Baixa comandada pelo cliente"},
};

// Reasons for occurrence 27, a rejected write-off. The doubled backslashes are C++ escapes, so
// codes 07 and 15 display as "Agencia\Conta\Digito invalidos" and "Carteira\Agencia\Conta\Nosso
// numero invalidos", each with single backslashes.
constexpr std::array kBaixaRejeitada{
    Motivo{4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    Motivo{7, "07-Agencia\\Conta\\Digito invalidos"},
    Motivo{8, "08-Nosso numero invalido"},
    Motivo{10, "10-Carteira invalida"},
    Motivo{15, "15-Carteira\\Agencia\\Conta\\Nosso numero invalidos"},
    Motivo{40, "40-Titulo com ordem de protesto emitida"},
    Motivo{42, "42-Codigo para baixa/devolucao invalido"},
    Motivo{60, "60-Movimento para titulo nao cadastrado"},
    Motivo{77, "77-Transferencia para desconto nao permitido para a carteira"},
    Motivo{85, "85-Titulo com pagamento vinculado"},
};

// Reasons for occurrence 32, a rejected instruction. At 37 rows it is the longest of the rejection
// lists. It covers registration data (payer name, address, CEP), discount, rebate and protest
// rules. Code 94 is the only text here with a dash in the middle rather than a hyphen after the
// code.
constexpr std::array kComandoRecusado{
    Motivo{1, "01-Código do Banco inválido"},
    Motivo{2, "02-Código do registro detalhe inválido"},
    Motivo{4, "04-Código de ocorrência não permitido para a carteira"},
    Motivo{5, "05-Código de ocorrência não numérico"},
    Motivo{7, "07-Agência/conta/dígito inválidos"},
    Motivo{8, "08-Nosso número inválido"},
    Motivo{10, "10-Carteira inválida"},
    Motivo{15, "15-Características da cobrança incompatíveis"},
    Motivo{16, "16-Data de vencimento inválida"},
    Motivo{17, "17-Data de vencimento anterior à data de emissão"},
    Motivo{18, "18-Vencimento fora do prazo de operação"},
    Motivo{20, "20-Valor do título inválido"},
    Motivo{21, "21-Espécie do título inválida"},
    Motivo{22, "22-Espécie não permitida para a carteira"},
    Motivo{24, "24-Data de emissão inválida"},
    Motivo{28, "28-Código de desconto inválido"},
    Motivo{29, "29-Valor do desconto maior/igual ao valor do título"},
    Motivo{30, "30-Desconto a conceder não confere"},
    Motivo{31, "31-Concessão de desconto - já existe desconto anterior"},
    Motivo{33, "33-Valor do abatimento inválido"},
    Motivo{34, "34-Valor do abatimento maior/igual ao valor do título"},
    Motivo{36, "36-Concessão de abatimento - já existe abatimento anterior"},
    Motivo{38, "38-Prazo para protesto inválido"},
    Motivo{39, "39-Pedido de protesto não permitido para o título"},
    Motivo{40, "40-Título com ordem de protesto emitida"},
    Motivo{41, "41-Pedido de cancelamento/sustação para título sem instrução de protesto"},
    Motivo{42, "42-Código para baixa/devolução inválido"},
    Motivo{45, "45-Nome do sacado não informado"},
    Motivo{46, "46-Tipo/número de inscrição do sacado inválidos"},
    Motivo{47, "47-Endereço do sacado não informado"},
    Motivo{48, "48-CEP inválido"},
    Motivo{50, "50-CEP referente a um banco correspondente"},
    Motivo{53, "53-Tipo de inscrição do sacador/avalista inválido"},
    Motivo{60, "60-Movimento para título não cadastrado"},
    Motivo{85, "85-Título com pagamento vinculado"},
    Motivo{86, "86-Seu número inválido"},
    Motivo{94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
};

// Tariff and cost kinds of occurrence 28.
constexpr std::array kDebitoTarifas{
    Motivo{2, "02-Tarifa de permanência título cadastrado"},
    Motivo{3, "03-Tarifa de sustação"},
    Motivo{4, "04-Tarifa de protesto"},
    Motivo{5, "05-Tarifa de outras instruções"},
    Motivo{6, "06-Tarifa de outras ocorrências"},
    Motivo{8, "08-Custas de protesto"},
    Motivo{12, "12-Tarifa de registro"},
    Motivo{13, "13-Tarifa de título pago no banco"},
    Motivo{14, "14-Tarifa de título pago na compensação"},
    Motivo{15, "15-Tarifa de título baixado não pago"},
    Motivo{16, "16-Tarifa de alteração de vencimento"},
    Motivo{17, "17-Tarifa de concessão de abatimento"},
    Motivo{18, "18-Tarifa de cancelamento de abatimento"},
    Motivo{19, "19-Tarifa de concessão de desconto"},
    Motivo{20, "20-Tarifa de cancelamento de desconto"},
    Motivo{21, "21-Tarifa: consulte o banco (motivo 21)"},
    Motivo{22, "22-Tarifa: consulte o banco (motivo 22)"},
    Motivo{23, "23-Tarifa: consulte o banco (motivo 23)"},
    Motivo{24, "24-Tarifa: consulte o banco (motivo 24)"},
    Motivo{25, "25-Tarifa: consulte o banco (motivo 25)"},
    Motivo{26, "26-Tarifa: consulte o banco (motivo 26)"},
    Motivo{27, "27-Tarifa: consulte o banco (motivo 27)"},
    Motivo{28, "28-Tarifa: consulte o banco (motivo 28)"},
    Motivo{29, "29-Tarifa: consulte o banco (motivo 29)"},
    Motivo{30, "30-Tarifa: consulte o banco (motivo 30)"},
    Motivo{31, "31-Tarifa: consulte o banco (motivo 31)"},
    Motivo{32, "32-Tarifa: consulte o banco (motivo 32)"},
    Motivo{33, "33-Tarifa: consulte o banco (motivo 33)"},
    Motivo{34, "34-Tarifa: consulte o banco (motivo 34)"},
    Motivo{35, "35-Tarifa: consulte o banco (motivo 35)"},
    Motivo{36, "36-Tarifa: consulte o banco (motivo 36)"},
    Motivo{37, "37-Tarifa: consulte o banco (motivo 37)"},
    Motivo{38, "38-Tarifa: consulte o banco (motivo 38)"},
    Motivo{39, "39-Tarifa: consulte o banco (motivo 39)"},
    Motivo{40, "40-Tarifa: consulte o banco (motivo 40)"},
    Motivo{41, "41-Tarifa: consulte o banco (motivo 41)"},
    Motivo{42, "42-Tarifa: consulte o banco (motivo 42)"},
    Motivo{43, "43-Tarifa: consulte o banco (motivo 43)"},
    Motivo{44, "44-Tarifa: consulte o banco (motivo 44)"},
    Motivo{45, "45-Tarifa: consulte o banco (motivo 45)"},
    Motivo{46, "46-Tarifa: consulte o banco (motivo 46)"},
    Motivo{47, "47-Tarifa: consulte o banco (motivo 47)"},
    Motivo{48, "48-Tarifa: consulte o banco (motivo 48)"},
    Motivo{49, "49-Tarifa: consulte o banco (motivo 49)"},
    Motivo{50, "50-Tarifa: consulte o banco (motivo 50)"},
    Motivo{51, "51-Tarifa: consulte o banco (motivo 51)"},
    Motivo{52, "52-Tarifa: consulte o banco (motivo 52)"},
    Motivo{53, "53-Tarifa: consulte o banco (motivo 53)"},
    Motivo{54, "54-Tarifa: consulte o banco (motivo 54)"},
    Motivo{55, "55-Tarifa: consulte o banco (motivo 55)"},
    Motivo{56, "56-Tarifa: consulte o banco (motivo 56)"},
    Motivo{57, "57-Tarifa: consulte o banco (motivo 57)"},
    Motivo{58, "58-Tarifa: consulte o banco (motivo 58)"},
    Motivo{59, "59-Tarifa: consulte o banco (motivo 59)"},
    Motivo{60, "60-Tarifa: consulte o banco (motivo 60)"},
    Motivo{61, "61-Tarifa: consulte o banco (motivo 61)"},
    Motivo{62, "62-Tarifa: consulte o banco (motivo 62)"},
    Motivo{63, "63-Tarifa: consulte o banco (motivo 63)"},
    Motivo{64, "64-Tarifa: consulte o banco (motivo 64)"},
    Motivo{65, "65-Tarifa: consulte o banco (motivo 65)"},
    Motivo{66, "66-Tarifa: consulte o banco (motivo 66)"},
    Motivo{67, "67-Tarifa: consulte o banco (motivo 67)"},
    Motivo{68, "68-Tarifa: consulte o banco (motivo 68)"},
    Motivo{69, "69-Tarifa: consulte o banco (motivo 69)"},
    Motivo{70, "70-Tarifa: consulte o banco (motivo 70)"},
    Motivo{71, "71-Tarifa: consulte o banco (motivo 71)"},
    Motivo{72, "72-Tarifa: consulte o banco (motivo 72)"},
    Motivo{73, "73-Tarifa: consulte o banco (motivo 73)"},
    Motivo{74, "74-Tarifa: consulte o banco (motivo 74)"},
    Motivo{75, "75-Tarifa: consulte o banco (motivo 75)"},
    Motivo{76, "76-Tarifa: consulte o banco (motivo 76)"},
    Motivo{77, "77-Tarifa: consulte o banco (motivo 77)"},
    Motivo{78, "78-Tarifa: consulte o banco (motivo 78)"},
    Motivo{79, "79-Tarifa: consulte o banco (motivo 79)"},
    Motivo{80, "80-Tarifa: consulte o banco (motivo 80)"},
    Motivo{81, "81-Tarifa: consulte o banco (motivo 81)"},
    Motivo{82, "82-Tarifa: consulte o banco (motivo 82)"},
    Motivo{83, "83-Tarifa: consulte o banco (motivo 83)"},
    Motivo{84, "84-Tarifa: consulte o banco (motivo 84)"},
    Motivo{85, "85-Tarifa: consulte o banco (motivo 85)"},
    Motivo{86, "86-Tarifa: consulte o banco (motivo 86)"},
    Motivo{87, "87-Tarifa: consulte o banco (motivo 87)"},
    Motivo{88, "88-Tarifa: consulte o banco (motivo 88)"},
    Motivo{89, "89-Tarifa: consulte o banco (motivo 89)"},
    Motivo{90, "90-Tarifa: consulte o banco (motivo 90)"},
    Motivo{91, "91-Tarifa: consulte o banco (motivo 91)"},
    Motivo{92, "92-Tarifa: consulte o banco (motivo 92)"},
    Motivo{93, "93-Tarifa: consulte o banco (motivo 93)"},
    Motivo{94, "94-Tarifa: consulte o banco (motivo 94)"},
    Motivo{95, "95-Tarifa: consulte o banco (motivo 95)"},
    Motivo{96, "96-Tarifa: consulte o banco (motivo 96)"},
    Motivo{97, "97-Tarifa: consulte o banco (motivo 97)"},
    Motivo{98, "98-Tarifa: consulte o banco (motivo 98)"},
    Motivo{99, "99-Tarifa: consulte o banco (motivo 99)"},
    Motivo{100, "100-Tarifa: consulte o banco (motivo 100)"},
    Motivo{101, "101-Tarifa: consulte o banco (motivo 101)"},
    Motivo{102, "102-Tarifa: consulte o banco (motivo 102)"},
    Motivo{103, "103-Tarifa: consulte o banco (motivo 103)"},
    Motivo{104, "104-Tarifa: consulte o banco (motivo 104)"},
    Motivo{105, "105-Tarifa: consulte o banco (motivo 105)"},
    Motivo{106, "106-Tarifa: consulte o banco (motivo 106)"},
    Motivo{107, "107-Extrato de protesto"},
    Motivo{110, "110-Tarifa: consulte o banco (motivo 110)"},
};

// Reasons for occurrence 35, cancelled scheduling of an automatic debit; only codes 81 to 84
// exist. Codes 81 and 84 end with the title written off, and 82 and 83 leave it pending. A reason
// below 81 under this occurrence has no row.
constexpr std::array kDesagendamento{
    Motivo{81, "81-Tentativas esgotadas, baixado"},
    Motivo{82, "82-Tentativas esgotadas, pendente"},
    Motivo{83, "83-Cancelado pelo Sacado e Mantido Pendente, conforme negociação"},
    Motivo{84, "84-Cancelado pelo sacado e baixado, conforme negociação"},
};

// Reasons for occurrence 24, an entry rejected for an irregular CEP, with the single code 48. The
// confirmed and refused entry lists also carry a 48 with the same meaning. This type still needs
// its own one-row list, because lists are found by type, not by code.
constexpr std::array kCepIrregular{
    Motivo{48, "48-CEP invalido"},
};

// Reasons for the settlement type, which the occurrence table gives to both 06 and the first row
// of 16. A settled title therefore reads 00 for cash, 15 for cheque, or 42 when the credit split
// was not done. The second 16 row's type, a title paid by cheque, has no list in this file.
constexpr std::array kLiquidado{
    Motivo{0, "00-Titulo pago com dinheiro"},
    Motivo{15, "15-Titulo pago com cheque"},
    Motivo{42, "42-Rateio nao efetuado"},
};

// Settled after a write-off, or at the protest office.
constexpr std::array kLiquidadoOutros{
    Motivo{0, "00-Pago com dinheiro"},
    Motivo{15, "15-Pago com cheque"},
};

// Reasons for occurrence 29, the payer's occurrences: 78 when the payer disputes the billing and
// 116 when the payer accepts it. Codes can go past 99, as 116 here and up to 110 in the tariff
// list do, and their texts then carry three digits before the hyphen.
constexpr std::array kOcorrenciasDoSacado{
    Motivo{78, "78-Sacado alega que faturamento e indevido"},
    Motivo{116, "116-Sacado aceita/reconhece o faturamento"},
};

// Reasons for occurrence 02, a confirmed entry. Row 00 means accepted, yet most rows describe
// problems or the state of an automatic debit: 67 scheduled, 68 to 75 not scheduled, with 74
// absent here although the refused-entry list has it. Texts are mostly without accents; code 01's
// text is the exception.
constexpr std::array kRegistroConfirmado{
    Motivo{0, "00-Ocorrencia aceita"},
    Motivo{1, "01-Codigo de banco inválido"},
    Motivo{4, "04-Codigo do movimento nao permitido para a carteira"},
    Motivo{15, "15-Caracteristicas da cobranca incompativeis"},
    Motivo{17, "17-Data de vencimento anterior a data de emissao"},
    Motivo{21, "21-Especie do titulo invalida"},
    Motivo{24, "24-Data da emissao invalida"},
    Motivo{38, "38-Prazo para protesto invalido"},
    Motivo{39, "39-Pedido para protesto nao permitido para o titulo"},
    Motivo{43, "43-Prazo para baixa e devolucao invalido"},
    Motivo{45, "45-Nome do sacado invalido"},
    Motivo{46, "46-Tipo/numero de inscricao do sacado invalidos"},
    Motivo{47, "47-Endereco do sacado nao informado"},
    Motivo{48, "48-CEP invalido"},
    Motivo{50, "50-CEP referente a banco correspondente"},
    Motivo{53, "53-Numero de inscricao do sacador/avalista invalido (CPF/CNPJ)"},
    Motivo{54, "54-Sacador/avalista nao informado"},
    Motivo{67, "67-Debito automatico agendado"},
    Motivo{68, "68-Debito nao agendado - erro nos dados de remessa"},
    Motivo{69, "69-Debito nao agendado - sacado nao consta no cadastro de autorizante"},
    Motivo{70, "70-Debito nao agendado - cedente nao autorizado pelo sacado"},
    Motivo{71, "71-Debito nao agendado - cedente nao participa da modalidade de debito automatico"},
    Motivo{72, "72-Debito nao agendado - codigo de moeda diferente de R$"},
    Motivo{73, "73-Debito nao agendado - data de vencimento invalida"},
    Motivo{75, "75-Debito nao agendado - tipo do numero de inscricao do sacado debitado invalido"},
    Motivo{86, "86-Seu numero do documento invalido"},
    Motivo{89, "89-Email sacado nao enviado - Titulo com debito automatico"},
    Motivo{90, "90-Email sacado nao enviado - Titulo com cobranca sem registro"},
};

// Only the first four texts of this list carry their code, as the bank
// writes it.
constexpr std::array kRegistroRecusado{
    Motivo{2, "02-Codigo do registro detalhe invalido"},
    Motivo{3, "03-Codigo da ocorrencia invalida"},
    Motivo{4, "04-Codigo de ocorrencia nao permitida para a carteira"},
    Motivo{5, "05-Codigo de ocorrencia nao numerico"},
    Motivo{7, "Agencia\\Conta\\Digito invalido"},
    Motivo{8, "Nosso numero invalido"},
    Motivo{9, "Nosso numero duplicado"},
    Motivo{10, "Carteira invalida"},
    Motivo{13, "Identificacao da emissao do bloqueto invalida"},
    Motivo{16, "Data de vencimento invalida"},
    Motivo{18, "Vencimento fora do prazo de operacao"},
    Motivo{20, "Valor do titulo invalido"},
    Motivo{21, "Especie do titulo invalida"},
    Motivo{22, "Especie nao permitida para a carteira"},
    Motivo{24, "Data de emissao invalida"},
    Motivo{28, "Codigo do desconto invalido"},
    Motivo{38, "Prazo para protesto invalido"},
    Motivo{44, "Agencia cedente nao prevista"},
    Motivo{45, "Nome do sacado nao informado"},
    Motivo{46, "Tipo/numero de inscricao do sacado invalidos"},
    Motivo{47, "Endereco do sacado nao informado"},
    Motivo{48, "CEP invalido"},
    Motivo{50, "CEP irregular - banco correspondente"},
    Motivo{63, "Entrada para titulo ja cadastrado"},
    Motivo{65, "Limite excedido"},
    Motivo{66, "Numero de autorizacao inexistente"},
    Motivo{68, "Debito nao agendado - erro nos dados de remessa"},
    Motivo{69, "Debito nao agendado - sacado nao consta no cadastro de autorizante"},
    Motivo{70, "Debito nao agendado - cedente nao autorizado pelo sacado"},
    Motivo{71, "Debito nao agendado - cedente nao participa do debito automatico"},
    Motivo{72, "Debito nao agendado - codigo de moeda diferente de R$"},
    Motivo{73, "Debito nao agendado - data de vencimento invalida"},
    Motivo{74, "Debito nao agendado - conforme seu pedido, titulo nao registrado"},
    Motivo{75, "Debito nao agendado - Tipo de numero de inscricao de debitado invalido"},
};

// Links each occurrence type to its reason list in 14 rows, one per type. The post-write-off list
// answers two types, settlement after write-off or without registration (17) and settlement at the
// protest office (15), so both read the same 00 and 15 texts. The refused-entry list serves
// occurrences 03 and 99, which share a type. Types with no row here, such as those of 11, 12, 13
// or 14, have no reason texts in this file. Example: occurrence 28 with reason 12 finds the tariff
// list and reads "12-Tarifa de registro", and reason 45 reads "45-Tarifa: consulte o banco (motivo
// 45)".
constexpr std::array kMotivos{
    MotivosDoTipo{toRetornoAlteracaoOutrosDadosRejeitada, kAlteracaoRejeitada},
    MotivosDoTipo{toRetornoBaixadoInstAgencia, kBaixadoInstAgencia},
    MotivosDoTipo{toRetornoBaixadoViaArquivo, kBaixadoViaArquivo},
    MotivosDoTipo{toRetornoBaixaRejeitada, kBaixaRejeitada},
    MotivosDoTipo{toRetornoComandoRecusado, kComandoRecusado},
    MotivosDoTipo{toRetornoDebitoTarifas, kDebitoTarifas},
    MotivosDoTipo{toRetornoDesagendamentoDebitoAutomatico, kDesagendamento},
    MotivosDoTipo{toRetornoEntradaRejeitaCEPIrregular, kCepIrregular},
    MotivosDoTipo{toRetornoLiquidado, kLiquidado},
    MotivosDoTipo{toRetornoLiquidadoAposBaixaOuNaoRegistro, kLiquidadoOutros},
    MotivosDoTipo{toRetornoLiquidadoEmCartorio, kLiquidadoOutros},
    MotivosDoTipo{toRetornoOcorrenciasDoSacado, kOcorrenciasDoSacado},
    MotivosDoTipo{toRetornoRegistroConfirmado, kRegistroConfirmado},
    MotivosDoTipo{toRetornoRegistroRecusado, kRegistroRecusado},
};

}  // namespace

// Converts the constexpr array into a span of const rows without copying. The array has static
// storage, so the span stays valid for the whole run and callers can only read the rows.
std::span<const MotivosDoTipo> motivos() {
    return kMotivos;
}

}  // namespace boleto::hsbc
