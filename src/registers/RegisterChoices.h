#pragma once

#include "CodeChoices.h"

// The choice lists of the three registers, shared with the screens and the
// reports that show the same codes.
namespace RegisterChoices {

// titulo.tipo_titulo, in the order of the title register's list.
const CodeChoices& tipoTitulo();
// sacado.status and bancos.status.
const CodeChoices& status();
// bancos.esp_doc and bancos.aceite: stored as shown, typed text accepted.
const CodeChoices& especieDoc();
const CodeChoices& aceite();
// bancos.sac_avalista, bancos.tipo_avalista, bancos.resp_emissao.
const CodeChoices& sacadorAvalista();
const CodeChoices& tipoAvalista();
const CodeChoices& respEmissao();

}  // namespace RegisterChoices
