#pragma once

#include <simdjson.h>

#include <string>
#include <string_view>

namespace cobrantex::cli {

// Checks that `caminho` is a file this process can read, or raises
// ErroEntrada saying what it is instead: missing, a folder, a device or
// pipe, no permission. `oQue` names the file in the message ("arquivo de
// retorno").
void ConferirArquivoEntrada(const std::string& caminho, const std::string& oQue);

// The bytes of an input, with the zeroed room after them that the JSON
// scanner reads ahead into: the file mapped where the page cache holds it,
// or a copy when the last page has no room left (or the bytes came from
// memory).
class BytesEntrada {
public:
    BytesEntrada() = default;
    explicit BytesEntrada(std::string_view copia);
    // The file at `caminho`, after ConferirArquivoEntrada.
    BytesEntrada(const std::string& caminho, const std::string& oQue);
    ~BytesEntrada();
    BytesEntrada(BytesEntrada&& outro) noexcept;
    BytesEntrada& operator=(BytesEntrada&& outro) noexcept;

    const char* data() const { return dados_; }
    std::size_t size() const { return tamanho_; }
    simdjson::padded_string_view vista() const { return simdjson::padded_string_view(dados_, tamanho_, capacidade_); }

private:
    simdjson::padded_string copia_;
    const char* dados_ = "";
    std::size_t tamanho_ = 0;
    std::size_t capacidade_ = 0;
    void* mapa_ = nullptr;
    std::size_t tamanhoMapa_ = 0;
};

}  // namespace cobrantex::cli
