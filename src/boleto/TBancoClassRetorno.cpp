// The generic return readers of the base bank class and the consistency check
// of a return file against the beneficiary.
#include "EBoleto.h"
#include "Mensagens.h"
#include "TBanco.h"
#include "TBancoClass.h"
#include "TBoleto.h"
#include "Texto.h"

namespace boleto {

namespace {

// Two document numbers are the same when their digits are the same number
// ("00012345678909" in a 14-digit field is the CPF 123.456.789-09).
std::string semZerosAEsquerda(std::string_view digitos) {
    while (!digitos.empty() && digitos.front() == '0') digitos.remove_prefix(1);
    // An empty or all-zero input becomes "", which ValidarDadosRetorno treats as a field the bank
    // did not fill.
    return std::string(digitos);
}

// Reason codes of a CNAB-400 detail, two characters each; a code that is not
// a number is kept as read with "Motivo inválido" and the reading goes on.
void adicionarMotivo(TBancoClass& banco, TTitulo& t, const std::string& codigo) {
    // Code and description are pushed together so both lists keep the same index. The description
    // needs the title's occurrence type, so DefinirOcorrencia must have run before.
    t.MotivoRejeicaoComando().push_back(codigo);
    const auto n = InteiroDe(codigo);
    t.DescricaoMotivoRejeicaoComando().push_back(
        n ? banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), static_cast<int>(*n))
          : std::string(mensagens::kMotivoInvalido));
}

// True for blank text or for a code that reads as the number zero, such as "00".
bool ehZeroOuBranco(const std::string& codigo) {
    const auto n = InteiroDe(codigo);
    return Aparar(codigo).empty() || (n && *n == 0);
}

}  // namespace

// Skips every check when the engine takes the beneficiary from the file. Otherwise the document is
// compared without leading zeros, and the agency and account only when an account is given.
// LerCabecalho240 passes "" for both, so only its document is checked.
bool TBancoClass::ValidarDadosRetorno(const std::string& AAgencia, const std::string& AContaCedente,
                                      const std::string& ACNPJCPF, bool AValidaCodCedente) {
    if (Boleto().LeCedenteRetorno()) return true;
    const TCedente& c = Cedente();
    // A document of zeros means the bank did not fill the field.
    const std::string documento = semZerosAEsquerda(SomenteNumeros(ACNPJCPF));
    // An empty document, whether missing or all zeros, is not compared.
    if (!documento.empty() && documento != semZerosAEsquerda(SomenteNumeros(c.CNPJCPF())))
        throw EBoleto(mensagens::cnpjNaoCorresponde(ACNPJCPF));
    if (!AContaCedente.empty()) {
        bool confere;
        if (AValidaCodCedente) {
            // Code-of-beneficiary mode compares agency and code as integers. A value that is not a
            // number counts as 0, so two unreadable values match.
            confere = InteiroDe(AAgencia).value_or(0) == InteiroDe(SomenteNumeros(c.Agencia())).value_or(0) &&
                      InteiroDe(AContaCedente).value_or(0) == InteiroDe(SomenteNumeros(c.CodigoCedente())).value_or(0);
        } else {
            // Agency must equal the engine's agency digits exactly. Account must equal the same
            // number of rightmost digits of the engine's account: an engine account "12345-6"
            // becomes "123456", and a file account "3456" matches Direita(..., 4).
            const std::string conta = SomenteNumeros(c.Conta());
            confere = AAgencia == SomenteNumeros(c.Agencia()) &&
                      AContaCedente == Direita(conta, static_cast<int>(AContaCedente.size()));
        }
        if (!confere) throw EBoleto(mensagens::agenciaContaNaoCorrespondem(AAgencia, AContaCedente));
    }
    return true;
}

// ---------------------------------------------------------------- CNAB 400

void TBancoClass::LerRetorno400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    LerCabecalho400(ARetorno, Resultado);
    for (int i = 1; i < ARetorno.Count() - 1; ++i) {
        const LinhaRetorno l = ARetorno.Linha(i);
        if (!EhDetalhe400(l)) continue;
        TTitulo& t = Resultado.CriarTitulo();
        LerDetalhe400(l, t);
        LerMotivos400(l, t);
    }
}

