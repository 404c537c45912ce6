// Itaú remittance records: CNAB 240 segments P, Q and R; CNAB 400 header,
// detail families "1" (+ fine "2", guarantor "5") and "61" (+ messages "62").
// The CNAB 240 headers and trailers and the CNAB 400 trailer are the generic
// ones of TBancoClass, fed by this class's hooks and counters.
#include <algorithm>
#include <array>

#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/TextoArquivo.h"
#include "boleto/banks/BancoItau.h"

namespace boleto {

namespace {

// Wallets whose titles go out as CNAB 400 detail "61" with messages "62"; any other wallet gets
// detail "1". Entries are compared with the trimmed wallet text.
constexpr std::array<std::string_view, 6> kCarteirasRegistro61 = {"102", "103", "107", "172", "173", "196"};

// Joins street, number and complement with single spaces, so an empty complement leaves a trailing
// blank; for example "Rua A", "10", "" gives "Rua A 10 ".
std::string endereco(const std::string& logradouro, const std::string& numero, const std::string& complemento) {
    return logradouro + " " + numero + " " + complemento;
}

// A null date is never after the due date, and neither is the due date itself: the comparison is
// strict, so only dates from the next day onward count.
bool depoisDoVencimento(Date data, const TTitulo& T) {
    return !data.isNull() && data > T.Vencimento();
}

// Negative amounts go out as zero; for example -5.00 becomes 0.00, and 12.30 stays 12.30.
Money positivoOuZero(Money valor) {
    return valor > Money{} ? valor : Money{};
}

// Protest or negativation date and days that segment P sends, by the
// negativation code of the title.
struct ProtestoNegativacao {
    // Stays null when the title's code sends neither protest nor negativation.
    Date data;
    // Zero unless a protest or negativation pair is chosen.
    int dias = 0;
};

// Code "7" picks the negativation date and days, "3" and "8" pick an empty pair, and any other
// code, including an empty one, picks the protest date and days.
ProtestoNegativacao protestoNegativacao(const TTitulo& T, const std::string& codigoNegativacao) {
    if (codigoNegativacao == "7") return {T.DataNegativacao(), T.DiasDeNegativacao()};
    if (codigoNegativacao == "3" || codigoNegativacao == "8") return {};
    return {T.DataProtesto(), T.DiasDeProtesto()};
}

}  // namespace

// ---------------------------------------------------------------- CNAB 240

void TBancoItau::GerarRegistroTransacao240(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    const TTitulo& T = Titulo;
    const TCedente& c = Cedente();
    // Movement code from the title's original occurrence. Segments P, Q and R all carry it, and it
    // also decides whether R is written.
    const std::string movimento = TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo());
    // This code fills position 221 and also chooses which date/days pair reaches positions
    // 222-223.
    const std::string negativacao = ObterCodigoNegativacao(T);
    // The pair's days reach position 222 only when its date falls after the due date; otherwise
    // that field is 0.
    const ProtestoNegativacao protesto = protestoNegativacao(T, negativacao);
    // A write-off date after the due date sets flag 224 to "1" and sends the day count from due
    // date to write-off. For example, due on the 10th with write-off on the 25th sends 15.
    const bool comBaixa = depoisDoVencimento(T.DataBaixa(), T);

    // Segment P carries the title itself: account, wallet, our number with its check digit, dates,
    // amounts, interest, discount and the protest/write-off instructions.
    Registro p = Segmento240('P', movimento);
    p.fixo(18, "0")
        .digitos(19, 4, SomenteNumeros(c.Agencia()), "Agencia")
        .fixo(24, "0000000")
        .digitos(31, 5, SomenteNumeros(c.Conta()), "Conta")
        .digitos(37, 1, c.ContaDigito(), "ContaDigito")
        .textoDireita(38, 3, T.Carteira())
        .digitos(41, 8, T.NossoNumero(), "NossoNumero")
        .digitos(49, 1, CalcularDigitoVerificador(T), "Dígito do nosso número")
        .fixo(58, "00000")
        .texto(63, 10, T.NumeroDocumento())
        .data(78, T.Vencimento(), "ddmmyyyy")
        .valor(86, 15, T.ValorDocumento(), "ValorDocumento")
        .fixo(101, "000000")
        .texto(107, 2, ObterCodigoEspecieDoc(T))
        .texto(109, 1, ObterCodigoAceite(T))
        .data(110, T.DataDocumento(), "ddmmyyyy")
        .fixo(118, "0")
        .digitos(119, 8, ObterDataMoraJuros(T, "ddmmyyyy"), "DataMoraJuros")
        .valor(127, 15, positivoOuZero(T.ValorMoraJuros()), "ValorMoraJuros")
        .fixo(142, "0")
        .digitos(143, 8, ObterDataDesconto(T, "ddmmyyyy"), "DataDesconto")
        .valor(151, 15, positivoOuZero(T.ValorDesconto()), "ValorDesconto")
        .valor(166, 15, T.ValorIOF(), "ValorIOF")
        .valor(181, 15, T.ValorAbatimento(), "ValorAbatimento")
        .texto(196, 25, T.SeuNumero())
        .digitos(221, 1, negativacao, "Código de negativação")
        .numero(222, 2, depoisDoVencimento(protesto.data, T) ? protesto.dias : 0, "Dias de protesto/negativação")
        .fixo(224, comBaixa ? "1" : "0")
        .numero(225, 2, comBaixa ? T.Vencimento().daysTo(T.DataBaixa()) : 0, "Dias para baixa")
        .fixo(227, "0000000000000");
    // Segments are added in the order P, Q, then R, and that is their order in the batch.
    AdicionarSegmento240(std::move(p), aRemessa);

