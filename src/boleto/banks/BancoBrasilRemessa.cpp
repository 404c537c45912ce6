// Banco do Brasil remittance records: CNAB 240 file and batch headers,
// segments P, Q, R (and S for boletos sent by e-mail) and trailers; CNAB 400
// header and detail ("1", or "7" for agreements of 7 digits) followed by its
// fine record "5". The CNAB 400 trailer is the generic one. No record changes
// the title: every code is derived here.
#include <algorithm>

#include "boleto/Cp1252.h"
#include "boleto/EBoleto.h"
#include "boleto/Mensagens.h"
#include "boleto/RemoveAcentos.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoBrasil.h"

namespace boleto {

namespace {

// Accent removal works on CP1252 bytes, so the UTF-8 text is converted there and back. It is used
// for the company name in the CNAB 240 file header, which MaiusculasAZ then upper-cases.
std::string semAcentos(const std::string& utf8) {
    std::string bytes = utf8ToCp1252(utf8);
    RemoverAcentosCp1252(bytes);
    return cp1252ToUtf8(bytes);
}

// Only pFisica gives "1"; every other person kind, an unset one included, is written as "2".
std::string tipoInscricao(const TCedente& c) {
    return c.TipoInscricao() == pFisica ? "1" : "2";
}

// A one-character digit field, "0" when empty.
std::string digito(const std::string& valor) {
    return PreencherDireita(valor, 1, '0');
}

// Both CNAB 240 headers take the wallet of the first listed title, so a remittance mixing wallets
// carries only that one. With no titles, the field gets an empty string.
std::string carteiraDoPrimeiroTitulo(const TBoleto& b) {
    return b.ListadeBoletos().empty() ? std::string() : b.ListadeBoletos()[0].Carteira();
}

// A wallet that is not a number becomes -1, which matches no case in caracteristica240,
// BancoNumeraTitulo or variacao400. It therefore takes their defaults: characteristic "7", not
// numbered by the bank, and a blank variation.
int carteiraNumerica(const TTitulo& T) {
    return static_cast<int>(InteiroDe(T.Carteira()).value_or(-1));
}

// Protest (or negativation) code and days of segment P: "3" with "00" when
// there are no days.
struct Protesto {
    // "1" for cnProtestarCorrido, "2" for cnProtestarUteis, "8" for cnNegativar; otherwise "1" or
    // "2" from the title's day kind.
    std::string codigo;
    // Negativation days when codigo is "8", protest days otherwise.
    int dias = 0;
};

Protesto protesto240(const TTitulo& T) {
    Protesto p;
    // An explicit negativation code wins over the title's day kind, which is read only in the
    // default branch.
    switch (T.CodigoNegativacao()) {
        case cnProtestarCorrido:
            p.codigo = "1";
            break;
        case cnProtestarUteis:
            p.codigo = "2";
            break;
        case cnNegativar:
            p.codigo = "8";
            break;
        default:
            p.codigo = T.TipoDiasProtesto() == diUteis ? "2" : "1";
            break;
    }
    p.dias = p.codigo == "8" ? T.DiasDeNegativacao() : T.DiasDeProtesto();
    // Zero days turn any code, negativation included, into "3": cnNegativar with DiasDeNegativacao
    // 0 gives {"3", 0}. Negative day counts are left unchanged.
    if (p.dias == 0) p.codigo = "3";
    return p;
}

// Wallet kind of segment P position 58.
std::string caracteristica240(const TTitulo& T) {
    std::string c;
    // Characteristics that are not listed fall to "1".
    switch (T.CaracTitulo()) {
        case tcVinculada:
            c = "2";
            break;
        case tcCaucionada:
            c = "3";
            break;
        case tcDescontada:
            c = "4";
            break;
        case tcVendor:
            c = "5";
            break;
        case tcDiretaEspecial:
            c = "7";
            break;
        default:
            c = "1";
            break;
    }
    // The numeric wallet then limits which of those codes may stand. A code outside the wallet's
    // set, or any unlisted wallet, gives "7": wallet 12 with tcVinculada ("2") yields "7", while
    // wallets 31 and 51 keep every code.
    switch (carteiraNumerica(T)) {
        case 11:
            if (c == "1" || c == "2" || c == "3" || c == "4") return c;
            break;
        case 12:
            if (c == "1") return c;
            break;
        case 17:
            if (c == "2" || c == "3" || c == "4") return c;
            break;
        case 31:
        case 51:
            return c;
        default:
            break;
    }
    return "7";
}

// Who prints and sends the boleto (segment P 61-62), for every value the
// collection screen can send.
std::string emissao240(const TCedente& c, const TTitulo& T) {
    const bool email = T.CarteiraEnvio() == tceBancoEmail;
    // E-mail delivery changes the code only when the bank emits or re-emits the boleto.
    switch (c.ResponEmissao()) {
        case tbBancoEmite:
            return email ? "13" : "11";
        case tbBancoReemite:
            return email ? "43" : "41";
        case tbBancoNaoReemite:
            return "52";
        // tbCliEmite and any unlisted value land here.
        default:
            return "22";
    }
}

std::string descontoCodigo240(const TTitulo& T) {
    // A zero discount gives "0" whatever its date. An amount without a date gives "3". Otherwise
    // the discount kind picks "2" or "1".
    if (T.ValorDesconto().isZero()) return "0";
    if (T.DataDesconto().isNull()) return "3";
    return T.TipoDesconto() == tdPercentualAteDataInformada ? "2" : "1";
}

// An amount that is written only when above zero; a negative one is still
// refused by the record.
Money seInformado(Money valor) {
    return valor.isZero() ? Money{} : valor;
}

// Only the first message line fits the field; an empty list gives an empty string.
std::string primeiraLinha(const TStringList& lista) {
    return lista.empty() ? std::string() : lista[0];
}

}  // namespace

// ---------------------------------------------------------------- CNAB 240

void TBancoBrasil::GerarRegistroHeader240(int NumeroRemessa, RemessaContexto& ARemessa) {
    const TCedente& c = Cedente();
    // Date and time come from the boleto's own clock, not read directly from the system.
    const Date hoje = Boleto().Relogio().today();
    // Split below into hour, minute and second: 45296 seconds gives 12, 34 and 56.
    const int segundos = Boleto().Relogio().secondsOfDay();
    const int versao = VersaoArquivo240();
    const std::string documento = SomenteNumeros(c.CNPJCPF());
    const std::string carteira = carteiraDoPrimeiroTitulo(Boleto());
    // Trimmed once and shared by both headers.
    const std::string convenio(Aparar(c.Convenio()));

    // File header: each call gives a 1-based starting column, a width where needed, and the value.
    Registro arquivo(240);
    arquivo.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "0000")
        .fixo(8, "0")
        .texto(18, 1, tipoInscricao(c))
        .digitos(19, 14, documento, "Cedente.CNPJCPF")
        .digitos(33, 9, convenio, "Cedente.Convenio")
        .fixo(42, "0014")
        .texto(46, 2, carteira)
        .digitos(48, 3, Aparar(c.Modalidade()), "Cedente.Modalidade")
        .digitos(53, 5, SomenteNumeros(c.Agencia()), "Cedente.Agencia")
        .texto(58, 1, digito(c.AgenciaDigito()))
        .digitos(59, 12, SomenteNumeros(c.Conta()), "Cedente.Conta")
        .texto(71, 1, digito(c.ContaDigito()))
        .texto(73, 30, MaiusculasAZ(semAcentos(c.Nome())))
        .texto(103, 30, "BANCO DO BRASIL")
        .fixo(143, "1")
        .data(144, hoje, "ddmmyyyy")
        .numero(152, 2, segundos / 3600, "Hora")
        .numero(154, 2, segundos / 60 % 60, "Minuto")
        .numero(156, 2, segundos % 60, "Segundo")
        .numero(158, 6, NumeroRemessa, "NumeroRemessa")
        .numero(164, 3, versao, "LayoutVersaoArquivo")
        .fixo(167, "00000")
        .numero(192, 20, 0, "Zeros")
        .texto(223, 3, versao == 30 ? "CSP" : "")
        .fixo(226, "000");
    // Added before the batch header, which must follow it.
    ARemessa.Adicionar(std::move(arquivo));

