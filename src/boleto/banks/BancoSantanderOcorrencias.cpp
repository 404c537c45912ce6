/*
 * Santander's remittance and return code tables, kept as constexpr arrays visible only in this
 * file and handed out as spans by the three functions below, which are declared in
 * BancoSantanderTabelas.h. kOcorrencias maps a return occurrence code to the engine's occurrence
 * type and tags each row with the layout it belongs to (so240, so400 or ambos). kMovimentos gives,
 * for each remittance instruction, the movement code to write in CNAB 240 and in CNAB 400.
 * kMovimentosLidos goes the other way: it turns a numeric movement code read back from a file into
 * the instruction. The arrays have static storage and are never changed, so the spans stay valid
 * for the whole run.
 */
#include <array>

#include "boleto/banks/BancoSantanderTabelas.h"

namespace boleto::santander {

namespace {

using enum SoLayout;

// The rows of one layout come first: a code or a type is looked up in the
// rows of the file's layout before the common ones, so 24 is "Retirada de
// Cartório" in CNAB 240 and "Custas de Cartório" in CNAB 400.
constexpr std::array kOcorrencias{
    OcorrenciaRetorno{17, toRetornoLiquidadoAposBaixaOuNaoRegistro, so240,
                      "17-Liq. Após Baixa/Liq.Tít. não Registrado"},
    OcorrenciaRetorno{24, toRetornoRetiradoDeCartorio, so240, "24-Retirada de Cartório/Manutenção em Carteira"},
    OcorrenciaRetorno{25, toRetornoBaixaPorProtesto, so240, "25-Protestado e Baixado"},
    OcorrenciaRetorno{26, toRetornoInstrucaoRejeitada, so240, "26-Instrução Rejeitada"},
    OcorrenciaRetorno{51, toRetornoTituloDDAReconhecidoPagador, so240, "51-Título DDA Reconhecido Pelo Sacado"},
    OcorrenciaRetorno{52, toRetornoTituloDDANaoReconhecidoPagador, so240, "52-Título DDA Não Reconhecido Pelo Sacado"},
    OcorrenciaRetorno{53, toRetornoTituloDDARecusadoCIP, so240, "53-Título DDA Recusado Pela CIP"},

    OcorrenciaRetorno{17, toRetornoLiquidadoEmCartorio, so400, "17-Liquidado em Cartório"},
    OcorrenciaRetorno{24, toRetornoCustasCartorio, so400, "24-Custas de Cartório"},
    OcorrenciaRetorno{25, toRetornoRecebimentoInstrucaoProtestar, so400, "25-Protestar Título"},
    OcorrenciaRetorno{26, toRetornoRecebimentoInstrucaoSustarProtesto, so400, "26-Sustar Protesto"},
    OcorrenciaRetorno{35, toRetornoTituloDDAReconhecidoPagador, so400, "35-Título DDA Reconhecido Pelo Sacado"},
    OcorrenciaRetorno{36, toRetornoTituloDDANaoReconhecidoPagador, so400, "36-Título DDA Não Reconhecido Pelo Sacado"},
    OcorrenciaRetorno{37, toRetornoTituloDDARecusadoCIP, so400, "37-Título DDA Recusado Pela CIP"},

    OcorrenciaRetorno{1, toRetornoTituloNaoExiste, ambos, "01-Título Não Existe"},
    OcorrenciaRetorno{2, toRetornoRegistroConfirmado, ambos, "02-Entrada Tít.Confirmada"},
    OcorrenciaRetorno{3, toRetornoRegistroRecusado, ambos, "03-Entrada Tít.Rejeitada"},
    OcorrenciaRetorno{4, toRetornoTransferenciaCarteiraEntrada, ambos, "04-Transf. de Carteira/Entrada"},
    OcorrenciaRetorno{5, toRetornoTransferenciaCarteiraBaixa, ambos, "05-Transf. de Carteira/Baixa"},
    OcorrenciaRetorno{6, toRetornoLiquidado, ambos, "06-Liquidação"},
    OcorrenciaRetorno{7, toRetornoLiquidadoPorConta, ambos, "07-Liquidação por Conta"},
    OcorrenciaRetorno{8, toRetornoLiquidadoSaldoRestante, ambos, "08-Liquidação por Saldo"},
    OcorrenciaRetorno{9, toRetornoBaixaAutomatica, ambos, "09-Baixa Automática"},
    OcorrenciaRetorno{10, toRetornoBaixadoInstAgencia, ambos, "10-Tít.Baix.Conf.Instrução"},
    OcorrenciaRetorno{11, toRetornoTituloEmSer, ambos, "11-Em Ser"},
    OcorrenciaRetorno{12, toRetornoAbatimentoConcedido, ambos, "12-Abatimento Concedido"},
    OcorrenciaRetorno{13, toRetornoAbatimentoCancelado, ambos, "13-Abatimento Cancelado"},
    OcorrenciaRetorno{14, toRetornoVencimentoAlterado, ambos, "14-Prorrogação de Vencimento"},
    OcorrenciaRetorno{15, toRetornoProtestado, ambos, "15-Confirmação de Protesto"},
    OcorrenciaRetorno{16, toRetornoTituloJaBaixado, ambos, "16-Tít.Já Baixado/Liquidado"},
    OcorrenciaRetorno{19, toRetornoRecebimentoInstrucaoProtestar, ambos, "19-Recebimento da Instrução Protesto"},
    OcorrenciaRetorno{20, toRetornoRecebimentoInstrucaoSustarProtesto, ambos,
                      "20-Recebimento da Instrução Não Protestar"},
    OcorrenciaRetorno{21, toRetornoEncaminhadoACartorio, ambos, "21-Tít. Enviado a Cartório"},
    OcorrenciaRetorno{22, toRetornoRetiradoDeCartorio, ambos, "22-Tít. Retirado de Cartório"},
    OcorrenciaRetorno{23, toRetornoEntradaEmCartorio, ambos, "23-Remessa a Cartório"},
    OcorrenciaRetorno{27, toRetornoAlteracaoUsoCedente, ambos, "27-Confirmação alt.de outros dados"},
    OcorrenciaRetorno{28, toRetornoDebitoTarifas, ambos, "28-Débito de tarifas e custas"},
    OcorrenciaRetorno{29, toRetornoOcorrenciasDoSacado, ambos, "29-Ocorrência do sacado"},
    OcorrenciaRetorno{30, toRetornoAlteracaoDadosRejeitados, ambos, "30-Alteração de dados rejeitada"},
    OcorrenciaRetorno{32, toRetornoIOFInvalido, ambos, "32-Código IOF Inválido"},
    OcorrenciaRetorno{38, toRetornoRecebimentoInstrucaoNaoProtestar, ambos,
                      "38-Recebimento da Instrução Não Protestar"},
};

// Movement codes of a title by its instruction. The discount commands and
// "other data" have no CNAB 400 code of their own: they go as "01".
constexpr std::array kMovimentos{
    MovimentoRemessa{toRemessaBaixar, "02", "02"},
    MovimentoRemessa{toRemessaConcederAbatimento, "04", "04"},
    MovimentoRemessa{toRemessaCancelarAbatimento, "05", "05"},
    MovimentoRemessa{toRemessaAlterarVencimento, "06", "06"},
    MovimentoRemessa{toRemessaAlterarControleParticipante, "07", "07"},
    MovimentoRemessa{toRemessaAlterarNumeroControle, "08", "08"},
    MovimentoRemessa{toRemessaProtestar, "09", "09"},
    MovimentoRemessa{toRemessaConcederDesconto, "10", "01"},
    MovimentoRemessa{toRemessaCancelarDesconto, "11", "01"},
    MovimentoRemessa{toRemessaCancelarInstrucaoProtesto, "18", "18"},
    MovimentoRemessa{toRemessaAlterarOutrosDados, "31", "01"},
    MovimentoRemessa{toRemessaNaoProtestar, "98", "98"},
};

// A movement code read back (the CNAB 240 column).
constexpr std::array kMovimentosLidos{
    MovimentoLido{2, toRemessaBaixar},
    MovimentoLido{4, toRemessaConcederAbatimento},
    MovimentoLido{5, toRemessaCancelarAbatimento},
    MovimentoLido{6, toRemessaAlterarVencimento},
    MovimentoLido{7, toRemessaAlterarControleParticipante},
    MovimentoLido{8, toRemessaAlterarNumeroControle},
    MovimentoLido{9, toRemessaProtestar},
    MovimentoLido{10, toRemessaConcederDesconto},
    MovimentoLido{11, toRemessaCancelarDesconto},
    MovimentoLido{18, toRemessaCancelarInstrucaoProtesto},
    MovimentoLido{31, toRemessaAlterarOutrosDados},
    MovimentoLido{98, toRemessaNaoProtestar},
};

}  // namespace

// The span views the array in place and keeps its row order, which the layout-first precedence
// depends on. Codes such as 17, 24, 25 and 26 appear twice, once for so240 and once for so400, and
// never as ambos.
std::span<const OcorrenciaRetorno> ocorrenciasRetorno() {
    return kOcorrencias;
}
// In each row the first string is the CNAB 240 code and the second the CNAB 400 code. For example,
// toRemessaConcederDesconto gives "10" in a 240 file and "01" in a 400 file, and
// toRemessaNaoProtestar gives "98" in both.
std::span<const MovimentoRemessa> movimentosRemessa() {
    return kMovimentos;
}
// Numeric codes only, matching the 240 column of kMovimentos row by row. For example, a read 31
// gives toRemessaAlterarOutrosDados. A code with no row here, such as 1, maps to nothing in this
// table.
std::span<const MovimentoLido> movimentosLidos() {
    return kMovimentosLidos;
}

}  // namespace boleto::santander
