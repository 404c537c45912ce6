/*
 * Tests the command-line entry ExecutarComando end to end. Each test writes a JSON run file into a
 * temporary directory, calls the command with an argument vector and two string streams, and
 * checks the exit status and both streams. The fixture builds one valid run (bank 389, layout
 * c400, one title), and tests change single fields of it. In the shown cases, status 0 is success.
 * Status 2 marks a bad command line or run file, with messages prefixed "cobrantex-boleto: ".
 * Status 1 marks errors raised while building boletos, remessa or retorno output.
 */
#include <gtest/gtest.h>

#include <filesystem>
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
namespace fs = std::filesystem;

// Exit status and the full text written to each stream by one call of ExecutarComando.
struct Resultado {
    int status;
    std::string saida;
    std::string erro;
};

// Runs on the test-only bank (389), which the registry serves while the test
// lives.
class ComandoBoletoTest : public ::testing::Test {
protected:
    // Fresh streams on every call, so two runs in one test never see each other's output. The
    // vector starts at the subcommand; no program name is passed.
    Resultado executar(std::vector<std::string> argumentos) {
        std::ostringstream saida, erro;
        const int status = ExecutarComando(argumentos, saida, erro);
        return {status, saida.str(), erro.str()};
    }

    // Writes under the test's temporary directory and returns the path. With the default name each
    // call replaces the previous run file, which is why several tests later count exactly one
    // entry in the directory.
    std::string gravar(const std::string& texto, const std::string& nome = "execucao.json") {
        const auto caminho = dir.caminho() / nome;
        boleto::teste::gravarArquivo(caminho, texto);
        return caminho.string();
    }
    // Indented dump, so parse errors in the run file carry meaningful line numbers.
    std::string gravarExecucao(const Json& j, const std::string& nome = "execucao.json") {
        return gravar(j.dump(2), nome);
    }

    // A complete valid title whose NossoNumero and NumeroDocumento vary, so tests can append
    // several distinct titles. The empty NumeroDocumento in the literal is always overwritten
    // below. The default "12345678" has 8 digits, the most the engine accepts for this bank (see
    // the 9-digit cases).
    static Json titulo(const std::string& nossoNumero = "12345678", const std::string& documento = "NF100") {
        Json t = Json::parse(R"({
            "Carteira": "109", "NumeroDocumento": "", "SeuNumero": "100",
            "Vencimento": "2027-01-10", "DataDocumento": "2026-12-10", "ValorDocumento": "150,00",
            "EspecieDoc": "DM", "Aceite": "atNao", "ValorMoraJuros": 0.5, "PercentualMulta": "2",
            "DataProtesto": "2027-01-15", "Instrucao1": "06", "Mensagem": ["Linha 1", "Linha 2"],
            "Sacado": {"Pessoa": "pFisica", "NomeSacado": "Maria", "CNPJCPF": "123.456.789-09",
                       "Logradouro": "Rua A", "Numero": "1", "Bairro": "Centro", "Cidade": "São Paulo",
                       "UF": "SP", "CEP": "01001-000", "SacadoAvalista": {"NomeAvalista": "Pedro"}}
        })");
        t["NossoNumero"] = nossoNumero;
        t["NumeroDocumento"] = documento;
        return t;
    }

    // Minimal valid run. Titulos is added after parsing so the title template lives only in
    // titulo().
    static Json execucao() {
        Json j = Json::parse(R"({
          "Banco": {"Numero": 389},
          "LayoutRemessa": "c400",
          "NumeroRemessa": 7,
          "Cedente": {
            "Nome": "José Conceição Ltda", "TipoInscricao": "pJuridica", "CNPJCPF": "11.222.333/0001-81",
            "Agencia": "1234", "AgenciaDigito": "5", "Conta": "12345", "ContaDigito": "6", "CodigoCedente": "4321"
          }
        })");
        j["Titulos"] = Json::array({titulo()});
        return j;
    }

    // Builds CNAB 400 return records from the given details with the test helpers and saves them
    // as RET.TXT.
    std::string retorno400(const std::vector<boleto::teste::DetalheRetorno>& detalhes) {
        return gravar(boleto::teste::juntar(boleto::teste::retorno400(detalhes)), "RET.TXT");
    }

    // Kept alive for the whole test so bank 389 stays registered while every command runs.
    boleto::teste::RegistroBancoTeste registro;
    DiretorioTemporario dir;
};

