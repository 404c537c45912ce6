// Caixa remittance records. CNAB 240: file and batch headers, segments P, Q,
// R and S, batch and file trailers. CNAB 400: header, detail with its message
// record "2"; the trailer is the generic one.
#include <array>

#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoCaixa.h"

namespace boleto {

namespace {

constexpr std::string_view kMensagemAusente = "";

bool depoisDoVencimento(Date data, const TTitulo& T) {
    return !data.isNull() && data > T.Vencimento();
}

Money positivoOuZero(Money valor) {
    return valor > Money{} ? valor : Money{};
}

std::string_view linha(const TStringList& m, std::size_t i) {
    return i < m.size() ? std::string_view(m[i]) : kMensagemAusente;
}

std::string horaHHMMSS(int segundos) {
    return NumeroComZeros(segundos / 3600, 2) + NumeroComZeros(segundos / 60 % 60, 2) +
           NumeroComZeros(segundos % 60, 2);
}

// The agency digit as the records carry it: one digit, "0" when empty.
std::string digitoAgencia(const TCedente& c) {
    return PreencherDireita(Aparar(c.AgenciaDigito()), 1, '0');
}

}  // namespace

// ---------------------------------------------------------------- CNAB 240

void TCaixaEconomica::GerarRegistroHeader240(int NumeroRemessa, RemessaContexto& ARemessa) {
    const TCedente& c = Cedente();
    // The same date goes into the file header at 144 and the batch header at 192, so both headers
    // carry the same day.
    const Date hoje = Boleto().Relogio().today();
    const std::string documento = SomenteNumeros(c.CNPJCPF());
    const std::string agencia = agenciaDigitos();
    const std::string codigo = CodigoBeneficiario();
    // The beneficiary code right-padded with zeros to seven positions, so a six-digit code such as
    // "123456" is written as "1234560" at 59-65 here and at 34-40 in the batch header.
    const std::string codigo7 = PreencherDireita(codigo, 7, '0');

    Registro arquivo(240);
    arquivo.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "0000")
        .fixo(8, "0")
        .fixo(18, ObterTipoInscricaoCedente())
        .digitos(19, 14, documento, "Cedente.CNPJCPF")
        .numero(33, 20, 0, "Zeros")
        .digitos(53, 5, agencia, "Cedente.Agencia")
        .digitos(58, 1, digitoAgencia(c), "Cedente.AgenciaDigito")
        .digitos(59, 7, codigo7, "Cedente.CodigoCedente")
        .numero(66, 6, 0, "Zeros")
        .fixo(72, "0")
        .texto(73, 30, c.Nome())
        .texto(103, 30, "CAIXA ECONOMICA FEDERAL")
        .fixo(143, "1")
        .data(144, hoje, "ddmmyyyy")
        .fixo(152, horaHHMMSS(Boleto().Relogio().secondsOfDay()))
        .numero(158, 6, NumeroRemessa, "NumeroRemessa")
        .numero(164, 3, versaoArquivo(), "LayoutVersaoArquivo")
        .fixo(167, "00000")
        .texto(192, 20, Boleto().Homologacao() ? "REMESSA-TESTE" : "REMESSA-PRODUCAO");
    // The file header is added before the batch header is built, so the two come out in that
    // order.
    ARemessa.Adicionar(std::move(arquivo));

    Registro lote(240);
    lote.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "0001")
        .fixo(8, "1")
        .fixo(9, "R")
        .fixo(10, "0100")
        .numero(14, 3, versaoLote(), "LayoutVersaoLote")
        .fixo(18, ObterTipoInscricaoCedente())
        .digitos(19, 15, documento, "Cedente.CNPJCPF")
        .digitos(34, 7, codigo7, "Cedente.CodigoCedente")
        .numero(41, 13, 0, "Zeros")
        .digitos(54, 5, agencia, "Cedente.Agencia")
        .digitos(59, 1, digitoAgencia(c), "Cedente.AgenciaDigito")
        .digitos(60, 6, codigo.size() == 6 ? codigo : std::string(), "Cedente.CodigoCedente")
        .numero(66, 7, 0, "Zeros")
        .fixo(73, "0")
        .texto(74, 30, c.Nome())
        .numero(184, 8, NumeroRemessa, "NumeroRemessa")
        .data(192, hoje, "ddmmyyyy")
        .fixo(200, "00000000");
    ARemessa.Adicionar(std::move(lote));
}

