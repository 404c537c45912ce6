// Sicoob remittance records: CNAB 240 headers, segments P, Q, R and S for
// every title and trailers; CNAB 400 header, detail and trailer.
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
    // Only an empty result of Aparar becomes "0"; any other text is returned unchanged, whatever
    // its length.
    return v.empty() ? "0" : std::string(v);
}

// The rightmost `largura` digits of a number; the digits left out must be
// zeros, else the bank would receive another number.
std::string ultimosDigitos(std::string_view campo, std::string_view valor, std::size_t largura) {
    const std::string digitos = SomenteNumeros(valor);
    const std::size_t corte = digitos.size() > largura ? digitos.size() - largura : 0;
    // With "0012345678" and largura 8, corte is 2 and the first non-zero digit sits at 2, so
    // "12345678" is returned, while "1012345678" has a non-zero at 0 and is refused. All zeros
    // gives npos, which is never below corte. A number of largura digits or fewer has corte 0 and
    // passes whole, possibly shorter than largura.
    if (digitos.find_first_not_of('0') < corte)
        throw EBoletoCampo("Campo " + std::string(campo) + ": o CNAB 400 do Sicoob recebe só " +
                           std::to_string(largura) + " dígitos e \"" + std::string(valor) + "\" não cabe neles");
    return digitos.substr(corte);
}

// A payer document of 12 digits or more is a company's, shorter a person's.
bool documentoDeEmpresa(const TSacado& s) {
    // An 11-digit document counts as a person's and a 14-digit one as a company's.
    return SomenteNumeros(s.CNPJCPF()).size() >= 12;
}

// The discount code that goes with an amount: no amount, no discount ("0");
// an amount with the kind titles start with ("no discount", which the
// collection screen never changes) is a fixed amount until the date ("1").
std::string codigoDesconto(TBancoClass& banco, TTipoDesconto tipo, Money valor) {
    // A zero or negative amount sends "0" whatever the kind, so a kind left set on a title without
    // a discount is ignored.
    if (valor <= Money{}) return "0";
    if (tipo == tdNaoConcederDesconto) return "1";
    // Any other kind is sent as the bank class maps it.
    return banco.TipoDescontoToString(tipo);
}

// Protest instruction (position 221) and its days (222-223).
struct Protesto {
    // A string literal with static storage, so the pointer stays valid after protesto returns.
    const char* codigo;
    int dias;
};

Protesto protesto(const TTitulo& T) {
    // Starts as "1" with the protest days; only negativação and the fallback below change this.
    Protesto p{"1", T.DiasDeProtesto()};
    switch (T.CodigoNegativacao()) {
        case cnNegativar:
            // Negativação uses its own day count, not the protest days.
            p = {"8", T.DiasDeNegativacao()};
            break;
        case cnProtestarCorrido:
        case cnProtestarUteis:
            break;
        default:
            // For any code other than the three above, the kind of days chooses: working days give
            // "2", anything else "1".
            p.codigo = T.TipoDiasProtesto() == diUteis ? "2" : "1";
            break;
    }
    // Zero days overrides every code with "3", negativação included; e.g. cnNegativar with
    // DiasDeNegativacao 0 sends "3" and days 00.
    if (p.dias == 0) p.codigo = "3";
    return p;
}

// Interest for late payment (positions 118-141): the code, its date and the
// amount. A title without interest sends "0" with zeros. The bank takes an
// amount per day ("1") or a monthly rate ("2"); the other kinds of interest
// have no code at the bank and are refused instead of being dropped.
struct Juros {
    std::string codigo;
    Date data;
    Money valor;
};

