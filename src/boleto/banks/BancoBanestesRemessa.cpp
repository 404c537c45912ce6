// Banestes remittance records, CNAB 400 only: header, one detail per title
// and the trailer. The bank has no CNAB 240 remittance (the writer refuses it
// before anything is written, from the layouts the class declares).
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoBanestes.h"

namespace boleto {

namespace {

// A date of the detail that the bank reads only from 2000 on.
std::string dataDesde2000(Date data) {
    static const Date k2000 = *Date::fromYmd(2000, 1, 1);
    return data.isNull() || data < k2000 ? "000000" : data.format("ddmmyy");
}

// "01" for a CPF, "02" for a CNPJ; a beneficiary of another kind by the size
// of the document it has.
std::string tipoInscricaoCedente(const TCedente& c) {
    switch (c.TipoInscricao()) {
        case pFisica:
            return "01";
        case pJuridica:
            return "02";
        default:
            return SomenteNumeros(c.CNPJCPF()).size() == 11 ? "01" : "02";
    }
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

// "0" without a guarantor's document; otherwise its kind.
std::string tipoAvalista(const TSacadoAvalista& a) {
    if (SomenteNumeros(a.CNPJCPF()).empty()) return "0";
    switch (a.Pessoa()) {
        case pFisica:
            return "1";
        case pJuridica:
            return "2";
        default:
            return "9";
    }
}

// Street and number, separated so the number stays readable.
std::string endereco(const TSacado& s) {
    const std::string_view logradouro = Aparar(s.Logradouro());
    const std::string_view numero = Aparar(s.Numero());
    if (numero.empty()) return std::string(logradouro);
    if (logradouro.empty()) return std::string(numero);
    return std::string(logradouro) + ", " + std::string(numero);
}

// Positions 143-149: the company prints the boleto ("00501", "01") or the bank
// does ("00000", "21"). A form the bank pre-prints is the bank's.
std::string_view emissao(TResponEmissao responsavel) {
    switch (responsavel) {
        case tbCliEmite:
        case tbBancoNaoReemite:
            return "0050101";
        default:
            return "0000021";
    }
}

// Positions 157-160: a protest after the due date as "P6" and its days, or the
// two instruction codes.
void instrucoes(Registro& r, const TTitulo& T) {
    const Date protesto = T.DataProtesto();
    if (!protesto.isNull() && !T.Vencimento().isNull() && protesto > T.Vencimento()) {
        r.fixo(157, "P6").numero(159, 2, T.Vencimento().daysTo(protesto), "Dias de protesto");
        return;
    }
    r.digitos(157, 2, Aparar(T.Instrucao1()), "Instrucao1").digitos(159, 2, Aparar(T.Instrucao2()), "Instrucao2");
}

}  // namespace

std::string TBancoBanestes::contaDoArquivo() const {
    const std::string_view conta = Aparar(Cedente().Conta());
    std::string r(conta.size() > 1 ? conta.substr(1, 11) : std::string_view{});
    r += Aparar(Cedente().ContaDigito());
    if (!SoDigitos(r))
        throw EBoletoCampo("Banestes: conta \"" + std::string(conta) + "\" e dígito \"" +
                           std::string(Aparar(Cedente().ContaDigito())) + "\" devem ter só números");
    return r;
}

void TBancoBanestes::GerarRegistroHeader400(int, RemessaContexto& ARemessa) {
    Registro r(400);
    r.fixo(1, "01REMESSA01")
        .texto(12, 15, "COBRANCA")
        .digitos(27, 11, contaDoArquivo(), "Cedente.Conta")
        .texto(47, 30, Cedente().Nome())
        .numero(77, 3, fpNumero, "Banco.Numero")
        .texto(80, 8, "BANESTES")
        .data(95, Boleto().Relogio().today(), "ddmmyy")
        .numero(395, 6, ARemessa.Count() + 1, "Sequencial")
        .maiusculas();
    ARemessa.Adicionar(std::move(r));
}

void TBancoBanestes::GerarRegistroTransacao400(const TTitulo& T, RemessaContexto& aRemessa) {
    const TCedente& c = Cedente();
    const TSacado& s = T.Sacado();
    const TSacadoAvalista& avalista = s.SacadoAvalista();
    const Money multa = T.PercentualMulta();
    if (multa > Money{} && T.MultaValorFixo())
        throw EBoletoCampo("PercentualMulta: o Banestes recebe a multa em percentual, não em valor fixo");

    // A title the bank numbers itself (the bank issues the boleto) goes
    // without a number.
    const std::string_view nn = Aparar(T.NossoNumero());
    const bool semNumero = nn.find_first_not_of('0') == std::string_view::npos;

    Registro r(400);
    r.fixo(1, "1")
        .fixo(2, tipoInscricaoCedente(c))
        .digitos(4, 14, SomenteNumeros(c.CNPJCPF()), "Cedente.CNPJCPF")
        .digitos(18, 11, contaDoArquivo(), "Cedente.Conta")
        .texto(38, 25, T.SeuNumero())
        .digitos(63, 10, semNumero ? std::string() : T.NossoNumero() + CalcularDigitoVerificador(T), "NossoNumero")
        .fixo(73, multa > Money{} ? "1" : "0")
        .valor(74, 9, multa, "PercentualMulta")
        .fixo(89, "0000")
        .fixo(93, tipoAvalista(avalista))
        .digitos(94, 14, SomenteNumeros(avalista.CNPJCPF()), "Sacado.SacadoAvalista.CNPJCPF")
        .digitos(108, 1, Aparar(T.Carteira()), "Carteira")
        .digitos(109, 2, TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo()), "Código de movimento")
        .texto(111, 10, T.NumeroDocumento())
        .data(121, T.Vencimento(), "ddmmyy")
        .fixo(127, "000")
        .valor(130, 10, T.ValorDocumento(), "ValorDocumento")
        .numero(140, 3, fpNumero, "Banco.Numero")
        .fixo(143, emissao(c.ResponEmissao()))
        .fixo(150, T.Aceite() == atSim ? "A" : "N")
        .data(151, T.DataDocumento(), "ddmmyy");
    instrucoes(r, T);
    r.fixo(161, T.CodigoMoraJuros() == cjValorDia ? "0" : "1")
        .valor(162, 12, T.ValorMoraJuros(), "ValorMoraJuros")
        .digitos(174, 6, dataDesde2000(T.DataDesconto()), "DataDesconto")
        .valor(180, 13, T.ValorDesconto(), "ValorDesconto")
        .valor(193, 13, T.ValorIOF(), "ValorIOF")
        .valor(206, 13, T.ValorAbatimento(), "ValorAbatimento")
        .fixo(219, tipoSacado(s))
        .digitos(221, 14, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(235, 40, s.NomeSacado())
        .texto(275, 40, endereco(s))
        .texto(315, 12, s.Bairro())
        .digitos(327, 8, SomenteNumeros(s.CEP()), "Sacado.CEP")
        .texto(335, 15, s.Cidade())
        .texto(350, 2, s.UF())
        .texto(352, 40, T.Mensagem().empty() ? std::string() : T.Mensagem()[0])
        .fixo(392, "000")
        .numero(395, 6, aRemessa.Count() + 1, "Sequencial")
        .maiusculas();
    aRemessa.Adicionar(std::move(r));
}

void TBancoBanestes::GerarRegistroTrailler400(RemessaContexto& ARemessa) {
    Registro r(400);
    r.fixo(1, "9").numero(395, 6, ARemessa.Count() + 1, "Sequencial");
    ARemessa.Adicionar(std::move(r));
}

}  // namespace boleto
