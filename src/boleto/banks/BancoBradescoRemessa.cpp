// Bradesco remittance records: CNAB 240 segments P, Q and R, and the CNAB 400
// detail (followed by the generic message record "2"). Headers and trailers
// are the generic ones of TBancoClass, fed by this class's sizes, hooks and
// the batch counters.
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoBradesco.h"

namespace boleto {

namespace {

// Joins street, number and complement with one space each. An empty part still leaves its space:
// street "Rua A", number "10" and no complement give "Rua A 10 ".
std::string endereco(const TSacado& s) {
    return s.Logradouro() + " " + s.Numero() + " " + s.Complemento();
}

// Turns a negative interest or discount amount into zero for segment P. For example, -5.00 goes
// out as 0.
Money positivoOuZero(Money valor) {
    return valor > Money{} ? valor : Money{};
}

// True only for a set date strictly after the due date. A null write-off date, or one on the due
// date itself, writes code "2" and zero days in segment P.
bool depoisDoVencimento(Date data, const TTitulo& T) {
    return !data.isNull() && data > T.Vencimento();
}

}  // namespace

// ---------------------------------------------------------------- CNAB 240

void TBancoBradesco::GerarRegistroTransacao240(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    const TTitulo& T = Titulo;
    const TCedente& c = Cedente();
    // The same movement code goes into segments P, Q and R, so the three segments carry one
    // instruction for the title.
    const std::string movimento = TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo());
    const std::string emissao = ObterResponsEmissao();
    // Protest is requested only when both a protest date and a positive day count are set.
    // Otherwise code "3" and 0 days are written.
    const bool comProtesto = !T.DataProtesto().isNull() && T.DiasDeProtesto() > 0;
    const bool comBaixa = depoisDoVencimento(T.DataBaixa(), T);
    // A nosso número that is blank after trimming writes check digit "0" and skips
    // CalcularDigitoVerificador.
    const bool semNossoNumero = Aparar(T.NossoNumero()).empty();

    // Positions are 1-based start columns. In the write-off days field, a title due on day 10 with
    // write-off on day 40 gives daysTo = 30 with code "1".
    Registro p = Segmento240('P', movimento);
    p.digitos(18, 5, SomenteNumeros(c.Agencia()), "Agencia")
        .texto(23, 1, digitoDeConta("AgenciaDigito", c.AgenciaDigito(), "0"))
        .digitos(24, 12, c.Conta(), "Conta")
        .texto(36, 1, digitoDeConta("ContaDigito", c.ContaDigito(), "0"))
        .digitos(38, 3, T.Carteira(), "Carteira")
        .fixo(41, "00000")
        .digitos(46, 11, T.NossoNumero(), "NossoNumero")
        .texto(57, 1, semNossoNumero ? "0" : CalcularDigitoVerificador(T))
        .digitos(58, 1, ObterCodigoCaracTitulo(T), "Característica da cobrança")
        .fixo(59, "11")
        .digitos(61, 1, emissao, "Emissão do boleto")
        .digitos(62, 1, emissao, "Distribuição do boleto")
        .texto(63, 15, T.NumeroDocumento())
        .data(78, T.Vencimento(), "ddmmyyyy")
        .valor(86, 15, T.ValorDocumento(), "ValorDocumento")
        .fixo(101, "000000")
        .texto(107, 2, ObterCodigoEspecieDoc(T))
        .texto(109, 1, ObterCodigoAceite(T))
        .data(110, T.DataDocumento(), "ddmmyyyy")
        .digitos(118, 1, ObterCodigoMoraJuros(T), "Código de juros")
        .digitos(119, 8, ObterDataMoraJuros(T, "ddmmyyyy"), "DataMoraJuros")
        .valor(127, 15, positivoOuZero(T.ValorMoraJuros()), "ValorMoraJuros")
        .digitos(142, 1, ObterCodigoDesconto(T), "Código de desconto")
        .digitos(143, 8, ObterDataDesconto(T, "ddmmyyyy"), "DataDesconto")
        .valor(151, 15, positivoOuZero(T.ValorDesconto()), "ValorDesconto")
        .valor(166, 15, T.ValorIOF(), "ValorIOF")
        .valor(181, 15, T.ValorAbatimento(), "ValorAbatimento")
        .texto(196, 25, T.SeuNumero().empty() ? T.NumeroDocumento() : T.SeuNumero())
        .digitos(221, 1, comProtesto ? ObterTipoDiasProtesto(T) : "3", "Código de protesto")
        .numero(222, 2, comProtesto ? T.DiasDeProtesto() : 0, "DiasDeProtesto")
        .fixo(224, comBaixa ? "1" : "2")
        .numero(225, 3, comBaixa ? T.Vencimento().daysTo(T.DataBaixa()) : 0, "Dias para baixa")
        .fixo(228, "09")
        .numero(230, 10, 0, "Número do contrato");
    // Segments are appended in the order P, Q, R. ContarTitulo240 runs once, after all three, so
    // each title counts once in the batch trailer.
    AdicionarSegmento240(std::move(p), aRemessa);