Juros juros(const TTitulo& T) {
    // No positive amount means no interest, whatever code or kind the title holds.
    if (T.ValorMoraJuros() <= Money{}) return {"0", Date{}, Money{}};
    // A non-empty CodigoMora wins over CodigoMoraJuros and is passed on without translation; only
    // an empty one makes the kind decide.
    std::string codigo = T.CodigoMora();
    if (codigo.empty()) {
        switch (T.CodigoMoraJuros()) {
            case cjValorDia:
                codigo = "1";
                break;
            case cjTaxaMensal:
                codigo = "2";
                break;
            // Exempt still ends as "0" with zeros below, even though the amount is positive.
            case cjIsento:
                codigo = "0";
                break;
            default:
                throw EBoletoCampo(
                    "CodigoMoraJuros: o Sicoob só aceita juros em valor por dia ou em taxa mensal; informe um deles");
        }
    }
    // E.g. an empty CodigoMora, cjTaxaMensal and 2,00 give {"2", DataMoraJuros, 2,00}; an explicit
    // CodigoMora "0" also returns zeros here.
    if (codigo == "0") return {"0", Date{}, Money{}};
    return {codigo, T.DataMoraJuros(), T.ValorMoraJuros()};
}

// CNAB 400 positions 161-166: the interest with four implied decimals. An
// amount that does not fit (R$ 100,00 a day or more) is refused, never cut.
std::int64_t moraComQuatroCasas(const TTitulo& T) {
    const Money mora = T.ValorMoraJuros();
    // The six positions hold at most 999999 raw units; 1000000, which is R$ 100,00 by the note
    // above, throws instead of reaching the field.
    if (mora.raw() > 999'999) throw EBoletoCampo(mensagens::campoNaoCabe("ValorMoraJuros", 161, 6, mora.formatBR()));
    return mora.raw();
}

}  // namespace

// ---------------------------------------------------------------- CNAB 240

void TBancoob::GerarRegistroHeader240(int NumeroRemessa, RemessaContexto& ARemessa) {
    // Every value is read once and shared by both header records, so the file and batch headers
    // carry the same document, agency, account and date.
    const TCedente& c = Cedente();
    const Date hoje = Boleto().Relogio().today();
    // The time is split from the seconds of the day: 45296 gives hour 12 (45296/3600), minute 34
    // (754 % 60) and second 56.
    const int segundos = Boleto().Relogio().secondsOfDay();
    const std::string inscricao = ObterTipoInscricaoCedente();
    const std::string documento = SomenteNumeros(c.CNPJCPF());
    const std::string agencia = Agencia4();
    const std::string conta = SomenteNumeros(c.Conta());
    // Empty digits become "0", so these positions of both headers never go blank.
    const std::string digitoAgencia = digitoOuZero(c.AgenciaDigito());
    const std::string digitoConta = digitoOuZero(c.ContaDigito());

    Registro arquivo(240);
    // The document takes 14 positions here but 15 in the batch header; the agency and account
    // digits go as plain text here and through the digit check there.
    arquivo.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "00000")
        .fixo(18, inscricao)
        .digitos(19, 14, documento, "Cedente.CNPJCPF")
        .texto(33, 20, c.Convenio())
        .fixo(53, "0")
        .digitos(54, 4, agencia, "Agencia")
        .texto(58, 1, digitoAgencia)
        .digitos(59, 12, conta, "Conta")
        .texto(71, 1, digitoConta)
        .texto(72, 1, ObterDigitoAgenciaConta())
        .texto(73, 30, c.Nome())
        .texto(103, 30, "SICOOB")
        .fixo(143, "1")
        .data(144, hoje, "ddmmyyyy")
        .numero(152, 2, segundos / 3600, "Hora")
        .numero(154, 2, segundos / 60 % 60, "Minuto")
        .numero(156, 2, segundos % 60, "Segundo")
        .numero(158, 6, NumeroRemessa, "NumeroRemessa")
        .numero(164, 3, versaoArquivo(), "LayoutVersaoArquivo")
        .fixo(167, "00000");
    // The file header is added before the batch header is built, so it comes first in the
    // remittance.
    ARemessa.Adicionar(std::move(arquivo));

    Registro lote(240);
    lote.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "00011R01")
        .numero(14, 3, versaoLote(), "LayoutVersaoLote")
        .fixo(18, inscricao)
        .digitos(19, 15, documento, "Cedente.CNPJCPF")
        .fixo(54, "0")
        .digitos(55, 4, agencia, "Agencia")
        .digitos(59, 1, digitoAgencia, "AgenciaDigito")
        .digitos(60, 12, conta, "Conta")
        .digitos(72, 1, digitoConta, "ContaDigito")
        .texto(74, 30, c.Nome())
        .numero(184, 8, NumeroRemessa, "NumeroRemessa")
        .data(192, hoje, "ddmmyyyy")
        .numero(200, 8, 0, "Data do crédito");
    ARemessa.Adicionar(std::move(lote));
}

