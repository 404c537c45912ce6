// cobrantex-boleto with Itaú: the documented example run (boletos and both
// remittance layouts) and every return file of the bank through `retorno`.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ComandoBoleto.h"
#include "ItauCenario.h"

namespace {

using Json = nlohmann::json;
using itau_teste::dados;
using itau_teste::lerArquivo;
namespace fs = std::filesystem;

struct Resultado {
    int status;
    std::string saida;
    std::string erro;
};

Resultado executar(const std::vector<std::string>& argumentos) {
    std::ostringstream saida, erro;
    const int status = cobrantex::cli::ExecutarComando(argumentos, saida, erro);
    return {status, saida.str(), erro.str()};
}

class ItauCli : public ::testing::Test {
protected:
    void SetUp() override {
        pasta = fs::temp_directory_path() /
                ("itau-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    void TearDown() override { fs::remove_all(pasta); }

    // The example run in the given layout, written to the temporary folder.
    std::string execucao(const std::string& layout) {
        Json j = Json::parse(lerArquivo(dados("execucao-itau.json")));
        j["LayoutRemessa"] = layout;
        const fs::path caminho = pasta / ("execucao-" + layout + ".json");
        std::ofstream(caminho) << j.dump(2);
        return caminho.string();
    }

    fs::path pasta;
};

TEST_F(ItauCli, Boletos) {
    const Resultado r = executar({"boletos", dados("execucao-itau.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 341);
    ASSERT_EQ(j["Titulos"].size(), 2u);
    EXPECT_EQ(j["Titulos"][0]["CampoNossoNumero"], "109/12345678-0");
    EXPECT_EQ(j["Titulos"][0]["CampoCodigoCedente"], "0057/12345-7");
    EXPECT_EQ(j["Titulos"][0]["CodigoBarras"], "34197169200001500751091234567800057123457000");
    EXPECT_EQ(j["Titulos"][0]["LinhaDigitavel"], "34191.09123 34567.800056 71234.570001 7 16920000150075");
    EXPECT_EQ(j["Titulos"][1]["CampoNossoNumero"], "102/00000777-6");
}

TEST_F(ItauCli, RemessasCnab400ECnab240) {
    for (const auto& [layout, tamanho, linhas] : {std::tuple{"c400", 402u, 7u}, std::tuple{"c240", 242u, 10u}}) {
        const fs::path saida = pasta / layout;
        const Resultado r =
            executar({"remessa", execucao(layout), "-o", saida.string(), "--hoje", "2026-12-14T10:30:15"});
        ASSERT_EQ(r.status, 0) << r.erro;
        const std::string bytes = lerArquivo((saida / "cb141201.rem").string());
        EXPECT_EQ(bytes.size(), tamanho * linhas) << layout;
        for (std::size_t i = tamanho - 2; i < bytes.size(); i += tamanho) EXPECT_EQ(bytes.substr(i, 2), "\r\n");
        EXPECT_EQ(bytes.substr(0, 3), layout == std::string("c400") ? "01R" : "341");
    }
}

// Every return file of the bank, real and hand-made, is read with each title's
// occurrence and its text.
TEST_F(ItauCli, RetornoDeCadaArquivo) {
    std::vector<fs::path> arquivos = {dados("retorno-ocorrencias-400.ret"), dados("retorno-240.ret")};
    if (const fs::path pasta = fs::path(BANCO_FIXTURES) / "peer-returns" / "341"; fs::is_directory(pasta))
        for (const auto& e : fs::directory_iterator(pasta))
            if (e.path().filename().string().find("remessa") == std::string::npos) arquivos.push_back(e.path());
    for (const fs::path& arquivo : arquivos) {
        SCOPED_TRACE(arquivo.filename().string());
        const Resultado r = executar({"retorno", arquivo.string(), "--le-cedente"});
        ASSERT_EQ(r.status, 0) << r.erro;
        const Json j = Json::parse(r.saida);
        EXPECT_EQ(j["Banco"]["Numero"], 341);
        ASSERT_FALSE(j["Titulos"].empty());
        for (const Json& t : j["Titulos"]) {
            EXPECT_FALSE(t["Ocorrencia"]["Tipo"].get<std::string>().empty());
            EXPECT_FALSE(t["Ocorrencia"]["Descricao"].get<std::string>().empty());
        }
    }
}

TEST_F(ItauCli, RetornoComOsDadosDoCedente) {
    const Resultado r = executar({"retorno", dados("retorno-ocorrencias-400.ret"), "--cedente", execucao("c400")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    const Json& rejeitado = j["Titulos"][0];
    EXPECT_EQ(rejeitado["Ocorrencia"]["Descricao"], "03-Entrada Rejeitada");
    EXPECT_EQ(rejeitado["Motivos"][0]["Codigo"], "08");
    EXPECT_EQ(rejeitado["Motivos"][0]["Descricao"], "NOME DO PAGADOR -NÃO INFORMADO OU DESLOCADO");
    EXPECT_EQ(j["Titulos"][7]["Ocorrencia"]["Descricao"], "99 - Ocorrência não catalogada");
    EXPECT_EQ(j["Titulos"][7]["Ocorrencia"]["Catalogada"], false);

    std::string outroBanco = lerArquivo(dados("retorno-ocorrencias-400.ret"));
    outroBanco.replace(76, 3, "237");
    const fs::path arquivo = pasta / "OUTRO.RET";
    std::ofstream(arquivo, std::ios::binary) << outroBanco;
    const Resultado recusa = executar({"retorno", arquivo.string(), "--cedente", execucao("c400")});
    EXPECT_EQ(recusa.status, 1);
    EXPECT_EQ(recusa.erro, "Arquivo de retorno de banco diferente do Cedente\n");
}

}  // namespace
