#pragma once

#include "EscritorJson.h"
#include "boleto/TBoleto.h"

namespace cobrantex::cli {

// `boletos`: the bank, then one entry per title as the titles come
// (AbrirBoletos, EscreverBoleto for each, FecharBoletos).
void AbrirBoletos(EscritorJson& saida, boleto::TBoleto& boleto);
void EscreverBoleto(EscritorJson& saida, boleto::TBoleto& boleto, const boleto::TTitulo& titulo);
void FecharBoletos(EscritorJson& saida);

// `retorno`: the header facts of a return just read, the beneficiary and
// every title with every field the bank's reader fills.
void EscreverRetorno(EscritorJson& saida, boleto::TBoleto& boleto);

}  // namespace cobrantex::cli
