#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "ArquivosRetorno.h"
#include "BancoTeste.h"
#include "ComandoBoleto.h"
#include "DiretorioTemporario.h"

namespace cobrantex::cli {
namespace {

using boleto::teste::DiretorioTemporario;
using Json = nlohmann::json;

struct Resultado {
    int status;
    std::string saida;
    std::string erro;
};

// Runs on the test-only bank (389), which the registry serves while the test
// lives.
class ComandoBoletoTest : public ::testing::Test {
protected:
    Resultado executar(std::vector<std::string> argumentos) {
        std::ostringstream saida, erro;
        const int status = ExecutarComando(argumentos, saida, erro);
        return {status, saida.str(), erro.str()};
    }

    std::string gravarExecucao(const Json& j, const std::string& nome = "execucao.json") {
        const auto caminho = dir.caminho() / nome;
        boleto::teste::gravarArquivo(caminho, j.dump(2));
        return caminho.string();
    }

    static Json execucao() {
        return Json::parse(R"({
          "Banco": {"Numero": 389},
          "LayoutRemessa": "c400",
          "NumeroArquivo": 7,
          "Cedente": {
            "Nome": "José Conceição Ltda", "TipoInscricao": "pJuridica", "CNPJCPF": "11.222.333/0001-81",
            "Agencia": "1234", "AgenciaDigito": "5", "Conta": "12345", "ContaDigito": "6", "CodigoCedente": "4321"
          },
          "Titulos": [{
            "Carteira": "109", "NossoNumero": "12345678", "NumeroDocumento": "NF100", "SeuNumero": "100",
            "Vencimento": "2027-01-10", "DataDocumento": "2026-12-10", "ValorDocumento": "150,00",
            "EspecieDoc": "DM", "Aceite": "atNao", "ValorMoraJuros": 0.5, "PercentualMulta": "2",
            "DataProtesto": "2027-01-15", "Instrucao1": "06", "Mensagem": ["Linha 1", "Linha 2"],
            "Sacado": {"Pessoa": "pFisica", "NomeSacado": "Maria", "CNPJCPF": "123.456.789-09",
                       "Logradouro": "Rua A", "Numero": "1", "Bairro": "Centro", "Cidade": "São Paulo",
                       "UF": "SP", "CEP": "01001-000", "SacadoAvalista": {"NomeAvalista": "Pedro"}}
          }]
        })");
    }

