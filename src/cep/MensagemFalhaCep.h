#pragma once

#include <QString>

#include "cep/RespostaCep.h"

// The clerk's message for a failed lookup. `servico` is the service's name as
// the clerk knows it, `cep` the eight digits (may be empty for CepInvalido),
// `detalhe` the HTTP status or fault text, `aviso` a sentence the service
// adds about itself (e.g. that it was withdrawn).
QString mensagemFalhaCep(FalhaCep falha, const QString& servico, const QString& cep, const QString& detalhe,
                         const QString& aviso);
