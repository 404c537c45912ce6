// Santander remittance records: CNAB 400 header, detail with one message
// record "2" per message line, and trailer with the total of the titles.
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoSantander.h"

namespace boleto {

namespace {

// One digit of the beneficiary's account or agency, as typed.
std::string umDigito(std::string_view campo, std::string_view valor) {
    const std::string_view v = Aparar(valor);
    if (v.size() != 1 || v[0] < '0' || v[0] > '9')
        throw EBoleto("Santander: " + std::string(campo) + " \"" + std::string(v) + "\" deve ser um dígito.");
    return std::string(v);
}

// The rightmost `tamanho` digits of a number; the digits left out must be
// zeros, else the bank would receive another number.
std::string ultimosDigitos(std::string_view campo, std::string_view valor, std::size_t tamanho) {
    const std::string digitos = SomenteNumeros(valor);
    const std::size_t corte = digitos.size() > tamanho ? digitos.size() - tamanho : 0;
    if (digitos.find_first_not_of('0') < corte)
        throw EBoletoCampo("Campo " + std::string(campo) + ": o Santander recebe só " + std::to_string(tamanho) +
                           " dígitos e \"" + std::string(valor) + "\" não cabe neles");
    return PreencherEsquerda(digitos.substr(corte), static_cast<int>(tamanho), '0');
}

// CNAB 400 protest: a protest date after the due date sends instruction "06"
// (in the second instruction when the first is taken) and the days until it.
struct Instrucoes400 {
    std::string primeira, segunda;
    int diasProtesto = 0;
};

Instrucoes400 instrucoes400(const TTitulo& T) {
    Instrucoes400 r{std::string(Aparar(T.Instrucao1())), std::string(Aparar(T.Instrucao2()))};
    if (T.DataProtesto().isNull() || T.DataProtesto() <= T.Vencimento()) return r;
    r.diasProtesto = T.Vencimento().daysTo(T.DataProtesto());
    const auto protestar = [](const std::string& i) { return PreencherEsquerda(i, 2, '0') == "06"; };
    if (protestar(r.primeira) || protestar(r.segunda)) return r;
    (r.primeira.empty() ? r.primeira : r.segunda) = "06";
    return r;
}

// The wallet's one-digit code in position 108 (101, 201 and 102 are sent as
// 5, 6 and 4).
int carteira400(const TTitulo& T) {
    const int numero = static_cast<int>(InteiroDe(Aparar(T.Carteira())).value_or(0));
    switch (numero) {
        case 101:
            return 5;
        case 201:
            return 6;
        case 102:
            return 4;
        case 0:
            throw EBoletoCampo("Carteira \"" + T.Carteira() +
                               "\": informe a carteira do Santander (101, 102, 201 ou o código de um dígito)");
        default:
            return numero;
    }
}

// A date of the CNAB 400 detail that the bank reads only from 2000 on.
std::string dataDesde2000(Date data) {
    static const Date k2000 = *Date::fromYmd(2000, 1, 1);
    return data.isNull() || data < k2000 ? "000000" : data.format("ddmmyy");
}

}  // namespace

TBancoSantander::ContaSantander TBancoSantander::contaDosRegistros() const {
    const TCedente& c = Cedente();
    return {ultimosDigitos("Agencia", c.Agencia(), 4), umDigito("dígito da agência", c.AgenciaDigito()),
            ultimosDigitos("Conta", c.Conta(), 9), umDigito("dígito da conta", c.ContaDigito())};
}

// ---------------------------------------------------------------- CNAB 400

void TBancoSantander::GerarRegistroHeader400(int, RemessaContexto& ARemessa) {
    Registro r(400);
    r.fixo(1, "01REMESSA01")
        .texto(12, 15, "COBRANCA")
        .digitos(27, 20, codigoTransmissao(20), "Cedente.CodigoTransmissao")
        .texto(47, 30, Cedente().Nome())
        .numero(77, 3, fpNumero, "Banco.Numero")
        .texto(80, 15, "SANTANDER")
        .data(95, Boleto().Relogio().today(), "ddmmyy")
        .numero(101, 16, 0, "Zeros")
        .fixo(392, "000")
        .numero(395, 6, ARemessa.Count() + 1, "Sequencial")
        .maiusculas();
    ARemessa.Adicionar(std::move(r));
}

void TBancoSantander::GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    const TTitulo& T = Titulo;
    const TCedente& c = Cedente();
    const TSacado& s = T.Sacado();
    const ContaSantander conta = contaDosRegistros();
    const std::string transmissao = codigoTransmissao(20);
    const int carteira = carteira400(T);
    const Instrucoes400 instrucoes = instrucoes400(T);
    const bool comMulta = T.PercentualMulta() > Money{};
    if (comMulta && T.MultaValorFixo())
        throw EBoletoCampo("PercentualMulta: o CNAB 400 do Santander só leva multa em percentual, não em valor fixo");
    const std::string contaFinal(1, conta.conta.back());

