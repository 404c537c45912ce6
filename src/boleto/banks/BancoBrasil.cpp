// Banco do Brasil: identity, the nosso número of each agreement length and
// its check digit, the free field, the printed boxes, the document kinds and
// the code tables. The records are in BancoBrasilRemessa.cpp and the return
// readers in BancoBrasilRetorno.cpp.
#include "boleto/banks/BancoBrasil.h"

#include <algorithm>
#include <array>

#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoBrasilTabelas.h"

namespace boleto {

namespace {

// The title as a clerk knows it, for messages.
std::string nomeDoTitulo(const TTitulo& T) {
    if (!T.NumeroDocumento().empty()) return T.NumeroDocumento();
    if (!T.SeuNumero().empty()) return T.SeuNumero();
    return "de nosso número " + T.NossoNumero();
}

[[noreturn]] void recusar(const TTitulo& T, const std::string& motivo) {
    throw EBoleto("Banco do Brasil, título " + nomeDoTitulo(T) + ": " + motivo);
}

// The last `tamanho` digits of the number, zero-padded when shorter. A digit
// that would be dropped must be 0: cutting a significant digit would give two
// titles the same nosso número, and so the same bar code.
std::string ultimosDigitos(const TTitulo& T, std::string_view numero, std::size_t tamanho, std::size_t convenio) {
    if (numero.size() <= tamanho) return std::string(tamanho - numero.size(), '0') + std::string(numero);
    const std::string_view cortados = numero.substr(0, numero.size() - tamanho);
    if (cortados.find_first_not_of('0') != std::string_view::npos)
        recusar(T, "o nosso número " + std::string(numero) + " não cabe: o convênio de " + std::to_string(convenio) +
                       " dígitos com a carteira " + std::string(Aparar(T.Carteira())) + " deixa " +
                       std::to_string(tamanho) + " dígitos para o número do título. Use um número de até " +
                       std::to_string(tamanho) + " dígitos.");
    return std::string(numero.substr(numero.size() - tamanho));
}

bool umaDas(std::string_view valor, std::initializer_list<std::string_view> opcoes) {
    return std::ranges::find(opcoes, valor) != opcoes.end();
}

}  // namespace

TBancoBrasil::TBancoBrasil(TBanco& AOwner) : TBancoClass(AOwner) {
    fpLeiautes = {.boleto = true, .remessa240 = true, .remessa400 = true, .retorno240 = true, .retorno400 = true};
    // The length is computed per title (CalcularTamMaximoNossoNumero).
    fpTamanhoMaximoNossoNum = 0;
    fpTamanhoConta = 12;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = "123";
}

std::string_view TBancoBrasil::convenioInformado(const std::string& convenio) const {
    const std::string_view c = Aparar(convenio.empty() ? Cedente().Convenio() : convenio);
    if (c.empty()) throw EBoleto("Banco do Brasil requer que o Convênio do Cedente seja informado.");
    return c;
}

// Agreement of 4 digits or fewer: 7; of 5: 5; of 6: 5 for wallets 12, 15, 17
// and 18, else 11; of 7 or more: 10. A number of more than 10 digits on
// wallet 16 or 18 (agreement of 6) or 18 (agreement of 7) is the free
// 17-digit number.
int TBancoBrasil::CalcularTamMaximoNossoNumero(const std::string& Carteira, const std::string& NossoNumero,
                                               const std::string& Convenio) {
    const std::size_t l = convenioInformado(Convenio).size();
    const std::string_view k = Aparar(Carteira);
    if (k.empty()) throw EBoleto("Banco do Brasil requer que a carteira seja informada antes do Nosso Número.");
    const std::size_t n = Aparar(NossoNumero).size();
    if (n > 10 && ((l == 6 && (k == "16" || k == "18")) || (l == 7 && k == "18"))) return 17;
    if (l <= 4) return 7;
    if (l == 5) return 5;
    if (l == 6) return umaDas(k, {"12", "15", "17", "18"}) ? 5 : 11;
    return 10;
}

TBancoBrasil::NossoNumeroBB TBancoBrasil::ObterNossoNumeroCompleto(const TTitulo& T) {
    NossoNumeroBB r;
    r.convenio = std::string(Aparar(Cedente().Convenio()));
    if (r.convenio.empty()) recusar(T, "o Convênio do Cedente não foi informado.");
    if (!SoDigitos(r.convenio)) recusar(T, "o convênio \"" + r.convenio + "\" deve ter apenas dígitos.");
    if (r.convenio.size() > 7)
        recusar(T, "o convênio " + r.convenio + " tem " + std::to_string(r.convenio.size()) +
                       " dígitos; o Banco do Brasil usa convênios de 4 a 7 dígitos.");
    const std::string& nn = T.NossoNumero();
    if (!SoDigitos(nn)) recusar(T, "o nosso número \"" + nn + "\" deve ter apenas dígitos.");

    const std::size_t l = r.convenio.size();
    const std::string_view k = Aparar(T.Carteira());
    r.maximo = CalcularTamMaximoNossoNumero(T.Carteira(), nn, r.convenio);
    if ((k == "16" || k == "18") && l == 6 && r.maximo == 17) {
        r.livre17 = true;
        r.completo = ultimosDigitos(T, nn, 17, l);
    } else if (l == 5 || l == 6) {
        // Agreement and five digits: a longer number (wallets outside 12, 15,
        // 17 and 18 accept 11) keeps its last five, refused if that drops a
        // digit that is not zero.
        r.completo = PreencherEsquerda(r.convenio, 6, '0') + ultimosDigitos(T, nn, 5, l);
    } else if (l == 7) {
        // The whole 17-digit number as printed (agreement first) is the same
        // number as its last ten digits.
        const bool impresso = nn.size() == 17 && nn.starts_with(r.convenio);
        r.completo = r.convenio + ultimosDigitos(T, impresso ? std::string_view(nn).substr(7) : nn, 10, l);
    } else {
        r.completo = PreencherEsquerda(r.convenio, 4, '0') + ultimosDigitos(T, nn, 7, l);
    }
    return r;
}

// Modulo 11 over the full nosso número with weights 9, 8, ..., 2 from the
// rightmost digit, repeating; the remainder itself is the digit, and 10 is
// "X".
std::string TBancoBrasil::CalcularDigitoVerificador(const TTitulo& Titulo) {
    const std::string completo = ObterNossoNumeroCompleto(Titulo).completo;
    int soma = 0, peso = 9;
    for (auto it = completo.rbegin(); it != completo.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    return resto == 10 ? std::string("X") : std::string(1, static_cast<char>('0' + resto));
}

std::string TBancoBrasil::MontarCampoNossoNumero(const TTitulo& Titulo) {
    const NossoNumeroBB n = ObterNossoNumeroCompleto(Titulo);
    if (!n.comDigito()) return n.completo;
    return n.completo + "-" + CalcularDigitoVerificador(Titulo);
}

// Agreement of 6 with the free 17-digit number: agreement, number and
// service "21". Agreement of 7: six zeros, the 17-digit number and the
// wallet. Otherwise the 11-digit number, agency (4), account (8) and wallet.
std::string TBancoBrasil::ObterCampoLivre(const TTitulo& T) {
    const NossoNumeroBB n = ObterNossoNumeroCompleto(T);
    const std::string& carteira = T.Carteira();
    if (carteira.size() != 2 || !SoDigitos(carteira)) recusar(T, "a carteira \"" + carteira + "\" deve ter 2 dígitos.");
    std::string livre;
    livre.reserve(25);
    if (n.livre17) return livre.append(n.convenio).append(n.completo).append("21");
    if (n.convenio.size() == 7) return livre.append("000000").append(n.completo).append(carteira);

    const TCedente& c = Cedente();
    const std::string_view agencia = Aparar(c.Agencia());
    if (agencia.empty() || agencia.size() > 4 || !SoDigitos(agencia))
        recusar(T, "a agência \"" + c.Agencia() + "\" deve ter até 4 dígitos.");
    const auto conta = InteiroDe(c.Conta());
    if (!conta || *conta > 99'999'999) recusar(T, "a conta \"" + c.Conta() + "\" deve ser um número de até 8 dígitos.");
    livre.append(n.completo).append(4 - agencia.size(), '0').append(agencia);
    return livre.append(NumeroComZeros(*conta, 8)).append(carteira);
}

std::string TBancoBrasil::MontarCampoCodigoCedente(const TTitulo&) {
    const TCedente& c = Cedente();
    return c.Agencia() + "-" + c.AgenciaDigito() + "/" + std::to_string(InteiroDe(c.Conta()).value_or(0)) + "-" +
           c.ContaDigito();
}

std::string TBancoBrasil::MontarCampoCarteira(const TTitulo& Titulo) {
    const std::string& modalidade = Cedente().Modalidade();
    return modalidade.empty() ? Titulo.Carteira() : Titulo.Carteira() + "/" + modalidade;
}

// CNAB 240 codes of the FEBRABAN list (a kind without a code goes as typed);
// CNAB 400 codes of the bank ("00" for a kind without a code).
std::string TBancoBrasil::ObterCodigoEspecieDoc(const TTitulo& T) {
    const std::string_view especie = Aparar(T.EspecieDoc());
    if (Layout() == c240) {
        static constexpr std::pair<std::string_view, std::string_view> k240[] = {
            {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},
            {"LC", "07"},  {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},
            {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"},
            {"ND", "19"},  {"AP", "20"},  {"ME", "21"},  {"PC", "22"}};
        for (const auto& [sigla, codigo] : k240)
            if (MesmoTextoSemCaixa(especie, sigla)) return std::string(codigo);
        return std::string(especie);
    }
    static constexpr std::pair<std::string_view, std::string_view> k400[] = {
        {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"}};
    for (const auto& [sigla, codigo] : k400)
        if (MesmoTextoSemCaixa(especie, sigla)) return std::string(codigo);
    return "00";
}

int TBancoBrasil::VersaoArquivo240() const {
    const int v = LayoutVersaoArquivo();
    return umaDas(std::to_string(v), {"30", "40", "80", "82", "83", "84", "87"}) ? v : 30;
}

int TBancoBrasil::VersaoLote240(int versaoArquivo) {
    switch (versaoArquivo) {
        case 40:
            return 30;
        case 80:
            return 40;
        case 82:
            return 41;
        case 83:
            return 42;
        case 84:
            return 43;
        case 87:
            return 45;
        default:
            return 20;
    }
}

std::span<const OcorrenciaRetorno> TBancoBrasil::TabelaOcorrencias() const {
    return bb::ocorrenciasRetorno();
}
std::span<const MotivosDoTipo> TBancoBrasil::TabelaMotivos() const {
    return bb::motivos();
}
std::span<const CanalLiquidacao> TBancoBrasil::TabelaCanaisLiquidacao() const {
    return bb::canaisLiquidacao();
}
std::span<const MovimentoRemessa> TBancoBrasil::TabelaMovimentosRemessa() const {
    return bb::movimentosRemessa();
}
std::span<const MovimentoLido> TBancoBrasil::TabelaMovimentosLidos() const {
    return bb::movimentosLidos();
}

}  // namespace boleto

BOLETO_REGISTRAR_BANCO(cobBancoDoBrasil, TBancoBrasil)
