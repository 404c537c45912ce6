/*
 * Lists the engine's enumerations as unscoped enums over std::uint8_t with explicit values, so
 * each value converts straight to the integer that is stored or written. Because unscoped
 * enumerators all share namespace boleto, every enumeration gives its names its own prefix.
 * kQuantidadeTiposCobranca sizes the bank registry and has to follow the last TTipoCobranca value.
 */
#pragma once

#include <cstdint>

namespace boleto {

// The engine's enumerations. Every value is pinned to its ordinal because
// several bank layouts write the ordinal itself into their files.

enum TLayoutRemessa : std::uint8_t { c400 = 0, c240 = 1 };

// The value is the ordinal itself, so atNao stores as 1.
enum TAceiteTitulo : std::uint8_t { atSim = 0, atNao = 1 };

// The values run 0..4 with no gaps.
enum TResponEmissao : std::uint8_t {
    tbCliEmite = 0,
    tbBancoEmite = 1,
    tbBancoReemite = 2,
    tbBancoNaoReemite = 3,
    tbBancoPreEmite = 4,
};

// tcSimples here and tctSimples in TTipoCarteira differ only in their prefix, which is what keeps
// the two unscoped names apart.
enum TCaracTitulo : std::uint8_t {
    tcSimples = 0,
    tcVinculada = 1,
    tcCaucionada = 2,
    tcDescontada = 3,
    tcVendor = 4,
    tcDireta = 5,
    tcSimplesRapComReg = 6,
    tcCaucionadaRapComReg = 7,
    tcDiretaEspecial = 8,
};

// TPessoaCedente is the range pFisica..pJuridica of the same type.
enum TPessoa : std::uint8_t { pFisica = 0, pJuridica = 1, pOutras = 2 };
using TPessoaCedente = TPessoa;

enum TTipoCarteira : std::uint8_t { tctSimples = 0, tctRegistrada = 1, tctEletronica = 2 };

// The values run 0..7. Reordering them would change what stored data and the layouts that write
// ordinals mean.
enum TTipoDesconto : std::uint8_t {
    tdNaoConcederDesconto = 0,
    tdValorFixoAteDataInformada = 1,
    tdPercentualAteDataInformada = 2,
    tdValorAntecipacaoDiaCorrido = 3,
    tdValorAntecipacaoDiaUtil = 4,
    tdPercentualSobreValorNominalDiaCorrido = 5,
    tdPercentualSobreValorNominalDiaUtil = 6,
    tdCancelamentoDesconto = 7,
};

enum TTipoDiasIntrucao : std::uint8_t { diCorridos = 0, diUteis = 1 };

enum TTipoImpressao : std::uint8_t { tipCarne = 0, tipNormal = 1 };

enum TCarteiraEnvio : std::uint8_t { tceCedente = 0, tceBanco = 1, tceBancoEmail = 2 };

// cnNenhum is 0, which is the value of a default-initialised TCodigoNegativacao.
enum TCodigoNegativacao : std::uint8_t {
    cnNenhum = 0,
    cnProtestarCorrido = 1,
    cnProtestarUteis = 2,
    cnNaoProtestar = 3,
    cnNegativar = 4,
    cnNaoNegativar = 5,
};

enum TCodigoDesconto : std::uint8_t { cdSemDesconto = 0, cdValorFixo = 1 };

// cjIsento sits at 2, between rate kinds. The order is fixed by the ordinals, not by meaning.
enum TCodigoJuros : std::uint8_t {
    cjValorDia = 0,
    cjTaxaMensal = 1,
    cjIsento = 2,
    cjValorMensal = 3,
    cjTaxaDiaria = 4,
};

enum TCodigoMulta : std::uint8_t { cmValorFixo = 0, cmPercentual = 1 };

enum TTipo_Pagamento : std::uint8_t {
    tpAceita_Qualquer_Valor = 0,
    tpAceita_Valores_entre_Minimo_Maximo = 1,
    tpNao_Aceita_Valor_Divergente = 2,
    tpSomente_Valor_Minimo = 3,
};

enum TIdentDistribuicao : std::uint8_t { tbBancoDistribui = 0, tbClienteDistribui = 1 };

// These enumerators start with a capital "TComp", unlike the lower-case prefixes of the other
// enumerations.
enum TComplementoOcorrenciaOutrosDados : std::uint8_t {
    TCompDesconto = 0,
    TCompJurosDia = 1,
    TCompDescontoDiasAntecipacao = 2,
    TCompDataLimiteDesconto = 3,
    TCompCancelaProtestoAutomatico = 4,
    TCompCarteiraCobranca = 5,
    TCompCancelaNegativacaoAutomatica = 6,
};

// Three formulas, numbered 0..2.
enum TCalcDigFormula : std::uint8_t { frModulo11 = 0, frModulo10PIS = 1, frModulo10 = 2 };

// The bank registry: which bank class collects the titles.
enum TTipoCobranca : std::uint8_t {
    // The values run 0..34 with no gaps, so a value can index a table of kQuantidadeTiposCobranca
    // entries.
    cobNenhum = 0,
    cobBancoDoBrasil = 1,
    cobSantander = 2,
    cobCaixaEconomica = 3,
    cobCaixaSicob = 4,
    cobBradesco = 5,
    cobItau = 6,
    cobBancoMercantil = 7,
    cobSicred = 8,
    cobBancoob = 9,
    cobBanrisul = 10,
    cobBanestes = 11,
    cobHSBC = 12,
    cobBancoDoNordeste = 13,
    cobBRB = 14,
    cobBicBanco = 15,
    cobBradescoSICOOB = 16,
    cobBancoSafra = 17,
    cobSafraBradesco = 18,
    cobBancoCECRED = 19,
    cobBancoDaAmazonia = 20,
    cobBancoDoBrasilSICOOB = 21,
    cobUniprime = 22,
    cobUnicredRS = 23,
    cobBanese = 24,
    cobCrediSIS = 25,
    cobUnicredES = 26,
    cobBancoCresolSCRS = 27,
    cobCitiBank = 28,
    cobBancoABCBrasil = 29,
    cobDaycoval = 30,
    cobUniprimeNortePR = 31,
    cobBancoPine = 32,
    cobBancoPineBradesco = 33,
    cobUnicredSC = 34,
};

// This must stay one more than the last TTipoCobranca value (cobUnicredSC = 34). Appending a bank
// as 35 means raising this to 36.
inline constexpr int kQuantidadeTiposCobranca = 35;

}  // namespace boleto
