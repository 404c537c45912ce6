// cobrantex-boleto with Banestes: the documented example run (boletos with
// the ASBACE key, the CNAB 400 remittance, the CNAB 240 remittance refused)
// and the returns through `retorno`, the bank's reference remittance refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "BanestesCenario.h"
#include "ComandoTeste.h"

namespace {

using Json = nlohmann::json;
using banestes_teste::dados;
using banestes_teste::lerArquivo;
namespace fs = std::filesystem;

using banco_teste::executar;
using banco_teste::Resultado;

class BanestesCli : public banco_teste::ComandoBancoTeste {
protected:
    BanestesCli() : ComandoBancoTeste("banestes-cli") {}

    std::string execucao(const std::string& layout) {
        return execucaoNoLayout(dados("execucao-banestes.json"), layout);
    }
};

TEST_F(BanestesCli, Boletos) {
    const Resultado r = executar({"boletos", dados("execucao-banestes.json")});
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
    // The beneficiary's code in the header; the first title's nosso número
    // with its two digits, its protest (P6, 05 days); the second title a
    // write-off (02).
    const banco_teste::RemessaEsperada esperada{"c400",
                                                402,
                                                4,
                                                {{1, "01REMESSA01COBRANCA       00006573315"},
                                                 {402 + 63, "0000004260"},
                                                 {402 + 157, "P605"},
                                                 {2 * 402 + 109, "02"}}};
    remessaConferida(execucao("c400"), esperada);

    const Resultado r = executar({"remessa", execucao("c240"), "-o", (pasta / "c240").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, "Layout CNAB240 não suportado pelo banco Banestes: o banco recebe remessa só em CNAB400\n");
    EXPECT_FALSE(fs::exists(pasta / "c240"));
}

// The hand-made return with the file's beneficiary and with the run's; the
// reference remittance and our own remittance are refused as returns.
TEST_F(BanestesCli, Retornos) {
    Resultado r = executar({"retorno", dados("retorno-400.ret"), "--le-cedente"});
    ASSERT_EQ(r.status, 0) << r.erro;
    Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 21);
    ASSERT_EQ(j["Titulos"].size(), 7u);
    EXPECT_EQ(j["Titulos"][1]["Ocorrencia"]["Descricao"], "06-Liquidação");
    EXPECT_EQ(j["Titulos"][5]["Ocorrencia"]["CodigoBanco"], "77");
    EXPECT_EQ(j["Titulos"][5]["Ocorrencia"]["Catalogada"], false);

    r = executar({"retorno", dados("retorno-400.ret"), "--cedente", dados("execucao-banestes.json")});
    ASSERT_EQ(r.status, 0) << r.erro;

    std::vector<fs::path> remessas = remessasDaExecucao(dados("execucao-banestes.json"));
    if (const fs::path reais = fs::path(BANCO_FIXTURES) / "peer-returns" / "021"; fs::is_directory(reais))
        for (const auto& e : fs::directory_iterator(reais)) remessas.push_back(e.path());
    banco_teste::remessasRecusadasComoRetorno(21, remessas);
}

}  // namespace
