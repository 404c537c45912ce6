// Bradesco: identity, nosso-número digit, free field, printed boxes and code
// tables. The records are in BancoBradescoRemessa.cpp and the return check in
// BancoBradescoRetorno.cpp.
#include "boleto/banks/BancoBradesco.h"

#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoBradescoTabelas.h"

namespace boleto {

namespace {

// A number of the free field at its width: leading zeros beyond the width are
// dropped, any other digit that does not fit or a character that is not a
// digit raises naming the field, since the bar code would carry another
// agency, account or title.
void acrescentarNumero(std::string& destino, std::string_view campo, std::string_view valor, std::size_t tamanho) {
    std::string_view v = Aparar(valor);
    if (v.empty() || !SoDigitos(v))
        throw EBoleto("Bradesco: " + std::string(campo) + " \"" + std::string(v) + "\" deve conter apenas números.");
    while (v.size() > tamanho && v.front() == '0') v.remove_prefix(1);
    if (v.size() > tamanho)
        throw EBoleto("Bradesco: " + std::string(campo) + " \"" + std::string(Aparar(valor)) + "\" tem mais de " +
                      std::to_string(tamanho) + " dígitos.");
    destino.append(tamanho - v.size(), '0');
    destino += v;
}

}  // namespace

TBancoBradesco::TBancoBradesco(TBanco& AOwner) : TBancoClass(AOwner) {
    fpLeiautes = {.boleto = true, .remessa240 = true, .remessa400 = true, .retorno240 = true, .retorno400 = true};
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 84;
    fpLayoutVersaoLote = 42;
    fpDensidadeGravacao = "06250";
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = "MX";
}

// Modulo 11 over wallet and nosso número: a remainder of 1 is the letter "P",
// a remainder of 0 the digit 0.
std::string TBancoBradesco::ObterDigitoModulo() {
    if (fpModulo.ModuloFinal() == 1) return "P";
    return std::string(1, static_cast<char>('0' + fpModulo.DigitoFinal()));
}

// Agency (4), wallet (2), nosso número (11), account (7) and "0"; the check
// digit of the nosso número is not part of it.
std::string TBancoBradesco::ObterCampoLivre(const TTitulo& T) {
    const TCedente& c = Cedente();
    std::string campo;
    campo.reserve(25);
    acrescentarNumero(campo, "agência", c.Agencia(), 4);
    acrescentarNumero(campo, "carteira", T.Carteira(), 2);
    acrescentarNumero(campo, "nosso número", T.NossoNumero(), 11);
    acrescentarNumero(campo, "conta", c.Conta(), 7);
    campo += '0';
    return campo;
}

std::string TBancoBradesco::MontarCampoNossoNumero(const TTitulo& Titulo) {
    return Titulo.Carteira() + "/" + Titulo.NossoNumero() + "-" + CalcularDigitoVerificador(Titulo);
}

std::string TBancoBradesco::digitoDeConta(std::string_view campo, std::string_view valor, std::string_view seVazio) {
    const std::string_view v = Aparar(valor);
    if (v.empty()) return std::string(seVazio);
    if (v.size() == 1 && ((v[0] >= '0' && v[0] <= '9') || v[0] == 'P' || v[0] == 'p'))
        return std::string(1, v[0] == 'p' ? 'P' : v[0]);
    throw EBoletoCampo(std::string(campo) + " \"" + std::string(v) +
                       "\": o Bradesco usa um dígito verificador de um caractere (0 a 9 ou P)");
}

std::span<const OcorrenciaRetorno> TBancoBradesco::TabelaOcorrencias() const {
    return bradesco::ocorrenciasRetorno();
}
std::span<const MotivosDoTipo> TBancoBradesco::TabelaMotivos() const {
    return bradesco::motivos();
}
std::span<const MovimentoRemessa> TBancoBradesco::TabelaMovimentosRemessa() const {
    return bradesco::movimentosRemessa();
}
std::span<const MovimentoLido> TBancoBradesco::TabelaMovimentosLidos() const {
    return bradesco::movimentosLidos();
}

}  // namespace boleto

BOLETO_REGISTRAR_BANCO(cobBradesco, TBancoBradesco)