    // From the agreement onward, the cedente fields of the batch header sit one column to the
    // right of the file header's, and the document here is 15 wide against 14 there. Field lists
    // cannot be copied between the two headers.
    Registro lote(240);
    lote.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "0001")
        .fixo(8, "1")
        .fixo(9, "R")
        .fixo(10, "0100")
        .numero(14, 3, VersaoLote240(versao), "LayoutVersaoLote")
        .texto(18, 1, tipoInscricao(c))
        .digitos(19, 15, documento, "Cedente.CNPJCPF")
        .digitos(34, 9, convenio, "Cedente.Convenio")
        .fixo(43, "0014")
        .texto(47, 2, carteira)
        .digitos(49, 3, Aparar(c.Modalidade()), "Cedente.Modalidade")
        .digitos(54, 5, SomenteNumeros(c.Agencia()), "Cedente.Agencia")
        .texto(59, 1, digito(c.AgenciaDigito()))
        .digitos(60, 12, SomenteNumeros(c.Conta()), "Cedente.Conta")
        .texto(72, 1, digito(c.ContaDigito()))
        .texto(74, 30, c.Nome())
        .numero(184, 8, NumeroRemessa, "NumeroRemessa")
        .data(192, hoje, "ddmmyyyy")
        .fixo(200, "00000000");
    ARemessa.Adicionar(std::move(lote));
}

