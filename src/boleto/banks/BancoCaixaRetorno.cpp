// Caixa returns. CNAB 240: the file and batch headers, segments T and U, and
// the reasons of segment W. CNAB 400: the header, details of type "1" or "7"
// and the rejection reason at 80-81.
#include "boleto/EBoleto.h"
#include "boleto/Mensagens.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoCaixa.h"

namespace boleto {

namespace {

void adotarDocumento(TCedente& cedente, const std::string& documento) {
    try {
        cedente.setCNPJCPF(documento);
    } catch (const EBoleto&) {
        // A document that does not pass the check leaves the old one.
    }
}

// A reason code that reads as a non-zero number: kept without leading zeros,
// with its text.
void adicionarMotivo(TBancoClass& banco, TTitulo& t, std::int64_t codigo) {
    if (codigo <= 0) return;
    t.MotivoRejeicaoComando().push_back(std::to_string(codigo));
    t.DescricaoMotivoRejeicaoComando().push_back(
        banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), static_cast<int>(codigo)));
}

}  // namespace

// ---------------------------------------------------------------- CNAB 240

void TCaixaEconomica::LerCabecalho240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno cabecalho = ARetorno.Linha(0);
    if (cabecalho.bruto(1, 3) != "104") throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));
    const LinhaRetorno lote = ARetorno.Linha(ARetorno.Count() > 2 ? 1 : 0);

    const std::string agencia = cabecalho.textoAparado(53, 5);
    const std::string conta = cabecalho.textoAparado(59, 5);
    const std::string digitoConta = cabecalho.textoAparado(64, 1);
    // 59-64 is the 6-digit beneficiary code (account and digit, as the bank
    // calls them); with the 7-digit layout versions the code takes 59-65.
    const std::string codigo = CodigoBeneficiarioDeSeteDigitos() ? cabecalho.textoAparado(59, 7) : conta + digitoConta;
    Resultado.NumeroArquivo = static_cast<int>(cabecalho.inteiroOuZero(158, 6));
    Resultado.DataArquivo = lote.data8(192, "DataArquivo");
    Resultado.DataCreditoLanc = lote.data8(200, "DataCreditoLanc");

    const TPessoaCedente pessoa = cabecalho.caractere(18) == '1' ? pFisica : pJuridica;
    const std::string documento = pessoa == pJuridica ? std::string(Direita(lote.textoAparado(19, 15), 14))
                                                      : std::string(Direita(lote.textoAparado(23, 11), 11));

    ValidarDadosRetorno(agencia, codigo, documento, true);

    // The file's beneficiary; the engine adopts it only when asked to.
    TCedente& cedente = Resultado.Cedente;
    cedente.setTipoInscricao(pessoa);
    cedente.setNome(cabecalho.textoAparado(73, 30));
    adotarDocumento(cedente, documento);
    cedente.setAgencia(agencia);
    cedente.setAgenciaDigito("0");
    cedente.setConta(conta);
    cedente.setContaDigito(digitoConta);
    cedente.setCodigoCedente(codigo);
}

void TCaixaEconomica::LerSegmentoT(const LinhaRetorno& l, TTitulo& t) {
    DefinirOcorrencia(t, l.bruto(16, 2));
    t.setCarteiraLida(l.textoAparado(40, 2));
    t.setNossoNumeroLido(l.textoAparado(42, 15));
    t.setNumeroDocumento(l.textoAparado(59, 11));
    t.setVencimento(l.data8(74, "Vencimento"));
    t.setValorDocumento(l.valor(82, 15, "ValorDocumento"));
    const auto banco = l.inteiroOu(97, 3, -1);
    t.Liquidacao().setBanco(banco == 0 ? 104 : static_cast<int>(banco));
    t.Liquidacao().setAgencia(l.textoAparado(100, 5));
    t.Liquidacao().setOrigem("");
    t.setSeuNumero(l.textoAparado(106, 25));
    switch (l.caractere(133)) {
        case '0':
            t.Sacado().setPessoa(pOutras);
            break;
        case '1':
            t.Sacado().setPessoa(pFisica);
            break;
        case '2':
            t.Sacado().setPessoa(pJuridica);
            break;
        default:
            break;
    }
    t.Sacado().setCNPJCPF(l.textoAparado(134, 15));
    t.Sacado().setNomeSacado(l.textoAparado(149, 40));
    t.setValorDespesaCobranca(l.valor(199, 15, "ValorDespesaCobranca"));

    // 214-217 carry the settlement channel and form of payment of a
    // settlement or write-off, or the reason of a rejection.
    switch (l.inteiroOu(16, 2, -1)) {
        case 6:
        case 9:
        case 17:
            t.setCodigoLiquidacao(l.texto(214, 2));
            switch (l.inteiroOu(216, 2, -1)) {
                case 1:
                    t.Liquidacao().setFormaPagto("Dinheiro");
                    break;
                case 2:
                    t.Liquidacao().setFormaPagto("Cheque");
                    break;
                default:
                    break;
            }
            break;
        case 2:
        case 3:
        case 26:
        case 30:
            adicionarMotivo(*this, t, l.inteiroOuZero(214, 2));
            break;
        default:
            break;
    }
}

