// cobrantex-boleto with Bradesco: the documented example run (boletos and both
// remittance layouts) and every return file of the bank through `retorno`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "BradescoCenario.h"
#include "ComandoTeste.h"

namespace {

using Json = nlohmann::json;
using bradesco_teste::dados;
using bradesco_teste::lerArquivo;
namespace fs = std::filesystem;

using banco_teste::executar;
using banco_teste::Resultado;

class BradescoCli : public banco_teste::ComandoBancoTeste {
protected:
    BradescoCli() : ComandoBancoTeste("bradesco-cli") {}

    std::string execucao(const std::string& layout) {
        return execucaoNoLayout(dados("execucao-bradesco.json"), layout);
    }
};

TEST_F(BradescoCli, Boletos) {
    const Resultado r = executar({"boletos", dados("execucao-bradesco.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 237);
    EXPECT_EQ(j["Banco"]["Digito"], 2);
    ASSERT_EQ(j["Titulos"].size(), 3u);
    const Json& t = j["Titulos"][0];
    EXPECT_EQ(t["CampoNossoNumero"], "09/00000000001-1");
    EXPECT_EQ(t["CampoCodigoCedente"], "1234-0/0012345-6");
    EXPECT_EQ(t["CodigoBarras"], "23791169200001500751234090000000000100123450");
    EXPECT_EQ(t["LinhaDigitavel"], "23791.23405 90000.000001 01001.234507 1 16920000150075");
    EXPECT_EQ(t["LocalPagamento"], "Pagar preferencialmente nas agencias do BRADESCO");
    EXPECT_EQ(j["Titulos"][1]["CampoNossoNumero"], "09/00000000002-P");
    EXPECT_EQ(j["Titulos"][2]["CampoNossoNumero"], "09/00000000003-8");
}

// CNAB 400: header, detail + message, detail, detail, trailer. CNAB 240: two
// headers, P Q R for each title, two trailers. The run's NumeroRemessa (7) is
// in the headers: CNAB 400 111-117, CNAB 240 158-163 of the file header and
// 184-191 of the batch header. The batch trailer of the CNAB 240 file (18-46
// of its 12th record): 11 records, 3 titles, 1.900,75.
TEST_F(BradescoCli, RemessasCnab400ECnab240) {
    for (const banco_teste::RemessaEsperada& esperada : {
             banco_teste::RemessaEsperada{"c400", 402, 6, {{1, "01R"}, {111, "0000007"}}},
             banco_teste::RemessaEsperada{"c240",
                                          242,
                                          13,
                                          {{1, "237"},
                                           {158, "000007"},
                                           {242 + 184, "00000007"},
                                           {242 * 11 + 18,
                                            "000011000003"
                                            "00000000000190075"}}},
         })
        remessaConferida(execucao(esperada.layout), esperada);

    // --verificar checks every title and writes nothing.
    const Resultado v = executar({"remessa", execucao("c400"), "--verificar"});
    EXPECT_EQ(v.status, 0) << v.erro;
}

// Every return file of the bank, real and hand-made, is read with each title's
// occurrence and its text; the remittances are refused with exit status 1.
TEST_F(BradescoCli, RetornoDeCadaArquivo) {
    banco_teste::retornoDeCadaArquivo(237, {dados("retorno-240.ret"), dados("retorno-400.ret")},
                                      fs::path(BANCO_FIXTURES) / "peer-returns" / "237", {"remessa"},
                                      "Não é um arquivo de Retorno");
}

// With --banco only the bank is checked: the beneficiary comes from the file
// (the company code as the header has it, 27-46), and a settlement with its
// reason.
TEST_F(BradescoCli, RetornoConferindoSoOBanco) {
    const Json j = banco_teste::retornoConferindoSoOBanco(dados("retorno-400.ret"), 237);
    EXPECT_EQ(j["Cedente"]["CodigoCedente"], "00000000000004540691");
    EXPECT_EQ(j["Cedente"]["Agencia"], "1234");
    EXPECT_EQ(j["Cedente"]["ContaDigito"], "6");
    const Json& liquidado = j["Titulos"][2];
    EXPECT_EQ(liquidado["SeuNumero"], "DUP-77");
    EXPECT_EQ(liquidado["ValorPago"], "150.50");
    EXPECT_EQ(liquidado["Motivos"][0]["Descricao"], "00-Titulo pago com dinheiro");
}

TEST_F(BradescoCli, RetornoComOsDadosDoCedente) {
    const Resultado r = executar({"retorno", dados("retorno-400.ret"), "--cedente", execucao("c400")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Titulos"][1]["Ocorrencia"]["Descricao"], "03-Entrada Rejeitada");
    EXPECT_EQ(j["Titulos"][1]["Motivos"][1]["Descricao"], "CEP invalido");
    EXPECT_EQ(j["Titulos"][2]["ValorPago"], "150.50");
    EXPECT_EQ(j["Titulos"][6]["Ocorrencia"]["Catalogada"], false);

    const Resultado r240 = executar({"retorno", dados("retorno-240.ret"), "--cedente", execucao("c240")});
    ASSERT_EQ(r240.status, 0) << r240.erro;
    EXPECT_EQ(Json::parse(r240.saida)["Titulos"][3]["Ocorrencia"]["Descricao"],
              "20-Confirmação Recebimento Instrução Sustação de Protesto");

    Json outro = Json::parse(lerArquivo(dados("execucao-bradesco.json")));
    outro["Cedente"]["CodigoCedente"] = "4540692";
    std::ofstream(pasta / "outro.json") << outro.dump();
    const Resultado recusa =
        executar({"retorno", dados("retorno-400.ret"), "--cedente", (pasta / "outro.json").string()});
    EXPECT_EQ(recusa.status, 1);
    EXPECT_EQ(recusa.erro, "Código da Empresa do arquivo inválido\n");
}

}  // namespace