bool TBancoBrasil::BancoNumeraTitulo(const TTitulo& T) const {
    const int carteira = carteiraNumerica(T);
    // Wallets 11, 31 and 51 are always numbered by the bank; 12, 15 and 17 only when the bank, not
    // the client (tbCliEmite), prints the boleto.
    const bool sempre = carteira == 11 || carteira == 31 || carteira == 51;
    const bool quandoImprime = carteira == 12 || carteira == 15 || carteira == 17;
    const bool bancoImprime = Cedente().ResponEmissao() != tbCliEmite;
    // CNAB 400 ignores whatever nosso número the title already has.
    if (Layout() == c400) return sempre || (quandoImprime && bancoImprime);
    // CNAB 240 also requires bank printing for the always-numbered wallets, and a nosso número
    // that is empty, zero or not a number. Wallet 11 with the client printing gives true in CNAB
    // 400 but false here. Wallet 17, bank printing, nosso número "123" gives true in 400 and false
    // here.
    return (sempre || quandoImprime) && bancoImprime && InteiroDe(T.NossoNumero()).value_or(0) == 0;
}

void TBancoBrasil::GerarRegistroTransacao240(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    const TTitulo& T = Titulo;
    const TCedente& c = Cedente();
    // One movement code serves every segment of the title.
    const std::string movimento = TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo());

    std::string campoNossoNumero;
    // A bank-numbered title sends 20 zeros. Otherwise the complete number is sent, with the check
    // digit appended only when the number asks for one.
    if (BancoNumeraTitulo(T)) {
        campoNossoNumero = std::string(20, '0');
    } else {
        const NossoNumeroBB n = ObterNossoNumeroCompleto(T);
        campoNossoNumero = n.comDigito() ? n.completo + CalcularDigitoVerificador(T) : n.completo;
    }
    const Protesto protesto = protesto240(T);
    // A stored mora code is used as given and trimmed when written. Without one, the code is "1"
    // when there is a positive interest amount, else "3".
    const std::string codigoMora = T.CodigoMora().empty() ? (T.ValorMoraJuros() > Money{} ? "1" : "3") : T.CodigoMora();

    // Segments are added in the order P, Q, R, then S when present.
    Registro p = Segmento240('P', movimento);
    p.digitos(18, 5, SomenteNumeros(c.Agencia()), "Cedente.Agencia")
        .texto(23, 1, digito(c.AgenciaDigito()))
        .digitos(24, 12, SomenteNumeros(c.Conta()), "Cedente.Conta")
        .texto(36, 1, digito(c.ContaDigito()))
        .texto(38, 20, campoNossoNumero)
        .texto(58, 1, caracteristica240(T))
        .fixo(59, "1")
        .numero(60, 1, c.TipoDocumento(), "Cedente.TipoDocumento")
        .fixo(61, emissao240(c, T))
        .texto(63, 15, T.NumeroDocumento())
        .data(78, T.Vencimento(), "ddmmyyyy")
        .valor(86, 15, T.ValorDocumento(), "ValorDocumento")
        .fixo(101, "00000")
        .texto(107, 2, ObterCodigoEspecieDoc(T))
        .texto(109, 1, ObterCodigoAceite(T))
        .data(110, T.DataDocumento(), "ddmmyyyy")
        .texto(118, 1, Aparar(codigoMora))
        .digitos(119, 8, ObterDataMoraJuros(T, "ddmmyyyy"), "DataMoraJuros")
        .valor(127, 15, seInformado(T.ValorMoraJuros()), "ValorMoraJuros")
        .fixo(142, descontoCodigo240(T))
        .digitos(143, 8, ObterDataDesconto(T, "ddmmyyyy"), "DataDesconto")
        .valor(151, 15, seInformado(T.ValorDesconto()), "ValorDesconto")
        .valor(166, 15, T.ValorIOF(), "ValorIOF")
        .valor(181, 15, T.ValorAbatimento(), "ValorAbatimento")
        .texto(196, 25, T.SeuNumero())
        .fixo(221, protesto.codigo)
        .numero(222, 2, protesto.codigo == "3" ? 0 : protesto.dias, "Dias de protesto")
        .fixo(224, "0000")
        .fixo(228, "09")
        .numero(230, 10, 0, "Zeros");
    AdicionarSegmento240(std::move(p), aRemessa);

    const TSacado& s = T.Sacado();
    const TSacadoAvalista& a = s.SacadoAvalista();
    const std::string documentoAvalista = SomenteNumeros(a.CNPJCPF());
    Registro q = Segmento240('Q', movimento);
    // Payer kind: pJuridica gives "2", anything else "1".
    q.fixo(18, s.Pessoa() == pJuridica ? "2" : "1")
        .digitos(19, 15, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(34, 40, s.NomeSacado())
        .texto(74, 40, s.Logradouro() + " " + s.Numero() + " " + s.Complemento())
        .texto(114, 15, s.Bairro())
        .digitos(129, 8, SomenteNumeros(s.CEP()), "Sacado.CEP")
        .texto(137, 15, s.Cidade())
        .texto(152, 2, s.UF())
        .fixo(154, documentoAvalista.empty() ? "0" : (a.Pessoa() == pJuridica ? "2" : "1"))
        .digitos(155, 15, documentoAvalista, "SacadoAvalista.CNPJCPF")
        .texto(170, 40, a.NomeAvalista())
        .fixo(210, "000");
    AdicionarSegmento240(std::move(q), aRemessa);

    // A fine exists only when the percentage field is positive. Then "1" marks a fixed amount and
    // "2" a percentage; without a fine the code is "0" and the amount zero.
    const bool comMulta = T.PercentualMulta() > Money{};
    Registro r = Segmento240('R', movimento);
    r.numero(18, 48, 0, "Descontos 2 e 3")
        .fixo(66, comMulta ? (T.MultaValorFixo() ? "1" : "2") : "0")
        .digitos(67, 8, ObterDataMulta(T, "ddmmyyyy"), "DataMulta")
        .valor(75, 15, comMulta ? T.PercentualMulta() : Money{}, "PercentualMulta")
        .texto(100, 40, primeiraLinha(T.Mensagem()))
        .numero(200, 8, 0, "Zeros")
        .numero(208, 24, 0, "Zeros");
    AdicionarSegmento240(std::move(r), aRemessa);

    // Segment S is written only for e-mail delivery, so such a title adds four segments instead of
    // three.
    if (T.CarteiraEnvio() == tceBancoEmail) {
        Registro e = Segmento240('S', movimento);
        e.fixo(18, "800").texto(21, 140, s.Email()).fixo(161, "00");
        AdicionarSegmento240(std::move(e), aRemessa);
    }

    // Called once per title, after its last segment.
    ContarTitulo240(T, aRemessa);
}

