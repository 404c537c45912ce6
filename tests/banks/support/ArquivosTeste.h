#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/Date.h"
#include "boleto/EBoleto.h"
#include "boleto/Money.h"
#include "boleto/TBoleto.h"

// What every bank's tests and benchmarks do with files, dates and amounts:
// read a file whole, write a date or an amount briefly, split a remittance or
// a return into its lines, read a field by its position in the bank's manual.
namespace banco_teste {

inline std::string lerArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline boleto::Date dia(int ano, int mes, int d) {
    return *boleto::Date::fromYmd(ano, mes, d);
}

inline boleto::Money reais(const char* texto) {
    return *boleto::Money::parse(texto);
}

// A remittance's bytes and its lines (split at CR LF).
struct Arquivo {
    std::string bytes;
    std::vector<std::string> linhas;
};

inline Arquivo gerarRemessa(boleto::TBoleto& boleto, int numeroRemessa) {
    std::ostringstream saida;
    boleto.GerarRemessaStream(numeroRemessa, saida);
    Arquivo a{saida.str(), {}};
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = a.bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        a.linhas.push_back(a.bytes.substr(inicio, fim - inicio));
    return a;
}

// 1-based, inclusive positions, as in the bank's manual.
inline std::string campo(const std::string& linha, int posicao, int tamanho) {
    return linha.substr(static_cast<std::size_t>(posicao - 1), static_cast<std::size_t>(tamanho));
}

// The lines of a return file, whatever its line ends; blank lines dropped.
inline std::vector<std::string> linhasDe(const std::string& bytes) {
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        std::size_t fim = bytes.find('\n', inicio);
        if (fim == std::string::npos) fim = bytes.size();
        std::string l = bytes.substr(inicio, fim - inicio);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty()) linhas.push_back(l);
        inicio = fim + 1;
    }
    return linhas;
}

inline std::string juntarLinhas(const std::vector<std::string>& linhas) {
    std::string s;
    for (const auto& l : linhas) s += l + "\r\n";
    return s;
}

// The message a return file is refused with, or "(aceito)".
inline std::string mensagemDoErro(boleto::TBoleto& boleto, const std::string& bytes) {
    std::istringstream entrada(bytes);
    try {
        boleto.LerRetorno(&entrada);
    } catch (const boleto::EBoleto& e) {
        return e.what();
    }
    return "(aceito)";
}

}  // namespace banco_teste
