#pragma once

#include "data/CodeChoices.h"

// The code lists that several features show: the registers, the factoring
// export, the collection screen and the reports read them from here.
namespace CodeLists {

// titulo.tipo_titulo, in the order of the title register's list.
const CodeChoices& tipoTitulo();
// sacado.status and bancos.status.
const CodeChoices& status();

}  // namespace CodeLists
