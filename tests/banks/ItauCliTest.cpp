// cobrantex-boleto with Itaú: the documented example run (boletos and both
// remittance layouts), values the bank would receive wrong refused by every
// output, what a payer's name becomes in each file, and every return file of
// the bank through `retorno`.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ComandoBoleto.h"
#include "ItauCenario.h"

namespace {

using Json = nlohmann::json;
using itau_teste::dados;
using itau_teste::lerArquivo;
namespace fs = std::filesystem;

// The exit status of one command and the text it wrote to the output and error streams.
struct Resultado {
    int status;
    std::string saida;
    std::string erro;
};

// Runs the command in-process against string streams, so a test reads its output and messages
// without starting a process.
Resultado executar(const std::vector<std::string>& argumentos) {
    std::ostringstream saida, erro;
    const int status = cobrantex::cli::ExecutarComando(argumentos, saida, erro);
    return {status, saida.str(), erro.str()};
}

class ItauCli : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own folder, named by gtest's random seed and the test's name.
        pasta = fs::temp_directory_path() /
                ("itau-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run with the same name before the folder is created.
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    void TearDown() override { fs::remove_all(pasta); }

    // The example run in the given layout, with a change when given, written
    // to the temporary folder.
    std::string execucao(const std::string& layout, const std::function<void(Json&)>& mudar = {}) {
        // Starts from the example run in the data folder; the change is applied after the layout
        // is set, so it can override the layout.
        Json j = Json::parse(lerArquivo(dados("execucao-itau.json")));
        j["LayoutRemessa"] = layout;
        if (mudar) mudar(j);
        const fs::path caminho = pasta / ("execucao-" + layout + ".json");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned; a second call with the same layout overwrites it.
        std::ofstream(caminho) << j.dump(2);
        return caminho.string();
    }

    // The lines of the remittance written to a fresh folder.
    std::vector<std::string> remessa(const std::string& layout, const std::function<void(Json&)>& mudar) {
        const fs::path saida = pasta / ("saida-" + layout);
        const Resultado r =
            executar({"remessa", execucao(layout, mudar), "-o", saida.string(), "--hoje", "2026-12-14T10:30:15"});
        // EXPECT rather than ASSERT, because an ASSERT cannot return from a function that returns
        // a value.
        EXPECT_EQ(r.status, 0) << r.erro;
        std::vector<std::string> linhas;
        std::istringstream bytes(lerArquivo((saida / "cb141201.rem").string()));
        // getline splits at LF and leaves the CR, so the last character of each line is dropped.
        for (std::string l; std::getline(bytes, l);) linhas.push_back(l.substr(0, l.size() - 1));
        return linhas;
    }

    fs::path pasta;
};

TEST_F(ItauCli, Boletos) {
    // Reads the example run straight from the data folder, without copying it.
    const Resultado r = executar({"boletos", dados("execucao-itau.json")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    EXPECT_EQ(j["Banco"]["Numero"], 341);
    ASSERT_EQ(j["Titulos"].size(), 2u);
    EXPECT_EQ(j["Titulos"][0]["CampoNossoNumero"], "109/12345678-0");
    EXPECT_EQ(j["Titulos"][0]["CampoCodigoCedente"], "0057/12345-7");
    // The first title is the table's 109/12345678 with value 1500.75: 341 9 7 1692 0000150075,
    // then the same free field as the case tables.
    EXPECT_EQ(j["Titulos"][0]["CodigoBarras"], "34197169200001500751091234567800057123457000");
    EXPECT_EQ(j["Titulos"][0]["LinhaDigitavel"], "34191.09123 34567.800056 71234.570001 7 16920000150075");
    // Number 777 is padded to 00000777 and takes digit 6 under wallet 102, as in the case table.
    EXPECT_EQ(j["Titulos"][1]["CampoNossoNumero"], "102/00000777-6");
}

TEST_F(ItauCli, RemessasCnab400ECnab240) {
    // Each layout pairs its record length plus CR LF with its record count: 7 records of 402 bytes
    // and 10 of 242.
    for (const auto& [layout, tamanho, linhas] : {std::tuple{"c400", 402u, 7u}, std::tuple{"c240", 242u, 10u}}) {
        const fs::path saida = pasta / layout;
        const Resultado r =
            executar({"remessa", execucao(layout), "-o", saida.string(), "--hoje", "2026-12-14T10:30:15"});
        ASSERT_EQ(r.status, 0) << r.erro;
        const std::string bytes = lerArquivo((saida / "cb141201.rem").string());
        EXPECT_EQ(bytes.size(), tamanho * linhas) << layout;
        // Starting at the record length minus two and stepping one record at a time reads the last
        // two bytes of each record, which must be CR LF.
        for (std::size_t i = tamanho - 2; i < bytes.size(); i += tamanho) EXPECT_EQ(bytes.substr(i, 2), "\r\n");
        // A CNAB 400 file opens with 0, 1 and R; a CNAB 240 file opens with bank number 341.
        EXPECT_EQ(bytes.substr(0, 3), layout == std::string("c400") ? "01R" : "341");
    }
}

// One invalid value in the run file and the one-line message that both commands must print for it.
struct Caso {
    const char* ponteiro;  // JSON pointer of the value in the run file
    Json valor;            // null: the field is removed
    const char* mensagem;
    // False where boletos still succeed and only the remittance refuses the value.
    bool tambemBoletos = true;
};

TEST_F(ItauCli, RecusadosEmBoletosERemessas) {
    const Caso casos[] = {
        {"/Cedente/Agencia", "123456", "Cedente: Agencia \"123456\" tem 6 dígitos; o BANCO ITAU SA usa 4 dígitos"},
        {"/Cedente/Conta", "123456", "Cedente: Conta \"123456\" tem 6 dígitos; o BANCO ITAU SA usa 5 dígitos"},
        {"/Cedente/Agencia", "abcd", "Cedente: Agencia \"abcd\" deve conter apenas números"},
        {"/Cedente/CNPJCPF", nullptr, "CNPJ/CPF do cedente não informado"},
        {"/Titulos/0/Carteira", "1090",
         "Título NF1234/01: Carteira \"1090\" tem 4 dígitos; o BANCO ITAU SA usa 3 dígitos"},
        {"/Titulos/0/Carteira", "abc", "Título NF1234/01: Carteira \"abc\" deve conter apenas números"},
        {"/Titulos/0/NossoNumero", "abc", "Título NF1234/01: NossoNumero \"abc\" deve conter apenas números"},
        {"/Titulos/0/NossoNumero", "", "Título NF1234/01: NossoNumero não informado"},
        {"/Titulos/0/NossoNumero", "-5", "Título NF1234/01: NossoNumero \"-5\" deve conter apenas números"},
        {"/Titulos/0/NossoNumero", "12.345", "Título NF1234/01: NossoNumero \"12.345\" deve conter apenas números"},
        {"/Titulos/1/NossoNumero", "12345678", "Título DUP-77: NossoNumero \"12345678\" repete o do título NF1234/01"},
        {"/Titulos/0/DiasDeProtesto", -3, "Título NF1234/01: DiasDeProtesto \"-3\" não pode ser negativo"},
        {"/Titulos/0/PercentualMulta", "-2", "Título NF1234/01: PercentualMulta \"-2,00\" não pode ser negativo"},
        {"/Titulos/1/ValorDesconto", "-5,00", "Título DUP-77: ValorDesconto \"-5,00\" não pode ser negativo"},
        {"/Titulos/0/Vencimento", "1900-01-01",
         "Título NF1234/01: Vencimento \"01/01/1900\" não cabe no código de barras: o fator de vencimento só "
         "representa datas a partir de 08/10/1997"},
        {"/Titulos/0/Sacado/CNPJCPF", "12.345.678/0001-90",
         "Título NF1234/01: Sacado.CNPJCPF \"12.345.678/0001-90\" não é um CNPJ válido"},
        {"/Titulos/1/Sacado/CNPJCPF", "", "Título DUP-77: Sacado.CNPJCPF não informado"},
        {"/Titulos/1/Sacado/NomeSacado", "Maria \U0001F600",
         "Título DUP-77: Sacado.NomeSacado \"Maria \U0001F600\" contém \"\U0001F600\" (U+1F600), que não existe no "
         "Windows-1252 dos arquivos do banco; troque ou apague esse caractere",
         false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.ponteiro) + " = " + caso.valor.dump());
        // When valor is null, removes the key through its parent pointer; otherwise sets the
        // value, creating the key if it is missing.
        const auto mudar = [&caso](Json& j) {
            const Json::json_pointer p(caso.ponteiro);
            if (caso.valor.is_null())
                j[p.parent_pointer()].erase(p.back());
            else
                j[p] = caso.valor;
        };
        // Each message must end with exactly one newline, and nothing else may reach the error
        // stream.
        const std::string esperado = std::string(caso.mensagem) + "\n";

        const Resultado boletos = executar({"boletos", execucao("c400", mudar)});
        if (caso.tambemBoletos) {
            EXPECT_EQ(boletos.status, 1);
            EXPECT_EQ(boletos.erro, esperado);
            EXPECT_EQ(boletos.saida, "");
        } else {
            // A character outside Windows-1252 is refused only for the bank's files, so boletos
            // still succeed.
            EXPECT_EQ(boletos.status, 0) << boletos.erro;
        }
        for (const char* layout : {"c400", "c240"}) {
            const fs::path saida = pasta / layout;
            const Resultado r = executar({"remessa", execucao(layout, mudar), "-o", saida.string()});
            EXPECT_EQ(r.status, 1) << layout;
            EXPECT_EQ(r.erro, esperado) << layout;
            // A refusal leaves the output folder absent or empty, so no partial remittance is left
            // behind.
            EXPECT_TRUE(!fs::exists(saida) || fs::is_empty(saida)) << layout << ": nothing is written";
        }
    }
}

// The first payer's name: record "1" positions 235-264 in CNAB 400 (letters
// a-z in capitals), segment Q positions 34-63 in CNAB 240 (as typed).
TEST_F(ItauCli, NomeDoSacadoNoArquivo) {
    // For each name, the expected 30 bytes in each layout, with and without
    // RemoveAcentosArqRemessa.
    const struct {
        const char* caso;
        const char* nome;
        const char* em400;  // Windows-1252 bytes, then with RemoveAcentosArqRemessa
        const char* em400SemAcentos;
        const char* em240;
        const char* em240SemAcentos;
    } casos[] = {
        {"composto", "José Conceição", "JOS\xE9 CONCEI\xE7\xE3O", "JOSe CONCEIcaO", "Jos\xE9 Concei\xE7\xE3o",
         "Jose Conceicao"},
        {"decomposto (colado de um PDF)", "Jose\u0301 Conceic\u0327a\u0303o", "JOS\xE9 CONCEI\xE7\xE3O",
         "JOSe CONCEIcaO", "Jos\xE9 Concei\xE7\xE3o", "Jose Conceicao"},
        {"maiúsculas decompostas", "JOSE\u0301 CONCEIC\u0327A\u0303O", "JOS\xC9 CONCEI\xC7\xC3O", "JOSE CONCEICAO",
         "JOS\xC9 CONCEI\xC7\xC3O", "JOSE CONCEICAO"},
        {"letras fora do Windows-1252", "Łukasz Żółć", "LUKASZ Z\xF3LC", "LUKASZ ZoLC", "Lukasz Z\xF3lc",
         "Lukasz Zolc"},
    };
    // The expected bytes show that composed and decomposed accents give the same Windows-1252
    // bytes, and that letters outside Windows-1252, such as Ł and ć, lose only their mark while ó
    // stays.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        for (const bool semAcentos : {false, true}) {
            const auto mudar = [&](Json& j) {
                j["Titulos"][0]["Sacado"]["NomeSacado"] = c.nome;
                j["RemoveAcentosArqRemessa"] = semAcentos;
            };
            const auto l400 = remessa("c400", mudar);
            ASSERT_GE(l400.size(), 2u);
            // substr offsets are zero-based, so 234 is position 235; only a-z are raised, so é
            // stays byte E9 and, with accents removed, becomes a lowercase e.
            EXPECT_EQ(l400[1].substr(234, 30),
                      (std::string(semAcentos ? c.em400SemAcentos : c.em400) + std::string(30, ' ')).substr(0, 30));
            const auto l240 = remessa("c240", mudar);
            ASSERT_GE(l240.size(), 4u);
            EXPECT_EQ(l240[3].substr(13, 1), "Q");
            EXPECT_EQ(l240[3].substr(33, 30),
                      (std::string(semAcentos ? c.em240SemAcentos : c.em240) + std::string(30, ' ')).substr(0, 30));
            // Removing both output folders makes each remessa call read a file written by that
            // run, never one left by the previous pass.
            fs::remove_all(pasta / "saida-c400");
            fs::remove_all(pasta / "saida-c240");
        }
    }
}

