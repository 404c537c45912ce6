// Banestes: identity, the nosso número's two check digits, the ASBACE key
// (the bar code's free field), the printed boxes and the code tables. The
// records are in BancoBanestesRemessa.cpp and the return steps in
// BancoBanestesRetorno.cpp.
#include "boleto/banks/BancoBanestes.h"

#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoBanestesTabelas.h"

namespace boleto {

namespace {

// Modulo 11 over the digits, weights 2 to 13 from the right; a remainder of 0
// or 1 gives 0.
char digitoModulo11(std::string_view numero) {
    int soma = 0, peso = 2;
    for (auto it = numero.rbegin(); it != numero.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 13 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

// The key's second sum: weights 7, 6, 5, 4, 3, 2 repeated from the left.
int restoChave(std::string_view chave24) {
    int soma = 0;
    for (std::size_t i = 0; i < chave24.size(); ++i) soma += (chave24[i] - '0') * static_cast<int>(7 - i % 6);
    return soma % 11;
}

const std::string& nossoNumeroDigitos(const TTitulo& T) {
    const std::string& nn = T.NossoNumero();
    if (nn.size() != 8 || !SoDigitos(nn))
        throw EBoletoCampo("Banestes: nosso número \"" + nn + "\" deve ter 8 dígitos");
    return nn;
}

}  // namespace

TBancoBanestes::TBancoBanestes(TBanco& AOwner) : TBancoClass(AOwner) {
    // A CNAB 240 return is read by the generic steps; the bank has no CNAB 240
    // remittance.
    fpLeiautes = {.boleto = true, .remessa240 = false, .remessa400 = true, .retorno240 = true, .retorno400 = true};
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 3;
    fpTamanhoConta = 11;
    fpTamanhoCarteira = 2;
}

std::string TBancoBanestes::CalcularDigitoVerificador(const TTitulo& Titulo) {
    std::string numero = nossoNumeroDigitos(Titulo);
    const char d1 = digitoModulo11(numero);
    numero += d1;
    return {d1, digitoModulo11(numero)};
}

std::string TBancoBanestes::DigitosASBACE(std::string_view chave23) {
    int soma = 0;
    for (std::size_t i = 0; i < chave23.size(); ++i) {
        int produto = (chave23[i] - '0') * (i % 2 == 0 ? 2 : 1);
        if (produto > 9) produto -= 9;
        soma += produto;
    }
    int d1 = soma % 10 == 0 ? 0 : 10 - soma % 10;

    std::string chave(chave23);
    chave += static_cast<char>('0' + d1);
    int resto = restoChave(chave);
    // A remainder of 1 has no digit: the first digit is raised and the
    // remainder taken again. The last weight is 2, so one step always leaves
    // another remainder; the bound only guards the loop.
    for (int passo = 0; resto == 1 && passo < 10; ++passo) {
        d1 = (d1 + 1) % 10;
        chave.back() = static_cast<char>('0' + d1);
        resto = restoChave(chave);
    }
    const int d2 = resto == 0 ? 0 : 11 - resto;
    return {static_cast<char>('0' + d1), static_cast<char>('0' + d2)};
}

std::string TBancoBanestes::CalcularCampoASBACE(const TTitulo& T) const {
    const std::string_view conta = Aparar(Cedente().Conta());
    if (conta.size() != 11 || !SoDigitos(conta))
        throw EBoletoCampo("Banestes: conta \"" + std::string(conta) +
                           "\" deve ter 11 dígitos para a chave ASBACE do código de barras");
    std::string_view modalidade = Aparar(Cedente().Modalidade());
    if (modalidade.empty()) modalidade = "4";
    if (modalidade.size() != 1 || !SoDigitos(modalidade))
        throw EBoletoCampo("Banestes: modalidade \"" + std::string(modalidade) +
                           "\" deve ser um dígito (tipo de cobrança da chave ASBACE)");

    std::string chave;
    chave.reserve(25);
    chave += nossoNumeroDigitos(T);
    chave += conta;
    chave += modalidade;
    chave += "021";
    chave += DigitosASBACE(chave);
    return chave;
}

std::string TBancoBanestes::FormatarASBACE(std::string_view chave) {
    std::string r;
    for (std::size_t i = 0; i < chave.size(); ++i) {
        if (i > 0 && i % 4 == 0) r += ' ';
        r += chave[i];
    }
    return r;
}

std::string TBancoBanestes::ObterCampoLivre(const TTitulo& T) {
    return CalcularCampoASBACE(T);
}

std::string TBancoBanestes::MontarCampoNossoNumero(const TTitulo& Titulo) {
    return Titulo.NossoNumero() + "-" + CalcularDigitoVerificador(Titulo);
}

std::string TBancoBanestes::MontarCampoCodigoCedente(const TTitulo&) {
    return Cedente().Agencia() + "/" + Cedente().Conta();
}

std::span<const OcorrenciaRetorno> TBancoBanestes::TabelaOcorrencias() const {
    return banestes::ocorrenciasRetorno();
}
std::span<const MotivosDoTipo> TBancoBanestes::TabelaMotivos() const {
    return banestes::motivos();
}
std::span<const MovimentoRemessa> TBancoBanestes::TabelaMovimentosRemessa() const {
    return banestes::movimentosRemessa();
}
std::span<const MovimentoLido> TBancoBanestes::TabelaMovimentosLidos() const {
    return banestes::movimentosLidos();
}

}  // namespace boleto

BOLETO_REGISTRAR_BANCO(cobBanestes, TBancoBanestes)