// Four segments for every title, numbered in one sequence across the batch.
void TBancoob::GerarRegistroTransacao240(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    // The movement code is taken once from the original occurrence's type and shared by all four
    // segments, so they always agree.
    const std::string movimento = TipoOcorrenciaToCodRemessa(Titulo.OcorrenciaOriginal().Tipo());
    gerarSegmentoP(Titulo, movimento, aRemessa);
    gerarSegmentoQ(Titulo, movimento, aRemessa);
    gerarSegmentoR(Titulo, movimento, aRemessa);
    gerarSegmentoS(Titulo, movimento, aRemessa);
    // Counting comes last, after all four segments have been added.
    ContarTitulo240(Titulo, aRemessa);
}

std::string TBancoob::nossoNumeroComDigito(const TTitulo& T) {
    const std::string_view nn = Aparar(T.NossoNumero());
    // An empty or all-zero number gets no check digit because find_first_not_of gives npos:
    // "0000000" stays as it is, while "123" gets the digit from CalcularDigitoVerificador
    // appended.
    if (nn.find_first_not_of('0') == std::string_view::npos) return std::string(nn);
    return std::string(nn) + CalcularDigitoVerificador(T);
}

void TBancoob::gerarSegmentoP(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa) {
    const TCedente& c = Cedente();
    // Both helpers run before the record is built, so an interest kind the bank refuses throws
    // before segment P is added.
    const Juros j = juros(T);
    const Protesto p = protesto(T);
    // Without a positive discount, its date and amount go as zeros, matching the "0" that
    // codigoDesconto returns.
    const bool comDesconto = T.ValorDesconto() > Money{};

    Registro r = Segmento240('P', movimento);
    // A Parcela of 0 or less is sent as 01. Protest days go only with a code other than "3"; the
    // interest code, date and amount come from juros.
    r.fixo(18, "0")
        .digitos(19, 4, Agencia4(), "Agencia")
        .digitos(23, 1, digitoOuZero(c.AgenciaDigito()), "AgenciaDigito")
        .digitos(24, 12, SomenteNumeros(c.Conta()), "Conta")
        .digitos(36, 1, digitoOuZero(c.ContaDigito()), "ContaDigito")
        .digitos(38, 10, nossoNumeroComDigito(T), "NossoNumero")
        .numero(48, 2, std::max(T.Parcela(), 1), "Parcela")
        .digitos(50, 2, Modalidade2(), "Modalidade")
        .fixo(52, "4")
        .texto(58, 1, Aparar(T.Carteira()))
        .fixo(59, "0")
        .fixo(61, ObterResponsEmissao())
        .fixo(62, ObterCodigoCarteiraEnvio(T))
        .texto(63, 15, T.NumeroDocumento())
        .data(78, T.Vencimento(), "ddmmyyyy")
        .valor(86, 15, T.ValorDocumento(), "ValorDocumento")
        .fixo(101, "00000")
        .texto(107, 2, ObterCodigoEspecieDoc(T))
        .texto(109, 1, ObterCodigoAceite(T))
        .data(110, T.DataDocumento(), "ddmmyyyy")
        .digitos(118, 1, j.codigo, "CodigoMora")
        .data(119, j.data, "ddmmyyyy")
        .valor(127, 15, j.valor, "ValorMoraJuros")
        .digitos(142, 1, codigoDesconto(*this, T.TipoDesconto(), T.ValorDesconto()), "TipoDesconto")
        .data(143, comDesconto ? T.DataDesconto() : Date{}, "ddmmyyyy")
        .valor(151, 15, comDesconto ? T.ValorDesconto() : Money{}, "ValorDesconto")
        .valor(166, 15, T.ValorIOF(), "ValorIOF")
        .valor(181, 15, T.ValorAbatimento(), "ValorAbatimento")
        .texto(196, 25, T.SeuNumero())
        .fixo(221, p.codigo)
        .numero(222, 2, p.codigo[0] == '3' ? 0 : p.dias, "DiasDeProtesto")
        .fixo(224, "0")
        .fixo(228, "09")
        .digitos(230, 10, SomenteNumeros(c.Operacao()), "Cedente.Operacao");
    AdicionarSegmento240(std::move(r), aRemessa);
}