// The batch trailer counts the records really written (a title sent by
// e-mail has four), the titles and their amount.
void TBancoBrasil::GerarRegistroTrailler240(RemessaContexto& ARemessa) {
    Registro lote(240);
    lote.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "0001")
        .fixo(8, "5")
        .numero(18, 6, ARemessa.QtdRegsLote + 2, "Registros do lote")
        .numero(24, 6, ARemessa.QtdRegsCobranca, "Títulos do lote")
        .valor(30, 17, ARemessa.VlrRegsCobranca, "Valor do lote")
        .numero(47, 69, 0, "Zeros");

    Registro arquivo(240);
    arquivo.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "9999")
        .fixo(8, "9")
        .fixo(18, "000001")
        .numero(24, 6, ARemessa.QtdRegsLote + 4, "Registros do arquivo");

    // The counters are cleared only after their values are copied into both records, so the next
    // remittance starts from zero.
    ARemessa.QtdRegsLote = 0;
    ARemessa.QtdRegsCobranca = 0;
    ARemessa.VlrRegsCobranca = Money{};
    // The batch trailer goes before the file trailer.
    ARemessa.Adicionar(std::move(lote));
    ARemessa.Adicionar(std::move(arquivo));
}

// ---------------------------------------------------------------- CNAB 400

