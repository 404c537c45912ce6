// cobrantex-boleto with Banestes: the documented example run (boletos with
// the ASBACE key, the CNAB 400 remittance, the CNAB 240 remittance refused)
// and the returns through `retorno`, the bank's reference remittance refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "BanestesCenario.h"
#include "ExecucaoCli.h"

namespace {

using Json = nlohmann::json;
using banestes_teste::dados;
using banestes_teste::lerArquivo;
namespace fs = std::filesystem;

using Resultado = banco_teste::ResultadoCli;
using banco_teste::executarCli;

class BanestesCli : public banco_teste::TesteCli {
protected:
    BanestesCli() : TesteCli("banestes") {}
};

TEST_F(BanestesCli, Boletos) {
    const Resultado r = executarCli({"boletos", dados("execucao-banestes.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 21);
    ASSERT_EQ(j["Titulos"].size(), 2u);
    const Json& t = j["Titulos"][0];
    EXPECT_EQ(t["NossoNumero"], "00000042");
    EXPECT_EQ(t["CampoNossoNumero"], "00000042-60");
    EXPECT_EQ(t["CampoCodigoCedente"], "123/00000657331");
    EXPECT_EQ(t["CodigoBarras"].get<std::string>().substr(19), "0000004200000657331402179");
    EXPECT_EQ(t["LocalPagamento"], "Pagar preferencialmente nas agencias do Banestes");
}

// CNAB 400: header, two details, trailer. CNAB 240: exit 1, the message and
// no file, not even the folder.
TEST_F(BanestesCli, RemessaCnab400ECnab240Recusada) {
    const fs::path saida = pasta / "c400";
    Resultado r = executarCli(
        {"remessa", dados("execucao-banestes.json"), "-o", saida.string(), "--hoje", "2026-12-14T10:30:15"});
    ASSERT_EQ(r.status, 0) << r.erro;
    ASSERT_EQ(std::distance(fs::directory_iterator(saida), fs::directory_iterator{}), 1);
    const std::string bytes = lerArquivo(fs::directory_iterator(saida)->path().string());
    EXPECT_EQ(bytes.size(), 402u * 4u);
    EXPECT_EQ(bytes.substr(0, 37), "01REMESSA01COBRANCA       00006573315");
    EXPECT_EQ(bytes.substr(402 + 62, 10), "0000004260");
    EXPECT_EQ(bytes.substr(402 + 156, 4), "P605");
    EXPECT_EQ(bytes.substr(2 * 402 + 108, 2), "02") << "baixa";

    Json j = Json::parse(lerArquivo(dados("execucao-banestes.json")));
    j["LayoutRemessa"] = "c240";
    std::ofstream(pasta / "c240.json") << j.dump();
    r = executarCli({"remessa", (pasta / "c240.json").string(), "-o", (pasta / "c240").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, "Layout CNAB240 não suportado pelo banco Banestes: o banco recebe remessa só em CNAB400\n");
    EXPECT_FALSE(fs::exists(pasta / "c240"));
}

// The hand-made return with the file's beneficiary and with the run's; the
// reference remittance and our own remittance are refused as returns.
TEST_F(BanestesCli, Retornos) {
    Resultado r = executarCli({"retorno", dados("retorno-400.ret"), "--le-cedente"});
    ASSERT_EQ(r.status, 0) << r.erro;
    Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 21);
    ASSERT_EQ(j["Titulos"].size(), 7u);
    EXPECT_EQ(j["Titulos"][1]["Ocorrencia"]["Descricao"], "06-Liquidação");
    EXPECT_EQ(j["Titulos"][5]["Ocorrencia"]["CodigoBanco"], "77");
    EXPECT_EQ(j["Titulos"][5]["Ocorrencia"]["Catalogada"], false);

    r = executarCli({"retorno", dados("retorno-400.ret"), "--cedente", dados("execucao-banestes.json")});
    ASSERT_EQ(r.status, 0) << r.erro;

    std::vector<fs::path> remessas;
    const fs::path nossa = pasta / "remessa";
    ASSERT_EQ(executarCli({"remessa", dados("execucao-banestes.json"), "-o", nossa.string()}).status, 0);
    for (const auto& e : fs::directory_iterator(nossa)) remessas.push_back(e.path());
    if (const fs::path reais = fs::path(BANCO_FIXTURES) / "peer-returns" / "021"; fs::is_directory(reais))
        for (const auto& e : fs::directory_iterator(reais)) remessas.push_back(e.path());
    for (const fs::path& remessa : remessas) {
        SCOPED_TRACE(remessa.filename().string());
        r = executarCli({"retorno", remessa.string(), "--banco", "21"});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.saida.empty());
        EXPECT_NE(r.erro.find("Não é um arquivo de Retorno de cobrança"), std::string::npos) << r.erro;
    }
}

}  // namespace