void TCaixaEconomica::GerarRegistroTransacao240(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    const TTitulo& T = Titulo;
    const TCedente& c = Cedente();
    // One movement code, taken from the title's original occurrence type, is shared by every
    // segment this title produces.
    const std::string movimento = TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo());
    const std::string nossoNumero = NossoNumeroCompleto(T);
    const bool comMora = T.ValorMoraJuros() > Money{};
    // A protest is requested only when a protest date is set and the protest days are positive;
    // either one alone gives "3" and zero days at 221-223.
    const bool comProtesto = !T.DataProtesto().isNull() && T.DiasDeProtesto() > 0;
    const bool comBaixa = depoisDoVencimento(T.DataBaixa(), T);
    // Position 224 gets "2" only when the protest date is after the due date and no write-off date
    // is; a write-off after the due date always gives "1".
    const bool naoBaixar = depoisDoVencimento(T.DataProtesto(), T) && !comBaixa;
    // The title's own mora code wins, cut to its first character; without one, "1" is written when
    // mora is positive and "3" otherwise.
    const std::string codigoMora = T.CodigoMora().empty() ? (comMora ? "1" : "3") : T.CodigoMora().substr(0, 1);

    Registro p = Segmento240('P', movimento);
    // Positions 41-42 take the first two characters of the full nosso número and 43-57 the rest,
    // blank when the title's own number is empty; 225-227 hold the days from the due date to the
    // write-off date, e.g. due on the 10th with write-off on the 25th gives 15.
    p.digitos(18, 5, agenciaDigitos(), "Cedente.Agencia")
        .digitos(23, 1, digitoAgencia(c), "Cedente.AgenciaDigito")
        .digitos(24, 7, codigoBeneficiarioEm7(), "Cedente.CodigoCedente")
        .numero(31, 10, 0, "Zeros")
        .fixo(41, nossoNumero.substr(0, 2))
        .digitos(43, 15, Aparar(T.NossoNumero()).empty() ? std::string() : nossoNumero.substr(2), "NossoNumero")
        .fixo(58, "112")
        .fixo(61, CodigoEmissao(c240))
        .texto(63, 11, T.NumeroDocumento())
        .data(78, T.Vencimento(), "ddmmyyyy")
        .valor(86, 15, T.ValorDocumento(), "ValorDocumento")
        .fixo(101, "000000")
        .texto(107, 2, ObterCodigoEspecieDoc(T))
        .texto(109, 1, ObterCodigoAceite(T))
        .data(110, T.DataDocumento(), "ddmmyyyy")
        .digitos(118, 1, codigoMora, "CodigoMora")
        .digitos(119, 8, ObterDataMoraJuros(T, "ddmmyyyy"), "DataMoraJuros")
        .valor(127, 15, positivoOuZero(T.ValorMoraJuros()), "ValorMoraJuros")
        .fixo(142, ObterCodigoDesconto(T))
        .digitos(143, 8, ObterDataDesconto(T, "ddmmyyyy"), "DataDesconto")
        .valor(151, 15, positivoOuZero(T.ValorDesconto()), "ValorDesconto")
        .valor(166, 15, T.ValorIOF(), "ValorIOF")
        .valor(181, 15, T.ValorAbatimento(), "ValorAbatimento")
        .texto(196, 25, T.SeuNumero().empty() ? T.NumeroDocumento() : T.SeuNumero())
        .fixo(221, comProtesto ? "1" : "3")
        .numero(222, 2, comProtesto ? T.DiasDeProtesto() : 0, "DiasDeProtesto")
        .fixo(224, naoBaixar ? "2" : "1")
        .numero(225, 3, comBaixa ? T.Vencimento().daysTo(T.DataBaixa()) : 0, "Dias para baixa")
        .fixo(228, "09")
        .numero(230, 10, 0, "Zeros");
    // Segment P is added first; Q, R and any S segments of the same title follow in that order.
    AdicionarSegmento240(std::move(p), aRemessa);

    const TSacado& s = T.Sacado();
    const TSacadoAvalista& a = s.SacadoAvalista();
    // Without a guarantor name, position 154 is "0" whatever guarantor type is set.
    const bool semAvalista = a.NomeAvalista().empty();
    Registro q = Segmento240('Q', movimento);
    // Street, number and complement are joined with single spaces into one 40-position field;
    // positions 210-212 get "000" except under layout version 50.
    q.fixo(18, s.Pessoa() == pJuridica ? "2" : "1")
        .digitos(19, 15, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(34, 40, s.NomeSacado())
        .texto(74, 40, s.Logradouro() + " " + s.Numero() + " " + s.Complemento())
        .texto(114, 15, s.Bairro())
        .digitos(129, 8, SomenteNumeros(s.CEP()), "Sacado.CEP")
        .texto(137, 15, s.Cidade())
        .texto(152, 2, s.UF())
        .fixo(154, semAvalista ? "0" : (a.Pessoa() == pJuridica ? "2" : "1"))
        .digitos(155, 15, SomenteNumeros(a.CNPJCPF()), "SacadoAvalista.CNPJCPF")
        .texto(170, 40, a.NomeAvalista())
        .texto(210, 3, versaoArquivo() == 50 ? "" : "000");
    AdicionarSegmento240(std::move(q), aRemessa);

    // PercentualMulta holds either a percentage or a fixed amount: position 66 is "1" for a fixed
    // fine, "2" for a percentage and "0" when there is none.
    const bool comMulta = T.PercentualMulta() > Money{};
    Registro r = Segmento240('R', movimento);
    r.fixo(18, "0")
        .numero(19, 23, 0, "Desconto 2")
        .fixo(42, "0")
        .numero(43, 23, 0, "Desconto 3")
        .fixo(66, comMulta ? (T.MultaValorFixo() ? "1" : "2") : "0")
        .digitos(67, 8, ObterDataMulta(T, "ddmmyyyy"), "DataMulta")
        .valor(75, 15, comMulta ? T.PercentualMulta() : Money{}, "PercentualMulta")
        .texto(180, 50, s.Email());
    AdicionarSegmento240(std::move(r), aRemessa);

    // S segments come after R and only when the title has message lines; the title is counted once
    // all of its segments are added.
    gerarSegmentosS(T, movimento, aRemessa);
    ContarTitulo240(T, aRemessa);
}

