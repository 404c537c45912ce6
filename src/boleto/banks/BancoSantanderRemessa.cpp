// Santander remittance records: CNAB 240 headers, segments P, Q, R and S and
// trailers; CNAB 400 header, detail with one message record "2" per message
// line, and trailer with the total of the titles.
#include <initializer_list>

#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoSantander.h"

namespace boleto {

namespace {

// One digit of the beneficiary's account or agency, as typed.
std::string umDigito(std::string_view campo, std::string_view valor) {
    // Trimming first lets " 7 " pass as "7". An empty value, or two characters such as "10", fails
    // the size check and raises naming the field.
    const std::string_view v = Aparar(valor);
    if (v.size() != 1 || v[0] < '0' || v[0] > '9')
        throw EBoleto("Santander: " + std::string(campo) + " \"" + std::string(v) + "\" deve ser um dígito.");
    return std::string(v);
}

// The rightmost `tamanho` digits of a number; the digits left out must be
// zeros, else the bank would receive another number.
std::string ultimosDigitos(std::string_view campo, std::string_view valor, std::size_t tamanho) {
    // Non-digits are stripped first, so "1234-5" is read as "12345". corte counts the leading
    // digits that fall outside the width.
    const std::string digitos = SomenteNumeros(valor);
    const std::size_t corte = digitos.size() > tamanho ? digitos.size() - tamanho : 0;
    // Take "0012345" at width 4: corte is 3 and the first nonzero digit is at 2, so it raises.
    // Take "0001234": the first nonzero digit is at 3, not below 3, so "1234" is kept. All zeros
    // or no digits give npos, which never raises.
    if (digitos.find_first_not_of('0') < corte)
        throw EBoletoCampo("Campo " + std::string(campo) + ": o Santander recebe só " + std::to_string(tamanho) +
                           " dígitos e \"" + std::string(valor) + "\" não cabe neles");
    // Shorter numbers are padded on the left, so "12" at width 4 becomes "0012" and an empty value
    // becomes "0000".
    return PreencherEsquerda(digitos.substr(corte), static_cast<int>(tamanho), '0');
}

std::string endereco(const TSacado& s) {
    // The three parts are joined with single spaces even when a part is empty, so a missing
    // complement leaves a trailing space in the text.
    return s.Logradouro() + " " + s.Numero() + " " + s.Complemento();
}

// Exact, case-sensitive comparison. It is used to test a trimmed instruction against the short
// list of codes the bank accepts.
bool ehUmDe(std::string_view valor, std::initializer_list<std::string_view> codigos) {
    for (std::string_view c : codigos)
        if (valor == c) return true;
    return false;
}

// An instruction code and its day count.
struct Instrucao {
    std::string codigo;
    int dias = 0;
};

// CNAB 240 protest (position 221): a protest date with days keeps a code of
// the bank ("0", "1", "2", "3", "9") and turns any other into protest in
// calendar or working days; without one, "0" and no days.
Instrucao protesto240(const TTitulo& T) {
    // Both a protest date and a positive day count are needed. If either is missing, the result is
    // "0" with zero days, whatever Instrucao1 holds.
    if (T.DataProtesto().isNull() || T.DiasDeProtesto() <= 0) return {"0", 0};
    std::string codigo(Aparar(T.Instrucao1()));
    // Instrucao1 doubles as the protest code. "1" or "9" is kept as typed. Anything else, such as
    // "06" or an empty field, becomes "2" when the days are working days (diUteis) and "1"
    // otherwise.
    if (!ehUmDe(codigo, {"0", "1", "2", "3", "9"})) codigo = T.TipoDiasProtesto() == diUteis ? "2" : "1";
    return {codigo, T.DiasDeProtesto()};
}

// CNAB 240 write-off (position 224): "1", "2" or "3"; no instruction
// (empty, or "00 NENHUMA INSTRUÇÃO" from the collection screen) is "2", do
// not write off. The days count from the due date to the write-off date.
Instrucao baixa240(const TTitulo& T) {
    std::string codigo(Aparar(T.Instrucao2()));
    // Empty, "0" and "00" all become "2", so a field the user never filled does not stop the
    // remittance.
    if (codigo.empty() || codigo == "0" || codigo == "00") codigo = "2";
    // Any other value, two-digit codes such as "01" included, raises before the segment is added.
    if (!ehUmDe(codigo, {"1", "2", "3"})) throw EBoletoCampo("Código de Baixa/Devolução informado incorretamente!");
    // The day count runs from the due date to the write-off date. For example, due 1 March and
    // write-off 31 March give 30. Without a write-off date the count is 0.
    return {codigo, T.DataBaixa().isNull() ? 0 : T.Vencimento().daysTo(T.DataBaixa())};
}

// Characteristic of the collection (position 58), from the beneficiary.
std::string caracteristica(TCaracTitulo carac) {
    // tcVinculada and tcSimplesRapComReg share code "5". Any kind not listed here reaches the
    // default and raises, so segment P is never written with a characteristic that has no code.
    switch (carac) {
        case tcSimples:
            return "1";
        case tcVinculada:
        case tcSimplesRapComReg:
            return "5";
        case tcCaucionada:
            return "3";
        case tcDescontada:
            return "4";
        case tcCaucionadaRapComReg:
            return "6";
        default:
            throw EBoleto(
                "Santander: a característica de cobrança do cedente (vendor ou direta) não tem código no CNAB 240; "
                "use simples, vinculada, caucionada ou descontada.");
    }
}

// CNAB 400 protest: a protest date after the due date sends instruction "06"
// (in the second instruction when the first is taken) and the days until it.
struct Instrucoes400 {
    std::string primeira, segunda;
    int diasProtesto = 0;
};

Instrucoes400 instrucoes400(const TTitulo& T) {
    // Both instructions start trimmed. Without a protest date later than the due date they go out
    // unchanged, with zero protest days.
    Instrucoes400 r{std::string(Aparar(T.Instrucao1())), std::string(Aparar(T.Instrucao2()))};
    if (T.DataProtesto().isNull() || T.DataProtesto() <= T.Vencimento()) return r;
    // For example, due 1 March and protest 11 March give 10 days.
    r.diasProtesto = T.Vencimento().daysTo(T.DataProtesto());
    // Padding to two digits makes "6" and "06" both count as an existing protest instruction, so
    // protest is never sent twice.
    const auto protestar = [](const std::string& i) { return PreencherEsquerda(i, 2, '0') == "06"; };
    // If neither instruction protests yet, the next line puts "06" in the first slot when it is
    // empty and otherwise replaces whatever the second one held.
    if (protestar(r.primeira) || protestar(r.segunda)) return r;
    (r.primeira.empty() ? r.primeira : r.segunda) = "06";
    return r;
}

// The wallet's one-digit code in position 108 (101, 201 and 102 are sent as
// 5, 6 and 4).
int carteira400(const TTitulo& T) {
    // A wallet that is not a number reads as 0 and raises exactly like an empty one.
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
            // Any other number, such as the one-digit codes 4, 5 and 6, passes unchanged. Callers
            // compare against 5 to decide whether the collecting agency is filled.
            return numero;
    }
}

// A date of the CNAB 400 detail that the bank reads only from 2000 on.
std::string dataDesde2000(Date data) {
    // Built once, on the first call, and reused afterwards.
    static const Date k2000 = *Date::fromYmd(2000, 1, 1);
    // Null dates and dates before 2000 go out as "000000". For example, 5 March 2024 becomes
    // "050324".
    return data.isNull() || data < k2000 ? "000000" : data.format("ddmmyy");
}

}  // namespace

