// Santander: identity, nosso-número digit, free field, printed boxes, field
// hooks and code tables. The records are in BancoSantanderRemessa.cpp and the
// return readers in BancoSantanderRetorno.cpp.
#include "boleto/banks/BancoSantander.h"

#include <algorithm>
#include <array>

#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoSantanderTabelas.h"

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
    fpLeiautes = {.boleto = true, .remessa240 = true, .remessa400 = true, .retorno240 = true, .retorno400 = true};
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 3;
    fpTamanhoConta = 11;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 30;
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

std::string TBancoSantander::codigoTransmissao(int tamanho) const {
    return numeroDoCedente("código de transmissão", Cedente().CodigoTransmissao(), static_cast<std::size_t>(tamanho),
                           "informe o código de transmissão do Santander para o CNAB " +
                               std::string(tamanho == 20 ? "400 (20 dígitos)" : "240 (15 dígitos)"));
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

// CNAB 240: the bank's kind codes, or one of those codes itself; any other
// kind stops the remittance. CNAB 400: the bank's codes, or the value itself
// when it fits the two positions.
std::string TBancoSantander::ObterCodigoEspecieDoc(const TTitulo& T) {
    const std::string_view especie = Aparar(T.EspecieDoc());
    if (Layout() == c240) {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> k240{{{"DM", "02"},
                                                                                            {"DS", "04"},
                                                                                            {"NP", "12"},
                                                                                            {"NR", "13"},
                                                                                            {"RC", "17"},
                                                                                            {"AP", "20"},
                                                                                            {"CH", "97"},
                                                                                            {"ND", "98"}}};
        for (const auto& [sigla, codigo] : k240) {
            if (MesmoTextoSemCaixa(especie, sigla)) return std::string(codigo);
            if (especie == codigo) return std::string(codigo);
        }
        throw EBoletoCampo("Espécie de documento informada incorretamente!");
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> k400{{{"DM", "01"},
                                                                                        {"NP", "02"},
                                                                                        {"NS", "03"},
                                                                                        {"RC", "05"},
                                                                                        {"DS", "06"},
                                                                                        {"LC", "07"},
                                                                                        {"BDP", "08"},
                                                                                        {"BCC", "19"}}};
    for (const auto& [sigla, codigo] : k400)
        if (especie == sigla) return std::string(codigo);
    if (especie.size() > 2)
        throw EBoletoCampo("Espécie de documento \"" + std::string(especie) +
                           "\" não cabe nas duas posições do CNAB 400 do Santander");
    return PreencherEsquerda(especie, 2, ' ');
}

std::string TBancoSantander::ObterTipoSacado(const TTitulo& T) {
    if (Layout() != c240) return TBancoClass::ObterTipoSacado(T);
    switch (T.Sacado().Pessoa()) {
        case pFisica:
            return "1";
        case pJuridica:
            return "2";
        default:
            return "9";
    }
}

// A discount amount always goes with a code that grants it: the "no
// discount" kind that titles start with becomes a fixed amount until the
// date. Without an amount the code is "0". A kind the bank has no code for
// stops the remittance instead of sending a percentage as an amount.
std::string TBancoSantander::ObterCodigoDesconto(const TTitulo& T) {
    if (T.ValorDesconto() <= Money{}) return "0";
    switch (T.TipoDesconto()) {
        case tdNaoConcederDesconto:
        case tdValorFixoAteDataInformada:
            return "1";
        case tdPercentualAteDataInformada:
            return "2";
        default:
            throw EBoletoCampo(
                "TipoDesconto: o Santander só aceita desconto em valor fixo ou percentual até a data informada");
    }
}

std::string TBancoSantander::CodMotivoRejeicaoToDescricao(TTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    if (Layout() != c400) return TBancoClass::CodMotivoRejeicaoToDescricao(TipoOcorrencia, CodMotivo);
    for (const Motivo& m : santander::motivos400())
        if (m.codigo == CodMotivo) return std::string(m.descricao);
    return NumeroComZeros(CodMotivo, 3) + " - Outros Motivos";
}

std::span<const OcorrenciaRetorno> TBancoSantander::TabelaOcorrencias() const {
    return santander::ocorrenciasRetorno();
}
std::span<const MotivosDoTipo> TBancoSantander::TabelaMotivos() const {
    return santander::motivos240();
}
std::span<const MovimentoRemessa> TBancoSantander::TabelaMovimentosRemessa() const {
    return santander::movimentosRemessa();
}
std::span<const MovimentoLido> TBancoSantander::TabelaMovimentosLidos() const {
    return santander::movimentosLidos();
}

}  // namespace boleto

BOLETO_REGISTRAR_BANCO(cobSantander, TBancoSantander)
