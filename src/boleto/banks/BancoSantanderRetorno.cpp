// Santander returns: the CNAB 240 file header and segments T and U, and the
// CNAB 400 header, the fields of a detail that differ from the generic ones
// and its three-digit reasons.
#include <algorithm>

#include "boleto/EBoleto.h"
#include "boleto/Mensagens.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoSantander.h"

namespace boleto {

namespace {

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

// A reason code kept as read, with its text; one that is not a number reads
// "Motivo inválido".
void adicionarMotivo(TBancoClass& banco, TTitulo& t, std::string_view codigo) {
    const auto numero = InteiroDe(codigo);
    t.MotivoRejeicaoComando().emplace_back(codigo);
    t.DescricaoMotivoRejeicaoComando().push_back(
        numero ? banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), static_cast<int>(*numero))
               : std::string(mensagens::kMotivoInvalido));
}

bool semMotivo(std::string_view codigo) {
    const auto numero = InteiroDe(codigo);
    return Aparar(codigo).empty() || (numero && *numero == 0);
}

// Document kinds of positions 174-175 of a CNAB 400 detail.
const char* especieLida(std::int64_t codigo) {
    switch (codigo) {
        case 1:
            return "DM";
        case 2:
            return "NP";
        case 3:
            return "NS";
        case 5:
            return "RC";
        case 6:
            return "DS";
        case 7:
            return "LS";
        case 8:
            return "BDP";
        case 19:
            return "BCC";
        default:
            return nullptr;
    }
}

}  // namespace

// ---------------------------------------------------------------- CNAB 240

void TBancoSantander::LerCabecalho240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno h = ARetorno.Linha(0);
    if (h.inteiroOu(1, 3, -1) != fpNumero)
        throw EBoleto(Boleto().NomeArqRetorno() + "não é um arquivo de retorno do banco\r\n" + fpNome);

    const bool cpf = h.inteiroOuZero(17, 1) == 1;
    const std::string documento = cpf ? h.textoAparado(22, 11) : h.textoAparado(19, 14);
    const std::string agencia = h.textoAparado(33, 4);
    const std::string conta = PreencherEsquerda(SomenteNumeros(h.bruto(38, 9)), 11, '0');
    Resultado.DataArquivo = h.data8(144, "DataArquivo");
    Resultado.NumeroArquivo = static_cast<int>(h.inteiroOuZero(158, 6));

    ValidarDadosRetorno(agencia, conta, documento, false);

    cedenteDoArquivo(Resultado.Cedente, cpf, h.textoAparado(73, 30), documento, agencia, h.textoAparado(37, 1), conta,
                     h.textoAparado(47, 1));
    Resultado.Cedente.setCodigoCedente(h.texto(53, 9));
}

void TBancoSantander::LerSegmentoT(const LinhaRetorno& l, TTitulo& t) {
    DefinirOcorrencia(t, l.bruto(16, 2));
    t.setNossoNumeroLido(l.textoAparado(41, 13));
    t.setCarteiraLida(l.textoAparado(54, 1));
    t.setNumeroDocumento(l.textoAparado(55, 15));
    t.setVencimento(l.data8(70, "Vencimento"));
    t.setValorDocumento(l.valor(78, 15, "ValorDocumento"));
    t.setSeuNumero(l.texto(101, 25));
    TSacado& s = t.Sacado();
    if (l.caractere(128) == '1') {
        s.setPessoa(pFisica);
        s.setCNPJCPF(l.textoAparado(133, 11));
    } else {
        s.setPessoa(pJuridica);
        s.setCNPJCPF(l.textoAparado(129, 15));
    }
    s.setNomeSacado(l.textoAparado(144, 40));
    t.setValorDespesaCobranca(l.valor(194, 15, "ValorDespesaCobranca"));

    // Rejections, write-offs and settlements carry up to five reasons (for a
    // settlement, how it was paid).
    const int codigo = static_cast<int>(InteiroDe(t.OcorrenciaOriginal().CodigoOriginal()).value_or(-1));
    static constexpr int kComMotivos[] = {3, 6, 7, 8, 9, 17, 26, 30};
    if (std::ranges::find(kComMotivos, codigo) == std::end(kComMotivos)) return;
    for (int posicao = 209; posicao <= 217; posicao += 2) {
        const std::string_view motivo = l.bruto(posicao, 2);
        if (!semMotivo(motivo)) adicionarMotivo(*this, t, motivo);
    }
}