// The bank's check digit and name are filled in from the registry, although the run file gives
// only the number.
TEST_F(ComandoBoletoTest, Boletos) {
    const auto r = executar({"boletos", gravarExecucao(execucao())});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"], Json::parse(R"({"Numero": 389, "Digito": 1, "Nome": "BANCO TESTE"})"));
    ASSERT_EQ(j["Titulos"].size(), 1u);
    const Json& t = j["Titulos"][0];
    EXPECT_EQ(t["NossoNumero"], "12345678");
    EXPECT_EQ(t["CampoNossoNumero"], "12345678");
    EXPECT_EQ(t["CampoCodigoCedente"], "1234-5/12345-6");
    // The barcode carries the 389 bank code up front, and the 150,00 of ValorDocumento as
    // 0000015000 in its amount field.
    EXPECT_EQ(t["CodigoBarras"], "38997168700000150001091234567891234123456000");
    EXPECT_EQ(t["LinhaDigitavel"], "38991.09122 34567.891238 41234.560005 7 16870000015000");
    EXPECT_FALSE(t["LocalPagamento"].get<std::string>().empty());
    // DataProtesto 2027-01-15 minus Vencimento 2027-01-10 gives 5 days.
    EXPECT_EQ(t["Instrucoes"][0], "Protestar em 5 dias corridos após o vencimento");
    // ValorMoraJuros 0.5 is a daily amount, shown as R$ 0,50.
    EXPECT_EQ(t["Instrucoes"][1], "Cobrar juros de R$ 0,50 por dia de atraso");
    // PercentualMulta 2 applied to ValorDocumento 150,00 gives R$ 3,00.
    EXPECT_EQ(t["Instrucoes"][2], "Multa de R$ 3,00 após o vencimento.");
    // The layout of nlohmann's dump(2), which readers of the output rely on.
    EXPECT_EQ(r.saida, nlohmann::ordered_json::parse(r.saida).dump(2) + "\n");
}

// Top-level keys may come in any order, and bank-level layout settings are passed through to the
// file.
TEST_F(ComandoBoletoTest, CamposEmQualquerOrdemEOsDeAjusteDoBanco) {
    // Titles before the bank and the beneficiary; the bank's own settings.
    const std::string texto = R"({
      "Titulos": [)" + titulo().dump() +
                              R"(],
      "Cedente": )" + execucao()["Cedente"].dump() +
                              R"(,
      "LayoutRemessa": "c240", "NumeroRemessa": 3,
      "Banco": {"LayoutVersaoArquivo": 87, "LayoutVersaoLote": 45, "DensidadeGravacao": "1600",
                "CasasDecimaisMoraJuros": 2, "Numero": 389}
    })";
    // "-o -" sends the file to stdout, and --hoje fixes the generation date so the bytes are
    // repeatable.
    const auto r = executar({"remessa", gravar(texto), "-o", "-", "--hoje", "2026-12-14T10:20:30"});
    ASSERT_EQ(r.status, 0) << r.erro;
    // The 8 bytes are LayoutVersaoArquivo 87 as "087" followed by DensidadeGravacao as "01600".
    EXPECT_EQ(r.saida.substr(163, 8), "08701600") << "layout version and density in the file header";
    // Each 240-character record is followed by two terminator bytes, so the second record starts
    // at 242. Its offset 13 holds LayoutVersaoLote 45 as "045".
    EXPECT_EQ(r.saida.substr(242 + 13, 3), "045") << "layout version in the batch header";

    // Optional title fields accept both text amounts ("100,00") and JSON numbers (200).
    Json j = execucao();
    j["Titulos"][0].update(Json::parse(R"({
        "Verso": true, "TipoImpressao": "tipCarne", "NossoNumeroCorrespondente": "998",
        "TipoPagamento": "tpAceita_Valores_entre_Minimo_Maximo", "ValorMinPagamento": "100,00",
        "ValorMaxPagamento": 200, "PercentualMinPagamento": "10", "PercentualMaxPagamento": "99,5",
        "QtdePagamentoParcial": 2, "QtdeParcelas": 3,
        "ListaDadosNFe": [{"NumNFe": "100", "ValorNFe": "1.500,00", "EmissaoNFe": "2026-12-10",
                           "ChaveNFe": "35261211222333000181550010000001001000000010"}]
    })"));
    EXPECT_EQ(executar({"boletos", gravarExecucao(j)}).status, 0);
}