// Every return file of the bank, real and hand-made, is read with each title's
// occurrence and its text.
TEST_F(ItauCli, RetornoDeCadaArquivo) {
    // The two hand-made fixtures always run; files from the peer-returns folder are added only
    // when that folder exists.
    std::vector<fs::path> arquivos = {dados("retorno-ocorrencias-400.ret"), dados("retorno-240.ret")};
    // This local pasta hides the fixture's temporary folder inside the if.
    if (const fs::path pasta = fs::path(BANCO_FIXTURES) / "peer-returns" / "341"; fs::is_directory(pasta))
        for (const auto& e : fs::directory_iterator(pasta))
            if (e.path().filename().string().find("remessa") == std::string::npos) arquivos.push_back(e.path());
    for (const fs::path& arquivo : arquivos) {
        SCOPED_TRACE(arquivo.filename().string());
        const Resultado r = executar({"retorno", arquivo.string(), "--le-cedente"});
        // An ASSERT here ends the whole test, so files later in the list are not read.
        ASSERT_EQ(r.status, 0) << r.erro;
        const Json j = Json::parse(r.saida);
        EXPECT_EQ(j["Banco"]["Numero"], 341);
        ASSERT_FALSE(j["Titulos"].empty());
        for (const Json& t : j["Titulos"]) {
            // Every title must come with a non-empty occurrence type and description.
            EXPECT_FALSE(t["Ocorrencia"]["Tipo"].get<std::string>().empty());
            EXPECT_FALSE(t["Ocorrencia"]["Descricao"].get<std::string>().empty());
        }
    }
}

