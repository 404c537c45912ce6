// Banestes CNAB 400 return: the header with the first detail (the
// beneficiary), each detail and its reasons. A CNAB 240 return is read by the
// generic steps.
#include "boleto/EBoleto.h"
#include "boleto/Mensagens.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoBanestes.h"

namespace boleto {

namespace {

// Digits without leading zeros, so numbers of different widths compare.
std::string_view semZeros(std::string_view digitos) {
    while (!digitos.empty() && digitos.front() == '0') digitos.remove_prefix(1);
    return digitos;
}

// The document kind of positions 174-175 of a detail.
std::string especieDoDocumento(const LinhaRetorno& l) {
    if (Aparar(l.bruto(174, 2)).empty()) return "99";
    switch (l.inteiroOu(174, 2, -1)) {
        case 1:
        case 21:
            return "DM";
        case 2:
        case 22:
            return "NP";
        case 3:
        case 23:
            return "NS";
        case 4:
        case 24:
            return "CS";
        case 5:
        case 25:
            return "RC";
        case 10:
        case 30:
            return "LC";
        case 11:
        case 31:
            return "DS";
        default:
            return "DV";
    }
}

}  // namespace

void TBancoBanestes::LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno h = ARetorno.Linha(0);
    if (h.inteiroOu(77, 3, -1) != fpNumero)
        throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));

    const std::string nome = h.textoAparado(47, 30);
    const std::string conta = h.textoAparado(27, 11);
    Resultado.DataArquivo = h.data6(95, "DataArquivo");

    const LinhaRetorno primeira = ARetorno.Linha(1);
    const bool cpf = primeira.inteiroOuZero(2, 2) == 1;
    const std::string documento = cpf ? primeira.textoAparado(7, 11) : primeira.textoAparado(4, 14);

    if (!Boleto().LeCedenteRetorno()) {
        const TCedente& c = Cedente();
        if (semZeros(documento) != semZeros(SomenteNumeros(c.CNPJCPF())))
            throw EBoleto("CNPJ\\CPF do arquivo inválido");
        // The file carries the account as the remittance writes it (without
        // its first digit, with the account's digit); the account as stored
        // is accepted too.
        const std::string_view lida = semZeros(conta);
        const std::string contaCedente = SomenteNumeros(c.Conta());
        std::string_view remessa;
        std::string contaRemessa;
        try {
            contaRemessa = contaDoArquivo();
            remessa = semZeros(contaRemessa);
        } catch (const EBoleto&) {
            // A beneficiary's account that is not a number matches nothing.
        }
        if (lida.empty() || (lida != remessa && lida != semZeros(contaCedente)))
            throw EBoleto("Agencia\\Conta do arquivo inválido");
    }

    TCedente& cedente = Resultado.Cedente;
    cedente.setTipoInscricao(cpf ? pFisica : pJuridica);
    cedente.setNome(nome);
    try {
        cedente.setCNPJCPF(documento);
    } catch (const EBoleto&) {
        // The file's document does not pass the check: the old one stays.
    }
    cedente.setConta(conta);
}

void TBancoBanestes::LerDetalhe400(const LinhaRetorno& l, TTitulo& t) {
    t.setSeuNumero(l.texto(38, 25));
    t.setNumeroDocumento(l.textoAparado(117, 10));
    DefinirOcorrencia(t, l.bruto(109, 2));
    const Date ocorrencia = l.data6(111, "DataOcorrencia");
    t.setDataOcorrencia(ocorrencia);
    if (!ocorrencia.isNull()) {
        t.setDataCredito(ocorrencia);
        t.setDataBaixa(ocorrencia);
    }
    t.setEspecieDoc(especieDoDocumento(l));
    t.setVencimento(l.data6(147, "Vencimento"));
    t.setValorDocumento(l.valor(156, 10, "ValorDocumento"));
    t.setValorDespesaCobranca(l.valor(176, 13, "ValorDespesaCobranca"));
    t.setValorIOF(l.valor(215, 13, "ValorIOF"));
    t.setValorAbatimento(l.valor(228, 13, "ValorAbatimento"));
    t.setValorDesconto(l.valor(241, 13, "ValorDesconto"));
    t.setValorPago(l.valor(254, 13, "ValorPago"));
    t.setValorMoraJuros(l.valor(267, 13, "ValorMoraJuros"));
    t.setValorOutrosCreditos(l.valor(280, 13, "ValorOutrosCreditos"));
    // What reaches the account: the amount paid less the bank's charge; a line
    // with nothing paid (a tariff, a refusal) credits nothing.
    t.setValorRecebido(t.ValorPago() > Money{} ? t.ValorPago() - t.ValorDespesaCobranca() : Money{});
    t.setNossoNumeroLido(l.textoAparado(63, 8));
    t.setCarteiraLida(l.textoAparado(108, 1));
    t.setCodigoLiquidacao(l.textoAparado(83, 2));
}

// Five reason pairs at 319-328; a blank pair is "00", which means no reason
// and is not listed, so each code listed has its text beside it.
void TBancoBanestes::LerMotivos400(const LinhaRetorno& l, TTitulo& t) {
    for (int k = 0; k < 5; ++k) {
        const std::string_view par = l.bruto(319 + 2 * k, 2);
        if (Aparar(par).empty() || InteiroDe(par) == 0) continue;
        const std::string codigo(par);
        t.MotivoRejeicaoComando().push_back(codigo);
        t.DescricaoMotivoRejeicaoComando().push_back(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), codigo));
    }
}

}  // namespace boleto
