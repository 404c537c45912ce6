#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "ArquivosTeste.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"

// What every bank's remittance tests do with a remittance: generate it into
// memory, split its lines, read fields by the manual's positions, compare it
// with its golden file, check its format, and expect a refusal that writes
// nothing.
namespace banco_teste {

inline Arquivo gerar(boleto::TBoleto& boleto, int numeroRemessa = 7) {
    return gerarRemessa(boleto, numeroRemessa);
}

// Compares with the checked-in file; COBRANTEX_ATUALIZAR_GOLDEN=1 rewrites it
// (then read the diff before committing).
inline void conferirGolden(const std::string& bytes, const std::string& caminho) {
    if (std::getenv("COBRANTEX_ATUALIZAR_GOLDEN")) std::ofstream(caminho, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, lerArquivo(caminho)) << "difere de " << caminho;
}

// Every line of the layout's length, each ended by CR LF, nothing else.
inline void conferirFormato(const Arquivo& a, std::size_t tamanho) {
    ASSERT_GE(a.bytes.size(), 2u);
    EXPECT_EQ(a.bytes.substr(a.bytes.size() - 2), "\r\n");
    std::size_t total = 0;
    for (const std::string& l : a.linhas) {
        EXPECT_EQ(l.size(), tamanho);
        EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos);
        total += l.size() + 2;
    }
    EXPECT_EQ(total, a.bytes.size()) << "há algo fora das linhas";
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
