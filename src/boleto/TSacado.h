#pragma once

#include <string>

#include "Enumeracoes.h"
#include "Propriedade.h"

namespace boleto {

// What the payer and the guarantor have alike: person kind, document and
// address. No setter rules: the values are written as given.
class TDadosPessoa {
    BOLETO_PROPRIEDADE(TPessoa, Pessoa, pessoa_)
    BOLETO_PROPRIEDADE(std::string, CNPJCPF, cnpjCpf_)
    BOLETO_PROPRIEDADE(std::string, Logradouro, logradouro_)
    BOLETO_PROPRIEDADE(std::string, Numero, numero_)
    BOLETO_PROPRIEDADE(std::string, Complemento, complemento_)
    BOLETO_PROPRIEDADE(std::string, Bairro, bairro_)
    BOLETO_PROPRIEDADE(std::string, Cidade, cidade_)
    BOLETO_PROPRIEDADE(std::string, UF, uf_)
    BOLETO_PROPRIEDADE(std::string, CEP, cep_)
    BOLETO_PROPRIEDADE(std::string, Email, email_)
    BOLETO_PROPRIEDADE(std::string, Fone, fone_)
};

// The guarantor or drawer of a title.
class TSacadoAvalista : public TDadosPessoa {
    BOLETO_PROPRIEDADE(std::string, NomeAvalista, nomeAvalista_)
    BOLETO_PROPRIEDADE(std::string, InscricaoNr, inscricaoNr_)
};

// The payer of a title.
class TSacado : public TDadosPessoa {
public:
    TSacadoAvalista& SacadoAvalista() { return sacadoAvalista_; }
    const TSacadoAvalista& SacadoAvalista() const { return sacadoAvalista_; }
    const std::string& Avalista() const { return sacadoAvalista_.NomeAvalista(); }
    void setAvalista(const std::string& nome) { sacadoAvalista_.setNomeAvalista(nome); }

    BOLETO_PROPRIEDADE(std::string, NomeSacado, nomeSacado_)

private:
    TSacadoAvalista sacadoAvalista_;
};

}  // namespace boleto