    const TSacado& s = T.Sacado();
    const TSacadoAvalista& a = s.SacadoAvalista();
    // Without a guarantor the kind is "0" (not informed), never a CPF kind
    // beside a document of zeros.
    const bool semAvalista = Aparar(a.NomeAvalista()).empty() && SomenteNumeros(a.CNPJCPF()).empty();
    // Segment Q carries the payer's and the guarantor's identity and address.
    Registro q = Segmento240('Q', movimento);
    q.texto(18, 1, ObterTipoSacado(T))
        .digitos(19, 15, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(34, 30, s.NomeSacado())
        .texto(74, 40, endereco(s.Logradouro(), s.Numero(), s.Complemento()))
        .texto(114, 15, s.Bairro())
        .digitos(129, 8, SomenteNumeros(s.CEP()), "Sacado.CEP")
        .texto(137, 15, s.Cidade())
        .texto(152, 2, s.UF())
        .texto(154, 1, semAvalista ? "0" : ObterTipoSacadoAvalista(T))
        .digitos(155, 15, SomenteNumeros(a.CNPJCPF()), "SacadoAvalista.CNPJCPF")
        .texto(170, 30, a.NomeAvalista())
        .fixo(210, "000");
    AdicionarSegmento240(std::move(q), aRemessa);

    // Segment R (fine) is written only for movement codes "01", "49" and "31". Other movements
    // send just P and Q.
    if (movimento == "01" || movimento == "49" || movimento == "31") {
        // A fine counts only when its percentage is positive. Position 66 is then "1" for a fixed
        // amount or "2" for a percentage, and it is "0" with a zero amount when there is no fine.
        const bool comMulta = T.PercentualMulta() > Money{};
        Registro r = Segmento240('R', movimento);
        r.fixo(18, "0")
            .numero(19, 23, 0, "Desconto 2")
            .fixo(42, "0")
            .numero(43, 23, 0, "Desconto 3")
            .fixo(66, comMulta ? (T.MultaValorFixo() ? "1" : "2") : "0")
            .digitos(67, 8, ObterDataMulta(T, "ddmmyyyy"), "DataMulta")
            .valor(75, 15, comMulta ? T.PercentualMulta() : Money{}, "PercentualMulta")
            .numero(200, 16, 0, "Zeros")
            .numero(217, 12, 0, "Zeros")
            .fixo(231, "0");
        AdicionarSegmento240(std::move(r), aRemessa);
    }

    // The batch trailer counts titles and their amount, not records.
    ContarTitulo240(T, aRemessa);
}

// ---------------------------------------------------------------- CNAB 400

void TBancoItau::GerarRegistroHeader400(int, RemessaContexto& ARemessa) {
    // Builds the CNAB 400 header. Its sequence field is fixed at "000001", so it must be the first
    // record added; every later record numbers itself as the current count plus one.
    const TCedente& c = Cedente();
    Registro r(400);
    r.fixo(1, "01REMESSA01")
        .texto(12, 15, "COBRANCA")
        .digitos(27, 4, SomenteNumeros(c.Agencia()), "Agencia")
        .fixo(31, "00")
        .digitos(33, 5, SomenteNumeros(c.Conta()), "Conta")
        .digitos(38, 1, c.ContaDigito(), "ContaDigito")
        .texto(47, 30, c.Nome())
        .numero(77, 3, fpNumero, "Banco.Numero")
        .texto(80, 15, fpNome)
        .data(95, Boleto().Relogio().today(), "ddmmyy")
        .fixo(395, "000001")
        .maiusculas();
    ARemessa.Adicionar(std::move(r));
}

// Picks the detail layout by wallet. Both layouts add their records straight to the remittance and
// number them from its running count.
void TBancoItau::GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    // Trimmed first, so a wallet padded with blanks still matches the list.
    const std::string_view carteira = Aparar(Titulo.Carteira());
    if (std::ranges::find(kCarteirasRegistro61, carteira) != kCarteirasRegistro61.end())
        gerarRegistro61(Titulo, aRemessa);
    else
        gerarRegistro1(Titulo, aRemessa);
}

