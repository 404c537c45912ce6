#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ArquivosTeste.h"

// The checks every bank's tests make of its files: a remittance against its
// golden file and the shape of its lines, and damaged copies of a return
// refused whole, naming the line.
namespace banco_teste {

// Compares with the checked-in file; COBRANTEX_ATUALIZAR_GOLDEN=1 rewrites it
// (then read the diff before committing).
inline void conferirGolden(const std::string& bytes, const std::string& caminho) {
    if (std::getenv("COBRANTEX_ATUALIZAR_GOLDEN")) std::ofstream(caminho, std::ios::binary) << bytes;
    EXPECT_EQ(bytes, lerArquivo(caminho)) << "difere de " << caminho;
}

// Every line of the layout's length, CR LF after each, nothing else.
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

// One kind of damage done to a return's lines, and what its refusal says
// besides the line it names.
struct Dano {
    const char* nome;
    std::function<void(std::vector<std::string>&)> danificar;
    const char* trecho;
    int linha;
};

// The intact file reads; each damaged copy is refused naming its line, and
// leaves the engine (made by the bank's Cenario) with no titles and its bank.
template <class Cenario>
void conferirDanos(const std::string& original, const std::vector<Dano>& danos) {
    {
        Cenario c;
        c.boleto.setLeCedenteRetorno(true);
        ASSERT_EQ(mensagemDoErro(c.boleto, original), "(aceito)") << "o arquivo intacto é lido";
    }
    for (const Dano& d : danos) {
        SCOPED_TRACE(d.nome);
        std::vector<std::string> linhas = linhasDe(original);
        d.danificar(linhas);
        Cenario c;
        const boleto::TTipoCobranca banco = c.boleto.Banco().TipoCobranca();
        c.boleto.setLeCedenteRetorno(true);
        const std::string erro = mensagemDoErro(c.boleto, juntarLinhas(linhas));
        EXPECT_EQ(erro.find("Linha " + std::to_string(d.linha) + " "), 0u) << erro;
        EXPECT_NE(erro.find(d.trecho), std::string::npos) << erro;
        EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
        EXPECT_EQ(c.boleto.Banco().TipoCobranca(), banco);
    }
}

}  // namespace banco_teste
