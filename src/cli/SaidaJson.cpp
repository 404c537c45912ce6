/*
 * Writes the engine's state as the tool's two JSON outputs through EscritorJson. The boletos
 * output is built in three calls. AbrirBoletos opens the top object and leaves the "Titulos" list
 * open, EscreverBoleto adds one object per title, and FecharBoletos closes both and calls
 * terminar. This lets titles be streamed one at a time. EscreverRetorno writes a whole return at
 * once from the bank, the beneficiary and ListadeBoletos. Keys always appear in a fixed order, and
 * each chave is followed by exactly one value or container.
 */
#include "SaidaJson.h"

#include "boleto/NomesEnumeracoes.h"

namespace cobrantex::cli {

using namespace boleto;

namespace {

// Strips only spaces at both ends; tabs and other whitespace stay.
std::string_view aparado(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// One title of a return, with Ocorrencia, Motivos, Sacado and Liquidacao nested inside it.
void escreverTitulo(EscritorJson& s, const TTitulo& t) {
    const TOcorrencia& o = t.OcorrenciaOriginal();
    s.abrirObjeto();
    s.chave("NossoNumero").texto(t.NossoNumero());
    s.chave("Carteira").texto(t.Carteira());
    s.chave("SeuNumero").texto(aparado(t.SeuNumero()));
    s.chave("NumeroDocumento").texto(t.NumeroDocumento());
    s.chave("EspecieDoc").texto(t.EspecieDoc());
    s.chave("CaracTitulo").texto(NomeDe(t.CaracTitulo()));
    s.chave("Ocorrencia").abrirObjeto();
    s.chave("Tipo").texto(NomeDe(o.Tipo()));
    s.chave("CodigoBanco").texto(o.CodigoBanco());
    s.chave("Descricao").texto(o.Descricao());
    s.chave("Catalogada").booleano(o.Catalogada());
    s.fecharObjeto();
    s.chave("Motivos").abrirLista();
    const auto& codigos = t.MotivoRejeicaoComando();
    const auto& descricoes = t.DescricaoMotivoRejeicaoComando();
    // Codes and descriptions are paired by position. The list follows the codes, so a code with no
    // description at its place gets "", and extra descriptions are not written.
    for (std::size_t i = 0; i < codigos.size(); ++i) {
        s.abrirObjeto();
        s.chave("Codigo").texto(codigos[i]);
        s.chave("Descricao").texto(i < descricoes.size() ? std::string_view(descricoes[i]) : std::string_view());
        s.fecharObjeto();
    }
    s.fecharLista();
    s.chave("Vencimento").data(t.Vencimento());
    s.chave("DataOcorrencia").data(t.DataOcorrencia());
    s.chave("DataCredito").data(t.DataCredito());
    s.chave("DataBaixa").data(t.DataBaixa());
    // Each amount is written as a quoted string with two decimals, rounded half-even by dinheiro.
    s.chave("ValorDocumento").dinheiro(t.ValorDocumento());
    s.chave("ValorPago").dinheiro(t.ValorPago());
    s.chave("ValorRecebido").dinheiro(t.ValorRecebido());
    s.chave("ValorMoraJuros").dinheiro(t.ValorMoraJuros());
    s.chave("ValorDesconto").dinheiro(t.ValorDesconto());
    s.chave("ValorAbatimento").dinheiro(t.ValorAbatimento());
    s.chave("ValorIOF").dinheiro(t.ValorIOF());
    s.chave("ValorDespesaCobranca").dinheiro(t.ValorDespesaCobranca());
    s.chave("ValorOutrasDespesas").dinheiro(t.ValorOutrasDespesas());
    s.chave("ValorOutrosCreditos").dinheiro(t.ValorOutrosCreditos());
    s.chave("Sacado").abrirObjeto();
    s.chave("NomeSacado").texto(t.Sacado().NomeSacado());
    s.fecharObjeto();
    s.chave("Liquidacao").abrirObjeto();
    // The settling bank is written as a JSON integer; the other settlement fields are text.
    s.chave("Banco").inteiro(t.Liquidacao().Banco());
    s.chave("Agencia").texto(t.Liquidacao().Agencia());
    s.chave("Origem").texto(t.Liquidacao().Origem());
    s.chave("FormaPagto").texto(t.Liquidacao().FormaPagto());
    s.fecharObjeto();
    s.chave("CodigoLiquidacao").texto(t.CodigoLiquidacao());
    s.chave("CodigoLiquidacaoDescricao").texto(t.CodigoLiquidacaoDescricao());
    s.fecharObjeto();
}

}  // namespace

// Leaves two levels open, the top object and the "Titulos" list, for FecharBoletos to close.
void AbrirBoletos(EscritorJson& s, TBoleto& boleto) {
    TBanco& banco = boleto.Banco();
    s.abrirObjeto();
    s.chave("Banco").abrirObjeto();
    s.chave("Numero").inteiro(banco.Numero());
    s.chave("Digito").inteiro(banco.Digito());
    s.chave("Nome").texto(banco.Nome());
    s.fecharObjeto();
    s.chave("Titulos").abrirLista();
}

void EscreverBoleto(EscritorJson& s, TBoleto& boleto, const TTitulo& t) {
    TBanco& banco = boleto.Banco();
    // The barcode is built first because the digitable line is built from it.
    const std::string codigo = banco.MontarCodigoBarras(t);
    const std::string linha = banco.MontarLinhaDigitavel(codigo, t);
    const std::string campoNossoNumero = banco.MontarCampoNossoNumero(t);
    const std::string campoCedente = banco.MontarCampoCodigoCedente(t);
    TStringList instrucoes;
    // The standard messages for this title are gathered into a list, then written as an array of
    // strings.
    boleto.AdicionarMensagensPadroes(t, instrucoes);
    s.abrirObjeto();
    s.chave("NumeroDocumento").texto(t.NumeroDocumento());
    s.chave("NossoNumero").texto(t.NossoNumero());
    s.chave("CampoNossoNumero").texto(campoNossoNumero);
    s.chave("CampoCodigoCedente").texto(campoCedente);
    s.chave("CodigoBarras").texto(codigo);
    s.chave("LinhaDigitavel").texto(linha);
    s.chave("LocalPagamento").texto(t.LocalPagamento());
    s.chave("Instrucoes").abrirLista();
    for (const auto& i : instrucoes) s.texto(i);
    s.fecharLista();
    s.fecharObjeto();
}

// Closes the list and then the object, in reverse order of opening, then flushes everything with
// the final line end.
void FecharBoletos(EscritorJson& s) {
    s.fecharLista();
    s.fecharObjeto();
    s.terminar();
}

void EscreverRetorno(EscritorJson& s, TBoleto& boleto) {
    TBanco& banco = boleto.Banco();
    const TCedente& c = boleto.Cedente();
    s.abrirObjeto();
    s.chave("Banco").abrirObjeto();
    s.chave("TipoCobranca").texto(NomeDe(banco.TipoCobranca()));
    s.chave("Numero").inteiro(banco.Numero());
    s.chave("Digito").inteiro(banco.Digito());
    s.chave("Nome").texto(banco.Nome());
    s.fecharObjeto();
    s.chave("LayoutRemessa").texto(NomeDe(boleto.LayoutRemessa()));
    s.chave("NumeroArquivo").inteiro(boleto.NumeroArquivo());
    s.chave("DataArquivo").data(boleto.DataArquivo());
    s.chave("DataCreditoLanc").data(boleto.DataCreditoLanc());
    s.chave("Cedente").abrirObjeto();
    s.chave("Nome").texto(c.Nome());
    s.chave("TipoInscricao").texto(NomeDe(c.TipoInscricao()));
    s.chave("CNPJCPF").texto(c.CNPJCPF());
    s.chave("CodigoCedente").texto(c.CodigoCedente());
    s.chave("Convenio").texto(c.Convenio());
    s.chave("Agencia").texto(c.Agencia());
    s.chave("AgenciaDigito").texto(c.AgenciaDigito());
    s.chave("Conta").texto(c.Conta());
    s.chave("ContaDigito").texto(c.ContaDigito());
    s.fecharObjeto();
    s.chave("Titulos").abrirLista();
    // Every title in ListadeBoletos, in that list's order.
    for (const auto& t : boleto.ListadeBoletos()) escreverTitulo(s, *t);
    s.fecharLista();
    s.fecharObjeto();
    s.terminar();
}

}  // namespace cobrantex::cli
