// HSBC remittance records, CNAB 400 only: header, one detail per CSB title and
// the trailer. CNR titles (collection without registration) are not sent to
// the bank, and the bank has no CNAB 240 remittance (the writer refuses it
// before anything is written, from the layouts the class declares).
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoHSBC.h"

namespace boleto {

namespace {

// A date of the detail that the bank reads only from 2000 on.
std::string dataDesde2000(Date data) {
    static const Date k2000 = *Date::fromYmd(2000, 1, 1);
    return data.isNull() || data < k2000 ? "000000" : data.format("ddmmyy");
}

// Street, number and complement, one space between the parts given.
std::string endereco(const TSacado& s) {
    std::string r;
    for (const std::string* parte : {&s.Logradouro(), &s.Numero(), &s.Complemento()}) {
        const std::string_view p = Aparar(*parte);
        if (p.empty()) continue;
        if (!r.empty()) r += ' ';
        r += p;
    }
    return r;
}

std::string tipoSacado(const TSacado& s) {
    switch (s.Pessoa()) {
        case pFisica:
            return "01";
        case pJuridica:
            return "02";
        default:
            return "99";
    }
}

// The fine field (positions 206-218): a rebate for the rebate commands, else
// the fine the first instruction asks for, in the form that instruction
// takes; 13 zeros when there is none. The fine's date is DataMoraJuros, or the
// day after the due date when it is not set; its days count from the due
// date.
std::string campoMulta(const TTitulo& T, std::string_view movimento) {
    if ((movimento == "04" || movimento == "05") && T.ValorAbatimento() > Money{}) {
        Registro r(13);
        r.valor(1, 13, T.ValorAbatimento(), "ValorAbatimento");
        return r.extrair();
    }
    const Money multa = T.PercentualMulta();
    const std::string_view instrucao = Aparar(T.Instrucao1());
    const bool comData = instrucao == "15" || instrucao == "16";
    const bool comDias = instrucao == "22" || instrucao == "24" || instrucao == "73" || instrucao == "74";
    if (multa <= Money{} || (!comData && !comDias)) return std::string(13, '0');

    const bool emValor = instrucao == "22" || instrucao == "24";
    if (T.MultaValorFixo() && !emValor)
        throw EBoletoCampo("PercentualMulta: a instrução " + std::string(instrucao) +
                           " do HSBC leva a multa em percentual, não em valor fixo");
    Date data = T.DataMoraJuros();
    if (data.isNull() && !T.Vencimento().isNull()) data = T.Vencimento().addDays(1);
    const int dias = instrucao == "24" || T.Vencimento().isNull() ? 0 : T.Vencimento().daysTo(data);
    if (dias < 0)
        throw EBoletoCampo("DataMoraJuros: a multa da instrução " + std::string(instrucao) +
                           " começa antes do vencimento (" + data.format("dd/mm/yyyy") + ")");

    Registro r(13);
    if (comData) {
        r.data(1, data, "ddmmyy").valor(7, 4, multa, "PercentualMulta");
    } else if (emValor) {
        const Money valor = T.MultaValorFixo() ? multa : T.ValorDocumento().mulDiv(multa, 100, true);
        r.valor(1, 10, valor, "Valor da multa").numero(11, 3, dias, "Dias da multa");
    } else {
        r.valor(7, 4, multa, "PercentualMulta").numero(11, 3, dias, "Dias da multa");
    }
    return r.extrair();
}

}  // namespace

// The beneficiary is identified by agency and account (5 digits and the
// two-digit account digit); the header carries no remittance number.
void TBancoHSBC::GerarRegistroHeader400(int, RemessaContexto& ARemessa) {
    std::string agencia, conta;
    acrescentarAgencia(agencia);
    acrescentarContaComDigito(conta);
    Registro r(400);
    r.fixo(1, "01REMESSA01")
        .texto(12, 15, "COBRANCA")
        .fixo(27, "0")
        .digitos(28, 4, agencia, "Cedente.Agencia")
        .fixo(32, "55")
        .digitos(34, 4, agencia, "Cedente.Agencia")
        .digitos(38, 7, conta, "Cedente.Conta")
        .texto(47, 30, Cedente().Nome())
        .numero(77, 3, fpNumero, "Banco.Numero")
        .texto(80, 15, "HSBC")
        .data(95, Boleto().Relogio().today(), "ddmmyy")
        .fixo(101, "01600")
        .fixo(106, "BPI")
        .fixo(111, "LANCV08")
        .numero(395, 6, ARemessa.Count() + 1, "Sequencial")
        .maiusculas();
    ARemessa.Adicionar(std::move(r));
}

void TBancoHSBC::GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    const TTitulo& T = Titulo;
    if (esquema(T) == Esquema::cnr)
        throw EBoletoCampo(
            "Carteira CNR: a cobrança sem registro do HSBC não vai em remessa; só títulos da carteira CSB são "
            "registrados no banco");
    const TCedente& c = Cedente();
    const TSacado& s = T.Sacado();
    std::string agencia, conta;
    acrescentarAgencia(agencia);
    acrescentarContaComDigito(conta);
    const std::string movimento = TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo());
    const std::string desconto = dataDesde2000(T.DataDesconto());
    // A title the bank numbers itself goes without a number.
    const std::string numeroCSB = T.NossoNumero().empty() ? std::string(11, '0') : NumeroCSB(T);
    const std::string cep = SomenteNumeros(s.CEP());
    const Date protesto = T.DataProtesto();

    Registro r(400);
    r.fixo(1, "102")
        .digitos(4, 14, SomenteNumeros(c.CNPJCPF()), "Cedente.CNPJCPF")
        .fixo(18, "0")
        .digitos(19, 4, agencia, "Cedente.Agencia")
        .fixo(23, "55")
        .digitos(25, 4, agencia, "Cedente.Agencia")
        .digitos(29, 7, conta, "Cedente.Conta")
        .texto(38, 25, T.SeuNumero())
        .digitos(63, 11, numeroCSB, "NossoNumero")
        .digitos(74, 6, desconto, "DataDesconto")
        .valor(80, 11, T.ValorDesconto(), "ValorDesconto")
        .digitos(91, 6, desconto, "DataDesconto")
        .valor(97, 11, T.ValorDesconto(), "ValorDesconto")
        .fixo(108, "1")
        .digitos(109, 2, movimento, "Código de movimento")
        .texto(111, 10, T.NumeroDocumento())
        .data(121, T.Vencimento(), "ddmmyy")
        .valor(127, 13, T.ValorDocumento(), "ValorDocumento")
        .numero(140, 3, fpNumero, "Banco.Numero")
        .fixo(143, "00000")
        .texto(148, 2, ObterCodigoEspecieDoc(T))
        .fixo(150, "N")
        .data(151, T.DataDocumento(), "ddmmyy")
        .digitos(157, 2, Aparar(T.Instrucao1()), "Instrucao1")
        .digitos(159, 2, Aparar(T.Instrucao2()), "Instrucao2")
        .valor(161, 13, T.ValorMoraJuros(), "ValorMoraJuros")
        .digitos(174, 6, desconto, "DataDesconto")
        .valor(180, 13, T.ValorDesconto(), "ValorDesconto")
        .valor(193, 13, T.ValorIOF(), "ValorIOF")
        .fixo(206, campoMulta(T, movimento))
        .fixo(219, tipoSacado(s))
        .digitos(221, 14, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(235, 40, s.NomeSacado())
        .texto(275, 38, endereco(s))
        .texto(315, 12, s.Bairro())
        .digitos(327, 5, cep.substr(0, 5), "Sacado.CEP")
        .digitos(332, 3, cep.size() > 5 ? cep.substr(5) : "", "Sacado.CEP")
        .texto(335, 15, s.Cidade())
        .texto(350, 2, s.UF())
        .texto(352, 39, s.Avalista())
        .texto(391, 1, c.ResponEmissao() == tbCliEmite ? " " : "S");
    if (!protesto.isNull()) r.numero(392, 2, T.Vencimento().daysTo(protesto), "Dias de protesto");
    r.fixo(394, "9").numero(395, 6, aRemessa.Count() + 1, "Sequencial").maiusculas();
    aRemessa.Adicionar(std::move(r));
}

void TBancoHSBC::GerarRegistroTrailler400(RemessaContexto& ARemessa) {
    Registro r(400);
    r.fixo(1, "9").numero(395, 6, ARemessa.Count() + 1, "Sequencial");
    ARemessa.Adicionar(std::move(r));
}

}  // namespace boleto
