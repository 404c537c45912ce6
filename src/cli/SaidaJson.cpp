#include "SaidaJson.h"

#include "ValoresJson.h"
#include "boleto/NomesEnumeracoes.h"

namespace cobrantex::cli {

using namespace boleto;

namespace {

JsonOrdenado dinheiro(Money v) {
    return v.toDecimalString(2);
}
JsonOrdenado quando(Date d) {
    return d.isNull() ? JsonOrdenado() : JsonOrdenado(d.toIso());
}

}  // namespace

JsonOrdenado BoletosJson(TBoleto& boleto) {
    JsonOrdenado titulos = JsonOrdenado::array();
    TBanco& banco = boleto.Banco();
    for (const auto& t : boleto.ListadeBoletos()) {
        const std::string codigo = banco.MontarCodigoBarras(*t);
        TStringList instrucoes;
        boleto.AdicionarMensagensPadroes(*t, instrucoes);
        JsonOrdenado j;
        j["NumeroDocumento"] = t->NumeroDocumento();
        j["NossoNumero"] = t->NossoNumero();
        j["CampoNossoNumero"] = banco.MontarCampoNossoNumero(*t);
        j["CampoCodigoCedente"] = banco.MontarCampoCodigoCedente(*t);
        j["CodigoBarras"] = codigo;
        j["LinhaDigitavel"] = banco.MontarLinhaDigitavel(codigo, *t);
        j["Instrucoes"] = instrucoes;
        titulos.push_back(std::move(j));
    }
    JsonOrdenado saida;
    saida["Banco"] = {{"Numero", banco.Numero()}, {"Nome", banco.Nome()}};
    saida["Titulos"] = std::move(titulos);
    return saida;
}

JsonOrdenado RetornoJson(TBoleto& boleto) {
    TBanco& banco = boleto.Banco();
    const TCedente& c = boleto.Cedente();
    JsonOrdenado saida;
    saida["Banco"] = {{"TipoCobranca", std::string(NomeDe(banco.TipoCobranca()))},
                      {"Numero", banco.Numero()},
                      {"Nome", banco.Nome()}};
    saida["LayoutRemessa"] = std::string(NomeDe(boleto.LayoutRemessa()));
    saida["NumeroArquivo"] = boleto.NumeroArquivo();
    saida["DataArquivo"] = quando(boleto.DataArquivo());
    saida["DataCreditoLanc"] = quando(boleto.DataCreditoLanc());
    saida["Cedente"] = {{"Nome", c.Nome()},       {"CNPJCPF", c.CNPJCPF()}, {"CodigoCedente", c.CodigoCedente()},
                        {"Agencia", c.Agencia()}, {"Conta", c.Conta()},     {"ContaDigito", c.ContaDigito()}};
    JsonOrdenado titulos = JsonOrdenado::array();
    for (const auto& t : boleto.ListadeBoletos()) {
        const TOcorrencia& o = t->OcorrenciaOriginal();
        JsonOrdenado motivos = JsonOrdenado::array();
        for (std::size_t i = 0; i < t->MotivoRejeicaoComando().size(); ++i) {
            const auto& descricoes = t->DescricaoMotivoRejeicaoComando();
            motivos.push_back({{"Codigo", t->MotivoRejeicaoComando()[i]},
                               {"Descricao", i < descricoes.size() ? descricoes[i] : std::string()}});
        }
        JsonOrdenado j;
        j["NossoNumero"] = t->NossoNumero();
        j["Carteira"] = t->Carteira();
        j["SeuNumero"] = t->SeuNumero();
        j["NumeroDocumento"] = t->NumeroDocumento();
        j["Ocorrencia"] = {{"Tipo", std::string(NomeDe(o.Tipo()))},
                           {"CodigoBanco", o.CodigoBanco()},
                           {"Descricao", o.Descricao()},
                           {"Catalogada", o.Catalogada()}};
        j["Motivos"] = std::move(motivos);
        j["Vencimento"] = quando(t->Vencimento());
        j["DataOcorrencia"] = quando(t->DataOcorrencia());
        j["DataCredito"] = quando(t->DataCredito());
        j["ValorDocumento"] = dinheiro(t->ValorDocumento());
        j["ValorPago"] = dinheiro(t->ValorPago());
        j["ValorRecebido"] = dinheiro(t->ValorRecebido());
        j["ValorMoraJuros"] = dinheiro(t->ValorMoraJuros());
        j["ValorDesconto"] = dinheiro(t->ValorDesconto());
        j["ValorAbatimento"] = dinheiro(t->ValorAbatimento());
        j["ValorIOF"] = dinheiro(t->ValorIOF());
        j["ValorDespesaCobranca"] = dinheiro(t->ValorDespesaCobranca());
        j["ValorOutrasDespesas"] = dinheiro(t->ValorOutrasDespesas());
        j["ValorOutrosCreditos"] = dinheiro(t->ValorOutrosCreditos());
        j["Liquidacao"] = {{"Banco", t->Liquidacao().Banco()}, {"Agencia", t->Liquidacao().Agencia()}};
        j["CodigoLiquidacao"] = t->CodigoLiquidacao();
        titulos.push_back(std::move(j));
    }
    saida["Titulos"] = std::move(titulos);
    return saida;
}

}  // namespace cobrantex::cli
