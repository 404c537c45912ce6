// cobrantex-boleto with HSBC: the documented example runs (CSB and CNR
// boletos, the CNAB 400 remittance, the CNAB 240 remittance refused) and every
// return file of the bank through `retorno`.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ExecucaoCli.h"
#include "HSBCCenario.h"

namespace {

using Json = nlohmann::json;
using hsbc_teste::dados;
using hsbc_teste::lerArquivo;
namespace fs = std::filesystem;

using Resultado = banco_teste::ResultadoCli;
using banco_teste::executarCli;

class HSBCCli : public banco_teste::TesteCli {
protected:
    HSBCCli() : TesteCli("hsbc") {}

    // The example run with a change.
    std::string execucao(const std::string& campo, const Json& valor) {
        Json j = Json::parse(lerArquivo(dados("execucao-hsbc.json")));
        j[campo] = valor;
        const fs::path caminho = pasta / ("execucao-" + campo + ".json");
        std::ofstream(caminho) << j.dump(2);
        return caminho.string();
    }
};

TEST_F(HSBCCli, BoletosCSBECNR) {
    Resultado r = executarCli({"boletos", dados("execucao-hsbc.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 399);
    ASSERT_EQ(j["Titulos"].size(), 2u);
    const Json& prefixo = j["Titulos"][0];
    EXPECT_EQ(prefixo["NossoNumero"], "1234500042");
    EXPECT_EQ(prefixo["CampoNossoNumero"], "12345000427");
    EXPECT_EQ(prefixo["CampoCodigoCedente"], "0123-1234567");
    EXPECT_EQ(prefixo["CodigoBarras"], "39999169200001500751234500042701234567890001");
    EXPECT_EQ(prefixo["LinhaDigitavel"], "39991.23452 00042.701235 45678.900015 9 16920000150075");
    EXPECT_EQ(prefixo["LocalPagamento"], "Pagar preferencialmente nas agencias do HSBC");
    EXPECT_EQ(j["Titulos"][1]["NossoNumero"], "00044");
    EXPECT_EQ(j["Titulos"][1]["CampoNossoNumero"], "12345000443");

    r = executarCli({"boletos", dados("execucao-hsbc-cnr.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    j = Json::parse(r.saida);
    const Json& cnr = j["Titulos"][0];
    EXPECT_EQ(cnr["NossoNumero"], "0000000001234");
    EXPECT_EQ(cnr["CampoNossoNumero"], "0000000001234-340");
    EXPECT_EQ(cnr["CampoCodigoCedente"], "1234567");
    EXPECT_EQ(cnr["CodigoBarras"], "39992117400001234561234567000000000123422752");
    EXPECT_EQ(cnr["LinhaDigitavel"], "39991.23452 67000.000009 01234.227526 2 11740000123456");
}

// CNAB 400: header, two details, trailer. CNAB 240 and a CNR title: exit 1,
// the message and no file (CNAB 240 not even the folder).
TEST_F(HSBCCli, RemessaCnab400ERecusas) {
    const fs::path saida = pasta / "c400";
    Resultado r =
        executarCli({"remessa", dados("execucao-hsbc.json"), "-o", saida.string(), "--hoje", "2026-12-14T10:30:15"});
    ASSERT_EQ(r.status, 0) << r.erro;
    const std::string bytes = lerArquivo((saida / "cb141201.rem").string());
    EXPECT_EQ(bytes.size(), 402u * 4u);
    for (std::size_t i = 400; i < bytes.size(); i += 402) EXPECT_EQ(bytes.substr(i, 2), "\r\n");
    EXPECT_EQ(bytes.substr(0, 11), "01REMESSA01");
    EXPECT_EQ(bytes.substr(402 + 62, 11), "12345000427");

    r = executarCli({"remessa", execucao("LayoutRemessa", "c240"), "-o", (pasta / "c240").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, "Layout CNAB240 não suportado pelo banco HSBC: o banco recebe remessa só em CNAB400\n");
    EXPECT_FALSE(fs::exists(pasta / "c240"));
    r = executarCli({"remessa", execucao("LayoutRemessa", "c240"), "-o", "-"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.saida.empty()) << "nenhuma linha vazia na saída";

    Json j = Json::parse(lerArquivo(dados("execucao-hsbc-cnr.json")));
    j["NumeroRemessa"] = 2;
    std::ofstream(pasta / "cnr.json") << j.dump();
    r = executarCli({"remessa", (pasta / "cnr.json").string(), "-o", (pasta / "cnr").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.erro.find("Título NF77: Carteira CNR"), std::string::npos) << r.erro;
    EXPECT_TRUE(fs::is_empty(pasta / "cnr")) << "nem arquivo nem temporário";
}

// Every return file of the bank, real and hand-made, is read with each title's
// occurrence and its text; a remittance is refused with exit status 1.
TEST_F(HSBCCli, RetornoDeCadaArquivo) {
    std::vector<fs::path> arquivos = {dados("retorno-400.ret"), dados("retorno-cnr-400.ret"), dados("retorno-240.ret")};
    if (const fs::path reais = fs::path(BANCO_FIXTURES) / "peer-returns" / "399"; fs::is_directory(reais))
        for (const auto& e : fs::directory_iterator(reais)) arquivos.push_back(e.path());
    for (const fs::path& arquivo : arquivos) {
        SCOPED_TRACE(arquivo.filename().string());
        const Resultado r = executarCli({"retorno", arquivo.string(), "--le-cedente"});
        ASSERT_EQ(r.status, 0) << r.erro;
        const Json j = Json::parse(r.saida);
        EXPECT_EQ(j["Banco"]["Numero"], 399);
        ASSERT_FALSE(j["Titulos"].empty());
        for (const Json& t : j["Titulos"]) EXPECT_FALSE(t["Ocorrencia"]["Descricao"].get<std::string>().empty());
    }
    const fs::path remessa = pasta / "remessa";
    ASSERT_EQ(executarCli({"remessa", dados("execucao-hsbc.json"), "-o", remessa.string()}).status, 0);
    for (const auto& e : fs::directory_iterator(remessa)) {
        const Resultado r = executarCli({"retorno", e.path().string(), "--banco", "399"});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.saida.empty());
        EXPECT_NE(r.erro.find("Não é um arquivo de Retorno de cobrança"), std::string::npos) << r.erro;
    }
}

TEST_F(HSBCCli, RetornoComOsDadosDoCedente) {
    const Resultado r = executarCli({"retorno", dados("retorno-400.ret"), "--cedente", dados("execucao-hsbc.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    const Json& cheque = j["Titulos"][3];
    EXPECT_EQ(cheque["Ocorrencia"]["CodigoBanco"], "16");
    EXPECT_EQ(cheque["Ocorrencia"]["Tipo"], "toRetornoLiquidado");
    EXPECT_EQ(cheque["Ocorrencia"]["Descricao"], "16-Titulo Pago em Cheque - Vinculado");
    EXPECT_EQ(cheque["Ocorrencia"]["Catalogada"], true);
    EXPECT_EQ(j["Titulos"][9]["Ocorrencia"]["Catalogada"], false);

    std::string outroBanco = lerArquivo(dados("retorno-400.ret"));
    outroBanco.replace(76, 3, "237");
    const fs::path arquivo = pasta / "OUTRO.RET";
    std::ofstream(arquivo, std::ios::binary) << outroBanco;
    const Resultado recusa = executarCli({"retorno", arquivo.string(), "--cedente", dados("execucao-hsbc.json")});
    EXPECT_EQ(recusa.status, 1);
    EXPECT_EQ(recusa.erro, "Arquivo de retorno de banco diferente do Cedente\n");
}

}  // namespace
