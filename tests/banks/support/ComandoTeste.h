#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ArquivosTeste.h"
#include "ComandoBoleto.h"

// What every bank's command-line test does: run cobrantex-boleto through the
// program's own entry point, in a temporary folder of the test's own, write
// the bank's example run in a layout, check the remittance it gives, and read
// a return checking the bank only.
namespace banco_teste {

struct Resultado {
    int status;
    std::string saida;
    std::string erro;
};

inline Resultado executar(const std::vector<std::string>& argumentos) {
    std::ostringstream saida, erro;
    const int status = cobrantex::cli::ExecutarComando(argumentos, saida, erro);
    return {status, saida.str(), erro.str()};
}

// A remittance of the example run as the documentation shows it: `linhas`
// records of `tamanho` bytes each with its CR LF (242 or 402), and the given
// texts at their 1-based positions in the whole file (the file's start, the
// NumeroRemessa of the headers...).
struct RemessaEsperada {
    std::string layout;  // "c400" or "c240"
    std::size_t tamanho;
    std::size_t linhas;
    std::vector<std::pair<std::size_t, std::string>> campos;
};

// A test with a fresh folder (`pasta`), named after the bank and the test,
// removed at the end.
class ComandoBancoTeste : public ::testing::Test {
protected:
    explicit ComandoBancoTeste(std::string prefixo) : prefixo_(std::move(prefixo)) {}

    // The bank's example run (a file of its test data) in the given layout,
    // with a change when given, written to the test's folder.
    std::string execucaoNoLayout(const std::string& exemplo, const std::string& layout,
                                 const std::function<void(nlohmann::json&)>& mudar = {}) const {
        nlohmann::json j = nlohmann::json::parse(lerArquivo(exemplo));
        j["LayoutRemessa"] = layout;
        if (mudar) mudar(j);
        const std::filesystem::path caminho = pasta / ("execucao-" + layout + ".json");
        std::ofstream(caminho) << j.dump(2);
        return caminho.string();
    }

    // `remessa EXECUCAO -o PASTA --hoje 2026-12-14T10:30:15`, as the
    // documentation runs it, checked against what is expected; the file's
    // bytes.
    std::string remessaConferida(const std::string& execucao, const RemessaEsperada& esperada) const {
        SCOPED_TRACE(esperada.layout);
        const std::filesystem::path saida = pasta / esperada.layout;
        const Resultado r = executar({"remessa", execucao, "-o", saida.string(), "--hoje", "2026-12-14T10:30:15"});
        EXPECT_EQ(r.status, 0) << r.erro;
        if (r.status != 0) return {};
        const std::string bytes = lerArquivo((saida / "cb141201.rem").string());
        EXPECT_EQ(bytes.size(), esperada.tamanho * esperada.linhas);
        for (std::size_t i = esperada.tamanho - 2; i < bytes.size(); i += esperada.tamanho)
            EXPECT_EQ(bytes.substr(i, 2), "\r\n") << "byte " << i;
        for (const auto& [posicao, texto] : esperada.campos)
            EXPECT_EQ(bytes.substr(posicao - 1, texto.size()), texto) << "posição " << posicao;
        return bytes;
    }

    // `remessa EXECUCAO -o PASTA/remessa`: the files the run writes, for the
    // tests that give a remittance where a return is expected.
    std::vector<std::filesystem::path> remessasDaExecucao(const std::string& execucao) const {
        const std::filesystem::path saida = pasta / "remessa";
        const Resultado r = executar({"remessa", execucao, "-o", saida.string()});
        EXPECT_EQ(r.status, 0) << r.erro;
        std::vector<std::filesystem::path> arquivos;
        if (std::filesystem::is_directory(saida))
            for (const auto& e : std::filesystem::directory_iterator(saida)) arquivos.push_back(e.path());
        EXPECT_FALSE(arquivos.empty());
        return arquivos;
    }