TEST_F(ComandoBoletoTest, RemessaGravaEImprimeOCaminho) {
    // With a directory for -o, the command writes the file there and prints only its path.
    const auto r = executar({"remessa", gravarExecucao(execucao()), "-o", (dir.caminho() / "saida").string(), "--hoje",
                             "2026-12-14T10:20:30"});
    ASSERT_EQ(r.status, 0) << r.erro;
    const auto caminho = dir.caminho() / "saida" / "cb141201.rem";
    EXPECT_EQ(r.saida, caminho.string() + "\n");
    const std::string bytes = boleto::teste::lerArquivo(caminho);
    // Four records of 400 characters plus two terminator bytes each.
    ASSERT_EQ(bytes.size(), 4u * 402u) << "header, detail, message record, trailer";
    // --hoje 2026-12-14 appears as day, month and two-digit year.
    EXPECT_EQ(bytes.substr(94, 6), "141226");
    // NumeroRemessa 7, zero-padded to 7 digits.
    EXPECT_EQ(bytes.substr(110, 7), "0000007");

    // Writing to stdout yields exactly the bytes that went to the file.
    const auto paraSaida =
        executar({"remessa", gravarExecucao(execucao()), "-o", "-", "--hoje", "2026-12-14T10:20:30"});
    ASSERT_EQ(paraSaida.status, 0) << paraSaida.erro;
    EXPECT_EQ(paraSaida.saida, bytes);
}

