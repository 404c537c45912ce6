// cobrantex-boleto with Santander: the documented example run (boletos and both
// remittance layouts) and every return file of the bank through `retorno`.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ComandoTeste.h"
#include "SantanderCenario.h"

namespace {

using Json = nlohmann::json;
using santander_teste::dados;
using santander_teste::lerArquivo;
namespace fs = std::filesystem;

using banco_teste::executar;
using banco_teste::Resultado;

class SantanderCli : public banco_teste::ComandoBancoTeste {
protected:
    SantanderCli() : ComandoBancoTeste("santander-cli") {}

    // The example run in the given layout; CNAB 240 takes the bank's
    // transmission code of 15 digits, as the documentation shows.
    std::string execucao(const std::string& layout) {
        return execucaoNoLayout(dados("execucao-santander.json"), layout, [&](Json& j) {
            if (layout == "c240") j["Cedente"]["CodigoTransmissao"] = santander_teste::kTransmissao240;
        });
    }
};

TEST_F(SantanderCli, Boletos) {
    const Resultado r = executar({"boletos", dados("execucao-santander.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 33);
    EXPECT_EQ(j["Banco"]["Digito"], 7);
    ASSERT_EQ(j["Titulos"].size(), 2u);
    EXPECT_EQ(j["Titulos"][0]["LocalPagamento"], "Pagar preferencialmente nas agencias do Santander");
    EXPECT_EQ(j["Titulos"][0]["CampoNossoNumero"], "000000001234 3");
    EXPECT_EQ(j["Titulos"][0]["CampoCodigoCedente"], "3163-2/7401949");
    EXPECT_EQ(j["Titulos"][0]["CodigoBarras"], "03396169200001500759740194900000000123430101");
    EXPECT_EQ(j["Titulos"][0]["LinhaDigitavel"], "03399.74016 94900.000004 01234.301016 6 16920000150075");
    EXPECT_EQ(j["Titulos"][1]["CampoNossoNumero"], "000000001235 1");
}

TEST_F(SantanderCli, RemessasCnab400ECnab240) {
    // CNAB 400: header, detail + 3 messages, detail, trailer. CNAB 240: two
    // headers, P Q R S, P (write-off), two trailers. The run's NumeroRemessa
    // (7) goes into the CNAB 240 file header (158-163); the bank's CNAB 400
    // header has no place for it.
    for (const banco_teste::RemessaEsperada& esperada : {
             banco_teste::RemessaEsperada{"c400", 402, 7, {{1, "01R"}}},
             banco_teste::RemessaEsperada{"c240", 242, 9, {{1, "033"}, {158, "000007"}}},
         })
        remessaConferida(execucao(esperada.layout), esperada);
    // The CNAB 400 code of 20 digits does not fit the CNAB 240 header.
    Json j = Json::parse(lerArquivo(dados("execucao-santander.json")));
    j["LayoutRemessa"] = "c240";
    std::ofstream(pasta / "errada.json") << j.dump();
    const Resultado r = executar({"remessa", (pasta / "errada.json").string(), "-o", (pasta / "x").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.erro.find("código de transmissão"), std::string::npos) << r.erro;
    EXPECT_FALSE(fs::exists(pasta / "x" / "cb141201.rem"));
}

// Every return file of the bank, real and hand-made, is read with each title's
// occurrence and its text; the damaged real file and the remittances are
// refused with exit status 1.
TEST_F(SantanderCli, RetornoDeCadaArquivo) {
    banco_teste::retornoDeCadaArquivo(33, {dados("retorno-240.ret"), dados("retorno-400.ret")},
                                      fs::path(BANCO_FIXTURES) / "peer-returns" / "033", {"remessa", "impactro"});
}

TEST_F(SantanderCli, RetornoComOsDadosDoCedente) {
    const Resultado r = executar({"retorno", dados("retorno-240.ret"), "--cedente", execucao("c240")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    const Json& rejeitado = j["Titulos"][1];
    EXPECT_EQ(rejeitado["Ocorrencia"]["Descricao"], "03-Entrada Tít.Rejeitada");
    EXPECT_EQ(rejeitado["Motivos"][1]["Descricao"], "CEP invalido");
    EXPECT_EQ(j["Titulos"][3]["Ocorrencia"]["Descricao"], "07-Liquidação por Conta");
    EXPECT_EQ(j["Titulos"][9]["Ocorrencia"]["Catalogada"], false);

    std::string outroBanco = lerArquivo(dados("retorno-240.ret"));
    outroBanco.replace(0, 3, "237");
    const fs::path arquivo = pasta / "OUTRO.RET";
    std::ofstream(arquivo, std::ios::binary) << outroBanco;
    const Resultado recusa = executar({"retorno", arquivo.string(), "--cedente", execucao("c240")});
    EXPECT_EQ(recusa.status, 1);
    EXPECT_EQ(recusa.erro, "Arquivo de retorno de banco diferente do Cedente\n");
}

// With --banco only the bank is checked; the beneficiary comes from the file,
// and SeuNumero without the file's blanks.
TEST_F(SantanderCli, RetornoConferindoSoOBanco) {
    for (const auto& [arquivo, seuNumero, pago] : {std::tuple{"retorno-240.ret", "NF2003-01", "1501.25"},
                                                   std::tuple{"retorno-400.ret", "NF3003-01", "1500.75"}}) {
        SCOPED_TRACE(arquivo);
        const Json j = banco_teste::retornoConferindoSoOBanco(dados(arquivo), 33);
        EXPECT_EQ(j["Cedente"]["CNPJCPF"], "11.222.333/0001-81");
        EXPECT_EQ(j["Cedente"]["Agencia"], "3163");
        const Json& liquidado = j["Titulos"][2];
        EXPECT_EQ(liquidado["Ocorrencia"]["Tipo"], "toRetornoLiquidado");
        EXPECT_EQ(liquidado["SeuNumero"], seuNumero);
        EXPECT_EQ(liquidado["ValorPago"], pago);
    }
}

}  // namespace
