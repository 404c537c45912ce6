#pragma once

#include <cstdint>
#include <string>

#include "Enumeracoes.h"
#include "Propriedade.h"

namespace boleto {

class TBoleto;

// The beneficiary: the company that issues the titles and receives the money.
class TCedente {
public:
    explicit TCedente(TBoleto& boleto) : boleto_(&boleto) {}

    TBoleto& Boleto() const { return *boleto_; }

    // Numbers are padded with "0" to the current bank's agency or account
    // length; a longer number, texts that are not a number, zero, or numbers
    // beyond 32 bits stay as given (and a boleto or file refuses what does
    // not fit the bank).
    const std::string& Agencia() const { return agencia_; }
    void setAgencia(const std::string& valor);
    const std::string& Conta() const { return conta_; }
    void setConta(const std::string& valor);
    // Checked as a CNPJ (pJuridica) or CPF and stored punctuated; an empty
    // number stores "". An invalid number raises and keeps the old value.
    const std::string& CNPJCPF() const { return cnpjCpf_; }
    void setCNPJCPF(const std::string& valor);

    BOLETO_PROPRIEDADE(std::string, Nome, nome_)
    BOLETO_PROPRIEDADE(std::string, FantasiaCedente, fantasiaCedente_)
    BOLETO_PROPRIEDADE(std::string, CodigoCedente, codigoCedente_)
    BOLETO_PROPRIEDADE(std::string, CodigoTransmissao, codigoTransmissao_)
    BOLETO_PROPRIEDADE(std::string, AgenciaDigito, agenciaDigito_)
    BOLETO_PROPRIEDADE(std::string, ContaDigito, contaDigito_)
    BOLETO_PROPRIEDADE(std::string, Modalidade, modalidade_)
    BOLETO_PROPRIEDADE(std::string, Convenio, convenio_)
    BOLETO_PROPRIEDADE(TTipoCarteira, TipoCarteira, tipoCarteira_)
    BOLETO_PROPRIEDADE(TResponEmissao, ResponEmissao, responEmissao_)
    BOLETO_PROPRIEDADE(TCaracTitulo, CaracTitulo, caracTitulo_)
    BOLETO_PROPRIEDADE(std::string, Logradouro, logradouro_)
    BOLETO_PROPRIEDADE(std::string, NumeroRes, numeroRes_)
    BOLETO_PROPRIEDADE(std::string, Complemento, complemento_)
    BOLETO_PROPRIEDADE(std::string, Bairro, bairro_)
    BOLETO_PROPRIEDADE(std::string, Cidade, cidade_)
    BOLETO_PROPRIEDADE(std::string, UF, uf_)
    BOLETO_PROPRIEDADE(std::string, CEP, cep_)
    BOLETO_PROPRIEDADE(std::string, Telefone, telefone_)
    BOLETO_PROPRIEDADE(std::string, DigitoVerificadorAgenciaConta, digitoVerificadorAgenciaConta_)
    BOLETO_PROPRIEDADE(TIdentDistribuicao, IdentDistribuicao, identDistribuicao_)
    BOLETO_PROPRIEDADE(std::string, Operacao, operacao_)
    // Document kind written as one decimal digit by some layouts.
    BOLETO_PROPRIEDADE(std::uint8_t, TipoDocumento, tipoDocumento_)

public:
    TPessoaCedente TipoInscricao() const { return tipoInscricao_; }
    void setTipoInscricao(TPessoaCedente valor) { tipoInscricao_ = valor; }

private:
    TBoleto* boleto_;
    std::string agencia_;
    std::string conta_;
    std::string cnpjCpf_;
    TPessoaCedente tipoInscricao_ = pJuridica;
};

}  // namespace boleto