    const TSacado& s = T.Sacado();
    // Only the digits go out: "01310-100" becomes "01310100", which fills the 8-digit field.
    const std::string cep = SomenteNumeros(s.CEP());
    Registro q = Segmento240('Q', movimento);
    // Payer type "2" is written only for a legal entity and "1" for any other kind. The CNPJ/CPF
    // follows as digits only.
    q.fixo(18, s.Pessoa() == pJuridica ? "2" : "1")
        .digitos(19, 15, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(34, 40, s.NomeSacado())
        .texto(74, 40, endereco(s))
        .texto(114, 15, s.Bairro())
        .digitos(129, 8, cep, "Sacado.CEP")
        .texto(137, 15, s.Cidade())
        .texto(152, 2, s.UF())
        .fixo(154, "0")
        .numero(155, 15, 0, "Sacador/avalista")
        .fixo(210, "000");
    AdicionarSegmento240(std::move(q), aRemessa);

    // A fine given as an amount goes with code "1" (fixed amount) and the
    // amount in centavos; a percentage with code "2" and two decimals.
    const bool comMulta = T.PercentualMulta() > Money{};
    // Segment R carries only the fine. Discounts 2 and 3 go as code "0" with zero amounts.
    Registro r = Segmento240('R', movimento);
    r.fixo(18, "0")
        .numero(19, 23, 0, "Desconto 2")
        .fixo(42, "0")
        .numero(43, 23, 0, "Desconto 3")
        .fixo(66, !comMulta ? "0" : (T.MultaValorFixo() ? "1" : "2"))
        .digitos(67, 8, ObterDataMulta(T, "ddmmyyyy"), "DataMulta")
        .valor(75, 15, comMulta ? T.PercentualMulta() : Money{}, "PercentualMulta")
        .numero(200, 16, 0, "Zeros")
        .numero(217, 12, 0, "Zeros")
        .fixo(231, "3");
    AdicionarSegmento240(std::move(r), aRemessa);

    // The batch trailer counts the titles and their amount.
    ContarTitulo240(T, aRemessa);
}

// ---------------------------------------------------------------- CNAB 400

std::int64_t TBancoBradesco::percentualMulta400(const TTitulo& T) {
    // Gives the fine in hundredths of a percent for the 4-digit field at column 67. A zero or
    // negative fine returns 0.
    const Money multa = T.PercentualMulta();
    if (multa <= Money{}) return 0;
    // A percentage fine is rescaled from Money's raw units with half-even rounding.
    if (!T.MultaValorFixo()) return divideHalfEven(multa.raw(), 100);
    const Money valor = T.ValorDocumento();
    // A zero or negative document value returns 0 before the division below can divide by it. For
    // example, a fixed fine of 5.00 on 250.00 is 2%, written as 200.
    if (valor <= Money{}) return 0;
    // amount / value x 100, in hundredths of a percent.
    return multa.mulDiv(Money::fromRaw(Money::kScale * Money::kScale), valor.raw(), true).raw();
}

void TBancoBradesco::GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    const TTitulo& T = Titulo;
    const TCedente& c = Cedente();
    const TSacado& s = T.Sacado();
    std::string nossoNumero, digito;
    ObterNossoNumeroRemessa(T, nossoNumero, digito);
    const Date dataDesconto = T.DataDesconto();
    // A null discount date, or one before 1 January 2000, writes an empty Date in columns 174-179
    // instead.
    const bool comDataDesconto = !dataDesconto.isNull() && dataDesconto >= *Date::fromYmd(2000, 1, 1);