void TBancoClass::LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno cabecalho = ARetorno.Linha(0);
    if (cabecalho.inteiroOu(77, 3, -1) != fpNumero)
        throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));

    const std::string codigoEmpresa = cabecalho.textoAparado(27, 20);
    const std::string nomeCedente = cabecalho.textoAparado(47, 30);
    const LinhaRetorno primeira = ARetorno.Linha(1);
    const std::string tipoInscricao = std::string(primeira.bruto(2, 2));
    // Type "11" takes the 11 digits at 7-17, any other type the 14 digits at 4-17.
    const std::string documento = tipoInscricao == "11" ? primeira.textoAparado(7, 11) : primeira.textoAparado(4, 14);
    const std::string agencia = primeira.textoAparado(26, fpTamanhoAgencia);
    const std::string conta = primeira.textoAparado(30, ObterTamanhoContaRemessa());
    // The account's width comes from ObterTamanhoContaRemessa, but its digit's position comes from
    // the owner's TamanhoConta: with 10, the digit is read at 40.
    const std::string digitoConta = primeira.textoAparado(30 + fpAOwner->TamanhoConta(), 1);

    Resultado.NumeroArquivo = static_cast<int>(cabecalho.inteiroOuZero(109, 5));
    Resultado.DataArquivo = cabecalho.data6(95, "DataArquivo");
    Resultado.DataCreditoLanc = cabecalho.data6(380, "DataCreditoLanc");

    // Only agency and account are passed. The company code is then checked against the engine's
    // code padded to 20 with zeros: "1234" must read "00000000000000001234".
    ValidarDadosRetorno(agencia, conta, "", false);
    if (!Boleto().LeCedenteRetorno() && codigoEmpresa != PreencherEsquerda(Cedente().CodigoCedente(), 20, '0'))
        throw EBoleto(std::string(mensagens::kCodigoEmpresaInvalido));

    TCedente& cedente = Resultado.Cedente;
    cedente.setTipoInscricao(tipoInscricao == "11" ? pFisica : pJuridica);
    // The file's beneficiary is copied only when the engine reads it from the file; the agency
    // digit is always "0" since this layout gives none.
    if (Boleto().LeCedenteRetorno()) {
        try {
            cedente.setCNPJCPF(documento);
        } catch (const EBoleto&) {
            // The file's document does not pass the check: the old one stays.
        }
        cedente.setCodigoCedente(codigoEmpresa);
        cedente.setNome(nomeCedente);
        cedente.setAgencia(agencia);
        cedente.setAgenciaDigito("0");
        cedente.setConta(conta);
        cedente.setContaDigito(digitoConta);
    }
}

bool TBancoClass::EhDetalhe400(const LinhaRetorno& linha) {
    return linha.caractere(1) == '1';
}

// NossoNumero and Carteira go through the hooks and are stored as read. ValorPago is a copy of
// ValorRecebido. An unreadable paying bank is stored as -1, and Origem is cleared.
void TBancoClass::LerDetalhe400(const LinhaRetorno& l, TTitulo& t) {
    t.setSeuNumero(l.texto(38, 25));
    t.setNumeroDocumento(l.textoAparado(117, 10));
    DefinirOcorrencia(t, l.bruto(109, 2));
    t.setDataOcorrencia(l.data6(111, "DataOcorrencia"));
    t.setVencimento(l.data6(147, "Vencimento"));
    t.setValorDocumento(l.valor(153, 13, "ValorDocumento"));
    t.Liquidacao().setBanco(static_cast<int>(l.inteiroOu(166, 3, -1)));
    t.Liquidacao().setAgencia(l.textoAparado(169, 4));
    t.Liquidacao().setOrigem("");
    t.setValorDespesaCobranca(l.valor(176, 13, "ValorDespesaCobranca"));
    t.setValorOutrasDespesas(l.valor(189, 13, "ValorOutrasDespesas"));
    t.setValorIOF(l.valor(215, 13, "ValorIOF"));
    t.setValorAbatimento(l.valor(228, 13, "ValorAbatimento"));
    t.setValorDesconto(l.valor(241, 13, "ValorDesconto"));
    t.setValorRecebido(l.valor(254, 13, "ValorRecebido"));
    t.setValorPago(t.ValorRecebido());
    t.setValorMoraJuros(l.valor(267, 13, "ValorMoraJuros"));
    t.setValorOutrosCreditos(l.valor(280, 13, "ValorOutrosCreditos"));
    t.setDataCredito(l.data6(296, "DataCredito"));
    t.setNossoNumeroLido(ObterNossoNumeroRetorno(l));
    t.setCarteiraLida(l.textoAparado(ObterPosicaoCarteiraRetorno(), 3));
}

