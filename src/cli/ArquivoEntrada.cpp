#include "ArquivoEntrada.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "ValoresJson.h"

namespace cobrantex::cli {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void recusarArquivo(const std::string& caminho, const std::string& oQue, const std::string& motivo) {
    throw ErroEntrada(oQue + " \"" + caminho + "\": " + motivo);
}

std::string motivoDeAbertura(int erro) {
    switch (erro) {
        case EACCES:
        case EPERM:
            return "sem permissão de leitura";
        case ENOENT:
            return "arquivo não encontrado";
        case EISDIR:
            return "é uma pasta, não um arquivo";
        default:
            return std::string("não foi possível ler (") + std::strerror(erro) + ")";
    }
}

}  // namespace

void ConferirArquivoEntrada(const std::string& caminho, const std::string& oQue) {
    std::error_code erro;
    const fs::file_status estado = fs::status(caminho, erro);
    if (estado.type() == fs::file_type::not_found) recusarArquivo(caminho, oQue, "arquivo não encontrado");
    if (erro) recusarArquivo(caminho, oQue, "não foi possível consultar (" + erro.message() + ")");
    if (estado.type() == fs::file_type::directory) recusarArquivo(caminho, oQue, "é uma pasta, não um arquivo");
    if (estado.type() != fs::file_type::regular)
        recusarArquivo(caminho, oQue, "não é um arquivo comum (dispositivo, pipe ou soquete)");
    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) recusarArquivo(caminho, oQue, motivoDeAbertura(errno));
    std::fclose(f);
}

simdjson::padded_string LerArquivoEntrada(const std::string& caminho, const std::string& oQue) {
    ConferirArquivoEntrada(caminho, oQue);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(caminho.c_str(), "rb"), &std::fclose);
    if (!f) recusarArquivo(caminho, oQue, motivoDeAbertura(errno));
    std::error_code erro;
    const auto tamanho = fs::file_size(caminho, erro);
    if (erro) recusarArquivo(caminho, oQue, "não foi possível ler (" + erro.message() + ")");
    simdjson::padded_string bytes(static_cast<std::size_t>(tamanho));
    const std::size_t lidos = std::fread(bytes.data(), 1, bytes.size(), f.get());
    if (lidos != bytes.size()) recusarArquivo(caminho, oQue, motivoDeAbertura(std::ferror(f.get()) ? errno : EIO));
    return bytes;
}

}  // namespace cobrantex::cli