// A remessa needs its own sequence number. NumeroArquivo, a retorno field, is rejected with a
// pointer to the right field.
TEST_F(ComandoBoletoTest, RemessaSemNumeroOuComONumeroDoRetornoERecusada) {
    Json j = execucao();
    j.erase("NumeroRemessa");
    auto r = executar({"remessa", gravarExecucao(j), "-o", dir.str()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.erro.find("NumeroRemessa: informe o número sequencial desta remessa"), std::string::npos) << r.erro;
    j["NumeroArquivo"] = 7;
    r = executar({"remessa", gravarExecucao(j), "-o", dir.str()});
    EXPECT_EQ(r.erro,
              "cobrantex-boleto: NumeroArquivo: é o número lido de um arquivo de retorno; o número da remessa vai em "
              "NumeroRemessa\n");
    // Only the run file remains: neither refused run created a remessa or an output entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.caminho()), fs::directory_iterator()), 1) << "the run file";
}

// NomeArqRemessa fixes the output name, so the collision is predictable. An existing file is left
// untouched with status 1 unless --sobrescrever is given.
TEST_F(ComandoBoletoTest, RemessaNaoSubstituiArquivoSemSobrescrever) {
    Json j = execucao();
    j["NomeArqRemessa"] = "CONTA1.REM";
    const auto execucaoJson = gravarExecucao(j);
    const auto destino = dir.caminho() / "saida" / "CONTA1.REM";
    fs::create_directories(destino.parent_path());
    boleto::teste::gravarArquivo(destino, "enviada");
    auto r = executar({"remessa", execucaoJson, "-o", destino.parent_path().string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.erro.starts_with("Já existe o arquivo de remessa:")) << r.erro;
    EXPECT_EQ(boleto::teste::lerArquivo(destino), "enviada");
    r = executar({"remessa", execucaoJson, "-o", destino.parent_path().string(), "--sobrescrever"});
    ASSERT_EQ(r.status, 0) << r.erro;
    EXPECT_EQ(boleto::teste::lerArquivo(destino).size(), 4u * 402u);
}

// 123456789012 reais is 12345678901200 in cents, 14 digits, one more than the 13-digit field
// allows.
TEST_F(ComandoBoletoTest, RemessaQueFalhaNaoGravaNada) {
    Json j = execucao();
    j["Titulos"][0]["ValorDocumento"] = 123456789012;
    const auto saida = dir.caminho() / "saida";
    // Checked for both a directory and stdout: a failure must leave no partial output in either.
    for (const std::string& destino : {saida.string(), std::string("-")}) {
        const auto r = executar({"remessa", gravarExecucao(j), "-o", destino});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.erro,
                  "Título NF100: Campo ValorDocumento (posição 127, 13 dígitos) não comporta o valor "
                  "123.456.789.012,00\n");
        EXPECT_EQ(r.saida, "");
    }
    EXPECT_TRUE(fs::is_empty(saida));
}

// --verificar checks every title without writing anything. It reports on stdout and exits 1 if any
// problem is found.
TEST_F(ComandoBoletoTest, VerificarApontaTodosOsProblemasENaoGrava) {
    Json j = execucao();
    j["Titulos"].push_back(titulo("2", "NF2"));
    j["Titulos"].push_back(titulo("3", "NF3"));
    j["Titulos"].push_back(titulo("123456789", "NF4"));
    // Each title gets a distinct fault. Title 3 gets two, showing that checking goes on within a
    // title after its first problem.
    j["Titulos"][1]["ValorDocumento"] = "123.456.789.012,00";
    j["Titulos"][2]["Vencimento"] = "31/01/2027";
    j["Titulos"][2]["ValorDocumento"] = "1,500";
    const auto r = executar({"remessa", gravarExecucao(j), "--verificar"});
    EXPECT_EQ(r.status, 1);
    // Titles are numbered from 1. The summary counts 1+2+1 = 4 problems over all 4 titles checked,
    // including the valid first one.
    EXPECT_EQ(r.saida,
              "Título 2 (NF2): Campo ValorDocumento (posição 127, 13 dígitos) não comporta o valor "
              "123.456.789.012,00\n"
              "Título 3: Titulos[2].Vencimento: data inválida \"31/01/2027\" (use AAAA-MM-DD)\n"
              "Título 3: Titulos[2].ValorDocumento: valor \"1,500\" pode ser lido como 1,50 ou como 1.500,00: "
              "escreva um dos dois\n"
              "Título 4: Titulos[3].NossoNumero: Tamanho Máximo do Nosso Número é: 8\n"
              "4 problemas em 4 títulos. Nada foi gravado.\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.caminho()), fs::directory_iterator()), 1) << "the run file";

    // A run with no problems exits 0 and still writes nothing.
    const auto certo = executar({"remessa", gravarExecucao(execucao()), "--verificar"});
    EXPECT_EQ(certo.status, 0) << certo.saida;
    EXPECT_EQ(certo.saida, "Remessa conferida: 1 título, nenhum problema. Nada foi gravado.\n");
}

TEST_F(ComandoBoletoTest, Retorno) {
    using boleto::teste::DetalheRetorno;
    // A default DetalheRetorno comes out as a settled title. Occurrence "77" exercises the path
    // for codes missing from the catalogue.
    DetalheRetorno liquidado, desconhecido;
    desconhecido.ocorrencia = "77";
    const std::string arquivo = retorno400({liquidado, desconhecido});
    Json cedente = execucao();
    // --cedente reads a run file without titles. Header values such as NumeroArquivo 42 come from
    // the test return builder.
    cedente.erase("Titulos");
    const auto r = executar({"retorno", arquivo, "--cedente", gravarExecucao(cedente)});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(r.saida, nlohmann::ordered_json::parse(r.saida).dump(2) + "\n");
    EXPECT_EQ(j["Banco"]["Numero"], 389);
    EXPECT_EQ(j["LayoutRemessa"], "c400");
    EXPECT_EQ(j["NumeroArquivo"], 42);
    EXPECT_EQ(j["DataArquivo"], "2026-12-15");
    EXPECT_EQ(j["DataCreditoLanc"], "2026-12-16");
    EXPECT_EQ(j["Cedente"]["TipoInscricao"], "pJuridica");
    EXPECT_EQ(j["Cedente"]["AgenciaDigito"], "5");
    EXPECT_TRUE(j["Cedente"].contains("Convenio"));
    ASSERT_EQ(j["Titulos"].size(), 2u);
    const Json& t = j["Titulos"][0];
    // The padded field from the file is trimmed.
    EXPECT_EQ(t["SeuNumero"], "SEU-NF100") << "trimmed";
    EXPECT_EQ(t["Ocorrencia"]["Tipo"], "toRetornoLiquidado");
    EXPECT_EQ(t["Ocorrencia"]["CodigoBanco"], "06");
    EXPECT_EQ(t["Ocorrencia"]["Descricao"], "06-Liquidação Normal");
    // Amounts in retorno output use a dot decimal separator, unlike the comma accepted on input.
    EXPECT_EQ(t["ValorRecebido"], "152.50");
    EXPECT_EQ(t["Vencimento"], "2027-01-10");
    EXPECT_EQ(t["Motivos"][0]["Codigo"], "00");
    EXPECT_EQ(t["Liquidacao"]["Banco"], 237);
    for (const char* campo : {"EspecieDoc", "CaracTitulo", "DataBaixa", "ValorPago", "Sacado", "CodigoLiquidacao",
                              "CodigoLiquidacaoDescricao"})
        EXPECT_TRUE(t.contains(campo)) << campo;
    // An unknown code is still listed, flagged Catalogada false, instead of failing the whole
    // file.
    EXPECT_EQ(j["Titulos"][1]["Ocorrencia"]["Descricao"], "77 - Ocorrência não catalogada");
    EXPECT_EQ(j["Titulos"][1]["Ocorrencia"]["Catalogada"], false);

    // The bank alone: the file's beneficiary is taken, only the bank checked.
    const auto soBanco = executar({"retorno", arquivo, "--banco", "389"});
    ASSERT_EQ(soBanco.status, 0) << soBanco.erro;
    EXPECT_EQ(Json::parse(soBanco.saida)["Titulos"].size(), 2u);
    // With --banco only the bank number is compared against the file. A mismatch is an engine
    // error with status 1.
    const auto outroBanco = executar({"retorno", arquivo, "--banco", "341"});
    EXPECT_EQ(outroBanco.status, 1);
    EXPECT_EQ(outroBanco.erro,
              "Arquivo de retorno de banco diferente do Cedente: o arquivo é do banco 389, a conta é do banco 341\n");

    // --le-cedente adopts the beneficiary as written in the file, in its upper-case unaccented
    // form.
    const auto adotando = executar({"retorno", arquivo, "--le-cedente"});
    ASSERT_EQ(adotando.status, 0) << adotando.erro;
    EXPECT_EQ(Json::parse(adotando.saida)["Cedente"]["Nome"], "JOSE CONCEICAO LTDA");

    // retorno requires one of the beneficiary options. Without one it exits 2 and the usage text
    // lists them.
    const auto semOpcao = executar({"retorno", arquivo});
    EXPECT_EQ(semOpcao.status, 2);
    EXPECT_NE(semOpcao.erro.find("--banco N (confere só o banco)"), std::string::npos) << semOpcao.erro;
}

// Every value a run file can get wrong is refused naming its field.
TEST_F(ComandoBoletoTest, ValorRuimERecusadoNomeandoOCampo) {
    // A JSON pointer into the valid run, the value put there, and the message expected after the
    // program prefix.
    const struct {
        const char* caminho;
        Json valor;
        const char* mensagem;
    } casos[] = {
        {"/Titulos/0/Sacado/Nome", "x", "Titulos[0].Sacado.Nome: campo desconhecido"},
        {"/Titulos/0/Sacado/SacadoAvalista/Nome", "x", "Titulos[0].Sacado.SacadoAvalista.Nome: campo desconhecido"},
        {"/Titulos/0/Vencimento", "10/01/2027", "Titulos[0].Vencimento: data inválida \"10/01/2027\" (use AAAA-MM-DD)"},
        {"/Titulos/0/Vencimento", "2027-02-30", "Titulos[0].Vencimento: data inválida \"2027-02-30\" (use AAAA-MM-DD)"},
        {"/Titulos/0/ValorDocumento", "1,2,3",
         "Titulos[0].ValorDocumento: valor inválido \"1,2,3\" (escreva como 1.234,56)"},
        {"/Titulos/0/ValorDocumento", "1,500",
         "Titulos[0].ValorDocumento: valor \"1,500\" pode ser lido como 1,50 ou como 1.500,00: escreva um dos dois"},
        {"/Titulos/0/ValorDocumento", "150.00",
         "Titulos[0].ValorDocumento: valor \"150.00\" usa ponto como separador decimal: escreva os centavos depois da "
         "vírgula (1.234,56) ou use um número JSON (1234.56)"},
        {"/Titulos/0/ValorDocumento", "1234,505",
         "Titulos[0].ValorDocumento: valor \"1234,505\" tem fração de centavo; este campo aceita só centavos"},
        {"/Titulos/0/ValorAbatimento", 10.005,
         "Titulos[0].ValorAbatimento: valor \"10.005\" tem fração de centavo; este campo aceita só centavos"},
        {"/Titulos/0/PercentualMulta", "2,12345",
         "Titulos[0].PercentualMulta: valor \"2,12345\" tem mais de 4 casas decimais"},
        {"/Titulos/0/ValorDocumento", true, "Titulos[0].ValorDocumento: esperado um valor (\"1.234,56\" ou 1234.56)"},
        {"/Titulos/0/DiasDeProtesto", 18446744073709551615ull,
         "Titulos[0].DiasDeProtesto: 18446744073709551615 fora do intervalo de -2147483648 a 2147483647"},
        {"/Titulos/0/DiasDeProtesto", 4294967296LL,
         "Titulos[0].DiasDeProtesto: 4294967296 fora do intervalo de -2147483648 a 2147483647"},
        {"/Titulos/0/DiasDeProtesto", 5.5, "Titulos[0].DiasDeProtesto: esperado um número inteiro"},
        {"/Titulos/0/DiasDeProtesto", "5", "Titulos[0].DiasDeProtesto: esperado um número inteiro"},
        {"/Titulos/0/Aceite", "sim", "Titulos[0].Aceite: valor desconhecido \"sim\""},
        {"/Titulos/0/TipoPagamento", "qualquer", "Titulos[0].TipoPagamento: valor desconhecido \"qualquer\""},
        {"/Titulos/0/Verso", "sim", "Titulos[0].Verso: esperado true ou false"},
        {"/Titulos/0/Mensagem", 5, "Titulos[0].Mensagem: esperado um texto ou uma lista de textos"},
        {"/Titulos/0/Mensagem", Json::array({"a", 5.5}), "Titulos[0].Mensagem[1]: esperado um texto"},
        {"/Titulos/0/ListaDadosNFe", Json::array({{{"ValorNFe", "1.5"}}}),
         "Titulos[0].ListaDadosNFe[0].ValorNFe: valor \"1.5\" usa ponto como separador decimal: escreva os centavos "
         "depois da vírgula (1.234,56) ou use um número JSON (1234.56)"},
        {"/Titulos/0/Sacado", "Maria", "Titulos[0].Sacado: esperado um objeto ({...})"},
        {"/Titulos/1", 5, "Titulos[1]: esperado um objeto ({...})"},
        {"/LayoutRemessa", 400, "LayoutRemessa: esperado o nome de um valor (texto)"},
        {"/NumeroRemessa", 0, "NumeroRemessa: 0 fora do intervalo de 1 a 9999999"},
        {"/Cedente/Agencia", Json::array(), "Cedente.Agencia: esperado um texto"},
        {"/Cedente/TipoDocumento", 10, "Cedente.TipoDocumento: 10 fora do intervalo de 0 a 9"},
        {"/Banco/Numero", 1000, "Banco.Numero: 1000 fora do intervalo de 1 a 999"},
        {"/Banco/LayoutVersaoArquivo", 1000, "Banco.LayoutVersaoArquivo: 1000 fora do intervalo de 0 a 999"},
        {"/Banco/CasasDecimaisMoraJuros", 5, "Banco.CasasDecimaisMoraJuros: 5 fora do intervalo de 0 a 4"},
        {"/Banco/DensidadeGravacao", "16OO", "Banco.DensidadeGravacao: esperados até 5 dígitos (\"1600\")"},
        {"/Banco", Json::object(), "Banco: informe o banco da conta (Numero ou TipoCobranca)"},
        {"/Titulos", Json::object(), "Titulos: esperada uma lista de títulos ([...])"},
        {"/Extra", true, "Extra: campo desconhecido"},
    };
    // Each case starts from a fresh valid run, so only one field is ever wrong. Assigning through
    // the pointer also creates missing keys, such as /Extra and index 1 of the one-element Titulos
    // array.
    for (const auto& c : casos) {
        Json j = execucao();
        j[Json::json_pointer(c.caminho)] = c.valor;
        const auto r = executar({"boletos", gravarExecucao(j)});
        EXPECT_EQ(r.status, 2) << c.caminho;
        EXPECT_EQ(r.erro, std::string("cobrantex-boleto: ") + c.mensagem + "\n") << c.caminho;
        EXPECT_EQ(r.saida, "") << c.caminho;
    }
}

// Messages are matched as substrings because parse errors carry extra detail after the shown text.
TEST_F(ComandoBoletoTest, ArquivoDeExecucaoMalFormado) {
    const std::string cedente = execucao()["Cedente"].dump();
    const struct {
        std::string texto;
        const char* mensagem;
    } casos[] = {
        {"", "o arquivo de execução está vazio"},
        {"[1, 2]", "o arquivo de execução deve ser um objeto JSON"},
        {R"({"LayoutRemessa": "c400"})", "Banco: informe o banco da conta ({\"Numero\": 341}"},
        {R"({"Banco": {"Numero": 389}, "Banco": {"Numero": 341}})", "Banco: campo repetido"},
        {"{\"Banco\": {\"Numero\": 389}, \"Cedente\": " + cedente + ",\n  \"Titulos\": [ {\"Carteira\": \"109\",, } ]}",
         "JSON inválido na linha 2"},
        {"{\"Banco\": ", "JSON inválido"},
        {"{\"Banco\": {\"Numero\": 389}, \"Cedente\": " + cedente + ", \"Titulos\": [{\"NossoNumero\": 12abc}]}",
         "JSON inválido"},
        {"{\"Banco\": {\"Numero\": 0389}}", "JSON inválido"},
    };
    // Every malformed file is a run-file error with status 2, including a duplicated key and a
    // number with a leading zero.
    for (const auto& c : casos) {
        const auto r = executar({"boletos", gravar(c.texto)});
        EXPECT_EQ(r.status, 2) << c.texto;
        EXPECT_NE(r.erro.find(c.mensagem), std::string::npos) << c.texto << "\n" << r.erro;
    }
}

// Folders, device files and missing paths are reported as messages with status 2, for the run file
// as well as the return file.
TEST_F(ComandoBoletoTest, CaminhoQueNaoEArquivoEUmaMensagemNuncaUmAborto) {
    const std::string pasta = dir.str();
    const struct {
        std::vector<std::string> argumentos;
        std::string mensagem;
    } casos[] = {
        {{"boletos", pasta}, "arquivo de execução \"" + pasta + "\": é uma pasta, não um arquivo"},
        {{"boletos", "/dev/null"}, "arquivo de execução \"/dev/null\": não é um arquivo comum"},
        {{"boletos", pasta + "/nada.json"}, "arquivo de execução \"" + pasta + "/nada.json\": arquivo não encontrado"},
        {{"retorno", pasta, "--banco", "389"}, "arquivo de retorno \"" + pasta + "\": é uma pasta, não um arquivo"},
        {{"retorno", "/dev/zero", "--le-cedente"}, "arquivo de retorno \"/dev/zero\": não é um arquivo comum"},
        {{"retorno", gravar("x", "R.RET"), "--cedente", pasta}, "arquivo de execução \"" + pasta + "\": é uma pasta"},
    };
    for (const auto& c : casos) {
        const auto r = executar(c.argumentos);
        EXPECT_EQ(r.status, 2) << c.argumentos[1];
        // 18 is the length of "cobrantex-boleto: ". Only the prefix plus the expected message is
        // compared, because some messages continue.
        EXPECT_EQ(r.erro.substr(0, 18 + c.mensagem.size()), "cobrantex-boleto: " + c.mensagem) << r.erro;
    }
    // An output "directory" that is a device file fails later, in the engine, so it gets status 1
    // and the engine's CRLF-separated message.
    const auto remessaEmArquivo = executar({"remessa", gravarExecucao(execucao()), "-o", "/dev/null"});
    EXPECT_EQ(remessaEmArquivo.status, 1);
    EXPECT_EQ(remessaEmArquivo.erro, "Diretório inválido:\r\n/dev/null\n");
}

// Each case is a malformed invocation: no arguments, an unknown subcommand, an option foreign to
// the subcommand, an extra file, bad values, or options that exclude each other. All exit 2 with
// the usage text.
TEST_F(ComandoBoletoTest, LinhaDeComandoErrada) {
    const std::vector<std::vector<std::string>> casos = {
        {},
        {"boletos"},
        {"imprimir", "x.json"},
        {"boletos", "x.json", "--banco", "1"},
        {"boletos", "x.json", "y.json"},
        {"retorno", "x.ret", "--banco", "abc"},
        {"retorno", "x.ret", "--banco", "341", "--le-cedente"},
        {"remessa", "x.json", "--verificar", "-o", "pasta"},
        {"remessa", "x.json", "--hoje", "2026-13-01"},
    };
    for (const auto& argumentos : casos) {
        const auto r = executar(argumentos);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(argumentos);
        EXPECT_NE(r.erro.find("uso:"), std::string::npos) << r.erro;
    }
}

// Errors raised by the engine exit 1 without the program prefix. Where the engine names a field,
// it is reported by its run-file path.
TEST_F(ComandoBoletoTest, ErroDoMotorSai1NomeandoOCampo) {
    Json j = execucao();
    // 9 digits, one over the 8 allowed.
    j["Titulos"][0]["NossoNumero"] = "123456789";
    auto r = executar({"boletos", gravarExecucao(j)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, "Titulos[0].NossoNumero: Tamanho Máximo do Nosso Número é: 8\n");
    EXPECT_EQ(r.saida, "");
    j = execucao();
    j["Banco"] = Json{{"Numero", 999}};
    EXPECT_EQ(executar({"boletos", gravarExecucao(j)}).erro,
              "Banco.Numero: Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999\n");
    j = execucao();
    j["Cedente"].erase("Nome");
    r = executar({"boletos", gravarExecucao(j)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.erro, "Nome do cedente não informado\n");
    j = execucao();
    // An empty title list fails in both subcommands, with a different engine message for each.
    j["Titulos"] = Json::array();
    EXPECT_EQ(executar({"boletos", gravarExecucao(j)}).erro, "Nenhum Título encontrado na Lista de Boletos\n");
    EXPECT_EQ(executar({"remessa", gravarExecucao(j), "-o", "-"}).erro, "Lista de Boletos está vazia\n");
}

// A title that fails after others were read prints nothing of the others.
TEST_F(ComandoBoletoTest, BoletosQueFalhamNoMeioNaoImprimemNada) {
    // Fifty valid titles, then one with a 9-digit NossoNumero. The empty stdout shows that output
    // is produced only after every title succeeds.
    Json j = execucao();
    for (int i = 0; i < 50; ++i) j["Titulos"].push_back(titulo(std::to_string(i + 1), "NF" + std::to_string(i)));
    j["Titulos"].push_back(titulo("123456789", "NF-ruim"));
    const auto r = executar({"boletos", gravarExecucao(j)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.saida, "");
}

}  // namespace
}  // namespace cobrantex::cli
