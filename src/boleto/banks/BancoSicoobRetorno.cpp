// Sicoob returns: the CNAB 240 header with the beneficiary of its batch
// header, segments T, U and W; the CNAB 400 header and detail.
#include "boleto/EBoleto.h"
#include "boleto/Mensagens.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoSicoob.h"

namespace boleto {

namespace {

std::string semZerosAEsquerda(std::string_view digitos) {
    while (!digitos.empty() && digitos.front() == '0') digitos.remove_prefix(1);
    return std::string(digitos);
}

std::string ultimos(std::string_view texto, std::size_t n) {
    return std::string(texto.size() > n ? texto.substr(texto.size() - n) : texto);
}

// A number as the file carries it, without the zeros that only fill its
// field: at least `minimo` digits are kept, and no significant digit is
// ever dropped (a number longer than the bank's is kept whole).
std::string numeroLido(std::string_view campo, std::size_t minimo) {
    std::string_view v = Aparar(campo);
    while (v.size() > minimo && v.front() == '0') v.remove_prefix(1);
    return std::string(v);
}

// The cooperative at the bank's four digits ("03069" is 3069).
std::string agenciaLida(std::string_view campo) {
    const std::string digitos = SomenteNumeros(campo);
    return digitos.empty() ? std::string(Aparar(campo)) : PreencherEsquerda(numeroLido(digitos, 4), 4, '0');
}

// A reason code kept as read, with its text for the title's occurrence; one
// that is not a number reads "Motivo inválido".
void adicionarMotivo(TBancoClass& banco, TTitulo& t, TTipoOcorrencia tipo, std::string_view codigo) {
    t.MotivoRejeicaoComando().emplace_back(codigo);
    t.DescricaoMotivoRejeicaoComando().push_back(banco.CodMotivoRejeicaoToDescricao(tipo, std::string(codigo)));
}

bool semMotivo(std::string_view codigo) {
    const auto numero = InteiroDe(codigo);
    return Aparar(codigo).empty() || (numero && *numero == 0);
}

// The beneficiary as the file describes it; the engine adopts it only when
// asked to. A document that does not pass the check leaves the old one.
void cedenteDoArquivo(TCedente& cedente, bool cpf, const std::string& nome, const std::string& documento,
                      const std::string& agencia, const std::string& digitoAgencia, const std::string& conta,
                      const std::string& digitoConta) {
    cedente.setTipoInscricao(cpf ? pFisica : pJuridica);
    cedente.setNome(nome);
    try {
        cedente.setCNPJCPF(documento);
    } catch (const EBoleto&) {
    }
    cedente.setAgencia(agencia);
    cedente.setAgenciaDigito(digitoAgencia);
    cedente.setConta(conta);
    cedente.setContaDigito(digitoConta);
}

}  // namespace

void TBancoob::conferirCedente(const std::string& documento, const std::string& agencia, const std::string& conta,
                               const std::string& digitoConta) const {
    if (Boleto().LeCedenteRetorno()) return;
    const TCedente& c = Cedente();
    const std::string doc = semZerosAEsquerda(SomenteNumeros(documento));
    if (!doc.empty() && doc != semZerosAEsquerda(SomenteNumeros(c.CNPJCPF())))
        throw EBoleto("CNPJ\\CPF do arquivo inválido");
    const std::string agenciaConfig = SomenteNumeros(c.Agencia());
    if (InteiroDe(agencia).value_or(-1) != InteiroDe(agenciaConfig).value_or(-2))
        throw EBoleto("Agencia do arquivo " + agencia + " inválida, config " + agenciaConfig);
    const std::string contaArquivo = SomenteNumeros(conta + digitoConta);
    const std::string contaConfig = SomenteNumeros(c.Conta() + c.ContaDigito());
    if (contaArquivo.empty() || semZerosAEsquerda(contaArquivo) != semZerosAEsquerda(contaConfig))
        throw EBoleto("Conta do arquivo " + conta + " inválida, config " + contaConfig);
}

// ---------------------------------------------------------------- CNAB 240

void TBancoob::LerCabecalho240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno h = ARetorno.Linha(0);
    if (h.inteiroOu(1, 3, -1) != fpNumero)
        throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));
    const LinhaRetorno lote = ARetorno.Linha(1);

    const bool cpf = lote.caractere(18) == '1';
    const std::string documento = cpf ? ultimos(lote.textoAparado(23, 11), 11) : ultimos(lote.textoAparado(19, 15), 14);
    const std::string agencia = agenciaLida(h.bruto(53, 5));
    const std::string conta = h.textoAparado(59, 12);
    const std::string digitoConta = h.textoAparado(71, 1);
    Resultado.NumeroArquivo = static_cast<int>(h.inteiroOuZero(158, 6));
    Resultado.DataArquivo = h.data8(144, "DataArquivo");
    Resultado.DataCreditoLanc = lote.data8(200, "DataCreditoLanc");

    conferirCedente(documento, agencia, conta, digitoConta);

    const std::string contaSemZeros = numeroLido(conta, 1);
    TCedente& cedente = Resultado.Cedente;
    cedente.setTipoInscricao(cpf ? pFisica : pJuridica);
    if (Boleto().LeCedenteRetorno()) {
        cedenteDoArquivo(cedente, cpf, h.textoAparado(73, 30), documento, agencia, "0", contaSemZeros, digitoConta);
        cedente.setCodigoCedente(contaSemZeros + digitoConta);
    }
}