// Detail "1", followed when needed by fine record "2" and guarantor record "5". Each one takes the
// next sequence number when it is built.
void TBancoItau::gerarRegistro1(const TTitulo& T, RemessaContexto& aRemessa) {
    const TCedente& c = Cedente();
    const TSacado& s = T.Sacado();
    const TSacadoAvalista& a = s.SacadoAvalista();
    // The one-character payer kind gets a leading zero to fill the two-digit field; for example
    // "1" becomes "01".
    const std::string tipoSacado = "0" + ObterTipoSacado(T);
    // Unlike segment P, this layout ignores the negativation code and uses the protest date alone.
    // A protest on the 6th for a title due on the 1st sends 5 days at position 392.
    const bool comProtesto = depoisDoVencimento(T.DataProtesto(), T);

    // Every field and sequence value is set before the record is added, so the sequence is the
    // count of records already present plus one.
    Registro r(400);
    r.fixo(1, "1")
        .digitos(2, 2, "0" + ObterTipoInscricaoCedente(), "Tipo de inscrição")
        .digitos(4, 14, SomenteNumeros(c.CNPJCPF()), "Cedente.CNPJCPF")
        .digitos(18, 4, SomenteNumeros(c.Agencia()), "Agencia")
        .fixo(22, "00")
        .digitos(24, 5, SomenteNumeros(c.Conta()), "Conta")
        .texto(29, 1, c.ContaDigito())
        .fixo(34, "0000")
        .texto(38, 25, T.SeuNumero())
        .digitos(63, 8, T.NossoNumero(), "NossoNumero")
        .numero(71, 13, 0, "Zeros")
        .textoDireita(84, 3, T.Carteira())
        .fixo(108, "I")
        .digitos(109, 2, TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo()), "Código de movimento")
        .texto(111, 10, T.NumeroDocumento())
        .data(121, T.Vencimento(), "ddmmyy")
        .valor(127, 13, T.ValorDocumento(), "ValorDocumento")
        .fixo(140, "34100000")
        .digitos(148, 2, ObterCodigoEspecieDoc(T), "Espécie")
        .texto(150, 1, ObterCodigoAceite(T))
        .data(151, T.DataDocumento(), "ddmmyy")
        .digitos(157, 2, instrucao1Para400(T), "Instrucao1")
        .digitos(159, 2, Aparar(T.Instrucao2()), "Instrucao2")
        .valor(161, 13, T.ValorMoraJuros(), "ValorMoraJuros")
        .digitos(174, 6, ObterDataDesconto(T, "ddmmyy"), "DataDesconto")
        .valor(180, 13, positivoOuZero(T.ValorDesconto()), "ValorDesconto")
        .valor(193, 13, T.ValorIOF(), "ValorIOF")
        .valor(206, 13, T.ValorAbatimento(), "ValorAbatimento")
        .digitos(219, 2, tipoSacado, "Tipo do sacado")
        .digitos(221, 14, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(235, 30, s.NomeSacado())
        .texto(275, 40, endereco(s.Logradouro(), s.Numero(), s.Complemento()))
        .texto(315, 12, s.Bairro())
        .digitos(327, 8, SomenteNumeros(s.CEP()), "Sacado.CEP")
        .texto(335, 15, s.Cidade())
        .texto(350, 2, s.UF())
        .texto(352, 30, a.NomeAvalista())
        .digitos(386, 6, ObterDataMoraJuros(T, "ddmmyy"), "DataMoraJuros")
        .numero(392, 2, comProtesto ? T.Vencimento().daysTo(T.DataProtesto()) : 0, "Dias para protesto")
        .numero(395, 6, aRemessa.Count() + 1, "Sequencial")
        .maiusculas();
    aRemessa.Adicionar(std::move(r));

    // The fine record follows its detail only when the fine percentage is positive. Position 2
    // holds "1" for a fixed amount or "2" for a percentage.
    if (T.PercentualMulta() > Money{}) {
        Registro multa(400);
        multa.fixo(1, "2")
            .fixo(2, T.MultaValorFixo() ? "1" : "2")
            .data(3, T.DataMulta(), "ddmmyyyy")
            .valor(11, 13, T.PercentualMulta(), "PercentualMulta")
            .numero(395, 6, aRemessa.Count() + 1, "Sequencial")
            .maiusculas();
        aRemessa.Adicionar(std::move(multa));
    }

    // The guarantor record is written only when the guarantor has an email. A guarantor with a
    // name but no email appears only in the detail's name field.
    if (!a.Email().empty()) {
        Registro avalista(400);
        avalista.fixo(1, "5")
            .texto(2, 120, a.Email())
            .digitos(122, 2, "0" + ObterTipoSacadoAvalista(T), "Tipo do sacador/avalista")
            .digitos(124, 14, SomenteNumeros(a.CNPJCPF()), "SacadoAvalista.CNPJCPF")
            .texto(138, 40, endereco(a.Logradouro(), a.Numero(), a.Complemento()))
            .texto(178, 12, a.Bairro())
            .digitos(190, 8, SomenteNumeros(a.CEP()), "SacadoAvalista.CEP")
            .texto(198, 15, a.Cidade())
            .texto(213, 2, a.UF())
            .numero(395, 6, aRemessa.Count() + 1, "Sequencial")
            .maiusculas();
        aRemessa.Adicionar(std::move(avalista));
    }
}

