#pragma once

#include <memory>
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

// The payer of a title. The guarantor is allocated on the first write: most
// titles (every title read from a return) have none, and it is a fifth of
// a title's size.
class TSacado : public TDadosPessoa {
public:
    TSacado() = default;
    TSacado(const TSacado& outro) : TDadosPessoa(outro), nomeSacado_(outro.nomeSacado_) {
        if (outro.sacadoAvalista_) sacadoAvalista_ = std::make_unique<TSacadoAvalista>(*outro.sacadoAvalista_);
    }
    TSacado& operator=(const TSacado& outro) {
        if (this != &outro) *this = TSacado(outro);
        return *this;
    }
    TSacado(TSacado&&) noexcept = default;
    TSacado& operator=(TSacado&&) noexcept = default;

    TSacadoAvalista& SacadoAvalista() {
        if (!sacadoAvalista_) sacadoAvalista_ = std::make_unique<TSacadoAvalista>();
        return *sacadoAvalista_;
    }
    const TSacadoAvalista& SacadoAvalista() const {
        static const TSacadoAvalista nenhum;
        return sacadoAvalista_ ? *sacadoAvalista_ : nenhum;
    }
    const std::string& Avalista() const { return SacadoAvalista().NomeAvalista(); }
    void setAvalista(const std::string& nome) { SacadoAvalista().setNomeAvalista(nome); }

    BOLETO_PROPRIEDADE(std::string, NomeSacado, nomeSacado_)

private:
    std::unique_ptr<TSacadoAvalista> sacadoAvalista_;
};

}  // namespace boleto
