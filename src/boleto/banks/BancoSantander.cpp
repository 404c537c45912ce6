// Santander: identity, nosso-número digit, free field and printed boxes.
#include "boleto/banks/BancoSantander.h"

#include <algorithm>

#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"

namespace boleto {

namespace {

bool soDigitos(std::string_view texto) {
    return !texto.empty() && std::ranges::all_of(texto, [](char c) { return c >= '0' && c <= '9'; });
}

// A number of the beneficiary padded to the width the bank reads. Leading
// zeros beyond the width are dropped; any other digit that does not fit, a
// character that is not a digit, or a number of zeros raises naming the
// field: the bank would read another beneficiary.
std::string numeroDoCedente(std::string_view campo, std::string_view valor, std::size_t tamanho,
                            std::string_view dica) {
    std::string_view v = Aparar(valor);
    if (!soDigitos(v) || v.find_first_not_of('0') == std::string_view::npos)
        throw EBoleto("Santander: " + std::string(campo) + " \"" + std::string(v) + "\" inválido; " +
                      std::string(dica) + ".");
    while (v.size() > tamanho && v.front() == '0') v.remove_prefix(1);
    if (v.size() > tamanho)
        throw EBoleto("Santander: " + std::string(campo) + " \"" + std::string(Aparar(valor)) + "\" tem mais de " +
                      std::to_string(tamanho) + " dígitos; " + std::string(dica) + ".");
    std::string r(tamanho - v.size(), '0');
    r += v;
    return r;
}

// Modulo 11 over the digits, weights 2 to 9 from the right; a remainder of 0
// or 1 gives 0.
char digitoModulo11(std::string_view numero) {
    int soma = 0, peso = 2;
    for (auto it = numero.rbegin(); it != numero.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

// A wallet typed by its one-digit CNAB 400 code (4, 5, 6) is the wallet
// 102, 101 or 201 on the boleto.
std::string carteiraPorExtenso(const std::string& carteira) {
    switch (InteiroDe(carteira).value_or(0)) {
        case 4:
            return "102";
        case 5:
            return "101";
        case 6:
            return "201";
        default:
            return carteira;
    }
}

}  // namespace

TBancoSantander::TBancoSantander(TBanco& AOwner) : TBancoClass(AOwner) {
    fpLeiautes = {.boleto = true};
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 3;
    fpTamanhoConta = 11;
}

// The nosso número's digit over its twelve digits (leading zeros change
// nothing).
std::string TBancoSantander::CalcularDigitoVerificador(const TTitulo& Titulo) {
    return std::string(1, digitoModulo11(Titulo.NossoNumero()));
}

std::string TBancoSantander::codigoCedente7() const {
    return numeroDoCedente("código do cedente", Cedente().CodigoCedente(), 7,
                           "informe o código do beneficiário no Santander (até 7 dígitos)");
}

std::string TBancoSantander::modalidade3() const {
    return numeroDoCedente("modalidade", Cedente().Modalidade(), 3,
                           "informe a modalidade da carteira (101, 102 ou 201)");
}

// "9", the beneficiary code, nosso número and its digit, the IOS "0" and the
// modality.
std::string TBancoSantander::ObterCampoLivre(const TTitulo& T) {
    const std::string& nn = T.NossoNumero();
    if (!soDigitos(nn) || nn.size() > 12)
        throw EBoleto("Santander: nosso número \"" + nn + "\" deve ter até 12 dígitos.");
    std::string campo;
    campo.reserve(25);
    campo += '9';
    campo += codigoCedente7();
    campo.append(12 - nn.size(), '0');
    campo += nn;
    campo += digitoModulo11(nn);
    campo += '0';
    campo += modalidade3();
    return campo;
}

std::string TBancoSantander::MontarCampoNossoNumero(const TTitulo& Titulo) {
    return PreencherEsquerda(Titulo.NossoNumero(), 12, '0') + " " + CalcularDigitoVerificador(Titulo);
}

std::string TBancoSantander::MontarCampoCodigoCedente(const TTitulo&) {
    const TCedente& c = Cedente();
    return c.Agencia() + "-" + c.AgenciaDigito() + "/" + c.CodigoCedente();
}

// The boleto shows the wallet's number even when it was typed as its CNAB 400
// code; the title itself is not changed.
std::string TBancoSantander::MontarCampoCarteira(const TTitulo& Titulo) {
    return carteiraPorExtenso(Titulo.Carteira());
}

}  // namespace boleto

BOLETO_REGISTRAR_BANCO(cobSantander, TBancoSantander)