void TBancoClass::LerMotivos400(const LinhaRetorno& l, TTitulo& t) {
    // A code that is not a number gives -1, which matches none of the cases below.
    const int ocorrencia = static_cast<int>(InteiroDe(t.OcorrenciaOriginal().CodigoOriginal()).value_or(-1));
    // Occurrence 19 has no reason codes: position 295 holds an answer. 'A' is accepted, and any
    // other character is described as "D - Desprezado".
    if (ocorrencia == 19) {
        const char resposta = l.caractere(295);
        t.MotivoRejeicaoComando().push_back(std::string(1, resposta));
        t.DescricaoMotivoRejeicaoComando().push_back(resposta == 'A' ? "A - Aceito" : "D - Desprezado");
        return;
    }
    // Five two-character codes at 319-328. The first slot is always recorded: for occurrences 2,
    // 6, 9, 10, 15 and 17 even a zero is described by the bank, and for the others a zero becomes
    // "00" with kSemMotivo. Later slots are kept only when not zero. Occurrence 3 with "00" then
    // "14" gives "00" and "14".
    for (int k = 0; k < 5; ++k) {
        std::string codigo(l.bruto(319 + 2 * k, 2));
        if (Aparar(codigo).empty()) codigo = "00";
        const bool zero = ehZeroOuBranco(codigo);
        if (k == 0) {
            const bool sempre = ocorrencia == 2 || ocorrencia == 6 || ocorrencia == 9 || ocorrencia == 10 ||
                                ocorrencia == 15 || ocorrencia == 17;
            if (sempre || !zero) {
                adicionarMotivo(*this, t, codigo);
            } else {
                t.MotivoRejeicaoComando().push_back("00");
                t.DescricaoMotivoRejeicaoComando().push_back(std::string(mensagens::kSemMotivo));
            }
        } else if (!zero) {
            adicionarMotivo(*this, t, codigo);
        }
    }
}

std::optional<TotaisRetorno> TBancoClass::LerTotaisTrailer400(const LinhaRetorno&) {
    return std::nullopt;
}

// ---------------------------------------------------------------- CNAB 240

void TBancoClass::LerRetorno240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    // Only record type '3' at 8 is read, so batch headers and trailers are skipped. A segment T
    // opens a new title; U and other segments use the last T.
    LerCabecalho240(ARetorno, Resultado);
    TTitulo* atual = nullptr;
    for (int i = 1; i < ARetorno.Count() - 1; ++i) {
        const LinhaRetorno l = ARetorno.Linha(i);
        if (l.caractere(8) != '3') continue;
        const char segmento = l.caractere(14);
        if (segmento == 'T') {
            atual = &Resultado.CriarTitulo();
            LerSegmentoT(l, *atual);
        } else if (segmento == 'U') {
            // The file check has made sure a U follows its own T.
            if (atual) LerSegmentoU(l, *atual);
        } else {
            LerOutroSegmento240(l, segmento, atual, Resultado);
        }
    }
}