void TBancoBrasil::GerarRegistroHeader400(int NumeroRemessa, RemessaContexto& ARemessa) {
    const TCedente& c = Cedente();
    const std::string convenio(Aparar(c.Convenio()));
    // Only the trimmed length decides. An agreement of 7 or more characters moves to position 130
    // and leaves 41-46 as an empty digit field.
    const bool sete = convenio.size() >= 7;
    Registro r(400);
    r.fixo(1, "01REMESSA01")
        .texto(12, 15, "COBRANCA")
        .digitos(27, 4, SomenteNumeros(c.Agencia()), "Cedente.Agencia")
        .texto(31, 1, c.AgenciaDigito())
        .digitos(32, 8, SomenteNumeros(c.Conta()), "Cedente.Conta")
        .texto(40, 1, c.ContaDigito())
        .digitos(41, 6, sete ? "" : convenio, "Cedente.Convenio")
        .texto(47, 30, c.Nome())
        .numero(77, 3, fpNumero, "Banco.Numero")
        .texto(80, 15, "BANCO DO BRASIL")
        .data(95, Boleto().Relogio().today(), "ddmmyy")
        .numero(101, 7, NumeroRemessa, "NumeroRemessa")
        .numero(395, 6, 1, "Sequencial");
    // Applied after the chain because it applies only to long agreements.
    if (sete) r.digitos(130, 7, convenio, "Cedente.Convenio");
    // The whole record is upper-cased before it is added.
    ARemessa.Adicionar(std::move(r.maiusculas()));
}

void TBancoBrasil::GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    // Every title becomes two lines, the detail and then its fine record. Each takes its sequence
    // number from the count at the moment it is added.
    gerarDetalhe400(Titulo, aRemessa);
    gerarMulta400(Titulo, aRemessa);
}

