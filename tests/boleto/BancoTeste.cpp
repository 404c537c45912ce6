/*
 * Implements test bank 389 as a TBancoClass: its sizes and layouts, its bar-code free field, its
 * CNAB 400 and 240 remittance detail records, and a small table of return occurrences. The detail
 * generators append to the shared RemessaContexto and advance its counters. The occurrence
 * conversions all read the one kOcorrencias table. RegistroBancoTeste installs a factory for this
 * bank under kCobrancaTeste for as long as the object lives, then puts back the factory that was
 * there before.
 */
#include "BancoTeste.h"

#include "boleto/BancoRegistro.h"
#include "boleto/TBanco.h"
#include "boleto/TBoleto.h"
#include "boleto/Texto.h"

namespace boleto::teste {

TBancoTeste::TBancoTeste(TBanco& owner) : TBancoClass(owner) {
    fpNumero = 389;
    fpDigito = 1;
    fpNome = "BANCO TESTE";
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 3;
    fpTamanhoNumeroDocumento = 10;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 30;
    // Turns on all five leiautes, so both the 240 and 400 paths below can be reached for this
    // bank.
    fpLeiautes = {.boleto = true, .remessa240 = true, .remessa400 = true, .retorno240 = true, .retorno400 = true};
}

// Concatenates carteira, nosso número, its check digit, agência and conta as digits only, the
// account digit, and "000". With every part at its configured size and one-character digits, that
// is 3+8+1+4+5+1+3 = 25 characters, the width of a bar code's free field.
std::string TBancoTeste::ObterCampoLivre(const TTitulo& T) {
    const TCedente& c = Cedente();
    return T.Carteira() + T.NossoNumero() + CalcularDigitoVerificador(T) + SomenteNumeros(c.Agencia()) +
           SomenteNumeros(c.Conta()) + c.ContaDigito() + "000";
}

void TBancoTeste::GerarRegistroTransacao400(const TTitulo& T, RemessaContexto& aRemessa) {
    const TCedente& c = Cedente();
    std::string nossoNumero, digito;
    ObterNossoNumeroRemessa(T, nossoNumero, digito);
    // The record's 1-based position in the file is the number of records the context already holds
    // plus one.
    const int sequencia = aRemessa.Count() + 1;
    Registro r(400);
    r.fixo(1, "1")
        .numero(2, 2, Cedente().TipoInscricao() == pFisica ? 1 : 2, "Tipo de inscrição")
        .digitos(4, 14, SomenteNumeros(c.CNPJCPF()), "CNPJCPF")
        .digitos(18, 4, SomenteNumeros(c.Agencia()), "Agencia")
        .digitos(24, 5, SomenteNumeros(c.Conta()), "Conta")
        .texto(29, 1, c.ContaDigito())
        .texto(38, 25, T.SeuNumero())
        .digitos(63, 8, nossoNumero, "NossoNumero")
        .texto(71, 1, digito)
        .textoDireita(84, 3, T.Carteira())
        .texto(109, 2, TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo()))
        .texto(111, 10, T.NumeroDocumento())
        .data(121, T.Vencimento(), "ddmmyy")
        .valor(127, 13, T.ValorDocumento(), "ValorDocumento")
        .numero(140, 3, fpNumero, "Banco")
        .texto(148, 2, ObterCodigoEspecieDoc(T))
        .texto(150, 1, ObterCodigoAceite(T))
        .data(151, T.DataDocumento(), "ddmmyy")
        .texto(157, 4, ObterInstrucoes400(T))
        .valor(161, 13, T.ValorMoraJuros(), "ValorMoraJuros")
        .texto(174, 6, ObterDataDesconto(T, "ddmmyy"))
        .valor(180, 13, T.ValorDesconto(), "ValorDesconto")
        .valor(193, 13, T.ValorIOF(), "ValorIOF")
        .valor(206, 13, T.ValorAbatimento(), "ValorAbatimento")
        .texto(219, 2, ObterTipoSacado(T))
        .digitos(221, 14, SomenteNumeros(T.Sacado().CNPJCPF()), "Sacado.CNPJCPF")
        .texto(235, 30, T.Sacado().NomeSacado())
        .texto(275, 40, T.Sacado().Logradouro() + " " + T.Sacado().Numero() + " " + T.Sacado().Complemento())
        .texto(315, 12, T.Sacado().Bairro())
        .digitos(327, 8, SomenteNumeros(T.Sacado().CEP()), "Sacado.CEP")
        .texto(335, 15, T.Sacado().Cidade())
        .texto(350, 2, T.Sacado().UF())
        .texto(352, 30, T.Sacado().Avalista())
        .texto(386, 6, ObterDataMoraJuros(T, "ddmmyy"))
        .numero(395, 6, sequencia, "Sequencial");
    aRemessa.Adicionar(std::move(r));
    // The optional message record is appended right after its title's record, and only when the
    // bank produces a non-empty one.
    const std::string mensagem = ObterRegistroMensagem400(T, sequencia);
    if (!mensagem.empty()) aRemessa.Adicionar(mensagem);
}

