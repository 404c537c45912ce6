#pragma once

#include "cep/WebServiceCep.h"

class TCEP;

// The postal-code service chosen in "Hambiente"/"cbWebServicesCep": "0" to
// "3" in the order of WebServiceCep. Absent (a new installation) or anything
// else is wsViaCep: the Correios service is no longer open to the public.
WebServiceCep ServicoCEP();

// Where the postal-code lookup asks, from "Cobrantex.ini": the service of
// "Hambiente"/"cbWebServicesCep" and, for a service whose address has moved
// or that an installation reaches through its own proxy, a base address in
// "Hambiente"/"UrlWsCorreios", "UrlWsRepublicaVirtual", "UrlWsCepLivre" or
// "UrlWsViaCep". A key that is absent or empty leaves the built-in address.
namespace CepSettings {

// Read before each lookup, so a change to the file counts at once.
void applyTo(TCEP& cep);

}  // namespace CepSettings
