// Banco do Brasil returns: what differs from the generic steps. The CNAB 400
// return has two shapes, chosen by the agreement the file's header names:
// detail "1" for agreements of up to 6 digits, detail "1" or "7" (the bank's
// CBR643) for agreements of 7. Where the nosso número lies in a detail
// depends on that agreement too, so the details read it from the file's own
// header; a return is read the same way whatever agreement the engine has.
#include "boleto/EBoleto.h"
#include "boleto/Mensagens.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoBrasil.h"

namespace boleto {

namespace {

std::string_view semZerosAEsquerda(std::string_view c) {
    while (!c.empty() && c.front() == '0') c.remove_prefix(1);
    return c;
}

// The agreement of a CNAB 400 header: positions 41-46 when they hold a number
// other than 0, else 150-156. The header pads it with zeros, so its length
// (4 to 7 digits) is that of the number.
std::string_view convenio400(const LinhaRetorno& cabecalho) {
    if (cabecalho.inteiroOuZero(41, 6) != 0) return semZerosAEsquerda(Aparar(cabecalho.bruto(41, 6)));
    return semZerosAEsquerda(Aparar(cabecalho.bruto(150, 7)));
}

bool seteDigitos400(const LinhaRetorno& cabecalho) {
    return convenio400(cabecalho).size() >= 7;
}

// The agreement of a CNAB 240 header (33-41) without its leading zeros.
std::string_view convenio240(const LinhaRetorno& cabecalho) {
    return semZerosAEsquerda(Aparar(cabecalho.bruto(33, 9)));
}

bool ehUmaDas(int codigo, std::initializer_list<int> codigos) {
    for (int c : codigos)
        if (c == codigo) return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- CNAB 400

void TBancoBrasil::LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno cabecalho = ARetorno.Linha(0);
    if (cabecalho.inteiroOu(77, 3, -1) != fpNumero)
        throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));

    const std::string agencia = cabecalho.textoAparado(27, 4);
    const std::string conta = cabecalho.textoAparado(32, 8);
    Resultado.NumeroArquivo = static_cast<int>(cabecalho.inteiroOuZero(101, 7));
    Resultado.DataArquivo = cabecalho.data6(95, "DataArquivo");

    ValidarDadosRetorno(agencia, conta, "", false);

    const std::string convenio(convenio400(cabecalho));
    TCedente& cedente = Resultado.Cedente;
    cedente.setNome(cabecalho.textoAparado(47, 30));
    cedente.setAgencia(agencia);
    cedente.setAgenciaDigito(cabecalho.textoAparado(31, 1));
    cedente.setConta(conta);
    cedente.setContaDigito(cabecalho.textoAparado(40, 1));
    cedente.setCodigoCedente(convenio);
    cedente.setConvenio(convenio);
}

bool TBancoBrasil::EhDetalhe400(const LinhaRetorno& linha) {
    const char tipo = linha.caractere(1);
    return tipo == '1' || (tipo == '7' && seteDigitos400(linha.cabecalho()));
}

void TBancoBrasil::LerDetalhe400(const LinhaRetorno& l, TTitulo& t) {
    const LinhaRetorno cabecalho = l.cabecalho();
    const bool sete = seteDigitos400(cabecalho);

    t.setSeuNumero(l.textoAparado(sete ? 39 : 38, 25));
    t.setNumeroDocumento(l.textoAparado(117, 10));
    DefinirOcorrencia(t, l.bruto(109, 2));
    const int codigo = static_cast<int>(l.inteiroOuZero(109, 2));
    // Settlements carry their code; its text comes from the bank's table
    // when asked for.
    if (ehUmaDas(codigo, {5, 6, 7, 8, 15, 46}))
        t.setCodigoLiquidacao(sete ? std::string(l.bruto(109, 2)) : std::to_string(codigo));
    t.setDataOcorrencia(l.data6(111, "DataOcorrencia"));
    t.setVencimento(l.data6(147, "Vencimento"));
    t.setValorDocumento(l.valor(153, 13, "ValorDocumento"));
    t.Liquidacao().setBanco(static_cast<int>(l.inteiroOu(166, 3, -1)));
    t.Liquidacao().setAgencia(l.textoAparado(169, 4));
    t.setDataCredito(l.data6(176, "DataCredito"));
    t.setValorDespesaCobranca(l.valor(182, 7, "ValorDespesaCobranca"));
    t.setValorOutrasDespesas(l.valor(189, 13, "ValorOutrasDespesas"));
    t.setValorIOF(l.valor(215, 13, "ValorIOF"));
    t.setValorAbatimento(l.valor(228, 13, "ValorAbatimento"));
    t.setValorDesconto(l.valor(241, 13, "ValorDesconto"));
    t.setValorRecebido(l.valor(254, 13, "ValorRecebido"));
    t.setValorMoraJuros(l.valor(267, 13, "ValorMoraJuros"));
    t.setValorOutrosCreditos(l.valor(280, 13, "ValorOutrosCreditos"));

    const std::string carteira = l.textoAparado(107, 2);
    t.setCarteiraLida(carteira);
    // The title's own number: the last 10 of the 17 digits (agreement of 7),
    // the 7 after an agreement of 4, the 5 after an agreement of 5 or 6, or
    // all 11 digits where the bank numbers the title beyond the agreement.
    const std::size_t tamanhoConvenio = convenio400(cabecalho).size();
    if (sete)
        t.setNossoNumeroLido(l.textoAparado(71, 10));
    else if (tamanhoConvenio <= 4)
        t.setNossoNumeroLido(l.textoAparado(67, 7));
    else if (tamanhoConvenio == 6 && carteira != "12" && carteira != "15" && carteira != "17" && carteira != "18")
        t.setNossoNumeroLido(l.textoAparado(63, 11));
    else
        t.setNossoNumeroLido(l.textoAparado(69, 5));
}