// Messages: lines 1 and 2 in a type-2 segment S (joined by " / ", 140
// positions); lines 3 to 7 in a type-3 segment S (five of 40). Both are
// written and counted when the message has three lines or more.
void TCaixaEconomica::gerarSegmentosS(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa) const {
    const TStringList& m = T.Mensagem();
    // A title without message lines produces no S segment.
    if (m.empty()) return;
    std::string duas(linha(m, 0));
    // Two lines "A" and "B" become "A / B"; a single line is written alone.
    if (m.size() >= 2) duas.append(" / ").append(linha(m, 1));
    Registro s2 = Segmento240('S', movimento);
    s2.fixo(18, "2").fixo(19, "00").texto(21, 140, duas).fixo(161, "00");
    AdicionarSegmento240(std::move(s2), aRemessa);
    if (m.size() < 3) return;
    Registro s3 = Segmento240('S', movimento);
    s3.fixo(18, "3");
    // Lines from index 2 go to 19, 59, 99, 139 and 179; any line after the seventh is left out.
    for (std::size_t i = 2; i < 7 && i < m.size(); ++i) s3.texto(19 + 40 * static_cast<int>(i - 2), 40, m[i]);
    AdicionarSegmento240(std::move(s3), aRemessa);
}

void TCaixaEconomica::GerarRegistroTrailler240(RemessaContexto& ARemessa) {
    Registro lote(240);
    lote.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "0001")
        .fixo(8, "5")
        .numero(18, 6, ARemessa.QtdRegsLote + 2, "Registros do lote")
        .numero(24, 6, ARemessa.QtdRegsCobranca, "Títulos do lote")
        .valor(30, 17, ARemessa.VlrRegsCobranca, "Valor do lote")
        .numero(47, 46, 0, "Zeros");

    Registro arquivo(240);
    arquivo.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "9999")
        .fixo(8, "9")
        .fixo(18, "000001")
        .numero(24, 6, ARemessa.QtdRegsLote + 4, "Registros do arquivo");

    // The counters are reset only after both trailers have read them, so a later batch starts from
    // zero.
    ARemessa.QtdRegsLote = 0;
    ARemessa.QtdRegsCobranca = 0;
    ARemessa.VlrRegsCobranca = Money{};
    // The batch trailer is added before the file trailer, which closes the file.
    ARemessa.Adicionar(std::move(lote));
    ARemessa.Adicionar(std::move(arquivo));
}

// ---------------------------------------------------------------- CNAB 400

