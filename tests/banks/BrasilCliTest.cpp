// cobrantex-boleto with Banco do Brasil: the documented example run
// (docs/cobrantex-boleto-bb.md: boletos, both remittance layouts, returns).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BrasilCenario.h"
#include "ComandoTeste.h"

namespace {

using Json = nlohmann::json;
using bb_teste::dados;

using banco_teste::executar;
using banco_teste::Resultado;

class BrasilCli : public banco_teste::ComandoBancoTeste {
protected:
    BrasilCli() : ComandoBancoTeste("bb-cli") {}

    std::string execucao(const std::string& layout) { return execucaoNoLayout(dados("execucao-bb.json"), layout); }
};

TEST_F(BrasilCli, Boletos) {
    const Resultado r = executar({"boletos", dados("execucao-bb.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 1);
    EXPECT_EQ(j["Banco"]["Digito"], 9);
    ASSERT_EQ(j["Titulos"].size(), 2u);
    EXPECT_EQ(j["Titulos"][0]["LocalPagamento"], "Pagar preferencialmente nas agencias do Banco do Brasil");
    EXPECT_EQ(j["Titulos"][0]["NossoNumero"], "0000000001");
    EXPECT_EQ(j["Titulos"][0]["CampoNossoNumero"], "12345670000000001");
    EXPECT_EQ(j["Titulos"][0]["CampoCodigoCedente"], "1234-5/123456-7");
    EXPECT_EQ(j["Titulos"][0]["CodigoBarras"], "00194169200001500750000001234567000000000117");
    EXPECT_EQ(j["Titulos"][0]["LinhaDigitavel"], "00190.00009 01234.567004 00000.001172 4 16920000150075");
    EXPECT_EQ(j["Titulos"][1]["CodigoBarras"], "00192173700000250000000001234567000000000217");
}

// CNAB 400: header, detail "7" and fine "5" for each title, trailer. CNAB 240:
// two headers, P Q R S for the title sent by e-mail, P Q R, two trailers.
// The run's NumeroRemessa (7) is in the header: CNAB 400 101-107, CNAB 240
// 158-163.
TEST_F(BrasilCli, RemessasCnab400ECnab240) {
    for (const banco_teste::RemessaEsperada& esperada : {
             banco_teste::RemessaEsperada{"c400", 402, 6, {{1, "01R"}, {101, "0000007"}}},
             banco_teste::RemessaEsperada{"c240", 242, 11, {{1, "001"}, {158, "000007"}}},
         })
        remessaConferida(execucao(esperada.layout), esperada);
}

TEST_F(BrasilCli, RetornosComOsDadosDoCedente) {
    const Resultado r400 = executar({"retorno", dados("retorno-400.ret"), "--cedente", execucao("c400")});
    ASSERT_EQ(r400.status, 0) << r400.erro;
    const Json j400 = Json::parse(r400.saida);
    ASSERT_EQ(j400["Titulos"].size(), 3u);
    EXPECT_EQ(j400["Titulos"][0]["Ocorrencia"]["Descricao"], "06-Liquidação Normal");
    EXPECT_EQ(j400["Titulos"][0]["ValorRecebido"], "1500.75");
    EXPECT_EQ(j400["Titulos"][1]["Motivos"][0]["Descricao"], "09-Data de vencimento inválida");
    EXPECT_EQ(j400["Titulos"][2]["Ocorrencia"]["Catalogada"], false);

    const Resultado r240 = executar({"retorno", dados("retorno-240.ret"), "--cedente", execucao("c240")});
    ASSERT_EQ(r240.status, 0) << r240.erro;
    const Json j240 = Json::parse(r240.saida);
    ASSERT_EQ(j240["Titulos"].size(), 2u);
    EXPECT_EQ(j240["Titulos"][0]["ValorRecebido"], "1498.25");
    EXPECT_EQ(j240["Titulos"][1]["Ocorrencia"]["Descricao"], "03 – Entrada Rejeitada");
    EXPECT_EQ(j240["Titulos"][1]["Motivos"][1]["Descricao"], "48-CEP invalido");
}

// With --banco only the bank is checked: the beneficiary (with its agreement)
// comes from the file, and the settlement's code with its text.
TEST_F(BrasilCli, RetornoConferindoSoOBanco) {
    const Json j = banco_teste::retornoConferindoSoOBanco(dados("retorno-400.ret"), 1);
    EXPECT_EQ(j["Cedente"]["Convenio"], "1234567");
    EXPECT_EQ(j["Cedente"]["AgenciaDigito"], "5");
    const Json& liquidado = j["Titulos"][0];
    EXPECT_EQ(liquidado["SeuNumero"], "NF1234-01");
    EXPECT_EQ(liquidado["ValorRecebido"], "1500.75");
    EXPECT_EQ(liquidado["CodigoLiquidacao"], "06");
    EXPECT_EQ(liquidado["CodigoLiquidacaoDescricao"], "06-Liquidação Normal");
}

}  // namespace
