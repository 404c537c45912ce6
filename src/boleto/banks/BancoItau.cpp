// Itaú: identity, nosso-número digit, free field, printed texts, field hooks
// and code tables. The records are in BancoItauRemessa.cpp and the return
// reader in BancoItauRetorno.cpp.
#include "boleto/banks/BancoItau.h"

#include <algorithm>
#include <array>

#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"
#include "boleto/Mensagens.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoItauTabelas.h"

namespace boleto {

namespace {

// Wallets whose nosso-número digit is computed over wallet and number only,
// without agency and account.
constexpr std::array<std::string_view, 18> kCarteirasSemAgenciaConta = {"116", "117", "119", "134", "135", "136",
                                                                        "104", "147", "105", "112", "212", "166",
                                                                        "113", "126", "131", "145", "150", "168"};

// Delphi's Insert: a position past the end appends.
void inserir(std::string& texto, std::size_t posicao1, std::string_view trecho) {
    // posicao1 counts from 1, and std::min clamps the index to the size, so a position past the
    // end appends. For example, "109/00000123" has 12 characters, so position 13 puts the dash
    // last.
    texto.insert(std::min(posicao1 - 1, texto.size()), trecho);
}

// An empty text gives false, so conferirTamanhos rejects an empty field. Only ASCII '0' to '9'
// count.
bool todosDigitos(std::string_view texto) {
    return !texto.empty() && std::ranges::all_of(texto, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TBancoItau::TBancoItau(TBanco& AOwner) : TBancoClass(AOwner) {
    fpLeiautes = {.boleto = true, .remessa240 = true, .remessa400 = true, .retorno240 = true, .retorno400 = true};
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 3;
    fpTamanhoNumeroDocumento = 10;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 30;
    fpDensidadeGravacao = "0";
    fpModuloMultiplicadorInicial = 1;
    fpModuloMultiplicadorFinal = 2;
    fpModuloMultiplicadorAtual = 2;
}

std::string TBancoItau::CodigoLiquidacao_Descricao(const std::string& CodLiquidacao) const {
    return DescricaoCanalLiquidacao(CodLiquidacao);
}

// Sets the shared fpModulo to modulo 10 on every call. Example: agency 0057, account 12345, wallet
// 109 and number 123 give "0057"+"12345"+"109"+"00000123", which is 20 digits. A listed wallet
// such as 112 gives only "11200000123". The wallet is compared as stored, without trimming.
std::string TBancoItau::ObterNumeroParaModulo(const TTitulo& T) {
    fpModulo.setFormulaDigito(frModulo10);
    const std::string nn = PreencherEsquerda(T.NossoNumero(), 8, '0');
    if (std::ranges::find(kCarteirasSemAgenciaConta, T.Carteira()) != kCarteirasSemAgenciaConta.end())
        return T.Carteira() + nn;
    return Cedente().Agencia() + Cedente().Conta() + T.Carteira() + nn;
}

// The first wrong field raises EBoleto naming it, checked in the order wallet, agency, account,
// digit. Nothing is zero-filled here, so agency "057" fails.
void TBancoItau::conferirTamanhos(const TTitulo& T) const {
    const TCedente& c = Cedente();
    const auto conferir = [](std::string_view campo, std::string_view valor, std::size_t tamanho) {
        if (valor.size() != tamanho || !todosDigitos(valor))
            throw EBoleto("Itaú: " + std::string(campo) + " \"" + std::string(valor) + "\" deve ter " +
                          std::to_string(tamanho) + (tamanho == 1 ? " dígito." : " dígitos."));
    };
    conferir("carteira", T.Carteira(), 3);
    conferir("agência", c.Agencia(), 4);
    conferir("conta", c.Conta(), 5);
    conferir("dígito da conta", c.ContaDigito(), 1);
}

// The 25 digits are wallet 3, nosso número 8, check digit 1, agency 4, account 5, account digit 1
// and then "000". The size check runs first so that a wrong-sized part cannot shift the rest.
std::string TBancoItau::ObterCampoLivre(const TTitulo& T) {
    conferirTamanhos(T);
    const TCedente& c = Cedente();
    return T.Carteira() + PreencherEsquerda(T.NossoNumero(), 8, '0') + CalcularDigitoVerificador(T) +
           SomenteNumeros(c.Agencia() + c.Conta() + c.ContaDigito()) + "000";
}

// Wallet 109 and number 123 give "10900000123". The slash at position 4 makes "109/00000123", the
// dash lands at the end, and then the check digit follows.
std::string TBancoItau::MontarCampoNossoNumero(const TTitulo& Titulo) {
    std::string texto = Titulo.Carteira() + PreencherEsquerda(Titulo.NossoNumero(), 8, '0');
    inserir(texto, 4, "/");
    inserir(texto, 13, "-");
    return texto + CalcularDigitoVerificador(Titulo);
}

std::string TBancoItau::MontarCampoCodigoCedente(const TTitulo&) {
    const TCedente& c = Cedente();
    return c.Agencia() + "/" + c.Conta() + "-" + c.ContaDigito();
}

// The columns are the CNAB 240 species, the CNAB 400 species and the bank's code. The species
// columns differ for CTR/CT, CSG/CS and CPS/PS, and BDP has no CNAB 400 form.
std::string TBancoItau::ObterCodigoEspecieDoc(const TTitulo& T) {
    struct Especie {
        std::string_view cnab240, cnab400, codigo;
    };
    static constexpr std::array<Especie, 14> kEspecies{{{"DM", "DM", "01"},
                                                        {"NP", "NP", "02"},
                                                        {"NS", "NS", "03"},
                                                        {"ME", "ME", "04"},
                                                        {"RC", "RC", "05"},
                                                        {"CTR", "CT", "06"},
                                                        {"CSG", "CS", "07"},
                                                        {"DS", "DS", "08"},
                                                        {"LC", "LC", "09"},
                                                        {"ND", "ND", "13"},
                                                        {"DD", "DD", "15"},
                                                        {"EC", "EC", "16"},
                                                        {"CPS", "PS", "17"},
                                                        {"BDP", "", "18"}}};
    // CNAB 240 ignores case against the 240 column, so "ctr" gives 06.
    if (Layout() == c240) {
        for (const auto& e : kEspecies)
            if (MesmoTextoSemCaixa(T.EspecieDoc(), e.cnab240)) return std::string(e.codigo);
    } else {
        // CNAB 400 trims, then matches exactly against the 400 column, case included. So "CTR"
        // falls through to 99 here, while "CT" gives 06.
        const std::string_view especie = Aparar(T.EspecieDoc());
        for (const auto& e : kEspecies)
            if (!e.cnab400.empty() && especie == e.cnab400) return std::string(e.codigo);
    }
    return "99";
}

std::string TBancoItau::ObterTipoSacado(const TTitulo& T) {
    switch (T.Sacado().Pessoa()) {
        case pFisica:
            return "1";
        case pJuridica:
            return "2";
        default:
            return "9";
    }
}

// A code is picked only when DataProtesto is later than Vencimento: 35 for business days, 34
// otherwise. It replaces Instrucao1 only when that pads to "00". For example, an empty Instrucao1
// with protest counted in calendar days gives "34", while "09" is kept.
std::string TBancoItau::instrucao1Para400(const TTitulo& T) const {
    std::string codigoProtesto;
    if (!T.DataProtesto().isNull() && T.DataProtesto() > T.Vencimento())
        codigoProtesto = T.TipoDiasProtesto() == diUteis ? "35" : "34";
    const std::string instrucao1(Aparar(T.Instrucao1()));
    if (!codigoProtesto.empty() && PreencherEsquerda(instrucao1, 2, '0') == "00") return codigoProtesto;
    return instrucao1;
}

// For example, "34" and an Instrucao2 of "5" make "3405".
std::string TBancoItau::ObterInstrucoes400(const TTitulo& T) {
    return PreencherEsquerda(instrucao1Para400(T), 2, '0') + PreencherEsquerda(Aparar(T.Instrucao2()), 2, '0');
}

int TBancoItau::ObterPosicaoNossoNumeroRetorno() {
    return Layout() == c240 ? 41 : 63;
}

int TBancoItau::ObterPosicaoCarteiraRetorno() {
    return Layout() == c240 ? 38 : 83;
}

std::string TBancoItau::ObterCampoConvenio(int largura) {
    return Espacos(largura);
}

std::string TBancoItau::ObterDigitoAgencia() {
    return " ";
}

std::string TBancoItau::ObterDigitoConta() {
    return " ";
}

// Left-filled to one character, so an empty account digit becomes "0".
std::string TBancoItau::ObterDigitoAgenciaConta() {
    return PreencherEsquerda(Cedente().ContaDigito(), 1, '0');
}

// 69 characters: 54 spaces, "000", then 12 spaces.
std::string TBancoItau::ObterReservadoHeader240() {
    return Espacos(54) + "000" + Espacos(12);
}

std::span<const OcorrenciaRetorno> TBancoItau::TabelaOcorrencias() const {
    return itau::ocorrenciasRetorno();
}
std::span<const MotivosDoTipo> TBancoItau::TabelaMotivos() const {
    return itau::motivos();
}
std::span<const CanalLiquidacao> TBancoItau::TabelaCanaisLiquidacao() const {
    return itau::canaisLiquidacao();
}
std::span<const MovimentoRemessa> TBancoItau::TabelaMovimentosRemessa() const {
    return itau::movimentosRemessa();
}
std::span<const MovimentoLido> TBancoItau::TabelaMovimentosLidos() const {
    return itau::movimentosLidos();
}

}  // namespace boleto

BOLETO_REGISTRAR_BANCO(cobItau, TBancoItau)
