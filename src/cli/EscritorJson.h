#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "boleto/Date.h"
#include "boleto/Money.h"

namespace cobrantex::cli {

// Writes JSON as it is produced, two spaces of indentation per level, in
// blocks handed to `destino`: an output of any size needs no tree and no
// more memory than one block.
class EscritorJson {
public:
    using Destino = std::function<void(std::string_view)>;
    explicit EscritorJson(Destino destino);
    ~EscritorJson();

    void abrirObjeto();
    void fecharObjeto();
    void abrirLista();
    void fecharLista();
    // The key of the next value inside an object.
    EscritorJson& chave(std::string_view nome);

    void texto(std::string_view valor);
    void inteiro(std::int64_t valor);
    void booleano(bool valor);
    void nulo();
    // "1234.56": centavos, ties to the even centavo.
    void dinheiro(boleto::Money valor);
    // "2027-01-10", or null for a date that is not set.
    void data(boleto::Date valor);

    // A line end after the document, then everything to the destination.
    void terminar();

private:
    void antesDoValor();
    // A quoted, escaped text (as JSON escapes it; other characters as they are).
    void escrever(std::string_view valor);
    void fechar(char fim);
    void novaLinha(std::size_t nivel);
    void descarregarSeCheio();

    Destino destino_;
    std::string buffer_;
    std::vector<int> itens_;  // values written so far, per open level
    bool depoisDaChave_ = false;
};

}  // namespace cobrantex::cli
