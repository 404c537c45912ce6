#pragma once

#include <string>

#include "Enumeracoes.h"
#include "TipoOcorrencia.h"

namespace boleto {

class TTitulo;

// What to do with a title (remittance) or what the bank did with it (return).
class TOcorrencia {
public:
    explicit TOcorrencia(const TTitulo& titulo) : titulo_(&titulo) {}

    TTipoOcorrencia Tipo() const { return tipo_; }
    void setTipo(TTipoOcorrencia valor) { tipo_ = valor; }
    TComplementoOcorrenciaOutrosDados ComplementoOutrosDados() const { return complemento_; }
    void setComplementoOutrosDados(TComplementoOcorrenciaOutrosDados v) { complemento_ = v; }

    // The bank's code as read from a return file ("" for a title made by the
    // application). Kept so that a code the bank layout does not know is
    // never shown as another, successful, occurrence.
    const std::string& CodigoOriginal() const { return codigoOriginal_; }
    void setCodigoOriginal(const std::string& codigo) { codigoOriginal_ = codigo; }

    // Whether the bank that read the code lists it (recorded at read time;
    // always true for a title made by the application).
    bool Catalogada() const { return codigoOriginal_.empty() || catalogada_; }
    void setCatalogada(bool valor) { catalogada_ = valor; }
    // The bank's text for the occurrence, from the current bank: for a code
    // read, the text of that code (two codes of one type keep their own
    // texts); for a code the bank does not know, "NN - Ocorrência não
    // catalogada".
    std::string Descricao() const;
    // The bank's code: the code read from the return when there is one,
    // otherwise the current bank's code for Tipo.
    std::string CodigoBanco() const;

private:
    const TTitulo* titulo_;
    TTipoOcorrencia tipo_ = toRemessaRegistrar;
    TComplementoOcorrenciaOutrosDados complemento_ = TCompDesconto;
    bool catalogada_ = true;
    std::string codigoOriginal_;
};

}  // namespace boleto
