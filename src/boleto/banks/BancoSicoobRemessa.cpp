// Sicoob remittance records: CNAB 400 header, detail and trailer.
#include "boleto/EBoleto.h"
#include "boleto/Mensagens.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoSicoob.h"

namespace boleto {

namespace {

// A one-digit field of the beneficiary (agency or account digit); empty is 0.
std::string digitoOuZero(std::string_view valor) {
    const std::string_view v = Aparar(valor);
    return v.empty() ? "0" : std::string(v);
}

// The rightmost `largura` digits of a number; the digits left out must be
// zeros, else the bank would receive another number.
std::string ultimosDigitos(std::string_view campo, std::string_view valor, std::size_t largura) {
    const std::string digitos = SomenteNumeros(valor);
    const std::size_t corte = digitos.size() > largura ? digitos.size() - largura : 0;
    if (digitos.find_first_not_of('0') < corte)
        throw EBoletoCampo("Campo " + std::string(campo) + ": o CNAB 400 do Sicoob recebe só " +
                           std::to_string(largura) + " dígitos e \"" + std::string(valor) + "\" não cabe neles");
    return digitos.substr(corte);
}

// CNAB 400 positions 161-166: the interest with four implied decimals. An
// amount that does not fit (R$ 100,00 a day or more) is refused, never cut.
std::int64_t moraComQuatroCasas(const TTitulo& T) {
    const Money mora = T.ValorMoraJuros();
    if (mora.raw() > 999'999) throw EBoletoCampo(mensagens::campoNaoCabe("ValorMoraJuros", 161, 6, mora.formatBR()));
    return mora.raw();
}

}  // namespace

// ---------------------------------------------------------------- CNAB 400

std::string TBancoob::nossoNumeroComDigito(const TTitulo& T) {
    const std::string_view nn = Aparar(T.NossoNumero());
    if (nn.find_first_not_of('0') == std::string_view::npos) return std::string(nn);
    return std::string(nn) + CalcularDigitoVerificador(T);
}

void TBancoob::GerarRegistroHeader400(int NumeroRemessa, RemessaContexto& ARemessa) {
    const TCedente& c = Cedente();
    Registro r(400);
    r.fixo(1, "01REMESSA01")
        .texto(12, 8, "COBRANÇA")
        .textoDireita(27, 4, Agencia4())
        .texto(31, 1, Aparar(c.AgenciaDigito()))
        .digitos(32, 9, CodigoCedente(9), "CodigoCedente")
        .textoDireita(47, 30, Aparar(c.Nome()))
        .texto(77, 18, "756BANCOOBCED")
        .data(95, Boleto().Relogio().today(), "ddmmyy")
        .numero(101, 7, NumeroRemessa, "NumeroRemessa")
        .numero(395, 6, ARemessa.Count() + 1, "Sequencial")
        .maiusculas();
    ARemessa.Adicionar(std::move(r));
}

void TBancoob::GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    const TTitulo& T = Titulo;
    const TCedente& c = Cedente();
    const TSacado& s = T.Sacado();
    if (Aparar(T.Carteira()).empty()) throw EBoletoCampo("Carteira Inválida.\r\n");
    std::string mensagem;
    for (const std::string& linha : T.Mensagem()) mensagem += Aparar(linha);
    const std::string agencia = Agencia4();

    Registro r(400);
    r.fixo(1, "1")
        .fixo(2, c.TipoInscricao() == pFisica ? "01" : "02")
        .textoDireita(4, 14, SomenteNumeros(c.CNPJCPF()))
        .digitos(18, 4, agencia, "Agencia")
        .digitos(22, 1, digitoOuZero(c.AgenciaDigito()), "AgenciaDigito")
        .digitos(23, 8, ultimosDigitos("Conta", c.Conta(), 8), "Conta")
        .texto(31, 1, Aparar(c.ContaDigito()))
        .fixo(32, "000000")
        .texto(38, 25, Aparar(T.SeuNumero()))
        .digitos(63, 12, nossoNumeroComDigito(T), "NossoNumero")
        .numero(75, 2, std::max(T.Parcela(), 1), "Parcela")
        .fixo(77, "00")
        .fixo(86, "0000000000000000")
        .fixo(106, ObterResponsEmissao())
        .digitos(107, 2, Modalidade2(), "Modalidade")
        .digitos(109, 2, TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo()), "Código de movimento")
        .texto(111, 10, Aparar(T.NumeroDocumento()))
        .data(121, T.Vencimento(), "ddmmyy")
        .valor(127, 13, T.ValorDocumento(), "ValorDocumento")
        .numero(140, 3, fpNumero, "Banco.Numero")
        .digitos(143, 4, agencia, "Agencia")
        .texto(147, 1, Aparar(c.AgenciaDigito()))
        .texto(148, 2, ObterCodigoEspecieDoc(T))
        .fixo(150, T.Aceite() == atSim ? "1" : "0")
        .data(151, T.DataDocumento(), "ddmmyy")
        .digitos(157, 2, Aparar(T.Instrucao1()), "Instrucao1")
        .digitos(159, 2, Aparar(T.Instrucao2()), "Instrucao2")
        .numero(161, 6, moraComQuatroCasas(T), "ValorMoraJuros")
        .numero(167, 6, T.PercentualMulta().raw(), "PercentualMulta")
        .fixo(173, ObterCodigoCarteiraEnvio(T))
        .data(174, T.DataDesconto(), "ddmmyy")
        .valor(180, 13, T.ValorDesconto(), "ValorDesconto")
        .fixo(193, "9")
        .numero(194, 25, 0, "Zeros")
        .digitos(219, 2, ObterTipoSacado(T), "Tipo do sacado")
        .digitos(221, 14, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(235, 40, s.NomeSacado())
        .texto(275, 37, s.Logradouro() + " " + s.Numero())
        .texto(312, 15, s.Bairro())
        .digitos(327, 8, SomenteNumeros(s.CEP()), "Sacado.CEP")
        .texto(335, 15, s.Cidade())
        .texto(350, 2, s.UF())
        .texto(352, 40, mensagem)
        .numero(392, 2, T.DiasDeProtesto(), "DiasDeProtesto")
        .numero(395, 6, aRemessa.Count() + 1, "Sequencial")
        .maiusculas();
    aRemessa.Adicionar(std::move(r));
}

void TBancoob::GerarRegistroTrailler400(RemessaContexto& ARemessa) {
    Registro r(400);
    r.fixo(1, "9").numero(395, 6, ARemessa.Count() + 1, "Sequencial");
    ARemessa.Adicionar(std::move(r));
}

}  // namespace boleto