void TBancoTeste::GerarRegistroTransacao240(const TTitulo& T, RemessaContexto& aRemessa) {
    const TCedente& c = Cedente();
    std::string nossoNumero, digito;
    ObterNossoNumeroRemessa(T, nossoNumero, digito);
    // Writes the fields that P and Q share. The sequence in the lot is read from QtdRegsLote at
    // the moment of the call, so each segment must be added and counted before the next segment's
    // start is written.
    const auto inicio = [&](Registro& r, char segmento) {
        r.numero(1, 3, fpNumero, "Banco")
            .fixo(4, "0001")
            .fixo(8, "3")
            .numero(9, 5, aRemessa.QtdRegsLote + 1, "Sequencial do lote")
            .fixo(14, std::string(1, segmento))
            .texto(16, 2, TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo()));
    };
    Registro p(240);
    inicio(p, 'P');
    p.digitos(18, 5, SomenteNumeros(c.Agencia()), "Agencia")
        .digitos(24, 12, SomenteNumeros(c.Conta()), "Conta")
        .texto(36, 1, c.ContaDigito())
        .textoDireita(38, 3, T.Carteira())
        .digitos(41, 8, nossoNumero, "NossoNumero")
        .texto(49, 1, digito)
        .texto(63, 15, T.NumeroDocumento())
        .data(78, T.Vencimento(), "ddmmyyyy")
        .valor(86, 15, T.ValorDocumento(), "ValorDocumento")
        .texto(107, 2, ObterCodigoEspecieDoc(T))
        .texto(109, 1, ObterCodigoAceite(T))
        .data(110, T.DataDocumento(), "ddmmyyyy")
        .texto(118, 1, ObterCodigoMoraJuros(T))
        .texto(119, 8, ObterDataMoraJuros(T, "ddmmyyyy"))
        .valor(127, 15, T.ValorMoraJuros(), "ValorMoraJuros")
        .texto(142, 1, ObterCodigoDesconto(T))
        .texto(143, 8, ObterDataDesconto(T, "ddmmyyyy"))
        .valor(151, 15, T.ValorDesconto(), "ValorDesconto")
        .valor(166, 15, T.ValorIOF(), "ValorIOF")
        .valor(181, 15, T.ValorAbatimento(), "ValorAbatimento")
        .texto(196, 25, T.SeuNumero())
        .texto(221, 1, ObterCodigoNegativacao(T))
        .numero(222, 2, T.DiasDeProtesto(), "DiasDeProtesto");
    aRemessa.Adicionar(std::move(p));
    // Counting here gives Q the next number. The first title's segments are 1 and 2, the second
    // title's are 3 and 4.
    ++aRemessa.QtdRegsLote;

    Registro q(240);
    inicio(q, 'Q');
    // Uses the code from its second character on, the same code that the 400 record writes whole
    // at position 219.
    q.texto(18, 1, ObterTipoSacado(T).substr(1))
        .digitos(19, 15, SomenteNumeros(T.Sacado().CNPJCPF()), "Sacado.CNPJCPF")
        .texto(34, 40, T.Sacado().NomeSacado())
        .texto(74, 40, T.Sacado().Logradouro() + " " + T.Sacado().Numero())
        .texto(114, 15, T.Sacado().Bairro())
        .digitos(129, 8, SomenteNumeros(T.Sacado().CEP()), "Sacado.CEP")
        .texto(137, 15, T.Sacado().Cidade())
        .texto(152, 2, T.Sacado().UF())
        .texto(154, 1, ObterTipoSacadoAvalista(T))
        .digitos(155, 15, SomenteNumeros(T.Sacado().SacadoAvalista().CNPJCPF()), "SacadoAvalista.CNPJCPF")
        .texto(170, 40, T.Sacado().Avalista());
    aRemessa.Adicionar(std::move(q));
    ++aRemessa.QtdRegsLote;

    // Counts each title once and adds its face value to the context's totals, however many
    // segments it produced.
    ++aRemessa.QtdRegsCobranca;
    aRemessa.VlrRegsCobranca += T.ValorDocumento();
}

