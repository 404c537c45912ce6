/*
 * Splits text into lines by scanning for CR and LF characters.
 */
#include "TStringList.h"

namespace boleto {

TStringList DividirLinhas(std::string_view texto) {
    TStringList linhas;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\r' && texto[i] != '\n') continue;
        linhas.emplace_back(texto.substr(inicio, i - inicio));
        // A CR directly followed by LF counts as one break, so "a\r\nb" gives two items with no
        // empty one between them.
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size()) linhas.emplace_back(texto.substr(inicio));
    return linhas;
}

}  // namespace boleto
