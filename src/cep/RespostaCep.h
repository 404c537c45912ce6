#pragma once

#include <QString>
#include <utility>

#include "cep/EnderecoCep.h"

// Why a lookup brought no address. The screen may act on the kind (put the
// focus back on the CEP field for CepInvalido); the clerk reads the message.
enum class FalhaCep {
    Nenhuma,
    CepInvalido,           // not eight digits: nothing was sent
    CepNaoEncontrado,      // the service answered that it does not know the code
    ServicoInacessivel,    // no connection (network down, name not found, refused, TLS failure)
    SemResposta,           // connected, but no answer within the time limit
    RespostaInvalida,      // an answer that cannot be read as the service's format
    ErroServico,           // an HTTP error status or a fault reported by the service
    ServicoDescontinuado,  // the chosen service no longer exists
};

// What a service's answer says: addresses, or a failure with a detail for the
// message (the HTTP status, the service's own fault text).
struct RespostaCep {
    FalhaCep falha = FalhaCep::Nenhuma;
    EnderecosCep enderecos;
    QString detalhe;

    static RespostaCep com(EnderecosCep enderecos) { return {FalhaCep::Nenhuma, std::move(enderecos), {}}; }
    static RespostaCep de(FalhaCep falha, QString detalhe = {}) { return {falha, {}, std::move(detalhe)}; }
};
