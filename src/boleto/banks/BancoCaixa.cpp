// Caixa: identity, wallet and modality, nosso número and its digit,
// beneficiary code and its digit, free field, printed texts, emission codes
// and code tables. The records are in BancoCaixaRemessa.cpp and the return
// readers in BancoCaixaRetorno.cpp.
#include "boleto/banks/BancoCaixa.h"

#include <algorithm>
#include <array>

#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoCaixaTabelas.h"

namespace boleto {

namespace {

bool soDigitos(std::string_view texto) {
    return std::ranges::all_of(texto, [](char c) { return c >= '0' && c <= '9'; });
}

// The bank's modulo 11: weights 9, 8, ..., 2, 9, ... from the rightmost digit;
// the digit is the remainder itself, and a remainder of 10 gives 0. Used for
// the nosso número, the beneficiary code and the free field. Kept as a plain
// loop (the same result as TCalcDigito with weights 9 down to 2) because
// every bar code runs it twice.
char modulo11(std::string_view digitos) {
    int soma = 0, peso = 9;
    for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    const int resto = soma % 11;
    return resto == 10 ? '0' : static_cast<char>('0' + resto);
}

}  // namespace

TCaixaEconomica::TCaixaEconomica(TBanco& AOwner) : TBancoClass(AOwner) {
    fpLeiautes = {.boleto = true, .remessa240 = true, .remessa400 = true, .retorno240 = true, .retorno400 = true};
    fpTamanhoAgencia = 5;
    fpTamanhoMaximoNossoNum = 15;
    fpTamanhoCarteira = 2;
    // The wallets are the codes "RG" and "SR", not numbers.
    fpCarteiraNumerica = false;
    fpLayoutVersaoArquivo = 50;
    fpLayoutVersaoLote = 30;
    fpOrientacoesBanco = {"SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) ",
                          "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 ",
                          "Ouvidoria: 0800 725 7474 - www.caixa.gov.br"};
}

std::string TCaixaEconomica::LocalPagamento() const {
    return "Preferencialmente nas Casas Lotéricas até o valor limite";
}

std::string TCaixaEconomica::CodigoModalidade(const TTitulo& T) const {
    char carteira;
    if (T.Carteira() == "RG")
        carteira = '1';
    else if (T.Carteira() == "SR")
        carteira = '2';
    else
        throw EBoletoCampo("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"");
    return {carteira, T.CarteiraEnvio() == tceCedente ? '4' : '1'};
}

std::array<char, 17> TCaixaEconomica::nossoNumero17(const TTitulo& T) const {
    const std::string_view numero = Aparar(T.NossoNumero());
    if (!soDigitos(numero) || numero.size() > 15)
        throw EBoletoCampo("Caixa: o nosso número \"" + T.NossoNumero() + "\" deve ter até 15 dígitos.");
    const std::string modalidade = CodigoModalidade(T);
    std::array<char, 17> nn;
    nn.fill('0');
    nn[0] = modalidade[0];
    nn[1] = modalidade[1];
    std::ranges::copy(numero, nn.end() - static_cast<std::ptrdiff_t>(numero.size()));
    return nn;
}

std::string TCaixaEconomica::NossoNumeroCompleto(const TTitulo& T) const {
    const auto nn = nossoNumero17(T);
    return std::string(nn.data(), nn.size());
}

int TCaixaEconomica::versaoArquivo() const {
    return fpLayoutVersaoArquivo > 0 ? fpLayoutVersaoArquivo : 50;
}

int TCaixaEconomica::versaoLote() const {
    return fpLayoutVersaoLote > 0 ? fpLayoutVersaoLote : 30;
}

bool TCaixaEconomica::CodigoBeneficiarioDeSeteDigitos() const {
    return (fpLayoutVersaoArquivo == 107 && fpLayoutVersaoLote == 67) || fpLayoutVersaoArquivo == 7;
}

// Never cut: a code with more significant digits than the layout carries
// would identify another beneficiary.
std::string TCaixaEconomica::CodigoBeneficiario() const {
    const std::string& lido = Cedente().CodigoCedente();
    std::string_view codigo = Aparar(lido);
    if (codigo.empty()) throw EBoletoCampo("Caixa: informe o código do beneficiário (Cedente.CodigoCedente).");
    if (!soDigitos(codigo)) throw EBoletoCampo("Caixa: o código do beneficiário \"" + lido + "\" deve ter só dígitos.");
    const bool sete = CodigoBeneficiarioDeSeteDigitos();
    const std::size_t largura = sete ? 7 : 6;
    while (codigo.size() > largura && codigo.front() == '0') codigo.remove_prefix(1);
    if (codigo.size() > largura) {
        std::string mensagem = "Caixa: o código do beneficiário \"" + lido + "\" tem " + std::to_string(codigo.size()) +
                               " dígitos, e o leiaute (versão do arquivo " + NumeroComZeros(versaoArquivo(), 3) +
                               ", do lote " + NumeroComZeros(versaoLote(), 3) + ") leva " + std::to_string(largura) +
                               ".";
        if (!sete && codigo.size() == 7)
            mensagem += " Para um código de 7 dígitos use as versões de leiaute 107 (arquivo) e 067 (lote).";
        throw EBoletoCampo(mensagem);
    }
    if (codigo.size() == largura) return std::string(codigo);
    return PreencherEsquerda(codigo, static_cast<int>(largura), '0');
}

std::string TCaixaEconomica::codigoBeneficiarioEm7() const {
    return PreencherDireita(CodigoBeneficiario(), 7, '0');
}

std::string TCaixaEconomica::agenciaDigitos() const {
    const std::string& agencia = Cedente().Agencia();
    const std::string_view aparada = Aparar(agencia);
    if (aparada.empty()) throw EBoletoCampo("Caixa: informe a agência (Cedente.Agencia).");
    if (!soDigitos(aparada)) throw EBoletoCampo("Caixa: a agência \"" + agencia + "\" deve ter só dígitos.");
    return std::string(aparada);
}

std::string TCaixaEconomica::agenciaDe4Digitos() const {
    const std::string digitos = agenciaDigitos();
    std::string_view agencia = digitos;
    while (agencia.size() > 4 && agencia.front() == '0') agencia.remove_prefix(1);
    if (agencia.size() > 4)
        throw EBoletoCampo("Caixa: a agência \"" + Cedente().Agencia() + "\" tem mais de 4 dígitos.");
    return PreencherEsquerda(agencia, 4, '0');
}

std::string TCaixaEconomica::CalcularDVCedente(const TTitulo&) {
    return std::string(1, modulo11(CodigoBeneficiario()));
}

std::string TCaixaEconomica::CalcularDigitoVerificador(const TTitulo& Titulo) {
    const auto nn = nossoNumero17(Titulo);
    return std::string(1, modulo11(std::string_view(nn.data(), nn.size())));
}

// Beneficiary field (7) + nosso número split 3-3-9 with the wallet digit
// after the first group and the sending digit after the second, then the
// modulo-11 digit of those 24 digits.
std::string TCaixaEconomica::ObterCampoLivre(const TTitulo& T) {
    const auto nn = nossoNumero17(T);
    const std::string codigo = CodigoBeneficiario();
    std::string livre;
    livre.reserve(25);
    livre += codigo;
    if (codigo.size() == 6) livre += modulo11(codigo);
    livre.append(nn.data() + 2, 3);
    livre += nn[0];
    livre.append(nn.data() + 5, 3);
    livre += nn[1];
    livre.append(nn.data() + 8, 9);
    livre += modulo11(livre);
    return livre;
}

std::string TCaixaEconomica::MontarCampoNossoNumero(const TTitulo& Titulo) {
    const std::string nn = NossoNumeroCompleto(Titulo);
    return nn + "-" + modulo11(nn);
}

std::string TCaixaEconomica::MontarCampoCodigoCedente(const TTitulo&) {
    const std::string codigo = CodigoBeneficiario();
    return std::string(Direita(Cedente().Agencia(), 4)) + "/" + codigo + "-" + modulo11(codigo);
}

std::string TCaixaEconomica::ObterCodigoEspecieDoc(const TTitulo& T) {
    if (Layout() == c240) return TBancoClass::ObterCodigoEspecieDoc(T);
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> k400{
        {{"DM", "01"}, {"NP", "02"}, {"DS", "03"}, {"NS", "05"}, {"LC", "06"}, {"OU", "09"}}};
    for (const auto& [especie, codigo] : k400)
        if (T.EspecieDoc() == especie) return std::string(codigo);
    return "00";
}

// CNAB 240 has a code for each way the bank issues; CNAB 400 only tells who
// issues ("1" bank, "2" beneficiary) and who delivers, so a boleto the bank
// reissues or not is still one the bank issues and delivers: "11". No layout
// has a code for a boleto pre-printed by the bank: refused, never guessed.
std::string TCaixaEconomica::CodigoEmissao(TLayoutRemessa layout) const {
    switch (Cedente().ResponEmissao()) {
        case tbCliEmite:
            return "20";
        case tbBancoEmite:
            return "11";
        case tbBancoReemite:
            return layout == c240 ? "41" : "11";
        case tbBancoNaoReemite:
            return layout == c240 ? "52" : "11";
        case tbBancoPreEmite:
            break;
    }
    throw EBoletoCampo(std::string("Caixa: o leiaute ") + (layout == c240 ? "CNAB 240" : "CNAB 400") +
                       " não tem código para boleto pré-emitido pelo banco (ResponEmissao tbBancoPreEmite); "
                       "use Banco Emite, Banco Reemite, Banco Não Reemite ou Cliente Emite.");
}

std::string TCaixaEconomica::CodigoLiquidacao_Descricao(int CodLiquidacao) const {
    return DescricaoCanalLiquidacao(NumeroComZeros(CodLiquidacao, 2));
}

std::span<const OcorrenciaRetorno> TCaixaEconomica::TabelaOcorrencias() const {
    return caixa::ocorrenciasRetorno();
}
std::span<const MotivosDoTipo> TCaixaEconomica::TabelaMotivos() const {
    return caixa::motivos();
}
std::span<const CanalLiquidacao> TCaixaEconomica::TabelaCanaisLiquidacao() const {
    return caixa::canaisLiquidacao();
}
std::span<const MovimentoRemessa> TCaixaEconomica::TabelaMovimentosRemessa() const {
    return caixa::movimentosRemessa();
}
std::span<const MovimentoLido> TCaixaEconomica::TabelaMovimentosLidos() const {
    return caixa::movimentosLidos();
}

}  // namespace boleto

BOLETO_REGISTRAR_BANCO(cobCaixaEconomica, TCaixaEconomica)
