// HSBC: identity, the two schemes (CSB and CNR), their check digits, the free
// field, the printed boxes, field hooks and code tables. The records are in
// BancoHSBCRemessa.cpp and the return readers in BancoHSBCRetorno.cpp.
#include "boleto/banks/BancoHSBC.h"

#include <array>
#include <cstdint>

#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoHSBCTabelas.h"

namespace boleto {

namespace {

constexpr std::string_view kCarteiraInvalida = "Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"";

// Modulo 11 over the digits, weights 2 up to `pesoMaximo` from the right; a
// remainder of 0 or 1 gives 0.
char digitoModulo11(std::string_view numero, int pesoMaximo) {
    int soma = 0, peso = 2;
    for (auto it = numero.rbegin(); it != numero.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

// Appends a number of the beneficiary padded to the width the bank reads.
// Leading zeros beyond the width are dropped; any other digit that does not
// fit, a character that is not a digit, or a number of zeros raises naming
// the field: the bank would read another beneficiary.
void acrescentarNumeroDoCedente(std::string& destino, std::string_view campo, std::string_view valor,
                                std::size_t tamanho, std::string_view dica) {
    std::string_view v = Aparar(valor);
    if (v.empty() || !SoDigitos(v) || v.find_first_not_of('0') == std::string_view::npos)
        throw EBoletoCampo("HSBC: " + std::string(campo) + " \"" + std::string(v) + "\" inválido; " +
                           std::string(dica) + ".");
    while (v.size() > tamanho && v.front() == '0') v.remove_prefix(1);
    if (v.size() > tamanho)
        throw EBoletoCampo("HSBC: " + std::string(campo) + " \"" + std::string(Aparar(valor)) + "\" tem mais de " +
                           std::to_string(tamanho) + " dígitos; " + std::string(dica) + ".");
    destino.append(tamanho - v.size(), '0');
    destino += v;
}

// The due date in day-of-year form: the day of the year in three digits and
// the last digit of the year (15/08/2025 is "2275"); "0000" without a date.
void acrescentarDiaDoAno(std::string& destino, Date data) {
    if (data.isNull()) {
        destino += "0000";
        return;
    }
    const int ano = data.year();
    const int dia = Date::fromYmd(ano, 1, 1)->daysTo(data) + 1;
    destino += static_cast<char>('0' + dia / 100);
    destino += static_cast<char>('0' + dia / 10 % 10);
    destino += static_cast<char>('0' + dia % 10);
    destino += static_cast<char>('0' + ano % 10);
}

// The nosso número's digits as the title keeps them; anything else raises.
const std::string& nossoNumeroDigitos(const TTitulo& T) {
    const std::string& nn = T.NossoNumero();
    if (nn.empty() || !SoDigitos(nn))
        throw EBoletoCampo("HSBC: nosso número \"" + nn + "\" deve conter apenas números");
    return nn;
}

// Appends the rightmost `tamanho` digits, zero-padded; the digits left out
// must be zeros, else the bank would receive another number.
void acrescentarUltimosDigitos(std::string& destino, std::string_view numero, std::size_t tamanho) {
    if (numero.size() > tamanho) {
        const std::size_t corte = numero.size() - tamanho;
        if (numero.find_first_not_of('0') < corte)
            throw EBoletoCampo("HSBC: nosso número \"" + std::string(numero) + "\" tem mais de " +
                               std::to_string(tamanho) + " dígitos");
        numero.remove_prefix(corte);
    }
    destino.append(tamanho - numero.size(), '0');
    destino += numero;
}

}  // namespace

TBancoHSBC::TBancoHSBC(TBanco& AOwner) : TBancoClass(AOwner) {
    fpLeiautes = {.boleto = true, .remessa240 = false, .remessa400 = true, .retorno240 = true, .retorno400 = true};
    fpTamanhoMaximoNossoNum = 13;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 3;
    // The wallets are the scheme names "CSB" and "CNR".
    fpCarteiraNumerica = false;
}

TBancoHSBC::Esquema TBancoHSBC::EsquemaDaCarteira(std::string_view carteira) {
    const std::string_view c = Aparar(carteira);
    if (MesmoTextoSemCaixa(c, "CSB")) return Esquema::csb;
    if (MesmoTextoSemCaixa(c, "CNR")) return Esquema::cnr;
    switch (InteiroDe(c).value_or(0)) {
        case 1:
            return Esquema::csb;
        case 2:
            return Esquema::cnr;
        default:
            return Esquema::invalido;
    }
}

TBancoHSBC::Esquema TBancoHSBC::esquema(const TTitulo& T) const {
    const Esquema e = EsquemaDaCarteira(T.Carteira());
    if (e == Esquema::invalido) throw EBoletoCampo(std::string(kCarteiraInvalida));
    return e;
}

int TBancoHSBC::CalcularTamMaximoNossoNumero(const std::string& Carteira, const std::string& NossoNumero,
                                             const std::string&) {
    if (Aparar(Carteira).empty())
        throw EBoleto("Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
    if (EsquemaDaCarteira(Carteira) != Esquema::csb) return 13;
    return Aparar(NossoNumero).size() <= 5 ? 5 : 10;
}

void TBancoHSBC::acrescentarCodigoCedente(std::string& destino) const {
    acrescentarNumeroDoCedente(destino, "código do cedente", Cedente().CodigoCedente(), 7,
                               "informe o código do beneficiário no HSBC (até 7 dígitos)");
}

void TBancoHSBC::acrescentarAgencia(std::string& destino) const {
    acrescentarNumeroDoCedente(destino, "agência", Cedente().Agencia(), 4, "informe a agência (4 dígitos)");
}

// The account's 5 digits and its digit: one or two digits, zero-padded to
// two (an HSBC account's digit has two).
void TBancoHSBC::acrescentarContaComDigito(std::string& destino) const {
    acrescentarNumeroDoCedente(destino, "conta", Cedente().Conta(), 5, "informe a conta (5 dígitos)");
    const std::string_view d = Aparar(Cedente().ContaDigito());
    if (d.empty() || d.size() > 2 || !SoDigitos(d))
        throw EBoletoCampo("HSBC: dígito da conta \"" + std::string(d) + "\" deve ter 1 ou 2 dígitos.");
    if (d.size() == 1) destino += '0';
    destino += d;
}

void TBancoHSBC::acrescentarNumeroCSB(std::string& destino, const TTitulo& T) const {
    const std::string& nn = nossoNumeroDigitos(T);
    const std::size_t inicio = destino.size();
    if (nn.size() > 5) {
        acrescentarUltimosDigitos(destino, nn, 10);
    } else {
        acrescentarNumeroDoCedente(destino, "convênio", Cedente().Convenio(), 5,
                                   "informe o convênio CSB (até 5 dígitos) ou um nosso número de 10 dígitos "
                                   "(prefixo e sequência)");
        acrescentarUltimosDigitos(destino, nn, 5);
    }
    destino += digitoModulo11(std::string_view(destino).substr(inicio), 7);
}

std::string TBancoHSBC::NumeroCSB(const TTitulo& T) const {
    std::string numero;
    acrescentarNumeroCSB(numero, T);
    return numero;
}

std::string TBancoHSBC::digitosCNR(const TTitulo& T) const {
    std::string numero;
    acrescentarUltimosDigitos(numero, nossoNumeroDigitos(T), 13);
    const char d1 = digitoModulo11(numero, 9);
    std::string codigo;
    acrescentarCodigoCedente(codigo);
    // The number with D1 and "4", plus the beneficiary code, plus the due
    // date as the number ddmmyy: at most 15 digits, well within 64 bits.
    const std::int64_t soma = *InteiroDe(numero) * 100 + (d1 - '0') * 10 + 4 + *InteiroDe(codigo) +
                              *InteiroDe(T.Vencimento().format("ddmmyy"));
    const char d2 = digitoModulo11(std::to_string(soma), 9);
    return {d1, '4', d2};
}

std::string TBancoHSBC::CalcularDigitoVerificador(const TTitulo& Titulo) {
    if (esquema(Titulo) == Esquema::csb) return NumeroCSB(Titulo).substr(10);
    return digitosCNR(Titulo);
}

// CNR: beneficiary code, nosso número of 13 digits, due date as day of year
// and the product code 2. CSB: CSB number, agency, account and its two
// digits, "00" and the product code 1.
std::string TBancoHSBC::ObterCampoLivre(const TTitulo& T) {
    std::string campo;
    campo.reserve(25);
    if (esquema(T) == Esquema::cnr) {
        acrescentarCodigoCedente(campo);
        acrescentarUltimosDigitos(campo, nossoNumeroDigitos(T), 13);
        acrescentarDiaDoAno(campo, T.Vencimento());
        campo += '2';
    } else {
        acrescentarNumeroCSB(campo, T);
        acrescentarAgencia(campo);
        acrescentarContaComDigito(campo);
        campo += "001";
    }
    return campo;
}

std::string TBancoHSBC::MontarCampoNossoNumero(const TTitulo& Titulo) {
    if (esquema(Titulo) == Esquema::csb) return NumeroCSB(Titulo);
    return Titulo.NossoNumero() + "-" + digitosCNR(Titulo);
}

std::string TBancoHSBC::MontarCampoCodigoCedente(const TTitulo& Titulo) {
    const TCedente& c = Cedente();
    if (esquema(Titulo) == Esquema::csb) return c.Agencia() + "-" + c.CodigoCedente();
    return c.CodigoCedente();
}

// The bank's kind codes; any other kind is written as typed when it fits the
// two positions.
std::string TBancoHSBC::ObterCodigoEspecieDoc(const TTitulo& T) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kEspecies{{{"DP", "01"},
                                                                                             {"NP", "02"},
                                                                                             {"NS", "03"},
                                                                                             {"RC", "05"},
                                                                                             {"DS", "10"},
                                                                                             {"SD", "08"},
                                                                                             {"CE", "09"},
                                                                                             {"PD", "98"}}};
    const std::string_view especie = Aparar(T.EspecieDoc());
    for (const auto& [sigla, codigo] : kEspecies)
        if (especie == sigla) return std::string(codigo);
    if (QuantidadeCaracteres(especie) > 2)
        throw EBoletoCampo("Espécie de documento \"" + std::string(especie) +
                           "\" não cabe nas duas posições do CNAB 400 do HSBC");
    return std::string(especie);
}

std::span<const OcorrenciaRetorno> TBancoHSBC::TabelaOcorrencias() const {
    return hsbc::ocorrenciasRetorno();
}
std::span<const MotivosDoTipo> TBancoHSBC::TabelaMotivos() const {
    return hsbc::motivos();
}
std::span<const MovimentoRemessa> TBancoHSBC::TabelaMovimentosRemessa() const {
    return hsbc::movimentosRemessa();
}
std::span<const MovimentoLido> TBancoHSBC::TabelaMovimentosLidos() const {
    return hsbc::movimentosLidos();
}

}  // namespace boleto

BOLETO_REGISTRAR_BANCO(cobHSBC, TBancoHSBC)
