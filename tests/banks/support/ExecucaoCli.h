#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ComandoBoleto.h"

// What every bank's command-line tests do: run cobrantex-boleto through the
// program's own entry point, and give each test an empty folder of its own.
namespace banco_teste {

struct ResultadoCli {
    int status;
    std::string saida;
    std::string erro;
};

inline ResultadoCli executarCli(const std::vector<std::string>& argumentos) {
    std::ostringstream saida, erro;
    const int status = cobrantex::cli::ExecutarComando(argumentos, saida, erro);
    return {status, saida.str(), erro.str()};
}

// A test with `pasta`, a folder of its own (named after the bank and the
// test), empty when the test starts and removed when it ends.
class TesteCli : public ::testing::Test {
protected:
    explicit TesteCli(std::string banco) : banco_(std::move(banco)) {}

    void SetUp() override {
        const auto* teste = ::testing::UnitTest::GetInstance();
        pasta = std::filesystem::temp_directory_path() /
                (banco_ + "-cli-" + std::to_string(teste->random_seed()) + "-" + teste->current_test_info()->name());
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
    }
    void TearDown() override { std::filesystem::remove_all(pasta); }

    std::filesystem::path pasta;

private:
    std::string banco_;
};

}  // namespace banco_teste