// One motive: positions 81-82 (codes 2 to 10 and above 84, agreement of up
// to 6 digits) or 87-88 (codes 2 to 10, agreement of 7). A code that is not a
// number is kept with "Motivo inválido".
void TBancoBrasil::LerMotivos400(const LinhaRetorno& l, TTitulo& t) {
    const bool sete = seteDigitos400(l.cabecalho());
    const int codigo = static_cast<int>(l.inteiroOuZero(109, 2));
    const bool temMotivo = (codigo >= 2 && codigo <= 10) || (!sete && codigo > 84);
    if (!temMotivo) return;
    const std::string motivo(l.bruto(sete ? 87 : 81, 2));
    if (Aparar(motivo).empty()) return;
    t.MotivoRejeicaoComando().push_back(motivo);
    const auto n = InteiroDe(motivo);
    t.DescricaoMotivoRejeicaoComando().push_back(
        n ? CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), static_cast<int>(*n))
          : std::string(mensagens::kMotivoInvalido));
}

// ---------------------------------------------------------------- CNAB 240

void TBancoBrasil::LerCabecalho240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno cabecalho = ARetorno.Linha(0);
    if (cabecalho.inteiroOu(1, 3, -1) != fpNumero)
        throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));

    Resultado.DataArquivo = cabecalho.data8(144, "DataArquivo");
    Resultado.NumeroArquivo = static_cast<int>(cabecalho.inteiroOuZero(158, 6));
    const bool cpf = cabecalho.caractere(18) == '1';
    const std::string documento = SomenteNumeros(cpf ? cabecalho.bruto(22, 11) : cabecalho.bruto(19, 14));
    ValidarDadosRetorno("", "", documento, false);

    TCedente& cedente = Resultado.Cedente;
    cedente.setTipoInscricao(cpf ? pFisica : pJuridica);
    cedente.setNome(cabecalho.textoAparado(73, 30));
    try {
        cedente.setCNPJCPF(documento);
    } catch (const EBoleto&) {
        // A document that does not pass the check leaves the old one.
    }
    cedente.setConvenio(std::string(convenio240(cabecalho)));
    cedente.setAgencia(cabecalho.textoAparado(53, 5));
    cedente.setAgenciaDigito(cabecalho.textoAparado(58, 1));
    cedente.setConta(cabecalho.textoAparado(59, 12));
    cedente.setContaDigito(cabecalho.textoAparado(71, 1));
}

void TBancoBrasil::LerSegmentoT(const LinhaRetorno& l, TTitulo& t) {
    TBancoClass::LerSegmentoT(l, t);
    t.setCarteiraLida(l.textoAparado(58, 1));

    // Where the title's number lies in 38-57 depends on the agreement the
    // file was issued for (the engine's when the header has none).
    std::string_view convenio = convenio240(l.cabecalho());
    if (convenio.empty()) convenio = Aparar(Cedente().Convenio());
    const std::size_t tamanho = convenio.size();
    if (tamanho == 6 && Aparar(l.bruto(38, 20)).size() == 17)
        t.setNossoNumeroLido(l.textoAparado(38, 17));
    else if (tamanho == 5 || tamanho == 6)
        t.setNossoNumeroLido(l.textoAparado(44, 5));
    else if (tamanho == 7)
        t.setNossoNumeroLido(l.textoAparado(45, 10));
    else if (tamanho > 7)
        t.setNossoNumeroLido(l.textoAparado(38, 20));
    else
        t.setNossoNumeroLido(l.textoAparado(42, 7));
}

// Banco do Brasil reports the amount paid (78-92) and the net amount
// credited (93-107).
void TBancoBrasil::LerSegmentoU(const LinhaRetorno& l, TTitulo& t) {
    TBancoClass::LerSegmentoU(l, t);
    t.setValorPago(l.valor(78, 15, "ValorPago"));
    t.setValorRecebido(l.valor(93, 15, "ValorRecebido"));
}

}  // namespace boleto
