// Sicoob: identity, nosso-número digit, free field, printed boxes, field
// hooks and code tables. The records are in BancoSicoobRemessa.cpp and the
// return readers in BancoSicoobRetorno.cpp.
#include "boleto/banks/BancoSicoob.h"

#include <algorithm>
#include <array>

#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoSicoobTabelas.h"

namespace boleto {

namespace {

bool soDigitos(std::string_view texto) {
    return std::ranges::all_of(texto, [](char c) { return c >= '0' && c <= '9'; });
}

// A number of the beneficiary at the width the bank reads it. Leading zeros
// beyond the width are dropped; a value that is missing, made of zeros, not
// a number, or with more significant digits than the width raises naming the
// field: the bank would read another beneficiary.
std::string numeroDoCedente(std::string_view campo, std::string_view valor, std::size_t largura,
                            std::string_view dica) {
    std::string_view v = Aparar(valor);
    if (v.empty() || !soDigitos(v) || v.find_first_not_of('0') == std::string_view::npos)
        throw EBoletoCampo("Sicoob: " + std::string(campo) + " \"" + std::string(v) + "\" inválido; " +
                           std::string(dica) + ".");
    while (v.size() > largura && v.front() == '0') v.remove_prefix(1);
    if (v.size() > largura)
        throw EBoletoCampo("Sicoob: " + std::string(campo) + " \"" + std::string(v) + "\" tem mais de " +
                           std::to_string(largura) + " dígitos; " + std::string(dica) + ".");
    std::string r(largura - v.size(), '0');
    r += v;
    return r;
}

// The nosso-número digit: cooperative (4), beneficiary code (10) and number
// (7) weighted from the left by 3, 1, 9, 7, 3, 1, 9, 7...; 11 minus the
// remainder of the sum by 11, and 0 when that is 10 or 11.
char digito3197(std::string_view agencia4, std::string_view codigo10, std::string_view numero7) {
    static constexpr int kPesos[] = {3, 1, 9, 7};
    int soma = 0, i = 0;
    for (std::string_view parte : {agencia4, codigo10, numero7})
        for (char c : parte) soma += (c - '0') * kPesos[i++ % 4];
    const int digito = 11 - soma % 11;
    return static_cast<char>('0' + (digito > 9 ? 0 : digito));
}

// The title's number at seven digits (leading zeros beyond them are only
// zeros); anything else raises naming the title's field.
std::string nossoNumero7(const TTitulo& T) {
    std::string_view v = Aparar(T.NossoNumero());
    if (!soDigitos(v)) throw EBoletoCampo("NossoNumero \"" + T.NossoNumero() + "\" deve conter apenas números");
    while (v.size() > 7 && v.front() == '0') v.remove_prefix(1);
    if (v.size() > 7) throw EBoletoCampo("NossoNumero \"" + T.NossoNumero() + "\" tem mais de 7 dígitos");
    std::string r(7 - v.size(), '0');
    r += v;
    return r;
}

}  // namespace

TBancoob::TBancoob(TBanco& AOwner) : TBancoClass(AOwner) {
    fpLeiautes = {.boleto = true, .remessa240 = true, .remessa400 = true, .retorno240 = true, .retorno400 = true};
    fpTamanhoMaximoNossoNum = 7;
    fpTamanhoCarteira = 1;
    fpTamanhoConta = 12;
    fpCodigosMoraAceitos = "012";
    fpLayoutVersaoArquivo = 81;
    fpLayoutVersaoLote = 40;
}

int TBancoob::versaoArquivo() const {
    return fpLayoutVersaoArquivo > 0 ? fpLayoutVersaoArquivo : 81;
}
int TBancoob::versaoLote() const {
    return fpLayoutVersaoLote > 0 ? fpLayoutVersaoLote : 40;
}

std::string TBancoob::Agencia4() const {
    return numeroDoCedente("Agencia", SomenteNumeros(Cedente().Agencia()), 4,
                           "informe o número da cooperativa (4 dígitos)");
}

// The beneficiary code as the nosso-número digit (10), the free field (7)
// and the CNAB 400 header (9) carry it.
std::string TBancoob::CodigoCedente(std::size_t largura) const {
    return numeroDoCedente("CodigoCedente", Cedente().CodigoCedente(), largura,
                           "informe o código do beneficiário no Sicoob");
}

// The modality selects the bank's product; a boleto and a remittance of the
// same title must carry the same one, so a missing modality is refused in
// both instead of being guessed.
std::string TBancoob::Modalidade2() const {
    return numeroDoCedente("Modalidade", Cedente().Modalidade(), 2,
                           "informe a modalidade de cobrança do Sicoob (01 simples com registro, 03 garantida "
                           "caucionada...)");
}

std::string TBancoob::CalcularDigitoVerificador(const TTitulo& Titulo) {
    return std::string(1, digito3197(Agencia4(), CodigoCedente(10), nossoNumero7(Titulo)));
}

// Wallet (1 or 3), cooperative, modality, beneficiary code, number with its
// digit, and the instalment (1 when not set).
std::string TBancoob::ObterCampoLivre(const TTitulo& T) {
    const std::string_view carteira = Aparar(T.Carteira());
    if (carteira != "1" && carteira != "3") throw EBoletoCampo("Carteira Inválida.\r\nUtilize \"1\" ou \"3\".");
    const int parcela = std::max(T.Parcela(), 1);
    if (parcela > 999) throw EBoletoCampo("Parcela " + std::to_string(parcela) + " não cabe nas 3 posições do Sicoob");
    const std::string agencia = Agencia4();
    const std::string numero = nossoNumero7(T);
    std::string campo;
    campo.reserve(25);
    campo += carteira;
    campo += agencia;
    campo += Modalidade2();
    campo += CodigoCedente(7);
    campo += numero;
    campo += digito3197(agencia, CodigoCedente(10), numero);
    campo += static_cast<char>('0' + parcela / 100);
    campo += static_cast<char>('0' + parcela / 10 % 10);
    campo += static_cast<char>('0' + parcela % 10);
    return campo;
}

std::string TBancoob::MontarCampoNossoNumero(const TTitulo& Titulo) {
    return Titulo.NossoNumero() + "-" + CalcularDigitoVerificador(Titulo);
}

// Cooperative / beneficiary code with its last digit after a dash
// ("3069/554-7").
std::string TBancoob::MontarCampoCodigoCedente(const TTitulo&) {
    const TCedente& c = Cedente();
    const std::string codigo(Aparar(c.CodigoCedente()));
    if (codigo.size() < 2) return c.Agencia() + "/" + codigo;
    return c.Agencia() + "/" + codigo.substr(0, codigo.size() - 1) + "-" + codigo.back();
}

// CNAB 240: the bank's kind codes, 99 for any other kind. CNAB 400: the
// bank's codes, or the kind itself when it fits the two positions.
std::string TBancoob::ObterCodigoEspecieDoc(const TTitulo& T) {
    const std::string_view especie = Aparar(T.EspecieDoc());
    if (Layout() == c240) {
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 25> k240{
            {{"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
             {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},  {"NPR", "13"}, {"TM", "14"},
             {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},  {"ME", "21"},
             {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"BDP", "32"}}};
        for (const auto& [sigla, codigo] : k240)
            if (MesmoTextoSemCaixa(especie, sigla)) return std::string(codigo);
        return "99";
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> k400{
        {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"}, {"ND", "11"}, {"DS", "12"}}};
    for (const auto& [sigla, codigo] : k400)
        if (MesmoTextoSemCaixa(especie, sigla)) return std::string(codigo);
    if (especie.size() > 2)
        throw EBoletoCampo("Espécie de documento \"" + std::string(especie) +
                           "\" não cabe nas duas posições do CNAB 400 do Sicoob");
    return std::string(especie);
}

// Who issues the boleto (CNAB 240 position 61): the bank 1, the beneficiary
// 2, the bank reissuing 3 or not 4. A boleto the bank pre-issues is the
// bank's: 1. CNAB 400 position 106 has only the beneficiary's 2 and the
// bank's 1.
std::string TBancoob::ObterResponsEmissao() {
    const TResponEmissao r = Cedente().ResponEmissao();
    if (Layout() != c240) return r == tbCliEmite ? "2" : "1";
    switch (r) {
        case tbCliEmite:
            return "2";
        case tbBancoReemite:
            return "3";
        case tbBancoNaoReemite:
            return "4";
        default:
            return "1";
    }
}

std::span<const OcorrenciaRetorno> TBancoob::TabelaOcorrencias() const {
    return sicoob::ocorrenciasRetorno();
}
std::span<const MotivosDoTipo> TBancoob::TabelaMotivos() const {
    return sicoob::motivos();
}
std::span<const CanalLiquidacao> TBancoob::TabelaCanaisLiquidacao() const {
    return sicoob::canaisLiquidacao();
}
std::span<const MovimentoRemessa> TBancoob::TabelaMovimentosRemessa() const {
    return sicoob::movimentosRemessa();
}
std::span<const MovimentoLido> TBancoob::TabelaMovimentosLidos() const {
    return sicoob::movimentosLidos();
}

}  // namespace boleto

BOLETO_REGISTRAR_BANCO(cobBancoob, TBancoob)
