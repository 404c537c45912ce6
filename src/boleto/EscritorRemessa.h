#pragma once

#include <iosfwd>
#include <string>

namespace boleto {

class TBoleto;

// The remittance writer behind TBoleto::GerarRemessa and
// TBoleto::GerarRemessaStream: composes every record in memory through the
// bank class, then encodes and saves.
class EscritorRemessa {
public:
    explicit EscritorRemessa(TBoleto& boleto) : boleto_(boleto) {}

    // Composes the file into the stream; returns the file name.
    std::string gerar(int numeroRemessa, std::ostream& destino);
    // Composes and writes the file atomically; returns its path.
    std::string gravar(int numeroRemessa);

private:
    TBoleto& boleto_;
};

// Writes the bytes to the path through a temporary file in the same folder
// renamed over the final name: a failure leaves the previous file (or none).
void GravarArquivoAtomico(const std::string& caminho, const std::string& bytes);

}  // namespace boleto