// The amount paid goes to ValorPago; the title's value becomes the larger of
// the value in segment T and the amount paid.
void TBancoSantander::LerSegmentoU(const LinhaRetorno& l, TTitulo& t) {
    t.setValorMoraJuros(l.valor(18, 15, "ValorMoraJuros"));
    t.setValorDesconto(l.valor(33, 15, "ValorDesconto"));
    t.setValorAbatimento(l.valor(48, 15, "ValorAbatimento"));
    t.setValorIOF(l.valor(63, 15, "ValorIOF"));
    const Money pago = l.valor(78, 15, "ValorPago");
    t.setValorPago(pago);
    if (pago > t.ValorDocumento()) t.setValorDocumento(pago);
    t.setValorRecebido(l.valor(93, 15, "ValorRecebido"));
    t.setValorOutrasDespesas(l.valor(108, 15, "ValorOutrasDespesas"));
    t.setValorOutrosCreditos(l.valor(123, 15, "ValorOutrosCreditos"));
    t.setDataOcorrencia(l.data8(138, "DataOcorrencia"));
    t.setDataCredito(l.data8(146, "DataCredito"));
}

// Santander's batch trailer (positions 18-23) counts the detail records only:
// every real return of the bank at hand (five files from four sources) says
// 12 for a batch of 12 segments, without its header and trailer.
long long TBancoSantander::RegistrosNoTrailerLote240(long long registros) {
    return registros - 2;
}

// ---------------------------------------------------------------- CNAB 400

void TBancoSantander::LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno h = ARetorno.Linha(0);
    const std::int64_t banco = h.inteiroOu(77, 3, -1);
    if (banco != 33 && banco != 353) throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));

    Resultado.DataArquivo = h.data6(95, "DataArquivo");
    Resultado.DataCreditoLanc = Resultado.DataArquivo;
    Resultado.NumeroArquivo = static_cast<int>(h.inteiroOuZero(392, 3));

    const LinhaRetorno primeira = ARetorno.Linha(1);
    const bool cpf = primeira.inteiroOuZero(2, 2) == 1;
    const std::string documento = cpf ? primeira.textoAparado(7, 11) : primeira.textoAparado(4, 14);
    const std::string agencia = primeira.textoAparado(18, 4);
    const std::string conta =
        PreencherEsquerda(SomenteNumeros(std::string(primeira.textoAparado(22, 8)) + primeira.caractere(384)), 11, '0');
    const std::string digitoConta(Aparar(primeira.bruto(385, 1)));

    ValidarDadosRetorno(agencia, conta, documento, false);

    cedenteDoArquivo(Resultado.Cedente, cpf, h.textoAparado(47, 30), documento, agencia, "0", conta, digitoConta);
}

void TBancoSantander::LerDetalhe400(const LinhaRetorno& l, TTitulo& t) {
    TBancoClass::LerDetalhe400(l, t);
    // Seven digits without the check digit, as the number is kept here.
    const std::string nossoNumero = l.textoAparado(63, 7);
    const bool numerico = !nossoNumero.empty() && SomenteNumeros(nossoNumero).size() == nossoNumero.size();
    t.setNossoNumeroLido(numerico ? PreencherEsquerda(nossoNumero, 12, '0') : nossoNumero);
    t.setCarteiraLida(l.textoAparado(108, 1));
    // Interest for late payment and the other interest the bank charged.
    t.setValorMoraJuros(l.valor(202, 13, "ValorMoraJuros") + l.valor(267, 13, "ValorMoraJuros"));
    if (const char* especie = especieLida(l.inteiroOuZero(174, 2))) t.setEspecieDoc(especie);
    t.setAceite(l.caractere(294) == 'N' ? atNao : atSim);
    const std::string nome = l.textoAparado(302, 36);
    if (!nome.empty()) t.Sacado().setNomeSacado(nome);
}

// Positions 135-136 say whether reasons follow; up to three three-digit codes
// at 137, 140 and 143 (zeros and blanks are no reason).
void TBancoSantander::LerMotivos400(const LinhaRetorno& l, TTitulo& t) {
    if (l.inteiroOuZero(135, 2) <= 0) return;
    for (int posicao = 137; posicao <= 143; posicao += 3) {
        const std::string_view motivo = l.bruto(posicao, 3);
        if (!semMotivo(motivo)) adicionarMotivo(*this, t, motivo);
    }
}

}  // namespace boleto
