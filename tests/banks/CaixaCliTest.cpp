// cobrantex-boleto with Caixa: the documented example run (boletos, both
// remittance layouts, returns checked against the run's beneficiary).
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "CaixaCenario.h"
#include "ComandoTeste.h"

namespace {

using Json = nlohmann::json;
using caixa_teste::dados;
using caixa_teste::lerArquivo;
namespace fs = std::filesystem;

using banco_teste::executar;
using banco_teste::Resultado;

// Each test runs the command-line tool through the shared bank fixture's executar. The fixture is
// built with the name "caixa-cli".
class CaixaCli : public banco_teste::ComandoBancoTeste {
protected:
    CaixaCli() : ComandoBancoTeste("caixa-cli") {}

    // Writes the Caixa example run from execucao-caixa.json in the given layout ("c240" or "c400")
    // and returns a path string. The remittance test checks that result, and the return test
    // passes it as the --cedente argument.
    std::string execucao(const std::string& layout) { return execucaoNoLayout(dados("execucao-caixa.json"), layout); }
};

TEST_F(CaixaCli, Boletos) {
    // The boletos command reads the run file and prints JSON. Both of the run's titles are
    // checked, the first in full and the second only by its two computed fields.
    const Resultado r = executar({"boletos", dados("execucao-caixa.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 104);
    EXPECT_EQ(j["Banco"]["Digito"], 0);
    ASSERT_EQ(j["Titulos"].size(), 2u);
    EXPECT_EQ(j["Titulos"][0]["LocalPagamento"], "Preferencialmente nas Casas Lotéricas até o valor limite");
    // The field starts with "24", the same as CNAB 400 positions 57-73, then 15 digits of the
    // number and a check digit after the hyphen.
    EXPECT_EQ(j["Titulos"][0]["CampoNossoNumero"], "24000000000000123-0");
    EXPECT_EQ(j["Titulos"][0]["CampoCodigoCedente"], "1234/123456-0");
    // The 44-digit bar code and the typed line below hold the same digits. The fifth bar-code
    // digit "8" stands alone as the typed line's fourth group, and bar-code digits 6-19
    // ("16920000150075") are its last group.
    EXPECT_EQ(j["Titulos"][0]["CodigoBarras"], "10498169200001500751234560000200040000001234");
    EXPECT_EQ(j["Titulos"][0]["LinhaDigitavel"], "10491.23456 60000.200042 00000.012344 8 16920000150075");
    EXPECT_EQ(j["Titulos"][1]["CampoNossoNumero"], "11000000000000002-7");
    EXPECT_EQ(j["Titulos"][1]["CodigoBarras"], "10491170900000010001234560000100010000000020");
}

// The run's NumeroRemessa (7) goes into the headers: CNAB 240 file header
// 158-163, CNAB 400 header 390-394.
TEST_F(CaixaCli, RemessasCnab240ECnab400) {
    // Each layout goes through the same shared check, remessaConferida, on a run file written
    // fresh by execucao.
    for (const banco_teste::RemessaEsperada& esperada : {
             banco_teste::RemessaEsperada{"c240", 242, 12, {{1, "104"}, {158, "000007"}}},
             banco_teste::RemessaEsperada{"c400", 402, 5, {{1, "01R"}, {390, "00007"}}},
         })
        remessaConferida(execucao(esperada.layout), esperada);
}

// The hand-made returns checked against the run's beneficiary; another
// beneficiary code is refused with exit 1.
TEST_F(CaixaCli, RetornoComOsDadosDoCedente) {
    // Both hand-made returns are read with the run's c240 file as beneficiary. They must give the
    // same six titles, so one pass checks that the two formats agree.
    for (const char* arquivo : {"retorno-240.ret", "retorno-400.ret"}) {
        const Resultado r = executar({"retorno", dados(arquivo), "--cedente", execucao("c240")});
        ASSERT_EQ(r.status, 0) << arquivo << ": " << r.erro;
        const Json j = Json::parse(r.saida);
        ASSERT_EQ(j["Titulos"].size(), 6u);
        EXPECT_EQ(j["Titulos"][0]["Ocorrencia"]["Tipo"], "toRetornoLiquidado");
        EXPECT_EQ(j["Titulos"][0]["ValorRecebido"], "1501.25");
        EXPECT_EQ(j["Titulos"][1]["Ocorrencia"]["Tipo"], "toRetornoRegistroRecusado");
        EXPECT_EQ(j["Titulos"][4]["Ocorrencia"]["Catalogada"], false);
    }
    // Copies the run and changes only the beneficiary code, to 654321. The fixture's pasta holds
    // the copy, so a refusal can come only from that code.
    Json outro = Json::parse(lerArquivo(dados("execucao-caixa.json")));
    outro["Cedente"]["CodigoCedente"] = "654321";
    const fs::path caminho = pasta / "outro.json";
    std::ofstream(caminho) << outro.dump();
    const Resultado recusa = executar({"retorno", dados("retorno-400.ret"), "--cedente", caminho.string()});
    EXPECT_EQ(recusa.status, 1);
    EXPECT_NE(recusa.erro.find("não correspondem"), std::string::npos) << recusa.erro;
}

// With --banco only the bank is checked; the beneficiary comes from the file,
// and the settlement channel comes with its text.
TEST_F(CaixaCli, RetornoConferindoSoOBanco) {
    // The return is checked against bank 104 alone, so the beneficiary fields below are read from
    // the return file itself.
    const Json j = banco_teste::retornoConferindoSoOBanco(dados("retorno-240.ret"), 104);
    EXPECT_EQ(j["Cedente"]["CodigoCedente"], "123456");
    EXPECT_EQ(j["Cedente"]["TipoInscricao"], "pJuridica");
    const Json& liquidado = j["Titulos"][0];
    EXPECT_EQ(liquidado["SeuNumero"], "4411");
    EXPECT_EQ(liquidado["ValorRecebido"], "1501.25");
    EXPECT_EQ(liquidado["CodigoLiquidacao"], "03");
    EXPECT_EQ(liquidado["CodigoLiquidacaoDescricao"], "Agências CAIXA");
    EXPECT_EQ(liquidado["Liquidacao"]["FormaPagto"], "Cheque");
}

}  // namespace