void TBancoob::gerarSegmentoQ(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa) {
    const TSacado& s = T.Sacado();
    const TSacadoAvalista& a = s.SacadoAvalista();
    const std::string documentoAvalista = SomenteNumeros(a.CNPJCPF());

    Registro q = Segmento240('Q', movimento);
    // The payer's kind comes from the length of its document. The avalist's kind is "0" when it
    // has no document. The address joins street, number and complement with single spaces even
    // when a part is empty, e.g. "Rua A 10 ".
    q.fixo(18, documentoDeEmpresa(s) ? "2" : "1")
        .digitos(19, 15, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(34, 40, s.NomeSacado())
        .texto(74, 40, s.Logradouro() + " " + s.Numero() + " " + s.Complemento())
        .texto(114, 15, s.Bairro())
        .digitos(129, 8, SomenteNumeros(s.CEP()), "Sacado.CEP")
        .texto(137, 15, s.Cidade())
        .texto(152, 2, s.UF())
        .fixo(154, documentoAvalista.empty() ? "0" : ObterTipoSacadoAvalista(T))
        .digitos(155, 15, documentoAvalista, "SacadoAvalista.CNPJCPF")
        .texto(170, 30, a.NomeAvalista())
        .fixo(210, "000");
    AdicionarSegmento240(std::move(q), aRemessa);
}

void TBancoob::gerarSegmentoR(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa) {
    // The second discount follows the first one's rule: with no positive amount, the code, date
    // and amount are all zero.
    const bool comDesconto2 = T.ValorDesconto2() > Money{};
    const bool comMulta = T.PercentualMulta() > Money{};
    const TStringList& m = T.Mensagem();

    Registro r = Segmento240('R', movimento);
    // The fine code is "0" without a positive fine, "1" for a fixed amount and "2" otherwise. Only
    // the first two message lines are sent, each in 40 positions.
    r.digitos(18, 1, codigoDesconto(*this, T.TipoDesconto2(), T.ValorDesconto2()), "TipoDesconto2")
        .data(19, comDesconto2 ? T.DataDesconto2() : Date{}, "ddmmyyyy")
        .valor(27, 15, comDesconto2 ? T.ValorDesconto2() : Money{}, "ValorDesconto2")
        .numero(42, 24, 0, "Desconto 3")
        .fixo(66, !comMulta ? "0" : (T.MultaValorFixo() ? "1" : "2"))
        .data(67, comMulta ? T.DataMulta() : Date{}, "ddmmyyyy")
        .valor(75, 15, comMulta ? T.PercentualMulta() : Money{}, "PercentualMulta")
        .texto(100, 40, m.empty() ? std::string() : m[0])
        .texto(140, 40, m.size() < 2 ? std::string() : m[1])
        .data(200, T.DataLimitePagto(), "ddmmyyyy")
        .fixo(208, "00000000")
        .fixo(217, "000000000000")
        .fixo(231, "0");
    AdicionarSegmento240(std::move(r), aRemessa);
}

// The whole message, its lines joined as they are, in five pieces of forty.
void TBancoob::gerarSegmentoS(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa) {
    std::string mensagem;
    // Lines are joined with nothing between them and only CR and LF are dropped, so {"ab",
    // "cd\r\n"} becomes "abcd"; every other character, spaces included, stays.
    for (const std::string& linha : T.Mensagem())
        for (char ch : linha)
            if (ch != '\r' && ch != '\n') mensagem += ch;
    Registro s = Segmento240('S', movimento);
    s.fixo(18, "3").texto(19, 200, mensagem);
    AdicionarSegmento240(std::move(s), aRemessa);
}

// The batch trailer counts the batch's records with its header and trailer,
// the titles and their total; the file trailer counts every record.
void TBancoob::GerarRegistroTrailler240(RemessaContexto& ARemessa) {
    Registro lote(240);
    // QtdRegsLote plus 2 adds the batch header and trailer, and plus 4 also adds the file header
    // and trailer; e.g. a QtdRegsLote of 12 gives 000014 and 000016.
    lote.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "00015")
        .numero(18, 6, ARemessa.QtdRegsLote + 2, "Registros do lote")
        .numero(24, 6, ARemessa.QtdRegsCobranca, "Títulos do lote")
        .valor(30, 17, ARemessa.VlrRegsCobranca, "Valor dos títulos do lote")
        .numero(47, 69, 0, "Zeros");
    Registro arquivo(240);
    arquivo.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "99999")
        .fixo(18, "000001")
        .numero(24, 6, ARemessa.QtdRegsLote + 4, "Registros do arquivo")
        .fixo(30, "000000");
    // The counters are cleared only after both records have read them, so the next batch starts
    // from zero.
    ARemessa.QtdRegsLote = 0;
    ARemessa.QtdRegsCobranca = 0;
    ARemessa.VlrRegsCobranca = Money{};
    ARemessa.Adicionar(std::move(lote));
    ARemessa.Adicionar(std::move(arquivo));
}