// Detail "61" for the wallets in the list, followed by an optional "62" message record.
void TBancoItau::gerarRegistro61(const TTitulo& T, RemessaContexto& aRemessa) {
    const TCedente& c = Cedente();
    const TSacado& s = T.Sacado();
    const TSacadoAvalista& a = s.SacadoAvalista();
    // The last character of the assembled our-number field is sent as the check digit; for
    // example, a field ending in 7 sends 7.
    const std::string campoNossoNumero = MontarCampoNossoNumero(T);

    Registro r(400);
    r.fixo(1, "61")
        .digitos(3, 4, SomenteNumeros(c.Agencia()), "Agencia")
        .fixo(7, "00")
        .digitos(9, 5, SomenteNumeros(c.Conta()), "Conta")
        .texto(14, 1, c.ContaDigito())
        .textoDireita(15, 3, T.Carteira())
        .digitos(18, 8, T.NossoNumero(), "NossoNumero")
        .digitos(26, 1, campoNossoNumero.substr(campoNossoNumero.size() - 1), "Dígito do nosso número")
        .fixo(27, "0")
        .texto(28, 4, "R$")
        .valor(32, 13, T.ValorDocumento(), "ValorDocumento")
        .texto(45, 10, T.SeuNumero())
        .data(55, T.Vencimento(), "ddmmyy")
        .digitos(61, 2, ObterCodigoEspecieDoc(T), "Espécie")
        .texto(63, 1, ObterCodigoAceite(T))
        .data(64, T.DataDocumento(), "ddmmyy")
        .digitos(70, 2, "0" + ObterTipoSacado(T), "Tipo do sacado")
        .digitos(72, 15, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(87, 30, s.NomeSacado())
        .texto(126, 40, endereco(s.Logradouro(), s.Numero(), s.Complemento()))
        .texto(166, 12, s.Bairro())
        .digitos(178, 8, SomenteNumeros(s.CEP()), "Sacado.CEP")
        .texto(186, 15, s.Cidade())
        .texto(201, 2, s.UF())
        .texto(203, 30, a.NomeAvalista())
        .texto(237, 55, SemAcentos(T.LocalPagamento()))
        .fixo(347, "01")
        .digitos(349, 15, SomenteNumeros(a.CNPJCPF()), "SacadoAvalista.CNPJCPF")
        .numero(395, 6, aRemessa.Count() + 1, "Sequencial")
        .maiusculas();
    // The message record is built only after this detail is added, so its sequence comes right
    // after the detail's.
    aRemessa.Adicionar(std::move(r));

    // An empty result means the title has no messages, and then no "62" record is written.
    std::string mensagem = ObterRegistroMensagem400(T, aRemessa.Count());
    if (!mensagem.empty()) aRemessa.Adicionar(std::move(mensagem));
}

// Returns the "62" record as text, or an empty string when the title has no messages. The caller
// passes the current record count, and the record is numbered one past it.
std::string TBancoItau::ObterRegistroMensagem400(const TTitulo& T, int sequencia) {
    const TStringList& m = T.Mensagem();
    if (m.empty()) return {};
    Registro r(400);
    r.fixo(1, "62");
    // At most five message lines, each 69 positions wide, starting at 3, 72, 141, 210 and 279; the
    // last one ends at position 347. Any lines after the fifth are dropped.
    for (std::size_t i = 0; i < 5 && i < m.size(); ++i) r.texto(3 + 69 * static_cast<int>(i), 69, m[i]);
    // With a count of 4, for example, this record is numbered 5.
    r.numero(395, 6, sequencia + 1, "Sequencial").maiusculas();
    return r.extrair();
}

}  // namespace boleto
