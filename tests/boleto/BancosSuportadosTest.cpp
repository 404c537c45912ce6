// docs/bancos-suportados.md tells the clerk what each bank does; it must stay
// true as banks land, so it is checked against what each layout declares.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "boleto/BancoRegistro.h"
#include "boleto/TBoleto.h"
#include "boleto/Texto.h"

namespace boleto {
namespace {

std::vector<std::string> celulas(const std::string& linha) {
    std::vector<std::string> r;
    std::stringstream s(linha);
    std::string c;
    std::getline(s, c, '|');
    while (std::getline(s, c, '|')) r.emplace_back(Aparar(c));
    return r;
}

TEST(BancosSuportados, TabelaConfereComOsLeiautes) {
    std::ifstream doc(std::string(COBRANTEX_DOCS) + "/bancos-suportados.md");
    ASSERT_TRUE(doc) << "docs/bancos-suportados.md";
    std::map<int, std::vector<std::string>> linhas;
    for (std::string linha; std::getline(doc, linha);) {
        const auto c = celulas(linha);
        if (c.size() < 7 || !InteiroDe(c[1])) continue;
        linhas[static_cast<int>(*InteiroDe(c[1]))] = c;
    }
    ASSERT_FALSE(linhas.empty());
    for (const auto& [numero, c] : linhas) {
        SCOPED_TRACE(c[0]);
        TBoleto b;
        b.Banco().setTipoCobranca(BancoRegistro::GetTipoCobranca(numero));
        const LeiautesBanco& l = b.Banco().BancoClass().Leiautes();
        const bool declarados[] = {l.boleto, l.remessa240, l.remessa400, l.retorno240, l.retorno400};
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(c[2 + i], declarados[i] ? "sim" : "não") << "coluna " << i + 3;
    }
    // Every bank with a layout has its row.
    for (int i = 0; i < kQuantidadeTiposCobranca; ++i) {
        const auto tipo = static_cast<TTipoCobranca>(i);
        if (!BancoRegistro::temLayout(tipo)) continue;
        EXPECT_TRUE(linhas.contains(BancoRegistro::entrada(tipo).numero)) << BancoRegistro::entrada(tipo).nome;
    }
}

}  // namespace
}  // namespace boleto