void TCaixaEconomica::GerarRegistroHeader400(int NumeroRemessa, RemessaContexto& ARemessa) {
    const TCedente& c = Cedente();
    Registro r(400);
    // Only the remittance number and today's date vary between headers of the same beneficiary.
    r.fixo(1, "01REMESSA01")
        .texto(12, 15, "COBRANCA")
        .digitos(27, 4, agenciaDe4Digitos(), "Cedente.Agencia")
        .digitos(31, 7, codigoBeneficiarioEm7(), "Cedente.CodigoCedente")
        .texto(47, 30, c.Nome())
        .numero(77, 3, fpNumero, "Banco.Numero")
        .texto(80, 15, "C ECON FEDERAL")
        .data(95, Boleto().Relogio().today(), "ddmmyy")
        .numero(390, 5, NumeroRemessa, "NumeroRemessa")
        .fixo(395, "000001")
        .maiusculas();
    ARemessa.Adicionar(std::move(r));
}

namespace {

// Without a positive discount the code is "0"; any discount type not listed, such as a fixed
// value, falls to "1".
std::string codigoDesconto400(const TTitulo& T) {
    if (T.ValorDesconto() <= Money{}) return "0";
    switch (T.TipoDesconto()) {
        case tdPercentualAteDataInformada:
            return "2";
        case tdValorAntecipacaoDiaCorrido:
            return "3";
        case tdValorAntecipacaoDiaUtil:
            return "4";
        case tdPercentualSobreValorNominalDiaCorrido:
            return "5";
        case tdPercentualSobreValorNominalDiaUtil:
            return "6";
        default:
            return "1";
    }
}

// "777777" tells the bank the discount has no date of its own.
std::string dataDesconto400(const TTitulo& T) {
    // Without a positive discount the date is "000000"; a missing date or one on or before 1
    // January 2000 gives "777777".
    if (T.ValorDesconto() <= Money{}) return "000000";
    if (T.DataDesconto().isNull() || T.DataDesconto() <= *Date::fromYmd(2000, 1, 1)) return "777777";
    return T.DataDesconto().format("ddmmyy");
}

// A percentage applies to the title's value; a fixed fine is the amount itself.
std::int64_t multaEmCentavos(const TTitulo& T) {
    if (T.PercentualMulta() <= Money{}) return 0;
    // A fixed fine is rounded half-to-even to cents; a percentage is applied to the document value
    // through mulDiv scaled by Money::kScale.
    if (T.MultaValorFixo()) return T.PercentualMulta().centsHalfEven();
    return T.ValorDocumento().mulDiv(T.PercentualMulta(), Money::kScale, true).raw();
}

}  // namespace

