#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ComandoBoleto.h"

// What every bank's command-line test does: run cobrantex-boleto through the
// program's own entry point, in a temporary folder of the test's own, and
// read a return checking the bank only.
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

// A test with a fresh folder (`pasta`), named after the bank and the test,
// removed at the end.
class ComandoBancoTeste : public ::testing::Test {
protected:
    explicit ComandoBancoTeste(std::string prefixo) : prefixo_(std::move(prefixo)) {}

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

}  // namespace banco_teste
