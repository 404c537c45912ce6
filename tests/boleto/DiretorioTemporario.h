/*
 * File helpers for tests. A temporary folder with a random name is made under the system's
 * temporary folder and removed with all its contents when the object goes out of scope. Whole
 * files are read and written in binary mode, so bytes pass unchanged.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace boleto::teste {

// A fresh folder under the system's temporary folder, removed with its
// contents at the end of the test.
class DiretorioTemporario {
public:
    DiretorioTemporario() {
        std::random_device r;
        // Two random numbers in the name make a clash with another run unlikely.
        caminho_ =
            std::filesystem::temp_directory_path() / ("cobrantex-boleto-" + std::to_string(r()) + std::to_string(r()));
        std::filesystem::create_directories(caminho_);
    }
    ~DiretorioTemporario() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code e;
        std::filesystem::remove_all(caminho_, e);
    }
    const std::filesystem::path& caminho() const { return caminho_; }
    std::string str() const { return caminho_.string(); }

private:
    std::filesystem::path caminho_;
};

inline std::string lerArquivo(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void gravarArquivo(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

}  // namespace boleto::teste