// ---------------------------------------------------------------- CNAB 400

void TBancoob::GerarRegistroHeader400(int NumeroRemessa, RemessaContexto& ARemessa) {
    const TCedente& c = Cedente();
    Registro r(400);
    // The sequence is Count()+1, so an empty remittance gives the header 000001. maiusculas runs
    // last over the whole record, the beneficiary's name included.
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
    // A blank carteira is refused before anything is built, so no detail is added for the title.
    if (Aparar(T.Carteira()).empty()) throw EBoletoCampo("Carteira Inválida.\r\n");
    std::string mensagem;
    // Message lines pass through Aparar and are joined with nothing between them, then sent in the
    // 40 positions at 352.
    for (const std::string& linha : T.Mensagem()) mensagem += Aparar(linha);
    const std::string agencia = Agencia4();

    Registro r(400);
    // Any inscription kind other than pFisica is sent as "02", and Aceite sends "1" only for
    // atSim. The account goes through ultimosDigitos, so a longer account passes only when its
    // extra leading digits are zeros. The movement code comes from the same call the CNAB 240
    // segments use.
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
    // Each detail's sequence is the count before it plus one, e.g. 000002 after the header alone.
    aRemessa.Adicionar(std::move(r));
}

void TBancoob::GerarRegistroTrailler400(RemessaContexto& ARemessa) {
    Registro r(400);
    // The trailer holds only its type and its sequence, one past the records already added; it
    // sends no totals.
    r.fixo(1, "9").numero(395, 6, ARemessa.Count() + 1, "Sequencial");
    ARemessa.Adicionar(std::move(r));
}

}  // namespace boleto
