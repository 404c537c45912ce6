#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// What the test CMake function cobrantex_banco_teste gives every bank's test
// binary: its number, its data folder and the shared folder of real bank
// files.
namespace banco_teste {

// The bank's folder of real files (peer-returns/NNN), or an empty path when
// this machine has none. Without the shared folder the calling test is
// skipped, or fails when CI=true (CI always has it).
std::filesystem::path pastaArquivosReais();

// Whether the shared folder is missing; with CI=true this is a failure.
bool semArquivosReais(std::string& motivo);

// The return files of the bank's real-file folder (every file whose name does
// not mention "remessa"), sorted by name.
std::vector<std::filesystem::path> retornosReais();

// The golden listing of a real return file (data/NNN/retornos/FILE.json).
std::filesystem::path listagemDe(const std::filesystem::path& retorno);

}  // namespace banco_teste

// Skips the test (or fails it under CI=true) when the real files are missing.
#define BANCO_EXIGE_ARQUIVOS_REAIS()                                                              \
    do {                                                                                          \
        std::string motivo_;                                                                      \
        if (banco_teste::semArquivosReais(motivo_)) {                                             \
            if (std::getenv("CI") && std::string(std::getenv("CI")) == "true") FAIL() << motivo_; \
            GTEST_SKIP() << motivo_;                                                              \
        }                                                                                         \
    } while (0)
