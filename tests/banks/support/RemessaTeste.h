#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ArquivosTeste.h"
#include "ConferenciasTeste.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"

// What every bank's remittance tests do besides ArquivosTeste.h and
// ConferenciasTeste.h: generate a run's remittance into memory, and expect a
// refusal that writes nothing.
namespace banco_teste {

inline Arquivo gerar(boleto::TBoleto& boleto, int numeroRemessa = 7) {
    return gerarRemessa(boleto, numeroRemessa);
}

// The remittance stops with a message containing `trecho` (the title, the
// reason), and writes nothing.
inline void esperarRecusa(boleto::TBoleto& boleto, const std::string& trecho) {
    std::ostringstream saida;
    try {
        boleto.GerarRemessaStream(1, saida);
        ADD_FAILURE() << "a remessa foi gerada";
    } catch (const boleto::EBoleto& e) {
        EXPECT_NE(std::string(e.what()).find(trecho), std::string::npos) << e.what();
    }
    EXPECT_TRUE(saida.str().empty());
}

}  // namespace banco_teste