namespace {

struct Ocorrencia {
    int codigo;
    TTipoOcorrencia tipo;
    const char* descricao;
};

// The single source for code↔type↔description. Types missing from the table fall back to the
// defaults in the functions below.
constexpr Ocorrencia kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, "06-Liquidação Normal"},
    {9, toRetornoBaixado, "09-Baixado"},
};

}  // namespace

// A code that is not in the table, e.g. 17, maps to toRetornoOutrasOcorrencias.
TTipoOcorrencia TBancoTeste::CodOcorrenciaToTipo(int CodOcorrencia) {
    for (const auto& o : kOcorrencias)
        if (o.codigo == CodOcorrencia) return o.tipo;
    return toRetornoOutrasOcorrencias;
}

// The reverse lookup: toRetornoBaixado finds code 9, which NumeroComZeros formats at width 2. A
// type that is not in the table gives "02".
std::string TBancoTeste::TipoOCorrenciaToCod(TTipoOcorrencia TipoOcorrencia) {
    for (const auto& o : kOcorrencias)
        if (o.tipo == TipoOcorrencia) return NumeroComZeros(o.codigo, 2);
    return "02";
}

// A type that is not in the table gets an empty description.
std::string TBancoTeste::TipoOcorrenciaToDescricao(TTipoOcorrencia TipoOcorrencia) {
    for (const auto& o : kOcorrencias)
        if (o.tipo == TipoOcorrencia) return o.descricao;
    return {};
}

std::string TBancoTeste::CodMotivoRejeicaoToDescricao(TTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    // Only reason 1 on a rejected entry has its own text. Every other pair is reported as its
    // two-digit code plus a generic label.
    if (TipoOcorrencia == toRetornoRegistroRecusado && CodMotivo == 1) return "01-Código do banco inválido";
    return NumeroComZeros(CodMotivo, 2) + " - Outros Motivos";
}

namespace {
// Holds what registrar returned when the test factory was installed, so the destructor can put it
// back.
BancoRegistro::Fabrica anterior;
}

// While this object lives, asking the registry for kCobrancaTeste builds a TBancoTeste bound to
// the requesting TBanco.
RegistroBancoTeste::RegistroBancoTeste() {
    anterior = BancoRegistro::registrar(kCobrancaTeste, [](TBanco& owner) -> std::unique_ptr<TBancoClass> {
        return std::make_unique<TBancoTeste>(owner);
    });
}

// Re-registers the saved factory, undoing the constructor's change. The saved factory is moved
// out, so it is restored only once.
RegistroBancoTeste::~RegistroBancoTeste() {
    BancoRegistro::registrar(kCobrancaTeste, std::move(anterior));
}

}  // namespace boleto::teste
