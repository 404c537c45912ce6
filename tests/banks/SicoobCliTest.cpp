// cobrantex-boleto with Sicoob: the documented example run (boletos and both
// remittance layouts) and every return file of the bank through `retorno`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "ComandoTeste.h"
#include "SicoobCenario.h"

namespace {

using Json = nlohmann::json;
using sicoob_teste::dados;
using sicoob_teste::lerArquivo;
namespace fs = std::filesystem;

using banco_teste::executar;
using banco_teste::Resultado;

class SicoobCli : public banco_teste::ComandoBancoTeste {
protected:
    SicoobCli() : ComandoBancoTeste("sicoob-cli") {}

    std::string execucao(const std::string& layout) { return execucaoNoLayout(dados("execucao-sicoob.json"), layout); }
};

TEST_F(SicoobCli, Boletos) {
    const Resultado r = executar({"boletos", dados("execucao-sicoob.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 756);
    ASSERT_EQ(j["Titulos"].size(), 2u);
    EXPECT_EQ(j["Titulos"][0]["CampoNossoNumero"], "0015759-5");
    EXPECT_EQ(j["Titulos"][0]["CampoCodigoCedente"], "3069/554-7");
    EXPECT_EQ(j["Titulos"][0]["CodigoBarras"], "75697169200001500751306901000554700157595001");
    EXPECT_EQ(j["Titulos"][0]["LinhaDigitavel"], "75691.30698 01000.554707 01575.950017 7 16920000150075");
    EXPECT_EQ(j["Titulos"][0]["LocalPagamento"], "Pagar preferencialmente nas agencias do SICOOB");
    EXPECT_EQ(j["Titulos"][1]["CodigoBarras"], "75691173700000250001306901000554700157603001");
}

// CNAB 400: header, two details, trailer. CNAB 240: two headers, P Q R S for
// each title, two trailers. The run's NumeroRemessa (7) is in the headers:
// CNAB 400 101-107, CNAB 240 158-163 of the file header and 184-191 of the
// batch header.
TEST_F(SicoobCli, RemessasCnab400ECnab240) {
    for (const banco_teste::RemessaEsperada& esperada : {
             banco_teste::RemessaEsperada{"c400", 402, 4, {{1, "01R"}, {101, "0000007"}}},
             banco_teste::RemessaEsperada{"c240", 242, 12, {{1, "756"}, {158, "000007"}, {242 + 184, "00000007"}}},
         })
        remessaConferida(execucao(esperada.layout), esperada);
    // A beneficiary without modality is refused before anything is written.
    Json j = Json::parse(lerArquivo(dados("execucao-sicoob.json")));
    j["Cedente"]["Modalidade"] = "";
    std::ofstream(pasta / "errada.json") << j.dump();
    const Resultado r = executar({"remessa", (pasta / "errada.json").string(), "-o", (pasta / "x").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.erro.find("Modalidade"), std::string::npos) << r.erro;
    EXPECT_FALSE(fs::exists(pasta / "x" / "cb141201.rem"));
}

// Every return file of the bank, real and hand-made, is read with each title's
// occurrence and its text; the damaged real files and the remittances are
// refused with exit status 1.
TEST_F(SicoobCli, RetornoDeCadaArquivo) {
    banco_teste::retornoDeCadaArquivo(756, {dados("retorno-240.ret"), dados("retorno-400.ret")},
                                      fs::path(BANCO_FIXTURES) / "peer-returns" / "756",
                                      {"remessa", "padrao240", "CNAB240SICOOB"});
}

// With --banco only the bank is checked: the beneficiary comes from the file,
// and a settlement's channel with its text.
TEST_F(SicoobCli, RetornoConferindoSoOBanco) {
    const Json j = banco_teste::retornoConferindoSoOBanco(dados("retorno-240.ret"), 756);
    EXPECT_EQ(j["Cedente"]["CNPJCPF"], "11.222.333/0001-81");
    EXPECT_EQ(j["Cedente"]["Agencia"], "3069");
    EXPECT_EQ(j["Cedente"]["ContaDigito"], "9");
    const Json& liquidado = j["Titulos"][8];
    EXPECT_EQ(liquidado["SeuNumero"], "DUP-77");
    EXPECT_EQ(liquidado["ValorRecebido"], "247.31");
    EXPECT_EQ(liquidado["CodigoLiquidacao"], "03");
    EXPECT_EQ(liquidado["CodigoLiquidacaoDescricao"], "Liquidação no Guichê de Caixa em Dinheiro");
}

TEST_F(SicoobCli, RetornoComOsDadosDoCedente) {
    const Resultado r = executar({"retorno", dados("retorno-240.ret"), "--cedente", execucao("c240")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Titulos"][0]["Ocorrencia"]["Descricao"], "06-LIQUIDAÇÃO NORMAL");
    EXPECT_EQ(j["Titulos"][0]["ValorRecebido"], "1480.50");
    EXPECT_EQ(j["Titulos"][2]["Ocorrencia"]["Descricao"], "99-REGISTRO RECUSADO");
    EXPECT_EQ(j["Titulos"][11]["Ocorrencia"]["Catalogada"], false);

    Json outro = Json::parse(lerArquivo(dados("execucao-sicoob.json")));
    outro["Cedente"]["Agencia"] = "4280";
    std::ofstream(pasta / "outra.json") << outro.dump();
    const Resultado recusa =
        executar({"retorno", dados("retorno-240.ret"), "--cedente", (pasta / "outra.json").string()});
    EXPECT_EQ(recusa.status, 1);
    EXPECT_EQ(recusa.erro, "Agencia do arquivo 3069 inválida, config 4280\n");
}

}  // namespace