void TBancoob::LerSegmentoT(const LinhaRetorno& l, TTitulo& t) {
    DefinirOcorrencia(t, l.bruto(16, 2));
    // Positions 38-46 hold the number (seven digits at the bank) and 47 its
    // digit; the number is kept as read, never cut.
    t.setNossoNumeroLido(numeroLido(l.bruto(38, 9), 7));
    t.setCarteiraLida(l.textoAparado(58, 1));
    t.setNumeroDocumento(l.textoAparado(59, 15));
    t.setVencimento(l.data8(74, "Vencimento"));
    t.setValorDocumento(l.valor(82, 15, "ValorDocumento"));
    t.setSeuNumero(l.textoAparado(106, 25));
    TSacado& s = t.Sacado();
    switch (l.caractere(133)) {
        case '1':
            s.setPessoa(pFisica);
            s.setCNPJCPF(l.textoAparado(138, 11));
            break;
        case '2':
            s.setPessoa(pJuridica);
            s.setCNPJCPF(l.textoAparado(135, 14));
            break;
        default:
            s.setPessoa(pOutras);
            break;
    }
    s.setNomeSacado(l.textoAparado(149, 40));
    t.setValorDespesaCobranca(l.valor(199, 15, "ValorDespesaCobranca"));

    const TTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
    const std::string& codigo = t.OcorrenciaOriginal().CodigoOriginal();
    if (codigo == "06" || codigo == "09" || codigo == "17") t.setCodigoLiquidacao(std::string(l.bruto(214, 2)));
    for (int posicao = 214; posicao <= 222; posicao += 2) {
        const std::string_view motivo = l.bruto(posicao, 2);
        if (!semMotivo(motivo)) adicionarMotivo(*this, t, tipo, motivo);
    }
}

void TBancoob::LerSegmentoU(const LinhaRetorno& l, TTitulo& t) {
    t.setValorMoraJuros(l.valor(18, 15, "ValorMoraJuros"));
    t.setValorDesconto(l.valor(33, 15, "ValorDesconto"));
    t.setValorAbatimento(l.valor(48, 15, "ValorAbatimento"));
    t.setValorIOF(l.valor(63, 15, "ValorIOF"));
    t.setValorPago(l.valor(78, 15, "ValorPago"));
    t.setValorRecebido(l.valor(93, 15, "ValorRecebido"));
    t.setValorOutrasDespesas(l.valor(108, 15, "ValorOutrasDespesas"));
    t.setValorOutrosCreditos(l.valor(123, 15, "ValorOutrosCreditos"));
    t.setDataOcorrencia(l.data8(138, "DataOcorrencia"));
    t.setDataCredito(l.data8(146, "DataCredito"));
}