    // The detail record is 400 characters wide. The sequence at 395 is the number of records
    // already added plus one, so it matches the record's line in the file. maiusculas() applies to
    // the whole record once every field is set.
    Registro r(400);
    r.fixo(1, "1")
        .numero(2, 19, 0, "Débito automático")
        .fixo(21, "0")
        .digitos(22, 3, Aparar(T.Carteira()), "Carteira")
        .digitos(25, 5, SomenteNumeros(c.Agencia()), "Agencia")
        .digitos(30, 7, SomenteNumeros(c.Conta()), "Conta")
        .texto(37, 1, digitoDeConta("ContaDigito", c.ContaDigito(), "0"))
        .texto(38, 25, T.SeuNumero())
        .fixo(63, "000")
        .fixo(66, T.PercentualMulta() > Money{} ? "2" : "0")
        .numero(67, 4, percentualMulta400(T), "PercentualMulta")
        .digitos(71, 11, nossoNumero, "NossoNumero")
        .texto(82, 1, digito)
        .valor(83, 10, T.ValorDescontoAntDia(), "ValorDescontoAntDia")
        .digitos(93, 1, ObterCodigoCarteiraEnvio(T), "Emissão do boleto")
        .fixo(106, "2")
        .digitos(109, 2, TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo()), "Código de movimento")
        .texto(111, 10, T.NumeroDocumento())
        .data(121, T.Vencimento(), "ddmmyy")
        .valor(127, 13, T.ValorDocumento(), "ValorDocumento")
        .numero(140, 8, 0, "Banco e agência cobradora")
        .texto(148, 2, ObterCodigoEspecieDoc(T))
        .fixo(150, "N")
        .data(151, T.DataDocumento(), "ddmmyy")
        .digitos(157, 4, ObterInstrucoes400(T), "Instruções")
        .valor(161, 13, T.ValorMoraJuros(), "ValorMoraJuros")
        .data(174, comDataDesconto ? dataDesconto : Date{}, "ddmmyy")
        .valor(180, 13, T.ValorDesconto(), "ValorDesconto")
        .valor(193, 13, T.ValorIOF(), "ValorIOF")
        .valor(206, 13, T.ValorAbatimento(), "ValorAbatimento")
        .digitos(219, 2, ObterTipoSacado(T), "Tipo do sacado")
        .digitos(221, 14, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(235, 40, s.NomeSacado())
        .texto(275, 40, endereco(s))
        .digitos(327, 8, SomenteNumeros(s.CEP()), "Sacado.CEP")
        .texto(335, 60, T.Mensagem().empty() ? std::string() : T.Mensagem()[0])
        .numero(395, 6, aRemessa.Count() + 1, "Sequencial")
        .maiusculas();
    // The detail is added before the message so that ObterRegistroMensagem400 gets a Count that
    // already includes it.
    aRemessa.Adicionar(std::move(r));

    // Lines 2 to 5 of the message; the detail carries line 1 and the bank's
    // records have no place for a sixth.
    const std::string mensagem = ObterRegistroMensagem400(T, aRemessa.Count());
    // The message record is appended only when non-empty, and is uppercased with MaiusculasAZ.
    if (!mensagem.empty()) aRemessa.Adicionar(MaiusculasAZ(mensagem));
}

}  // namespace boleto