namespace {

// Instruction codes (157-160) and protest days (392-393) of the CNAB 400
// detail. The title's instructions are read, never changed.
struct Instrucoes400 {
    std::string codigos;
    // Two blanks mean no protest days.
    std::string dias = "  ";
};

Instrucoes400 instrucoes400(const TTitulo& T) {
    // Trimmed and left-padded with zeros: "7" becomes "07", and an empty instruction becomes "00".
    const std::string i1 = PreencherEsquerda(Aparar(T.Instrucao1()), 2, '0');
    const std::string i2 = PreencherEsquerda(Aparar(T.Instrucao2()), 2, '0');
    const auto dias = [](int n) {
        // Protest days must fit 0-99; outside that range, EBoletoCampo is thrown and the detail is
        // not produced.
        if (n < 0 || n > 99) throw EBoletoCampo(mensagens::campoNaoCabe("Dias de protesto", 392, 2, std::to_string(n)));
        return NumeroComZeros(n, 2);
    };
    Instrucoes400 r{i1 + i2};
    // Instruction 88 in either slot keeps both codes and takes the days straight from
    // DiasDeProtesto.
    if (i1 == "88" || i2 == "88") {
        r.dias = dias(T.DiasDeProtesto());
        return r;
    }
    // Without a protest date after the due date, the first code is replaced whatever it was, and
    // the second is kept.
    if (T.DataProtesto().isNull() || T.DataProtesto() <= T.Vencimento()) {
        r.codigos = "07" + i2;  // do not protest
        return r;
    }
    // Days from due date to protest date: due on the 10th with protest on the 14th gives 4.
    const int d = T.Vencimento().daysTo(T.DataProtesto());
    // Tested on the trimmed raw text, since i1 is already "00" once padded.
    const bool semInstrucao = Aparar(T.Instrucao1()).empty();
    // A gap of 3 to 5 days is sent as the code itself, with no days: 4 days gives "04" + i2. The
    // code is set only if the first instruction is empty or already that number; otherwise i1 + i2
    // stay.
    if (d >= 3 && d <= 5) {
        const std::string codigo = NumeroComZeros(d, 2);
        if (semInstrucao || i1 == codigo) r.codigos = codigo + i2;
    } else {
        if (semInstrucao || i1 == "06") r.codigos = "06" + i2;
        r.dias = dias(d);
    }
    return r;
}

std::string variacao400(const TTitulo& T, const TCedente& c) {
    // Only wallets 11 and 17 carry a variation. It comes from the cedente's characteristic, not
    // the title's as in caracteristica240, and every other case sends five blanks.
    const int carteira = carteiraNumerica(T);
    if (carteira != 11 && carteira != 17) return "     ";
    switch (c.CaracTitulo()) {
        case tcVinculada:
            return "02VIN";
        case tcDescontada:
            return "04DSC";
        case tcVendor:
            return "08VDR";
        default:
            return "     ";
    }
}

std::string dataDesconto400(const TTitulo& T) {
    // A zero discount gives "000000". A discount date no later than the fixed cutoff gives
    // "777777". Otherwise the date is written as ddmmyy.
    if (T.ValorDesconto().isZero()) return "000000";
    if (T.DataDesconto() <= *Date::fromYmd(2000, 1, 1)) return "777777";
    return T.DataDesconto().format("ddmmyy");
}

std::string tipoPessoa400(TPessoa pessoa) {
    // Any person kind other than pFisica and pJuridica gives "00".
    switch (pessoa) {
        case pFisica:
            return "01";
        case pJuridica:
            return "02";
        default:
            return "00";
    }
}

// Positions 352-391: the message, or else the guarantor with its document.
std::string mensagemOuAvalista400(const TTitulo& T) {
    // The first message line wins. With no message and no guarantor document, the field is empty.
    if (!T.Mensagem().empty()) return T.Mensagem()[0];
    const TSacadoAvalista& a = T.Sacado().SacadoAvalista();
    if (a.CNPJCPF().empty()) return {};
    // The name width leaves room for label and document: 21 + " CNPJ" (5) + 14 digits, or 25 + "
    // CPF" (4) + 11 digits, fills the 40 positions exactly.
    if (a.Pessoa() == pJuridica) return PreencherDireita(a.NomeAvalista(), 21) + " CNPJ" + a.CNPJCPF();
    return PreencherDireita(a.NomeAvalista(), 25) + " CPF" + a.CNPJCPF();
}

// The parts that are filled, trimmed, joined by the separator (a payer
// without an address gets blanks, not ", ,").
std::string aparadas(std::initializer_list<std::string_view> partes, std::string_view separador) {
    // For example, {"Rua A ", "10", ""} with ", " gives "Rua A, 10".
    std::string r;
    for (const std::string_view p : partes) {
        const std::string_view parte = Aparar(p);
        if (parte.empty()) continue;
        // The separator goes only between filled parts, never first or last.
        if (!r.empty()) r += separador;
        r += parte;
    }
    return r;
}

}  // namespace