// Segment W: one more reason (29-30) of the title of the last segment T,
// described for the occurrence of the segment itself (16-17).
void TBancoob::LerOutroSegmento240(const LinhaRetorno& l, char segmento, TTitulo* titulo, RetornoResultado&) {
    if (segmento != 'W' || !titulo) return;
    const std::string_view motivo = l.bruto(29, 2);
    if (semMotivo(motivo)) return;
    adicionarMotivo(*this, *titulo, CodOcorrenciaToTipo(static_cast<int>(l.inteiroOu(16, 2, -1))), motivo);
}

// ---------------------------------------------------------------- CNAB 400

void TBancoob::LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno h = ARetorno.Linha(0);
    if (h.inteiroOu(77, 3, -1) != fpNumero)
        throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));
    Resultado.DataArquivo = h.data6(95, "DataArquivo");
    Resultado.NumeroArquivo = static_cast<int>(h.inteiroOuZero(101, 7));

    // The beneficiary comes from the first detail, when there is one.
    const LinhaRetorno primeira = ARetorno.Linha(1);
    if (primeira.caractere(1) != '1') return;
    Resultado.DataCreditoLanc = primeira.data6(111, "DataCreditoLanc");
    // Sicoob writes "01" for a person; "11" is the other banks' code.
    const std::string_view tipo = primeira.bruto(2, 2);
    const bool cpf = tipo == "01" || tipo == "11";
    const std::string documento14 = primeira.textoAparado(4, 14);
    const std::string documento = cpf ? ultimos(documento14, 11) : documento14;
    const std::string agencia = agenciaLida(primeira.bruto(18, 4));
    const std::string conta = primeira.textoAparado(23, 8);
    const std::string digitoConta = primeira.textoAparado(31, 1);

    conferirCedente(documento, agencia, conta, digitoConta);

    TCedente& cedente = Resultado.Cedente;
    cedente.setTipoInscricao(cpf ? pFisica : pJuridica);
    if (Boleto().LeCedenteRetorno())
        cedenteDoArquivo(cedente, cpf, h.textoAparado(47, 30), documento, agencia, primeira.textoAparado(22, 1),
                         numeroLido(conta, 1), digitoConta);
}

void TBancoob::LerDetalhe400(const LinhaRetorno& l, TTitulo& t) {
    t.setSeuNumero(l.texto(38, 25));
    t.setNumeroDocumento(l.textoAparado(117, 10));
    DefinirOcorrencia(t, l.bruto(109, 2));
    t.setDataOcorrencia(l.data6(111, "DataOcorrencia"));
    t.setVencimento(l.data6(147, "Vencimento"));
    t.setValorDocumento(l.valor(153, 13, "ValorDocumento"));
    t.setDataCredito(l.data6(176, "DataCredito"));
    t.setValorDespesaCobranca(l.valor(182, 7, "ValorDespesaCobranca"));
    t.setValorOutrasDespesas(l.valor(189, 13, "ValorOutrasDespesas"));
    t.setValorIOF(l.valor(215, 13, "ValorIOF"));
    t.setValorAbatimento(l.valor(228, 13, "ValorAbatimento"));
    t.setValorDesconto(l.valor(241, 13, "ValorDesconto"));
    t.setValorRecebido(l.valor(254, 13, "ValorRecebido"));
    t.setValorMoraJuros(l.valor(267, 13, "ValorMoraJuros"));
    t.setValorOutrosCreditos(l.valor(280, 13, "ValorOutrosCreditos"));
    // Positions 63-73 hold the number (seven digits at the bank) and 74 its
    // digit; the number is kept as read, never cut.
    t.setNossoNumeroLido(numeroLido(l.bruto(63, 11), 7));
    t.setCarteiraLida(l.textoAparado(86, 3));
}

// The bank's CNAB 400 return carries no reasons.
void TBancoob::LerMotivos400(const LinhaRetorno&, TTitulo&) {}

}  // namespace boleto