// Raises before any record is written if the agency or account has nonzero digits beyond 4 or 9,
// or if a check digit is not exactly one digit. It is called for each segment P and each CNAB 400
// detail.
TBancoSantander::ContaSantander TBancoSantander::contaDosRegistros() const {
    const TCedente& c = Cedente();
    return {ultimosDigitos("Agencia", c.Agencia(), 4), umDigito("dígito da agência", c.AgenciaDigito()),
            ultimosDigitos("Conta", c.Conta(), 9), umDigito("dígito da conta", c.ContaDigito())};
}

// ---------------------------------------------------------------- CNAB 240

void TBancoSantander::GerarRegistroHeader240(int NumeroRemessa, RemessaContexto& ARemessa) {
    // These values are worked out once and shared by the file header and the batch header, so both
    // carry the same document and transmission code.
    const TCedente& c = Cedente();
    const Date hoje = Boleto().Relogio().today();
    const std::string inscricao = ObterTipoInscricaoCedente();
    const std::string documento = SomenteNumeros(c.CNPJCPF());
    // The 15-digit width is the CNAB 240 one; the CNAB 400 header asks for 20 digits.
    const std::string transmissao = codigoTransmissao(15);

    Registro arquivo(240);
    arquivo.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "00000")
        .texto(17, 1, inscricao)
        .digitos(18, 15, documento, "Cedente.CNPJCPF")
        .textoDireita(33, 15, transmissao)
        .texto(73, 30, c.Nome())
        .texto(103, 30, "BANCO SANTANDER")
        .fixo(143, "1")
        .data(144, hoje, "ddmmyyyy")
        .numero(158, 6, NumeroRemessa, "NumeroRemessa")
        .numero(164, 3, fpLayoutVersaoArquivo, "LayoutVersaoArquivo")
        .maiusculas();
    // The file header is added before the batch header, the order in which they appear in the
    // file.
    ARemessa.Adicionar(std::move(arquivo));

    Registro lote(240);
    lote.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "00011R01")
        .numero(14, 3, fpLayoutVersaoLote, "LayoutVersaoLote")
        .texto(18, 1, inscricao)
        .digitos(19, 15, documento, "Cedente.CNPJCPF")
        .textoDireita(54, 15, transmissao)
        .texto(74, 30, c.Nome())
        .numero(184, 8, NumeroRemessa, "NumeroRemessa")
        .data(192, hoje, "ddmmyyyy")
        .maiusculas();
    ARemessa.Adicionar(std::move(lote));
}