    boleto::teste::RegistroBancoTeste registro;
    DiretorioTemporario dir;
};

TEST_F(ComandoBoletoTest, Boletos) {
    const auto r = executar({"boletos", gravarExecucao(execucao())});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    ASSERT_EQ(j["Titulos"].size(), 1u);
    const Json& t = j["Titulos"][0];
    EXPECT_EQ(t["NossoNumero"], "12345678");
    EXPECT_EQ(t["CampoNossoNumero"], "12345678");
    EXPECT_EQ(t["CampoCodigoCedente"], "1234-5/12345-6");
    EXPECT_EQ(t["CodigoBarras"], "38997168700000150001091234567891234123456000");
    EXPECT_EQ(t["LinhaDigitavel"], "38991.09122 34567.891238 41234.560005 7 16870000015000");
    EXPECT_EQ(t["Instrucoes"][0], "Protestar em 5 dias corridos após o vencimento");
    EXPECT_EQ(t["Instrucoes"][1], "Cobrar juros de R$ 0,50 por dia de atraso");
    EXPECT_EQ(t["Instrucoes"][2], "Multa de R$ 3,00 após o vencimento.");
}

TEST_F(ComandoBoletoTest, RemessaGravaEImprimeOCaminho) {
    const auto r = executar({"remessa", gravarExecucao(execucao()), "-o", (dir.caminho() / "saida").string(), "--hoje",
                             "2026-12-14T10:20:30"});
    ASSERT_EQ(r.status, 0) << r.erro;
    const auto caminho = dir.caminho() / "saida" / "cb141201.rem";
    EXPECT_EQ(r.saida, caminho.string() + "\n");
    const std::string bytes = boleto::teste::lerArquivo(caminho);
    ASSERT_EQ(bytes.size(), 4u * 402u) << "header, detail, message record, trailer";
    EXPECT_EQ(bytes.substr(94, 6), "141226");
    EXPECT_EQ(bytes.substr(110, 7), "0000007");
}

TEST_F(ComandoBoletoTest, RemessaQueFalhaNaoGravaNada) {
    Json j = execucao();
    j["Titulos"][0]["ValorDocumento"] = "123456789012.00";
    const auto saida = dir.caminho() / "saida";
    const auto r = executar({"remessa", gravarExecucao(j), "-o", saida.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro,
              "Título NF100: Campo ValorDocumento (posição 127, 13 dígitos) não comporta o valor 123.456.789.012,00\n");
    EXPECT_TRUE(std::filesystem::is_empty(saida));
    EXPECT_EQ(r.saida, "");
}

TEST_F(ComandoBoletoTest, Retorno) {
    using boleto::teste::DetalheRetorno;
    DetalheRetorno liquidado, desconhecido;
    desconhecido.ocorrencia = "77";
    const auto arquivo = dir.caminho() / "RET.TXT";
    boleto::teste::gravarArquivo(arquivo, boleto::teste::juntar(boleto::teste::retorno400({liquidado, desconhecido})));
    Json cedente = execucao();
    cedente.erase("Titulos");
    const auto r = executar({"retorno", arquivo.string(), "--cedente", gravarExecucao(cedente)});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 389);
    EXPECT_EQ(j["LayoutRemessa"], "c400");
    EXPECT_EQ(j["NumeroArquivo"], 42);
    EXPECT_EQ(j["DataArquivo"], "2026-12-15");
    EXPECT_EQ(j["DataCreditoLanc"], "2026-12-16");
    ASSERT_EQ(j["Titulos"].size(), 2u);
    const Json& t = j["Titulos"][0];
    EXPECT_EQ(t["Ocorrencia"]["Tipo"], "toRetornoLiquidado");
    EXPECT_EQ(t["Ocorrencia"]["CodigoBanco"], "06");
    EXPECT_EQ(t["Ocorrencia"]["Descricao"], "06-Liquidação Normal");
    EXPECT_EQ(t["ValorRecebido"], "152.50");
    EXPECT_EQ(t["Vencimento"], "2027-01-10");
    EXPECT_EQ(t["Motivos"][0]["Codigo"], "00");
    EXPECT_EQ(j["Titulos"][1]["Ocorrencia"]["Descricao"], "77 - Ocorrência não catalogada");
    EXPECT_EQ(j["Titulos"][1]["Ocorrencia"]["Catalogada"], false);

    const auto semCedente = executar({"retorno", arquivo.string(), "--banco", "389"});
    EXPECT_EQ(semCedente.status, 1);
    const auto adotando = executar({"retorno", arquivo.string(), "--le-cedente"});
    ASSERT_EQ(adotando.status, 0) << adotando.erro;
    EXPECT_EQ(Json::parse(adotando.saida)["Cedente"]["Nome"], "JOSE CONCEICAO LTDA");
}

TEST_F(ComandoBoletoTest, EntradaRuimSai2NomeandoOCampo) {
    const struct {
        const char* caminho;
        Json valor;
        const char* mensagem;
    } casos[] = {
        {"/Titulos/0/Sacado/Nome", "x", "cobrantex-boleto: Titulos[0].Sacado.Nome: campo desconhecido\n"},
        {"/Titulos/0/Vencimento", "10/01/2027",
         "cobrantex-boleto: Titulos[0].Vencimento: data inválida \"10/01/2027\" (use AAAA-MM-DD)\n"},
        {"/Titulos/0/ValorDocumento", "1,2,3",
         "cobrantex-boleto: Titulos[0].ValorDocumento: valor inválido \"1,2,3\"\n"},
        {"/Titulos/0/Aceite", "sim", "cobrantex-boleto: Titulos[0].Aceite: valor desconhecido \"sim\"\n"},
        {"/LayoutRemessa", 400, "cobrantex-boleto: LayoutRemessa: valor desconhecido \"400\"\n"},
        {"/Cedente/Agencia", Json::array(), "cobrantex-boleto: Cedente.Agencia: esperado um texto\n"},
        {"/Extra", true, "cobrantex-boleto: Extra: campo desconhecido\n"},
    };
    for (const auto& c : casos) {
        Json j = execucao();
        j[Json::json_pointer(c.caminho)] = c.valor;
        const auto r = executar({"boletos", gravarExecucao(j)});
        EXPECT_EQ(r.status, 2) << c.caminho;
        EXPECT_EQ(r.erro, c.mensagem);
    }
    boleto::teste::gravarArquivo(dir.caminho() / "quebrado.json", "{\"Banco\": ");
    const auto r = executar({"boletos", (dir.caminho() / "quebrado.json").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.erro.find("JSON inválido"), std::string::npos);
    EXPECT_EQ(executar({"boletos"}).status, 2);
    EXPECT_EQ(executar({"imprimir", "x.json"}).status, 2);
    EXPECT_EQ(executar({"boletos", "x.json", "--banco", "1"}).status, 2);
}

TEST_F(ComandoBoletoTest, ErroDoMotorSai1ComAMensagem) {
    Json j = execucao();
    j["Titulos"][0]["NossoNumero"] = "123456789";
    const auto r = executar({"boletos", gravarExecucao(j)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, "Tamanho Máximo do Nosso Número é: 8\n");
    j = execucao();
    j["Banco"] = Json{{"Numero", 999}};
    EXPECT_EQ(executar({"boletos", gravarExecucao(j)}).erro,
              "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999\n");
}

}  // namespace
}  // namespace cobrantex::cli
