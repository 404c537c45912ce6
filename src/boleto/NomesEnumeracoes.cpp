/*
 * Holds the text name of every enumeration value, each table in ordinal order so that position i
 * names the value whose integer is i. Each nomes overload returns a span over its static array,
 * and the header's NomeDe and ValorDeNome convert by that position. Inserting, removing or
 * reordering a name therefore shifts the text of every later value. The TTipoCobranca names are
 * not listed here; they are gathered from BancoRegistro's entries into a function-local static on
 * first use.
 */
#include "NomesEnumeracoes.h"

#include "BancoRegistro.h"

namespace boleto {

namespace {

// Position matches ordinal; this pairing holds for every table below.
constexpr std::string_view kLayoutRemessa[] = {"c400", "c240"};
constexpr std::string_view kAceiteTitulo[] = {"atSim", "atNao"};
// NomeDe returns an empty view for any ordinal past the end of a table, so each table needs a name
// for every enumerator.
constexpr std::string_view kResponEmissao[] = {"tbCliEmite", "tbBancoEmite", "tbBancoReemite", "tbBancoNaoReemite",
                                               "tbBancoPreEmite"};
constexpr std::string_view kCaracTitulo[] = {
    "tcSimples", "tcVinculada",        "tcCaucionada",          "tcDescontada",    "tcVendor",
    "tcDireta",  "tcSimplesRapComReg", "tcCaucionadaRapComReg", "tcDiretaEspecial"};
constexpr std::string_view kPessoa[] = {"pFisica", "pJuridica", "pOutras"};
constexpr std::string_view kTipoCarteira[] = {"tctSimples", "tctRegistrada", "tctEletronica"};
// ValorDeNome compares names exactly, case included, so the spelling here is what the text form
// must contain.
constexpr std::string_view kTipoDesconto[] = {"tdNaoConcederDesconto",
                                              "tdValorFixoAteDataInformada",
                                              "tdPercentualAteDataInformada",
                                              "tdValorAntecipacaoDiaCorrido",
                                              "tdValorAntecipacaoDiaUtil",
                                              "tdPercentualSobreValorNominalDiaCorrido",
                                              "tdPercentualSobreValorNominalDiaUtil",
                                              "tdCancelamentoDesconto"};
constexpr std::string_view kTipoDiasIntrucao[] = {"diCorridos", "diUteis"};
constexpr std::string_view kTipoImpressao[] = {"tipCarne", "tipNormal"};
constexpr std::string_view kCarteiraEnvio[] = {"tceCedente", "tceBanco", "tceBancoEmail"};
constexpr std::string_view kCodigoNegativacao[] = {"cnNenhum",       "cnProtestarCorrido", "cnProtestarUteis",
                                                   "cnNaoProtestar", "cnNegativar",        "cnNaoNegativar"};
constexpr std::string_view kCodigoDesconto[] = {"cdSemDesconto", "cdValorFixo"};
// Five names; the ordinal of each TCodigoJuros value is its index here.
constexpr std::string_view kCodigoJuros[] = {"cjValorDia", "cjTaxaMensal", "cjIsento", "cjValorMensal", "cjTaxaDiaria"};
constexpr std::string_view kCodigoMulta[] = {"cmValorFixo", "cmPercentual"};
constexpr std::string_view kTipoPagamento[] = {"tpAceita_Qualquer_Valor", "tpAceita_Valores_entre_Minimo_Maximo",
                                               "tpNao_Aceita_Valor_Divergente", "tpSomente_Valor_Minimo"};
constexpr std::string_view kIdentDistribuicao[] = {"tbBancoDistribui", "tbClienteDistribui"};
// Serves TComplementoOcorrenciaOutrosDados even though the names begin with TComp.
constexpr std::string_view kComplemento[] = {"TCompDesconto",
                                             "TCompJurosDia",
                                             "TCompDescontoDiasAntecipacao",
                                             "TCompDataLimiteDesconto",
                                             "TCompCancelaProtestoAutomatico",
                                             "TCompCarteiraCobranca",
                                             "TCompCancelaNegativacaoAutomatica"};

// Filled from BancoRegistro by ordinal, so the cobrança names follow the registry and not a list
// in this file.
struct NomesCobranca {
    // Sized by kQuantidadeTiposCobranca, which also bounds the ordinals passed to
    // BancoRegistro::entrada.
    std::string_view valores[kQuantidadeTiposCobranca];
    NomesCobranca() {
        // Slot i takes a view of the nomeEnumeracao of the entry for ordinal i.
        for (int i = 0; i < kQuantidadeTiposCobranca; ++i)
            valores[i] = BancoRegistro::entrada(static_cast<TTipoCobranca>(i)).nomeEnumeracao;
    }
};

}  // namespace

// The parameter is unnamed because the overload only selects the table by type, which lets the
// header's templates call nomes(E{}).
std::span<const std::string_view> nomes(TLayoutRemessa) {
    return kLayoutRemessa;
}
std::span<const std::string_view> nomes(TAceiteTitulo) {
    return kAceiteTitulo;
}
std::span<const std::string_view> nomes(TResponEmissao) {
    return kResponEmissao;
}
std::span<const std::string_view> nomes(TCaracTitulo) {
    return kCaracTitulo;
}
std::span<const std::string_view> nomes(TPessoa) {
    return kPessoa;
}
std::span<const std::string_view> nomes(TTipoCarteira) {
    return kTipoCarteira;
}
std::span<const std::string_view> nomes(TTipoDesconto) {
    return kTipoDesconto;
}
std::span<const std::string_view> nomes(TTipoDiasIntrucao) {
    return kTipoDiasIntrucao;
}
std::span<const std::string_view> nomes(TTipoImpressao) {
    return kTipoImpressao;
}
std::span<const std::string_view> nomes(TCarteiraEnvio) {
    return kCarteiraEnvio;
}
std::span<const std::string_view> nomes(TCodigoNegativacao) {
    return kCodigoNegativacao;
}
std::span<const std::string_view> nomes(TCodigoDesconto) {
    return kCodigoDesconto;
}
std::span<const std::string_view> nomes(TCodigoJuros) {
    return kCodigoJuros;
}
std::span<const std::string_view> nomes(TCodigoMulta) {
    return kCodigoMulta;
}
std::span<const std::string_view> nomes(TTipo_Pagamento) {
    return kTipoPagamento;
}
std::span<const std::string_view> nomes(TIdentDistribuicao) {
    return kIdentDistribuicao;
}
std::span<const std::string_view> nomes(TComplementoOcorrenciaOutrosDados) {
    return kComplemento;
}

std::span<const std::string_view> nomes(TTipoCobranca) {
    // Initialized on the first call, once even with concurrent callers as the language guarantees;
    // later calls return the same array.
    static const NomesCobranca n;
    return n.valores;
}

}  // namespace boleto