    Registro r(400);
    r.fixo(1, "1")
        .fixo(2, c.TipoInscricao() == pJuridica ? "02" : "01")
        .digitos(4, 14, SomenteNumeros(c.CNPJCPF()), "Cedente.CNPJCPF")
        .digitos(18, 20, transmissao, "Cedente.CodigoTransmissao")
        .texto(38, 25, T.SeuNumero())
        .digitos(63, 7, ultimosDigitos("NossoNumero", T.NossoNumero(), 7), "NossoNumero")
        .digitos(70, 1, CalcularDigitoVerificador(T), "Dígito do nosso número")
        .digitos(71, 6, dataDesde2000(T.DataAbatimento()), "DataAbatimento")
        .fixo(78, comMulta ? "4" : "0")
        .valor(79, 4, comMulta ? T.PercentualMulta() : Money{}, "PercentualMulta")
        .fixo(83, "00")
        .numero(85, 13, 0, "Zeros")
        .data(102, T.DataMulta(), "ddmmyy")
        .numero(108, 1, carteira, "Carteira")
        .digitos(109, 2, TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo()), "Código de movimento")
        .texto(111, 10, T.NumeroDocumento())
        .data(121, T.Vencimento(), "ddmmyy")
        .valor(127, 13, T.ValorDocumento(), "ValorDocumento")
        .numero(140, 3, fpNumero, "Banco.Numero")
        .digitos(143, 5, carteira == 5 ? conta.agencia + conta.digitoAgencia : "", "Agência cobradora")
        .texto(148, 2, ObterCodigoEspecieDoc(T))
        .fixo(150, "N")
        .data(151, T.DataDocumento(), "ddmmyy")
        .digitos(157, 2, instrucoes.primeira, "Instrucao1")
        .digitos(159, 2, instrucoes.segunda, "Instrucao2")
        .valor(161, 13, T.ValorMoraJuros(), "ValorMoraJuros")
        .digitos(174, 6, dataDesde2000(T.DataDesconto()), "DataDesconto")
        .valor(180, 13, T.ValorDesconto(), "ValorDesconto")
        .valor(193, 13, T.ValorIOF(), "ValorIOF")
        .valor(206, 13, T.ValorAbatimento(), "ValorAbatimento")
        .digitos(219, 2, ObterTipoSacado(T), "Tipo do sacado")
        .digitos(221, 14, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(235, 40, s.NomeSacado())
        .texto(275, 40, s.Logradouro() + " " + s.Numero())
        .texto(315, 12, s.Bairro())
        .digitos(327, 8, SomenteNumeros(s.CEP()), "Sacado.CEP")
        .texto(335, 15, s.Cidade())
        .texto(350, 2, s.UF())
        .fixo(383, "I")
        .fixo(384, contaFinal)
        .fixo(385, conta.digitoConta)
        .numero(392, 2, instrucoes.diasProtesto, "Dias de protesto")
        .numero(395, 6, aRemessa.Count() + 1, "Sequencial")
        .maiusculas();
    aRemessa.Adicionar(std::move(r));

    for (const std::string& linha : T.Mensagem()) {
        Registro m(400);
        m.fixo(1, "2")
            .digitos(18, 20, transmissao, "Cedente.CodigoTransmissao")
            .fixo(48, "01")
            .texto(50, 50, linha)
            .fixo(383, "I")
            .fixo(384, contaFinal)
            .fixo(385, conta.digitoConta)
            .numero(395, 6, aRemessa.Count() + 1, "Sequencial")
            .maiusculas();
        aRemessa.Adicionar(std::move(m));
    }

    ++aRemessa.QtdRegsCobranca;
    aRemessa.VlrRegsCobranca += T.ValorDocumento();
}

// The number of lines (its own included) and the total of the titles.
void TBancoSantander::GerarRegistroTrailler400(RemessaContexto& ARemessa) {
    const int linhas = ARemessa.Count() + 1;
    Registro r(400);
    r.fixo(1, "9")
        .numero(2, 6, linhas, "Quantidade de linhas")
        .valor(8, 13, ARemessa.VlrRegsCobranca, "Valor total dos títulos")
        .numero(21, 374, 0, "Zeros")
        .numero(395, 6, linhas, "Sequencial");
    ARemessa.Adicionar(std::move(r));
}

}  // namespace boleto
