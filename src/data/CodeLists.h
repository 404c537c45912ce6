#pragma once

#include "data/CodeChoices.h"

// The code lists that several features show: the registers, the factoring
// export, the collection screen and the reports read them from here.
namespace CodeLists {

// titulo.tipo_titulo, in the order of the title register's list.
const CodeChoices& tipoTitulo();
// sacado.status and bancos.status.
const CodeChoices& status();

// The bank account's collection settings, edited in the bank account
// register and on the collection screen's parameters.
// bancos.esp_doc and bancos.aceite: stored as shown, typed text accepted.
const CodeChoices& especieDoc();
const CodeChoices& aceite();
// bancos.sac_avalista, bancos.tipo_avalista, bancos.resp_emissao.
const CodeChoices& sacadorAvalista();
const CodeChoices& tipoAvalista();
const CodeChoices& respEmissao();

}  // namespace CodeLists