// P for every title; Q, R and S only for a registration. The segments of the
// batch are numbered in one sequence whatever each title writes.
void TBancoSantander::GerarRegistroTransacao240(const TTitulo& Titulo, RemessaContexto& aRemessa) {
    // The title's original occurrence type picks the movement code. Only "01", a registration,
    // brings segments Q, R and S along with P.
    const std::string movimento = TipoOcorrenciaToCodRemessa(Titulo.OcorrenciaOriginal().Tipo());
    gerarSegmentoP(Titulo, movimento, aRemessa);
    if (movimento == "01") {
        gerarSegmentoQ(Titulo, movimento, aRemessa);
        gerarSegmentoR(Titulo, movimento, aRemessa);
        gerarSegmentoS(Titulo, movimento, aRemessa);
    }
    // Counted once per title, after all of its segments, whatever number it wrote.
    ContarTitulo240(Titulo, aRemessa);
}

void TBancoSantander::gerarSegmentoP(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa) {
    const TCedente& c = Cedente();
    const ContaSantander conta = contaDosRegistros();
    const bool comJuros = T.ValorMoraJuros() > Money{};
    // When there is no interest amount the code is "3". Otherwise CodigoMora is used, and "1" when
    // it is empty.
    const std::string codigoJuros = comJuros ? (T.CodigoMora().empty() ? "1" : T.CodigoMora()) : "3";
    // Only code "2" takes its value from ObterValorMoraJurosRemessa. An empty string marks the
    // other codes, which write ValorMoraJuros as money at position 127.
    const std::string valorJuros = codigoJuros == "2" ? ObterValorMoraJurosRemessa(15, T) : "";
    const Instrucao protesto = protesto240(T);
    const Instrucao baixa = baixa240(T);

    Registro p = Segmento240('P', movimento);
    // The same account and account digit fill both 23–32 and 33–42.
    p.digitos(18, 4, conta.agencia, "Agencia")
        .digitos(22, 1, conta.digitoAgencia, "AgenciaDigito")
        .digitos(23, 9, conta.conta, "Conta")
        .digitos(32, 1, conta.digitoConta, "ContaDigito")
        .digitos(33, 9, conta.conta, "Conta")
        .digitos(42, 1, conta.digitoConta, "ContaDigito")
        .digitos(45, 12, T.NossoNumero(), "NossoNumero")
        .digitos(57, 1, CalcularDigitoVerificador(T), "Dígito do nosso número")
        .fixo(58, caracteristica(c.CaracTitulo()))
        .fixo(59, c.TipoCarteira() == tctRegistrada ? "1" : "2")
        .fixo(60, c.TipoDocumento() == 2 ? "2" : "1")
        .texto(63, 15, T.NumeroDocumento())
        .data(78, T.Vencimento(), "ddmmyyyy")
        .valor(86, 15, T.ValorDocumento(), "ValorDocumento")
        .fixo(101, "00000")
        .digitos(107, 2, ObterCodigoEspecieDoc(T), "EspecieDoc")
        .texto(109, 1, ObterCodigoAceite(T))
        .data(110, T.DataDocumento(), "ddmmyyyy")
        .digitos(118, 1, codigoJuros, "CodigoMora")
        .data(119, comJuros ? T.DataMoraJuros() : Date{}, "ddmmyyyy");
    if (valorJuros.empty())
        p.valor(127, 15, T.ValorMoraJuros(), "ValorMoraJuros");
    else
        p.digitos(127, 15, valorJuros, "ValorMoraJuros");
    p.digitos(142, 1, ObterCodigoDesconto(T), "TipoDesconto")
        .digitos(143, 8, ObterDataDesconto(T, "ddmmyyyy"), "DataDesconto")
        .valor(151, 15, T.ValorDesconto(), "ValorDesconto")
        .valor(166, 15, T.ValorIOF(), "ValorIOF")
        .valor(181, 15, T.ValorAbatimento(), "ValorAbatimento")
        .texto(196, 25, T.SeuNumero())
        .digitos(221, 1, protesto.codigo, "Instrucao1")
        .numero(222, 2, protesto.dias, "DiasDeProtesto")
        .digitos(224, 1, baixa.codigo, "Instrucao2")
        .fixo(225, "0")
        .numero(226, 2, baixa.dias, "Dias para baixa")
        .fixo(228, "00");
    AdicionarSegmento240(std::move(p), aRemessa);
}

