#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ComandoBoleto.h"

// What every bank's tests of cobrantex-boleto do: run the program's own entry
// point with arguments, keeping its exit status and both outputs, in a
// temporary folder of the test's own.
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

// A test with an empty folder of its own (removed at the end).
class TesteComPasta : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pasta = std::filesystem::temp_directory_path() /
                (std::string("cobrantex-cli-") + info->test_suite_name() + "-" + info->name() + "-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::remove_all(pasta);
        std::filesystem::create_directories(pasta);
    }
    void TearDown() override { std::filesystem::remove_all(pasta); }

    std::filesystem::path pasta;
};

}  // namespace banco_teste
