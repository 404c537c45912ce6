#pragma once

#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>

#include "RemessaContexto.h"

namespace boleto {

class TBoleto;

// The remittance writer behind TBoleto::GerarRemessa and
// TBoleto::GerarRemessaStream: composes every record through the bank class
// and saves the file atomically.
class EscritorRemessa {
public:
    explicit EscritorRemessa(TBoleto& boleto) : boleto_(boleto) {}

    // Composes the whole file in memory, then writes it into the stream (so a
    // failure writes nothing); returns the file name.
    std::string gerar(int numeroRemessa, std::ostream& destino);
    // Composes the file into a temporary file beside the final one and renames
    // it over the final name when complete; returns its path.
    std::string gravar(int numeroRemessa);

private:
    std::string nomeDoArquivo();
    void compor(int numeroRemessa, RemessaContexto& remessa);

    TBoleto& boleto_;
};

// A file written under a temporary name in the folder of `destino` and
// renamed to `destino` by Confirmar(); destroyed unconfirmed, it is removed,
// so a failure leaves the previous file (or none) and no half-written one.
class ArquivoAtomico {
public:
    explicit ArquivoAtomico(std::string destino);
    ~ArquivoAtomico();
    ArquivoAtomico(const ArquivoAtomico&) = delete;
    ArquivoAtomico& operator=(const ArquivoAtomico&) = delete;

    void Escrever(std::string_view bytes);
    void Confirmar();

private:
    std::string destino_;
    std::string temporario_;
    std::FILE* arquivo_ = nullptr;
};

}  // namespace boleto