TEST_F(ItauCli, RetornoComOsDadosDoCedente) {
    // The beneficiary is taken from the example run file.
    const Resultado r = executar({"retorno", dados("retorno-ocorrencias-400.ret"), "--cedente", execucao("c400")});
    ASSERT_EQ(r.status, 0) << r.erro;
    const Json j = Json::parse(r.saida);
    const Json& rejeitado = j["Titulos"][0];
    // The first title is a rejected entry, and its reason code 08 comes with its text.
    EXPECT_EQ(rejeitado["Ocorrencia"]["Descricao"], "03-Entrada Rejeitada");
    EXPECT_EQ(rejeitado["Motivos"][0]["Codigo"], "08");
    EXPECT_EQ(rejeitado["Motivos"][0]["Descricao"], "NOME DO PAGADOR -NÃO INFORMADO OU DESLOCADO");
    // Occurrence 99 has no catalogued text: the description says so and Catalogada is false.
    EXPECT_EQ(j["Titulos"][7]["Ocorrencia"]["Descricao"], "99 - Ocorrência não catalogada");
    EXPECT_EQ(j["Titulos"][7]["Ocorrencia"]["Catalogada"], false);

    std::string outroBanco = lerArquivo(dados("retorno-ocorrencias-400.ret"));
    // Bytes 77 to 79 of the header hold the bank number, as in the remittance header; writing 237
    // there makes the file another bank's.
    outroBanco.replace(76, 3, "237");
    const fs::path arquivo = pasta / "OUTRO.RET";
    // Binary mode keeps the CR LF bytes unchanged.
    std::ofstream(arquivo, std::ios::binary) << outroBanco;
    const Resultado recusa = executar({"retorno", arquivo.string(), "--cedente", execucao("c400")});
    EXPECT_EQ(recusa.status, 1);
    // The run's beneficiary belongs to bank 341, so the file is refused with this message.
    EXPECT_EQ(recusa.erro, "Arquivo de retorno de banco diferente do Cedente\n");
}

}  // namespace