// The generic segment U, but the amount paid (78-92) and the amount
// credited (93-107) are two fields here.
void TCaixaEconomica::LerSegmentoU(const LinhaRetorno& l, TTitulo& t) {
    TBancoClass::LerSegmentoU(l, t);
    t.setValorPago(l.valor(78, 15, "ValorPago"));
    t.setValorRecebido(l.valor(93, 15, "ValorRecebido"));
}

// Segment W: one more reason for the title of the last segment T, kept as
// read; a code that is not a number is "Motivo inválido", never a stop.
void TCaixaEconomica::LerOutroSegmento240(const LinhaRetorno& l, char segmento, TTitulo* titulo, RetornoResultado&) {
    if (segmento != 'W' || !titulo) return;
    const std::string codigo(l.bruto(29, 2));
    if (Aparar(codigo).empty()) return;
    titulo->MotivoRejeicaoComando().push_back(codigo);
    const auto n = InteiroDe(codigo);
    titulo->DescricaoMotivoRejeicaoComando().push_back(
        n ? CodMotivoRejeicaoToDescricao(CodOcorrenciaToTipo(static_cast<int>(l.inteiroOuZero(16, 2))),
                                         static_cast<int>(*n))
          : std::string(mensagens::kMotivoInvalido));
}

// ---------------------------------------------------------------- CNAB 400

void TCaixaEconomica::LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno cabecalho = ARetorno.Linha(0);
    if (cabecalho.inteiroOu(77, 3, -1) != fpNumero)
        throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));

    const std::string agencia = cabecalho.textoAparado(27, 4);
    // The code is written right-padded with "0" to 7 positions: in the 6-digit
    // layout versions the seventh is that padding.
    const std::string codigo = cabecalho.textoAparado(31, CodigoBeneficiarioDeSeteDigitos() ? 7 : 6);
    Resultado.NumeroArquivo = static_cast<int>(cabecalho.inteiroOuZero(390, 5));
    Resultado.DataArquivo = cabecalho.data6(95, "DataArquivo");

    ValidarDadosRetorno(agencia, codigo, "", true);

    TCedente& cedente = Resultado.Cedente;
    cedente.setNome(cabecalho.textoAparado(47, 30));
    cedente.setAgencia(agencia);
    cedente.setCodigoCedente(codigo);
}

bool TCaixaEconomica::EhDetalhe400(const LinhaRetorno& linha) {
    const char tipo = linha.caractere(1);
    return tipo == '1' || tipo == '7';
}

void TCaixaEconomica::LerDetalhe400(const LinhaRetorno& l, TTitulo& t) {
    t.setSeuNumero(l.textoAparado(32, 25));
    t.setCarteiraLida(l.textoAparado(57, 2));
    t.setNossoNumeroLido(l.textoAparado(59, 15));
    DefinirOcorrencia(t, l.bruto(109, 2));
    t.setDataOcorrencia(l.data6(111, "DataOcorrencia"));
    t.setNumeroDocumento(l.textoAparado(117, 10));
    t.setVencimento(l.data6(147, "Vencimento"));
    t.setValorDocumento(l.valor(153, 13, "ValorDocumento"));
    t.setValorDespesaCobranca(l.valor(176, 13, "ValorDespesaCobranca"));
    t.setValorIOF(l.valor(215, 13, "ValorIOF"));
    t.setValorAbatimento(l.valor(228, 13, "ValorAbatimento"));
    t.setValorDesconto(l.valor(241, 13, "ValorDesconto"));
    t.setValorRecebido(l.valor(254, 13, "ValorRecebido"));
    t.setValorMoraJuros(l.valor(267, 13, "ValorMoraJuros"));
    t.setValorOutrosCreditos(l.valor(280, 13, "ValorOutrosCreditos"));
    t.setDataCredito(l.data6(294, "DataCredito"));
}

void TCaixaEconomica::LerMotivos400(const LinhaRetorno& l, TTitulo& t) {
    if (t.OcorrenciaOriginal().Tipo() == toRetornoRegistroRecusado) adicionarMotivo(*this, t, l.inteiroOuZero(80, 2));
}

}  // namespace boleto