// Bank number at 1-3; the header's document at 19-32 is the only beneficiary field checked.
void TBancoClass::LerCabecalho240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno cabecalho = ARetorno.Linha(0);
    if (cabecalho.inteiroOu(1, 3, -1) != fpNumero)
        throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));

    Resultado.DataArquivo = cabecalho.data8(144, "DataArquivo");
    Resultado.NumeroArquivo = static_cast<int>(cabecalho.inteiroOuZero(158, 6));
    const std::string documento = SomenteNumeros(cabecalho.bruto(19, 14));
    ValidarDadosRetorno("", "", documento, false);

    TCedente& cedente = Resultado.Cedente;
    const TPessoaCedente pessoa = cabecalho.caractere(18) == '1' ? pFisica : pJuridica;
    if (Boleto().LeCedenteRetorno()) {
        cedente.setNome(cabecalho.textoAparado(73, 30));
        cedente.setTipoInscricao(pessoa);
        cedente.setCNPJCPF(documento);
        cedente.setConvenio(cabecalho.textoAparado(33, 20));
        cedente.setAgencia(cabecalho.textoAparado(53, 5));
        cedente.setAgenciaDigito(cabecalho.textoAparado(58, 1));
        cedente.setConta(cabecalho.textoAparado(59, 12));
        cedente.setContaDigito(cabecalho.textoAparado(71, 1));
    }
    // The person type from position 18 ('1' is pFisica) is set even when the rest of the
    // beneficiary is not copied.
    cedente.setTipoInscricao(pessoa);
}

void TBancoClass::LerSegmentoT(const LinhaRetorno& l, TTitulo& t) {
    // The occurrence is set first because the reason descriptions below depend on its type.
    DefinirOcorrencia(t, l.bruto(16, 2));
    t.setCarteiraLida(l.textoAparado(ObterPosicaoCarteiraRetorno(), fpTamanhoCarteira));
    t.setNossoNumeroLido(ObterNossoNumeroRetorno(l));
    // Codes 1 to 5 map to a characteristic; any other character leaves the title's characteristic
    // as it was.
    switch (l.caractere(58)) {
        case '1':
            t.setCaracTitulo(tcSimples);
            break;
        case '2':
            t.setCaracTitulo(tcVinculada);
            break;
        case '3':
            t.setCaracTitulo(tcCaucionada);
            break;
        case '4':
            t.setCaracTitulo(tcDescontada);
            break;
        case '5':
            t.setCaracTitulo(tcVendor);
            break;
        default:
            break;
    }
    t.setNumeroDocumento(l.textoAparado(59, fpTamanhoNumeroDocumento));
    t.setVencimento(l.data8(74, "Vencimento"));
    t.setValorDocumento(l.valor(82, 15, "ValorDocumento"));
    t.setSeuNumero(l.textoAparado(106, 25));
    t.setValorDespesaCobranca(l.valor(199, 15, "ValorDespesaCobranca"));
    // Five codes at 214-223; blank and "00" codes are skipped, and each is described through the
    // text overload.
    for (int k = 0; k < 5; ++k) {
        const std::string codigo(l.bruto(214 + 2 * k, 2));
        if (Aparar(codigo).empty() || codigo == "00") continue;
        t.MotivoRejeicaoComando().push_back(codigo);
        t.DescricaoMotivoRejeicaoComando().push_back(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), codigo));
    }
}

// Unlike the CNAB 400 detail, this sets no ValorPago.
void TBancoClass::LerSegmentoU(const LinhaRetorno& l, TTitulo& t) {
    t.setValorMoraJuros(l.valor(18, 15, "ValorMoraJuros"));
    t.setValorDesconto(l.valor(33, 15, "ValorDesconto"));
    t.setValorAbatimento(l.valor(48, 15, "ValorAbatimento"));
    t.setValorIOF(l.valor(63, 15, "ValorIOF"));
    t.setValorRecebido(l.valor(78, 15, "ValorRecebido"));
    t.setValorOutrasDespesas(l.valor(108, 15, "ValorOutrasDespesas"));
    t.setValorOutrosCreditos(l.valor(123, 15, "ValorOutrosCreditos"));
    t.setDataOcorrencia(l.data8(138, "DataOcorrencia"));
    t.setDataCredito(l.data8(146, "DataCredito"));
}

void TBancoClass::LerOutroSegmento240(const LinhaRetorno&, char, TTitulo*, RetornoResultado&) {}

// A layout whose batch trailer counts records differently overrides this; the base expects the
// count itself.
long long TBancoClass::RegistrosNoTrailerLote240(long long registros) {
    return registros;
}

std::optional<TotaisRetorno> TBancoClass::LerTotaisTrailerLote240(const LinhaRetorno&) {
    return std::nullopt;
}

}  // namespace boleto