    void SetUp() override {
        const ::testing::UnitTest& teste = *::testing::UnitTest::GetInstance();
        pasta = std::filesystem::temp_directory_path() /
                (prefixo_ + "-" + std::to_string(teste.random_seed()) + "-" + teste.current_test_info()->name());
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
    }
    void TearDown() override { std::filesystem::remove_all(pasta); }

    std::filesystem::path pasta;

private:
    std::string prefixo_;
};

// `retorno ARQUIVO --banco N`: the file is read (exit 0) and its listing
// returned; the same file given as another bank's is refused (exit 1) with a
// message naming the file's bank.
inline nlohmann::json retornoConferindoSoOBanco(const std::string& arquivo, int banco) {
    const Resultado r = executar({"retorno", arquivo, "--banco", std::to_string(banco)});
    EXPECT_EQ(r.status, 0) << r.erro;
    const int outro = banco == 341 ? 104 : 341;
    const Resultado recusa = executar({"retorno", arquivo, "--banco", std::to_string(outro)});
    EXPECT_EQ(recusa.status, 1);
    EXPECT_TRUE(recusa.saida.empty());
    EXPECT_NE(recusa.erro.find("o arquivo é do banco " + std::to_string(banco)), std::string::npos) << recusa.erro;
    return r.status == 0 ? nlohmann::json::parse(r.saida) : nlohmann::json::object();
}

// `retorno ARQUIVO --banco N` for remittances (ours or the bank's own
// reference files): each is refused with exit 1, nothing on standard output
// and the message that the file is not a collection return.
inline void remessasRecusadasComoRetorno(int banco, const std::vector<std::filesystem::path>& remessas) {
    for (const std::filesystem::path& remessa : remessas) {
        SCOPED_TRACE(remessa.filename().string());
        const Resultado r = executar({"retorno", remessa.string(), "--banco", std::to_string(banco)});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.saida.empty());
        EXPECT_NE(r.erro.find("Não é um arquivo de Retorno de cobrança"), std::string::npos) << r.erro;
    }
}

// `retorno ARQUIVO --le-cedente` for the bank's hand-made returns and for
// every real file of `pastaReais` (shared peer-returns/NNN, when there): each
// is read as the bank's, with every title's occurrence described, except the
// real files whose name holds one of `marcasDeRecusa` (remittances, damaged
// files), which are refused with exit 1, nothing on standard output and a
// message holding `recusa`.
inline void retornoDeCadaArquivo(int banco, const std::vector<std::filesystem::path>& feitosAqui,
                                 const std::filesystem::path& pastaReais,
                                 const std::vector<std::string>& marcasDeRecusa, const std::string& recusa = "") {
    std::vector<std::filesystem::path> lidos = feitosAqui;
    std::vector<std::filesystem::path> recusados;
    if (std::filesystem::is_directory(pastaReais)) {
        for (const auto& e : std::filesystem::directory_iterator(pastaReais)) {
            const std::string nome = e.path().filename().string();
            bool recusado = false;
            for (const std::string& marca : marcasDeRecusa)
                recusado = recusado || nome.find(marca) != std::string::npos;
            (recusado ? recusados : lidos).push_back(e.path());
        }
    }
    for (const std::filesystem::path& arquivo : lidos) {
        SCOPED_TRACE(arquivo.filename().string());
        const Resultado r = executar({"retorno", arquivo.string(), "--le-cedente"});
        ASSERT_EQ(r.status, 0) << r.erro;
        const nlohmann::json j = nlohmann::json::parse(r.saida);
        EXPECT_EQ(j["Banco"]["Numero"], banco);
        ASSERT_FALSE(j["Titulos"].empty());
        for (const nlohmann::json& t : j["Titulos"])
            EXPECT_FALSE(t["Ocorrencia"]["Descricao"].get<std::string>().empty());
    }
    for (const std::filesystem::path& arquivo : recusados) {
        SCOPED_TRACE(arquivo.filename().string());
        const Resultado r = executar({"retorno", arquivo.string(), "--le-cedente"});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.saida.empty());
        EXPECT_FALSE(r.erro.empty());
        EXPECT_NE(r.erro.find(recusa), std::string::npos) << r.erro;
    }
}

}  // namespace banco_teste