void TBancoSantander::gerarSegmentoQ(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa) {
    const TSacado& s = T.Sacado();
    const TSacadoAvalista& a = s.SacadoAvalista();
    const std::string documentoAvalista = SomenteNumeros(a.CNPJCPF());
    const std::string cep = SomenteNumeros(s.CEP());

    Registro q = Segmento240('Q', movimento);
    // A guarantor without a document goes out as kind "0", so ObterTipoSacadoAvalista is asked
    // only when there is a document.
    q.texto(18, 1, ObterTipoSacado(T))
        .digitos(19, 15, SomenteNumeros(s.CNPJCPF()), "Sacado.CNPJCPF")
        .texto(34, 40, Aparar(s.NomeSacado()))
        .texto(74, 40, endereco(s))
        .texto(114, 15, Aparar(s.Bairro()))
        .digitos(129, 8, cep, "Sacado.CEP")
        .texto(137, 15, Aparar(s.Cidade()))
        .texto(152, 2, s.UF())
        .texto(154, 1, documentoAvalista.empty() ? "0" : ObterTipoSacadoAvalista(T))
        .digitos(155, 15, documentoAvalista, "SacadoAvalista.CNPJCPF")
        .texto(170, 40, a.NomeAvalista())
        .fixo(210, "000000000000");
    AdicionarSegmento240(std::move(q), aRemessa);
}

