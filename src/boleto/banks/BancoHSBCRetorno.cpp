// HSBC returns: the CNAB 400 header and detail (CSB and CNR files) and the
// CNAB 240 file header and segments T and U. The reasons of a CNAB 400 detail
// are the generic ones.
#include "boleto/EBoleto.h"
#include "boleto/Mensagens.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoHSBC.h"

namespace boleto {

namespace {

// A CNR file (collection without registration) says so in its header.
bool arquivoCNR(const LinhaRetorno& cabecalho) {
    return cabecalho.textoAparado(12, 15) == "COBRANCA CNR";
}

// Digits without leading zeros, so numbers of different widths compare.
std::string_view semZeros(std::string_view digitos) {
    while (!digitos.empty() && digitos.front() == '0') digitos.remove_prefix(1);
    return digitos;
}

// A field that differs from the beneficiary's, in the bank's words: what the
// clerk gave and what the file has.
[[noreturn]] void recusarCedente(std::string_view campo, std::string_view informado, std::string_view esperado) {
    throw EBoleto(std::string(campo) + " do arquivo inválido\r\n\r\nInformado = " + std::string(informado) +
                  "\r\nEsperado = " + std::string(esperado));
}

void adotarDocumento(TCedente& cedente, const std::string& documento) {
    try {
        cedente.setCNPJCPF(documento);
    } catch (const EBoleto&) {
        // The file's document does not pass the check: the old one stays.
    }
}

}  // namespace

// ---------------------------------------------------------------- CNAB 400

void TBancoHSBC::LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno h = ARetorno.Linha(0);
    if (h.inteiroOu(77, 3, -1) != fpNumero)
        throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));
    const bool cnr = arquivoCNR(h);

    const std::string nome = h.textoAparado(47, 30);
    const std::string codigoCedente = h.textoAparado(109, 11);
    const std::string agencia = h.textoAparado(28, 4);
    const std::string conta = h.textoAparado(38, 5);
    const std::string digitoConta(h.bruto(43, 2));
    Resultado.NumeroArquivo = static_cast<int>(h.inteiroOuZero(389, 5));
    Resultado.DataArquivo = h.data6(95, "DataArquivo");
    if (!cnr) Resultado.DataCreditoLanc = h.data6(120, "DataCreditoLanc");

    // The inscription kind of the first detail: 01/11 a CPF, 02/14 a CNPJ.
    const LinhaRetorno primeira = ARetorno.Linha(1);
    const std::int64_t tipo = primeira.inteiroOuZero(2, 2);
    const bool cpf = tipo == 1 || tipo == 11;
    const bool cnpj = tipo == 2 || tipo == 14;
    std::string documento = cpf ? primeira.textoAparado(7, 11) : cnpj ? primeira.textoAparado(4, 14) : std::string();
    // A document of zeros means the bank did not fill the field.
    if (semZeros(documento).empty()) documento.clear();

    if (!Boleto().LeCedenteRetorno()) {
        const TCedente& c = Cedente();
        if (!documento.empty() && semZeros(documento) != semZeros(SomenteNumeros(c.CNPJCPF())))
            throw EBoleto("CNPJ\\CPF do arquivo inválido");
        const std::string codigo = SomenteNumeros(c.CodigoCedente());
        if (InteiroDe(codigoCedente).value_or(-1) != InteiroDe(codigo).value_or(0))
            recusarCedente("Cedente", codigo, codigoCedente);
        const std::string agenciaCedente = SomenteNumeros(c.Agencia());
        if (agencia != agenciaCedente) recusarCedente("Agencia", agenciaCedente, agencia);
        const std::int64_t contaArquivo = InteiroDe(conta).value_or(0);
        const std::int64_t contaCedente = InteiroDe(c.Conta()).value_or(0);
        if (contaArquivo != contaCedente)
            recusarCedente("Conta", std::to_string(contaCedente), std::to_string(contaArquivo));
    }

    TCedente& cedente = Resultado.Cedente;
    cedente.setTipoInscricao(cpf ? pFisica : pJuridica);
    cedente.setNome(nome);
    if (!cnr && !documento.empty()) adotarDocumento(cedente, documento);
    cedente.setAgencia(agencia);
    cedente.setAgenciaDigito("");
    cedente.setConta(conta);
    cedente.setContaDigito(digitoConta);
}

