/*
 * Sicoob's return codes held as compile-time data. Rejection reasons, settlement channels and fee
 * kinds each live in their own array. The channels are also rebuilt as numbered Motivo entries, so
 * they can sit in kMotivos next to the rejection and fee lists. kMotivos says which list explains
 * the reasons of each occurrence type. motivos() and canaisLiquidacao() hand these arrays out as
 * spans; TBancoob's TabelaMotivos and TabelaCanaisLiquidacao return them. Nothing here is built or
 * changed at run time, so the functions can be called in any order.
 */
#include <array>

#include "boleto/banks/BancoSicoobTabelas.h"

namespace boleto::sicoob {

namespace {

// Why an entry, an instruction or a change of data was refused (or, with an
// entry confirmed, what was adjusted). The bank's list skips 90.
constexpr std::array kRejeicoes{
    Motivo{0, "Outros Motivos"},
    Motivo{1, "Código do Banco Inválido"},
    Motivo{2, "Código do Registro Detalhe Inválido"},
    Motivo{3, "Código do Segmento Inválido"},
    Motivo{4, "Código de Movimento Não Permitido para Carteira"},
    Motivo{5, "Código de Movimento Inválido"},
    Motivo{6, "Tipo/Número de Inscrição do Cedente Inválidos"},
    Motivo{7, "Agência/Conta/DV Inválido"},
    Motivo{8, "Nosso Número Inválido"},
    Motivo{9, "Nosso Número Duplicado"},
    Motivo{10, "Carteira Inválida"},
    Motivo{11, "Forma de Cadastramento do Título Inválido"},
    Motivo{12, "Tipo de Documento Inválido"},
    Motivo{13, "Identificação da Emissão do Bloqueto Inválida"},
    Motivo{14, "Identificação da Distribuição do Bloqueto Inválida"},
    Motivo{15, "Características da Cobrança Incompatíveis"},
    Motivo{16, "Data de Vencimento Inválida"},
    Motivo{17, "Data de Vencimento Anterior a Data de Emissão"},
    Motivo{18, "Vencimento Fora do Prazo de Operação"},
    Motivo{19, "Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    Motivo{20, "Valor do Título Inválido"},
    Motivo{21, "Espécie do Título Inválida"},
    Motivo{22, "Espécie do Título Não Permitida para a Carteira"},
    Motivo{23, "Aceite Inválido"},
    Motivo{24, "Data da Emissão Inválida"},
    Motivo{25, "Data da Emissão Posterior a Data de Entrada"},
    Motivo{26, "Código de Juros de Mora Inválido"},
    Motivo{27, "Valor/Taxa de Juros de Mora Inválido"},
    Motivo{28, "Código do Desconto Inválido"},
    Motivo{29, "Valor do Desconto Maior ou Igual ao Valor do Título"},
    Motivo{30, "Desconto a Conceder Não Confere"},
    Motivo{31, "Concessão de Desconto - Já Existe Desconto Anterior"},
    Motivo{32, "Valor do IOF Inválido"},
    Motivo{33, "Valor do Abatimento Inválido"},
    Motivo{34, "Valor do Abatimento Maior ou Igual ao Valor do Título"},
    Motivo{35, "Valor a Conceder Não Confere"},
    Motivo{36, "Concessão de Abatimento - Já Existe Abatimento Anterior"},
    Motivo{37, "Código para Protesto Inválido"},
    Motivo{38, "Prazo para Protesto Inválido"},
    Motivo{39, "Pedido de Protesto Não Permitido para o Título"},
    Motivo{40, "Título com Ordem de Protesto Emitida"},
    Motivo{41, "Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    Motivo{42, "Código para Baixa/Devolução Inválido"},
    Motivo{43, "Prazo para Baixa/Devolução Inválido"},
    Motivo{44, "Código da Moeda Inválido"},
    Motivo{45, "Nome do Sacado Não Informado"},
    Motivo{46, "Tipo/Número de Inscrição do Sacado Inválidos"},
    Motivo{47, "Endereço do Sacado Não Informado"},
    Motivo{48, "CEP Inválido"},
    Motivo{49, "CEP Sem Praça de Cobrança (Não Localizado)"},
    Motivo{50, "CEP Referente a um Banco Correspondente"},
    Motivo{51, "CEP incompatível com a Unidade da Federação"},
    Motivo{52, "Unidade da Federação Inválida"},
    Motivo{53, "Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    Motivo{54, "Sacador/Avalista Não Informado"},
    Motivo{55, "Nosso número no Banco Correspondente Não Informado"},
    Motivo{56, "Código do Banco Correspondente Não Informado"},
    Motivo{57, "Código da Multa Inválido"},
    Motivo{58, "Data da Multa Inválida"},
    Motivo{59, "Valor/Percentual da Multa Inválido"},
    Motivo{60, "Movimento para Título Não Cadastrado"},
    Motivo{61, "Alteração da Agência Cobradora/DV Inválida"},
    Motivo{62, "Tipo de Impressão Inválido"},
    Motivo{63, "Entrada para Título já Cadastrado"},
    Motivo{64, "Número da Linha Inválido"},
    Motivo{65, "Código do Banco para Débito Inválido"},
    Motivo{66, "Agência/Conta/DV para Débito Inválido"},
    Motivo{67, "Dados para Débito incompatível com a Identificação da Emissão do Bloqueto"},
    Motivo{68, "Débito Automático Agendado"},
    Motivo{69, "Débito Não Agendado - Erro nos Dados da Remessa"},
    Motivo{70, "Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    Motivo{71, "Débito Não Agendado - Cedente Não Autorizado pelo Sacado"},
    Motivo{72, "Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático"},
    Motivo{73, "Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    Motivo{74, "Débito Não Agendado - Data Vencimento Inválida"},
    Motivo{75, "Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    Motivo{76, "Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    Motivo{77, "Transferência para Desconto Não Permitida para a Carteira do Título"},
    Motivo{78, "Data Inferior ou Igual ao Vencimento para Débito Automático"},
    Motivo{79, "Data Juros de Mora Inválido"},
    Motivo{80, "Data do Desconto Inválida"},
    Motivo{81, "Tentativas de Débito Esgotadas - Baixado"},
    Motivo{82, "Tentativas de Débito Esgotadas - Pendente"},
    Motivo{83, "Limite Excedido"},
    Motivo{84, "Número Autorização Inexistente"},
    Motivo{85, "Título com Pagamento Vinculado"},
    Motivo{86, "Seu Número Inválido"},
    Motivo{87, "e-mail/SMS enviado"},
    Motivo{88, "e-mail Lido"},
    Motivo{89, "e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    Motivo{91, "e-mail/número do celular do sacado não informado"},
    Motivo{92, "Sacado optante por Bloqueto Eletrônico - e-mail não enviado"},
    Motivo{93, "Código para emissão de bloqueto não permite envio de e-mail"},
    Motivo{94, "Código da Carteira inválido para envio e-mail"},
    Motivo{95, "Contrato não permite o envio de e-mail"},
    Motivo{96, "Número de contrato inválido"},
    Motivo{97, "Rejeição da alteração do prazo limite de recebimento"},
    Motivo{98, "Rejeição de dispensa de prazo limite de recebimento"},
    Motivo{99, "Rejeição da alteração do número do título dado pelo cedente"},
};

// How a title was settled or written off: the reason of a settlement or a
// write-off, and the settlement channel (CodigoLiquidacao) with its text.
constexpr std::array kCanaisLiquidacao{
    CanalLiquidacao{"01", "Por Saldo"},
    CanalLiquidacao{"02", "Por Conta"},
    CanalLiquidacao{"03", "Liquidação no Guichê de Caixa em Dinheiro"},
    CanalLiquidacao{"04", "Compensação Eletrônica"},
    CanalLiquidacao{"05", "Compensação Convencional"},
    CanalLiquidacao{"06", "Por Meio Eletrônico"},
    CanalLiquidacao{"07", "Após Feriado Local"},
    CanalLiquidacao{"08", "Em Cartório"},
    CanalLiquidacao{"09", "Comandada Banco"},
    CanalLiquidacao{"10", "Comandada Cliente Arquivo"},
    CanalLiquidacao{"11", "Comandada Cliente On-line"},
    CanalLiquidacao{"12", "Decurso Prazo - Cliente"},
    CanalLiquidacao{"13", "Decurso Prazo - Banco"},
    CanalLiquidacao{"14", "Protestado"},
    CanalLiquidacao{"15", "Título Excluído"},
    CanalLiquidacao{"30", "Liquidação no Guichê de Caixa em Cheque"},
    CanalLiquidacao{"31", "Liquidação em banco correspondente"},
    CanalLiquidacao{"32", "Liquidação Terminal de Auto-Atendimento"},
    CanalLiquidacao{"33", "Liquidação na Internet (Home banking)"},
    CanalLiquidacao{"34", "Liquidado Office Banking"},
    CanalLiquidacao{"35", "Liquidado Correspondente em Dinheiro"},
    CanalLiquidacao{"36", "Liquidado Correspondente em Cheque"},
    CanalLiquidacao{"37", "Liquidado por meio de Central de Atendimento (Telefone)"},
};

// The channel list again, with each two-character code turned into the number a Motivo holds. This
// lets kMotivos give the same channels under the settlement and write-off types as it gives
// kRejeicoes and kTarifas under theirs. Index i here always matches index i of kCanaisLiquidacao,
// so each description is the same text in the same order. A channel added to kCanaisLiquidacao
// appears here without any other change, because the size comes from that array.
constexpr std::array<Motivo, kCanaisLiquidacao.size()> kCanais = [] {
    // The array is value-initialized first because a constexpr lambda must start from initialized
    // storage; the loop below then overwrites every slot.
    std::array<Motivo, kCanaisLiquidacao.size()> canais{};
    for (std::size_t i = 0; i < canais.size(); ++i) {
        // Only the first two characters are read, so every channel code must be exactly two
        // decimal digits; a code of another length or with a non-digit would give a wrong number
        // here.
        const std::string_view codigo = kCanaisLiquidacao[i].codigo;
        // Tens digit times ten plus units digit. For example, "07" gives 0 * 10 + 7 = 7, and "31"
        // gives 3 * 10 + 1 = 31. The description is the same one the string list holds.
        canais[i] = Motivo{(codigo[0] - '0') * 10 + (codigo[1] - '0'), kCanaisLiquidacao[i].descricao};
    }
    // The lambda is called at once and, being used in a constexpr initializer, runs at compile
    // time, so kCanais costs nothing at start-up.
    return canais;
}();

// Which fee or cost was debited.
constexpr std::array kTarifas{
    Motivo{1, "Tarifa de Extrato de Posição"},
    Motivo{2, "Tarifa de Manutenção de Título Vencido"},
    Motivo{3, "Tarifa de Sustação"},
    Motivo{4, "Tarifa de Protesto"},
    Motivo{5, "Tarifa de Outras Instruções"},
    Motivo{6, "Tarifa de Outras Ocorrências"},
    Motivo{7, "Tarifa de Envio de Duplicata ao Sacado"},
    Motivo{8, "Custas de Protesto"},
    Motivo{9, "Custas de Sustação de Protesto"},
    Motivo{10, "Custas de Cartório Distribuidor"},
    Motivo{11, "Custas de Edital"},
    Motivo{12, "Tarifa Sobre Devolução de Título Vencido"},
    Motivo{13, "Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    Motivo{14, "Tarifa Sobre Reapresentação Automática"},
    Motivo{15, "Tarifa Sobre Rateio de Crédito"},
    Motivo{16, "Tarifa Sobre Informações Via Fax"},
    Motivo{17, "Tarifa Sobre Prorrogação de Vencimento"},
    Motivo{18, "Tarifa Sobre Alteração de Abatimento/Desconto"},
    Motivo{19, "Tarifa Sobre Arquivo mensal (Em Ser)"},
    Motivo{20, "Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};

// Occurrence type to the list that explains its reason codes. Refused or confirmed entries,
// rejected instructions and rejected changes of data all share kRejeicoes, since the bank sends
// one code list for them. Write-offs, settlements and wallet transfers use the numbered channels
// in kCanais. A debit of fees uses kTarifas. A type missing here has no reason list in this table.
constexpr std::array kMotivos{
    MotivosDoTipo{toRetornoAlteracaoDadosRejeitados, kRejeicoes},
    MotivosDoTipo{toRetornoInstrucaoRejeitada, kRejeicoes},
    MotivosDoTipo{toRetornoRegistroConfirmado, kRejeicoes},
    MotivosDoTipo{toRetornoRegistroRecusado, kRejeicoes},
    MotivosDoTipo{toRetornoBaixaPorProtesto, kCanais},
    MotivosDoTipo{toRetornoBaixaSimples, kCanais},
    MotivosDoTipo{toRetornoLiquidado, kCanais},
    MotivosDoTipo{toRetornoLiquidadoAposBaixaOuNaoRegistro, kCanais},
    MotivosDoTipo{toRetornoTransferenciaCarteira, kCanais},
    MotivosDoTipo{toRetornoDebitoTarifas, kTarifas},
};

}  // namespace

// The span views a static constexpr array, so it stays valid for the whole program and callers may
// keep it.
std::span<const MotivosDoTipo> motivos() {
    return kMotivos;
}

// Channels with their codes kept as the two-character text the file carries, unlike the numbered
// copy that motivos() offers under the settlement and write-off types.
std::span<const CanalLiquidacao> canaisLiquidacao() {
    return kCanaisLiquidacao;
}

}  // namespace boleto::sicoob
