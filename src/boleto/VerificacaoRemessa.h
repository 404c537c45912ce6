#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ConferenciaTitulos.h"

namespace boleto {

class ComposicaoRemessa;
class TBoleto;
class TTitulo;

// One thing that stops a remittance, in the clerk's words.
struct ProblemaRemessa {
    // The title's place in the run, from 0; -1 for the file as a whole
    // (beneficiary, header, trailer).
    int indice = -1;
    // How the clerk knows the title (IdentificacaoTitulo); empty for the file.
    std::string titulo;
    std::string mensagem;
};

// The check a clerk runs before uploading: every record of every title is
// built exactly as the remittance writer builds it, nothing is written, and
// every problem is kept instead of stopping at the first. A title whose
// records fail is left out of the batch totals; the others are still checked.
class VerificacaoRemessa {
public:
    VerificacaoRemessa(TBoleto& boleto, int numeroRemessa);
    ~VerificacaoRemessa();

    // Builds the title's records, keeping what refuses them.
    void Verificar(const TTitulo& titulo, int indice);
    // A problem found by the caller while preparing a title (a value its
    // setter refused), kept in order with the others.
    void Anotar(int indice, std::string titulo, std::string mensagem);
    // Builds the trailer; returns every problem, in title order.
    std::vector<ProblemaRemessa> Concluir();

    // Every title of the engine's list.
    static std::vector<ProblemaRemessa> VerificarLista(TBoleto& boleto, int numeroRemessa);

private:
    TBoleto& boleto_;
    NossoNumerosVistos vistos_;
    std::unique_ptr<ComposicaoRemessa> composicao_;
    std::vector<ProblemaRemessa> problemas_;
    bool algumTitulo_ = false;
};

}  // namespace boleto
