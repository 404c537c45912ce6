// Itaú: identity, nosso-número digit, free field, printed texts, field hooks
// and code tables. The records are in BancoItauRemessa.cpp and the return
// reader in BancoItauRetorno.cpp.
#include "boleto/banks/BancoItau.h"

#include <algorithm>
#include <array>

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

bool valeNoLayout(itau::SoLayout so, TLayoutRemessa layout) {
    return so == itau::SoLayout::ambos || (so == itau::SoLayout::so400 && layout == c400) ||
           (so == itau::SoLayout::so240 && layout == c240);
}

const itau::OcorrenciaRetorno* ocorrenciaPorTipo(TTipoOcorrencia tipo, TLayoutRemessa layout) {
    for (const auto& o : itau::ocorrenciasRetorno())
        if (o.tipo == tipo && valeNoLayout(o.layout, layout)) return &o;
    return nullptr;
}

// Delphi's Insert: a position past the end appends.
void inserir(std::string& texto, std::size_t posicao1, std::string_view trecho) {
    texto.insert(std::min(posicao1 - 1, texto.size()), trecho);
}

bool todosDigitos(std::string_view texto) {
    return !texto.empty() && std::ranges::all_of(texto, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TBancoItau::TBancoItau(TBanco& AOwner) : TBancoClass(AOwner) {
    fpNumero = 341;
    fpDigito = 7;
    fpNome = "BANCO ITAU SA";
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
    return itau::descricaoLiquidacao(CodLiquidacao);
}

std::string TBancoItau::ObterNumeroParaModulo(const TTitulo& T) {
    fpModulo.setFormulaDigito(frModulo10);
    const std::string nn = PreencherEsquerda(T.NossoNumero(), 8, '0');
    if (std::ranges::find(kCarteirasSemAgenciaConta, T.Carteira()) != kCarteirasSemAgenciaConta.end())
        return T.Carteira() + nn;
    return Cedente().Agencia() + Cedente().Conta() + T.Carteira() + nn;
}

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

std::string TBancoItau::ObterCampoLivre(const TTitulo& T) {
    conferirTamanhos(T);
    const TCedente& c = Cedente();
    return T.Carteira() + PreencherEsquerda(T.NossoNumero(), 8, '0') + CalcularDigitoVerificador(T) +
           SomenteNumeros(c.Agencia() + c.Conta() + c.ContaDigito()) + "000";
}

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
    if (Layout() == c240) {
        for (const auto& e : kEspecies)
            if (MesmoTextoSemCaixa(T.EspecieDoc(), e.cnab240)) return std::string(e.codigo);
    } else {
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

std::string TBancoItau::instrucao1Para400(const TTitulo& T) const {
    std::string codigoProtesto;
    if (!T.DataProtesto().isNull() && T.DataProtesto() > T.Vencimento())
        codigoProtesto = T.TipoDiasProtesto() == diUteis ? "35" : "34";
    const std::string instrucao1(Aparar(T.Instrucao1()));
    if (!codigoProtesto.empty() && PreencherEsquerda(instrucao1, 2, '0') == "00") return codigoProtesto;
    return instrucao1;
}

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

std::string TBancoItau::ObterDigitoAgenciaConta() {
    return PreencherEsquerda(Cedente().ContaDigito(), 1, '0');
}

std::string TBancoItau::ObterReservadoHeader240() {
    return Espacos(54) + "000" + Espacos(12);
}

// A type the bank does not report in this layout has no text: it is never
// shown as "02-Entrada Confirmada".
std::string TBancoItau::TipoOcorrenciaToDescricao(TTipoOcorrencia TipoOcorrencia) {
    const auto* o = ocorrenciaPorTipo(TipoOcorrencia, Layout());
    return o ? std::string(o->descricao) : std::string();
}

TTipoOcorrencia TBancoItau::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const auto& o : itau::ocorrenciasRetorno())
        if (o.codigo == CodOcorrencia && valeNoLayout(o.layout, Layout())) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

std::string TBancoItau::TipoOCorrenciaToCod(TTipoOcorrencia TipoOcorrencia) {
    const auto* o = ocorrenciaPorTipo(TipoOcorrencia, Layout());
    return o ? NumeroComZeros(o->codigo, 2) : "02";
}

std::string TBancoItau::CodMotivoRejeicaoToDescricao(TTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const auto motivos = itau::motivosDoTipo(TipoOcorrencia);
    const auto it = std::ranges::find(motivos, CodMotivo, &itau::Motivo::codigo);
    if (it != motivos.end()) return std::string(it->descricao);
    // At least two digits, and never fewer than the code has: a four-digit
    // code the table lacks must still be readable in full.
    std::string codigo = std::to_string(CodMotivo);
    if (codigo.size() < 2) codigo.insert(0, 2 - codigo.size(), '0');
    return codigo + " - Outros Motivos";
}

std::string TBancoItau::CodMotivoRejeicaoToDescricao(TTipoOcorrencia TipoOcorrencia, const std::string& CodMotivo) {
    const auto n = InteiroDe(CodMotivo);
    if (!n) return std::string(mensagens::kMotivoInvalido);
    return CodMotivoRejeicaoToDescricao(TipoOcorrencia, static_cast<int>(*n));
}

TTipoOcorrencia TBancoItau::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return itau::tipoRemessaDoCodigo(CodOcorrencia);
}

std::string TBancoItau::TipoOcorrenciaToCodRemessa(TTipoOcorrencia TipoOcorrencia) {
    for (const auto& m : itau::movimentosRemessa()) {
        if (m.tipo != TipoOcorrencia) continue;
        const std::string_view codigo = Layout() == c240 ? m.codigo240 : m.codigo400;
        if (!codigo.empty()) return std::string(codigo);
    }
    return "01";
}

}  // namespace boleto