void TBancoSantander::gerarSegmentoR(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa) {
    // Fine code "1" means a fixed amount. Without a fine, the code is "2", the date is empty and
    // the value is zero.
    const bool comMulta = T.PercentualMulta() > Money{};
    const TStringList& m = T.Mensagem();
    // Missing lines read as empty strings, so a title with fewer than two message lines still
    // fills segment R.
    const auto linha = [&m](std::size_t i) { return i < m.size() ? m[i] : std::string(); };

    Registro r = Segmento240('R', movimento);
    r.fixo(18, "0")
        .numero(19, 23, 0, "Desconto 2")
        .fixo(66, comMulta && T.MultaValorFixo() ? "1" : "2")
        .data(67, comMulta ? T.DataMulta() : Date{}, "ddmmyyyy")
        .valor(75, 15, comMulta ? T.PercentualMulta() : Money{}, "PercentualMulta")
        .texto(100, 40, linha(0))
        .texto(140, 40, linha(1));
    AdicionarSegmento240(std::move(r), aRemessa);
}

// Message lines 3 to 7, forty positions each.
void TBancoSantander::gerarSegmentoS(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa) {
    const TStringList& m = T.Mensagem();
    Registro s = Segmento240('S', movimento);
    s.fixo(18, "2");
    // Message lines with index 2 to 6 go at positions 19, 59, 99, 139 and 179. A four-line message
    // fills only 19 and 59, and lines after the seventh are not sent.
    for (std::size_t i = 2; i < 7 && i < m.size(); ++i) s.texto(19 + 40 * static_cast<int>(i - 2), 40, m[i]);
    AdicionarSegmento240(std::move(s), aRemessa);
}

// The batch trailer counts the batch's records with its header and trailer;
// the file trailer counts every record of the file.
void TBancoSantander::GerarRegistroTrailler240(RemessaContexto& ARemessa) {
    // QtdRegsLote + 2 adds the batch header and trailer. The file count, + 4, also adds the file
    // header and trailer.
    Registro lote(240);
    lote.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "00015")
        .numero(18, 6, ARemessa.QtdRegsLote + 2, "Registros do lote");
    Registro arquivo(240);
    arquivo.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "99999")
        .fixo(18, "000001")
        .numero(24, 6, ARemessa.QtdRegsLote + 4, "Registros do arquivo");
    // The counters are reset only after their values are written into the trailers, so a following
    // batch starts from zero.
    ARemessa.QtdRegsLote = 0;
    ARemessa.QtdRegsCobranca = 0;
    ARemessa.VlrRegsCobranca = Money{};
    // The batch trailer goes in before the file trailer.
    ARemessa.Adicionar(std::move(lote));
    ARemessa.Adicionar(std::move(arquivo));
}

// ---------------------------------------------------------------- CNAB 400

void TBancoSantander::GerarRegistroHeader400(int, RemessaContexto& ARemessa) {
    // NumeroRemessa is not used in CNAB 400. The sequence number Count() + 1 is the position this
    // record takes, so on an empty remittance it is 1.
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
    // The account, transmission code, wallet, instructions and fine are all checked before
    // anything is added, so a title that raises leaves the remittance as it was.
    const ContaSantander conta = contaDosRegistros();
    const std::string transmissao = codigoTransmissao(20);
    const int carteira = carteira400(T);
    const Instrucoes400 instrucoes = instrucoes400(T);
    const bool comMulta = T.PercentualMulta() > Money{};
    if (comMulta && T.MultaValorFixo())
        throw EBoletoCampo("PercentualMulta: o CNAB 400 do Santander só leva multa em percentual, não em valor fixo");
    // The last digit of the 9-digit account: for example, "000123456" gives "6".
    const std::string contaFinal(1, conta.conta.back());

    Registro r(400);
    // Only the last seven digits of the nosso número go at 63, and ultimosDigitos raises if any
    // dropped digit is not zero. The collecting agency at 143 is filled only for wallet 5.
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

    // One record "2" per message line, each taking the next sequence number. A title with no
    // message adds no such records.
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

    // Only titles are counted, not message lines. The value total feeds the CNAB 400 trailer.
    ++aRemessa.QtdRegsCobranca;
    aRemessa.VlrRegsCobranca += T.ValorDocumento();
}

// The number of lines (its own included) and the total of the titles.
void TBancoSantander::GerarRegistroTrailler400(RemessaContexto& ARemessa) {
    // Count() + 1 includes the trailer itself. For example, a header, two details and one message
    // record give 4 lines before it, so the trailer reports 5 as both count and sequence.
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