void TCaixaEconomica::GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    const TTitulo& T = Titulo;
    const TCedente& c = Cedente();
    const TSacado& s = T.Sacado();
    const std::string modalidade = CodigoModalidade(T);
    // Modality "11" always sends 15 zeros; any other modality sends the full nosso número without
    // its first two characters.
    const std::string nossoNumero = modalidade == "11" ? std::string(15, '0') : NossoNumeroCompleto(T).substr(2);
    const std::string codigo = CodigoBeneficiario();
    // A six-digit code is prefixed by the four-digit agency, so agency 1234 and code 567890 give
    // "1234567890"; any other length gets "000" in front.
    const std::string empresa = (codigo.size() == 6 ? agenciaDe4Digitos() : "000") + codigo;
    const bool comProtesto = depoisDoVencimento(T.DataProtesto(), T);
    const std::string dataMora = ObterDataMoraJuros(T, "ddmmyy");
    // Without a protest or write-off date after the due date, 99 is written; protest wins over
    // write-off, e.g. due 1 March and protest 11 March give 10.
    int dias = 99;
    if (comProtesto)
        dias = T.Vencimento().daysTo(T.DataProtesto());
    else if (depoisDoVencimento(T.DataBaixa(), T))
        dias = T.Vencimento().daysTo(T.DataBaixa());
    std::string dataMulta = "000000";
    // With a fine set, its date falls back to the mora date when the title has none; without a
    // fine the date stays "000000".
    if (T.PercentualMulta() > Money{}) dataMulta = T.DataMulta().isNull() ? dataMora : T.DataMulta().format("ddmmyy");

    Registro r(400);
    // The record type is "7" when the convênio has more than six characters and "1" otherwise; the
    // sequence at 395 is Count() plus 1, read before the record is added.
    r.fixo(1, Aparar(c.Convenio()).size() > 6 ? "7" : "1")
        .digitos(2, 2, "0" + ObterTipoInscricaoCedente(), "Tipo de inscrição")
        .digitos(4, 14, SomenteNumeros(c.CNPJCPF()), "Cedente.CNPJCPF")
        .digitos(18, 10, empresa, "Cedente.CodigoCedente")
        .fixo(28, CodigoEmissao(c400))
        .fixo(30, "00")
        .textoDireita(32, 25, SomenteNumeros(T.SeuNumero()))
        .fixo(57, modalidade)
        .digitos(59, 15, nossoNumero, "NossoNumero")
        .digitos(78, 6, dataMora, "DataMoraJuros")
        .fixo(84, codigoDesconto400(T))
        .fixo(107, "01")
        .digitos(109, 2, TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo()), "Código de movimento")
        .texto(111, 10, T.NumeroDocumento())
        .data(121, T.Vencimento(), "ddmmyy")
        .valor(127, 13, T.ValorDocumento(), "ValorDocumento")
        .fixo(140, "10400000")
        .digitos(148, 2, ObterCodigoEspecieDoc(T), "EspecieDoc")
        .texto(150, 1, ObterCodigoAceite(T))
        .data(151, T.DataDocumento(), "ddmmyy")
        .fixo(157, comProtesto ? "01" : "02")
        .fixo(159, "00")
        .valor(161, 13, T.ValorMoraJuros(), "ValorMoraJuros")
        .digitos(174, 6, dataDesconto400(T), "DataDesconto")
        .valor(180, 13, positivoOuZero(T.ValorDesconto()), "ValorDesconto")
        .valor(193, 13, T.ValorIOF(), "ValorIOF")
        .valor(206, 13, T.ValorAbatimento(), "ValorAbatimento")
        .fixo(219, s.Pessoa() == pFisica ? "01" : "02")
        .digitos(221, 14, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(235, 40, s.NomeSacado())
        .texto(275, 40,
               std::string(Aparar(s.Logradouro())) + ", " + std::string(Aparar(s.Numero())) + " " +
                   std::string(Aparar(s.Complemento())))
        .texto(315, 12, s.Bairro())
        .digitos(327, 8, SomenteNumeros(s.CEP()), "Sacado.CEP")
        .texto(335, 15, Aparar(s.Cidade()))
        .texto(350, 2, s.UF())
        .digitos(352, 6, dataMulta, "DataMulta")
        .numero(358, 10, multaEmCentavos(T), "Valor da multa")
        .texto(368, 22, s.SacadoAvalista().NomeAvalista())
        .fixo(390, "00")
        .numero(392, 2, dias, "Dias para protesto/devolução")
        .fixo(394, "1")
        .numero(395, 6, aRemessa.Count() + 1, "Sequencial")
        .maiusculas();
    // The detail must be added before the message is built, so that Count() already includes it
    // and the message gets the next sequence.
    aRemessa.Adicionar(std::move(r));

    std::string mensagem = ObterRegistroMensagem400(T, aRemessa.Count());
    // A title without message lines yields an empty string and so no record "2".
    if (!mensagem.empty()) aRemessa.Adicionar(std::move(mensagem));
}

// Record "2": lines 1 to 6 of the message, 40 positions each.
std::string TCaixaEconomica::ObterRegistroMensagem400(const TTitulo& T, int sequencia) {
    const TStringList& m = T.Mensagem();
    // An empty message returns an empty string, which the caller takes as no record.
    if (m.empty()) return {};
    const TCedente& c = Cedente();
    const std::string modalidade = CodigoModalidade(T);
    Registro r(400);
    r.fixo(1, "2")
        .digitos(2, 2, "0" + ObterTipoInscricaoCedente(), "Tipo de inscrição")
        .digitos(4, 14, SomenteNumeros(c.CNPJCPF()), "Cedente.CNPJCPF")
        .digitos(18, 4, agenciaDe4Digitos(), "Cedente.Agencia")
        .digitos(22, 7, codigoBeneficiarioEm7(), "Cedente.CodigoCedente")
        .fixo(57, modalidade)
        .digitos(59, 15, modalidade == "11" ? std::string() : NossoNumeroCompleto(T).substr(2), "NossoNumero")
        .fixo(107, "01")
        .digitos(109, 2, TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo()), "Código de movimento")
        .fixo(140, "104");
    // Line i starts at 143 + 40·i, so the sixth line takes 343-382; lines after the sixth are
    // dropped.
    for (std::size_t i = 0; i < 6 && i < m.size(); ++i) r.texto(143 + 40 * static_cast<int>(i), 40, m[i]);
    // The sequence is the one passed in plus 1, so the caller must pass the count including the
    // detail just added.
    r.numero(395, 6, sequencia + 1, "Sequencial").maiusculas();
    return r.extrair();
}

}  // namespace boleto
