#pragma once

#include "data/CodeChoices.h"

// The choice lists of the bank account register. The lists other features
// show too (title kinds, statuses) are in data/CodeLists.h.
namespace RegisterChoices {

// bancos.esp_doc and bancos.aceite: stored as shown, typed text accepted.
const CodeChoices& especieDoc();
const CodeChoices& aceite();
// bancos.sac_avalista, bancos.tipo_avalista, bancos.resp_emissao.
const CodeChoices& sacadorAvalista();
const CodeChoices& tipoAvalista();
const CodeChoices& respEmissao();

}  // namespace RegisterChoices