// A CNR file carries its nosso número at 63-75, its Seu Número at 117-122 and
// the credit date at 83-88; a CSB file the CSB number at 127-137.
void TBancoHSBC::LerDetalhe400(const LinhaRetorno& l, TTitulo& t) {
    const bool cnr = arquivoCNR(l.cabecalho());
    t.setSeuNumero(cnr ? l.texto(117, 6) : l.texto(38, 25));
    t.setNumeroDocumento(l.textoAparado(117, 10));
    DefinirOcorrencia(t, l.bruto(109, 2));
    t.setDataOcorrencia(l.data6(111, "DataOcorrencia"));
    t.setVencimento(l.data6(147, "Vencimento"));
    t.setValorDocumento(l.valor(153, 13, "ValorDocumento"));
    t.setValorDespesaCobranca(l.valor(176, 13, "ValorDespesaCobranca"));
    t.setValorAbatimento(l.valor(228, 13, "ValorAbatimento"));
    t.setValorDesconto(l.valor(241, 13, "ValorDesconto"));
    t.setValorRecebido(l.valor(254, 13, "ValorRecebido"));
    t.setValorPago(t.ValorRecebido());
    t.setValorMoraJuros(l.valor(267, 13, "ValorMoraJuros"));
    t.setCarteiraLida(l.textoAparado(108, 1));
    t.setNossoNumeroLido(cnr ? l.textoAparado(63, 13) : l.textoAparado(127, 11));
    if (cnr) t.setDataCredito(l.data6(83, "DataCredito"));
}

// ---------------------------------------------------------------- CNAB 240

// The beneficiary is the agency and the account with its digit, which the
// beneficiary's code must match.
void TBancoHSBC::LerCabecalho240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno h = ARetorno.Linha(0);
    if (h.inteiroOu(1, 3, -1) != fpNumero)
        throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));

    const std::string agencia = h.textoAparado(53, 5);
    const std::string conta = h.textoAparado(59, 12);
    const std::string digitoConta = h.textoAparado(71, 1);
    Resultado.NumeroArquivo = static_cast<int>(h.inteiroOuZero(158, 6));
    Resultado.DataArquivo = h.data8(144, "DataArquivo");

    const LinhaRetorno lote = ARetorno.Linha(1);
    if (lote.inteiroOuZero(200, 6) != 0) Resultado.DataCreditoLanc = lote.data8(200, "DataCreditoLanc");
    const bool cpf = lote.caractere(18) == '1';
    const std::string documento(Direita(lote.textoAparado(cpf ? 23 : 19, cpf ? 11 : 15), cpf ? 11 : 14));

    ValidarDadosRetorno(agencia, conta + digitoConta, documento, true);

    TCedente& cedente = Resultado.Cedente;
    cedente.setTipoInscricao(cpf ? pFisica : pJuridica);
    cedente.setNome(h.textoAparado(73, 30));
    adotarDocumento(cedente, documento);
    cedente.setAgencia(agencia);
    cedente.setAgenciaDigito("0");
    cedente.setConta(conta);
    cedente.setContaDigito(digitoConta);
    cedente.setCodigoCedente(conta + digitoConta);
}

void TBancoHSBC::LerSegmentoT(const LinhaRetorno& l, TTitulo& t) {
    DefinirOcorrencia(t, l.bruto(16, 2));
    t.setSeuNumero(l.textoAparado(59, 15));
    t.setNumeroDocumento(l.textoAparado(59, 15));
    t.setVencimento(l.data8(74, "Vencimento"));
    t.setValorDocumento(l.valor(82, 15, "ValorDocumento"));
    t.setValorDespesaCobranca(l.valor(199, 15, "ValorDespesaCobranca"));
    t.setCarteiraLida(l.textoAparado(58, 1));
    t.setNossoNumeroLido(l.textoAparado(38, 13));
    t.setCodigoLiquidacao(std::string(l.bruto(214, 10)));
    // Five reasons: the first whenever it is given (00 has a text for some
    // occurrences), the others only when they are not 00.
    for (int k = 0; k < 5; ++k) {
        const std::string codigo(Aparar(l.bruto(214 + 2 * k, 2)));
        if (codigo.empty() || (k > 0 && InteiroDe(codigo) == 0)) continue;
        t.MotivoRejeicaoComando().push_back(codigo);
        t.DescricaoMotivoRejeicaoComando().push_back(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), codigo));
    }
    const std::int64_t banco = l.inteiroOu(97, 3, -1);
    t.Liquidacao().setBanco(banco == 0 ? fpNumero : static_cast<int>(banco));
    t.Liquidacao().setAgencia(l.textoAparado(100, 5));
    t.Liquidacao().setOrigem("");
    t.Liquidacao().setFormaPagto("");
}

// The amount paid (78-92) and the amount credited (93-107) are two fields.
void TBancoHSBC::LerSegmentoU(const LinhaRetorno& l, TTitulo& t) {
    t.setDataOcorrencia(l.data8(138, "DataOcorrencia"));
    t.setDataCredito(l.data8(146, "DataCredito"));
    t.setValorMoraJuros(l.valor(18, 15, "ValorMoraJuros"));
    t.setValorDesconto(l.valor(33, 15, "ValorDesconto"));
    t.setValorAbatimento(l.valor(48, 15, "ValorAbatimento"));
    t.setValorIOF(l.valor(63, 15, "ValorIOF"));
    t.setValorPago(l.valor(78, 15, "ValorPago"));
    t.setValorRecebido(l.valor(93, 15, "ValorRecebido"));
    t.setValorOutrasDespesas(l.valor(108, 15, "ValorOutrasDespesas"));
    t.setValorOutrosCreditos(l.valor(123, 15, "ValorOutrosCreditos"));
}

}  // namespace boleto
