#pragma once

#include <cstdio>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "ConferenciaTitulos.h"
#include "RemessaContexto.h"

namespace boleto {

class TBoleto;
class TTitulo;

// One remittance composed a title at a time: the header when created, each
// title's records by Adicionar, the trailer by Concluir. The records go to
// the context's destination (or stay in its bytes). Used by the writer
// below, by callers that do not keep every title in memory, and by the
// check that builds every title without writing (VerificacaoRemessa).
class ComposicaoRemessa {
public:
    // Checks the beneficiary's mandatory data, then composes the header.
    // With `conferir`, the beneficiary and each title also go through the
    // checks of ConferenciaTitulos.h before any record (the first problem
    // raises); a caller that collects those problems itself passes false.
    ComposicaoRemessa(TBoleto& boleto, int numeroRemessa, RemessaContexto::Destino destino = {}, bool conferir = true);

    // The title's records; a field that does not fit raises EBoleto naming
    // the title ("Título NF100: Campo ..."). `indice` (from 0) names a title
    // without numbers.
    void Adicionar(const TTitulo& titulo, int indice);
    // The trailer; raises when no title was added.
    void Concluir();

    RemessaContexto& Contexto() { return remessa_; }
    int Titulos() const { return titulos_; }

private:
    TBoleto& boleto_;
    bool conferir_;
    RemessaContexto remessa_;
    NossoNumerosVistos vistos_;
    int titulos_ = 0;
};

// A remittance file written a title at a time, atomically: the records go
// to a temporary file beside the final one, which Concluir flushes to disk
// and renames over the final name. Destroyed before Concluir, it leaves no
// file. Temporary files left by a run that was killed are removed from the
// folder when the next one starts.
class GravacaoRemessa {
public:
    // `substituir` false refuses a file that already has the final name.
    GravacaoRemessa(TBoleto& boleto, int numeroRemessa, bool substituir = true);
    ~GravacaoRemessa();

    void Adicionar(const TTitulo& titulo, int indice) { composicao_->Adicionar(titulo, indice); }
    // Returns the path written.
    std::string Concluir();

private:
    std::string nome_;
    bool substituir_;
    std::unique_ptr<class ArquivoAtomico> arquivo_;
    std::unique_ptr<ComposicaoRemessa> composicao_;
};

// The remittance writer behind TBoleto::GerarRemessa and
// TBoleto::GerarRemessaStream: composes every title of the list.
class EscritorRemessa {
public:
    explicit EscritorRemessa(TBoleto& boleto) : boleto_(boleto) {}

    // Composes the whole file in memory, then writes it into the stream (so a
    // failure writes nothing); returns the file name.
    std::string gerar(int numeroRemessa, std::ostream& destino);
    // Writes the file through GravacaoRemessa; returns its path.
    std::string gravar(int numeroRemessa);

private:
    TBoleto& boleto_;
};

// The name of a remittance run: NomeArqRemessa inside DirArqRemessa, or the
// bank's automatic name.
std::string NomeArquivoRemessa(TBoleto& boleto);

// A file written under a temporary name ("FINAL.N.tmp") in the folder of
// `destino` and renamed to `destino` by Confirmar(), after the data and then
// the folder are flushed to disk; destroyed unconfirmed, it is removed, so a
// failure leaves the previous file (or none) and no half-written one.
class ArquivoAtomico {
public:
    explicit ArquivoAtomico(std::string destino);
    ~ArquivoAtomico();
    ArquivoAtomico(const ArquivoAtomico&) = delete;
    ArquivoAtomico& operator=(const ArquivoAtomico&) = delete;

    void Escrever(std::string_view bytes);
    void Confirmar(bool substituir = true);

    // Removes the temporary files of remittances ("*.rem.N.tmp") that no
    // running writer holds: those a killed run or a file-size limit left.
    static void LimparTemporarios(const std::string& pasta);
    // The same for files of another extension (".csv": "*.csv.N.tmp").
    static void LimparTemporarios(const std::string& pasta, std::string_view extensao);

private:
    std::string destino_;
    std::string temporario_;
    std::FILE* arquivo_ = nullptr;
};

}  // namespace boleto