void TBancoBrasil::gerarDetalhe400(const TTitulo& T, RemessaContexto& aRemessa) {
    const TCedente& c = Cedente();
    const TSacado& s = T.Sacado();
    const std::string convenio(Aparar(c.Convenio()));
    // The agreement's trimmed length picks the detail type and field layout, as in the header.
    const bool sete = convenio.size() >= 7;

    // The check digit defaults to a blank; only agreements under 7 digits fill it.
    std::string nossoNumero, digitoNossoNumero = " ";
    if (BancoNumeraTitulo(T)) {
        // A bank-numbered title sends zeros: 17 wide with a long agreement, 11 otherwise.
        nossoNumero = std::string(sete ? 17 : 11, '0');
    } else {
        nossoNumero = ObterNossoNumeroCompleto(T).completo;
        if (!sete) digitoNossoNumero = CalcularDigitoVerificador(T);
    }
    const Instrucoes400 instrucoes = instrucoes400(T);

    Registro r(400);
    // "7" for long agreements, "1" otherwise. EhDetalhe400 accepts "7" only when the header's
    // agreement has 7 digits.
    r.fixo(1, sete ? "7" : "1")
        .fixo(2, c.TipoInscricao() == pFisica ? "01" : "02")
        .digitos(4, 14, SomenteNumeros(c.CNPJCPF()), "Cedente.CNPJCPF")
        .digitos(18, 4, SomenteNumeros(c.Agencia()), "Cedente.Agencia")
        .texto(22, 1, c.AgenciaDigito())
        .digitos(23, 8, SomenteNumeros(c.Conta()), "Cedente.Conta")
        .texto(31, 1, c.ContaDigito());
    if (sete) {
        // Long agreements shift the fields: your number to 39, a 17-digit nosso número at 64, and
        // modality at 92. The short layout keeps 38, an 11-digit number at 63 with its check digit
        // at 74, and modality at 86.
        r.textoDireita(32, 7, convenio)
            .texto(39, 25, T.SeuNumero())
            .digitos(64, 17, nossoNumero, "NossoNumero")
            .fixo(81, "0000")
            .texto(88, 1, T.Sacado().SacadoAvalista().CNPJCPF().empty() ? " " : "A")
            .digitos(92, 3, Aparar(c.Modalidade()), "Cedente.Modalidade")
            .numero(95, 7, 0, "Zeros");
    } else {
        r.textoDireita(32, 6, convenio)
            .texto(38, 25, T.SeuNumero())
            .textoDireita(63, 11, nossoNumero)
            .texto(74, 1, digitoNossoNumero)
            .fixo(75, "0000")
            .texto(82, 1, T.Sacado().SacadoAvalista().CNPJCPF().empty() ? " " : "A")
            .digitos(86, 3, Aparar(c.Modalidade()), "Cedente.Modalidade")
            .numero(89, 13, 0, "Zeros");
    }
    r.texto(102, 5, variacao400(T, c))
        .texto(107, 2, T.Carteira())
        .digitos(109, 2, TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo()), "Código de movimento")
        .texto(111, 10, T.NumeroDocumento())
        .data(121, T.Vencimento(), "ddmmyy")
        .valor(127, 13, T.ValorDocumento(), "ValorDocumento")
        .fixo(140, "0010000")
        .digitos(148, 2, ObterCodigoEspecieDoc(T), "Espécie")
        .texto(150, 1, ObterCodigoAceite(T))
        .data(151, T.DataDocumento(), "ddmmyy")
        .digitos(157, 4, instrucoes.codigos, "Instruções")
        .valor(161, 13, T.ValorMoraJuros(), "ValorMoraJuros")
        .fixo(174, dataDesconto400(T))
        .valor(180, 13, T.ValorDesconto(), "ValorDesconto")
        .valor(193, 13, T.ValorIOF(), "ValorIOF")
        .valor(206, 13, T.ValorAbatimento(), "ValorAbatimento")
        .fixo(219, tipoPessoa400(s.Pessoa()))
        .digitos(221, 14, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(235, 37, s.NomeSacado())
        .texto(275, 40, aparadas({s.Logradouro(), s.Numero(), s.Complemento()}, ", "))
        .texto(315, 12, Aparar(s.Bairro()))
        .textoDireita(327, 8, SomenteNumeros(s.CEP()))
        .texto(335, 15, Aparar(s.Cidade()))
        .texto(350, 2, s.UF())
        .texto(352, 40, mensagemOuAvalista400(T))
        .fixo(392, instrucoes.dias)
        .numero(395, 6, aRemessa.Count() + 1, "Sequencial");
    aRemessa.Adicionar(std::move(r.maiusculas()));
}

// The fine record that follows every detail ("9": no fine).
void TBancoBrasil::gerarMulta400(const TTitulo& T, RemessaContexto& aRemessa) {
    // Same rule as segment R: a fine exists only when the percentage field is positive.
    const bool comMulta = T.PercentualMulta() > Money{};
    Registro r(400);
    r.fixo(1, "599")
        .fixo(4, comMulta ? (T.MultaValorFixo() ? "1" : "2") : "9")
        .digitos(5, 6, ObterDataMulta(T, "ddmmyy"), "DataMulta")
        .valor(11, 12, comMulta ? T.PercentualMulta() : Money{}, "PercentualMulta")
        .numero(395, 6, aRemessa.Count() + 1, "Sequencial");
    aRemessa.Adicionar(std::move(r.maiusculas()));
}

}  // namespace boleto
