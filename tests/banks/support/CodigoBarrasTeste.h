#pragma once

#include <gtest/gtest.h>

#include <string>

#include "boleto/Money.h"

// The frame of a bar code and its digitable line recomputed from scratch, for
// every bank's property test: whatever the bank's free field is, the other 19
// digits and the line follow the same rules.
namespace banco_teste {

// Modulo 10 with weights 2 and 1 from the right (the line's field digits).
inline int modulo10(const std::string& s) {
    int soma = 0, peso = 2;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        const int p = (*it - '0') * peso;
        soma += p > 9 ? p - 9 : p;
        peso = 3 - peso;
    }
    return (10 - soma % 10) % 10;
}

// The general digit: modulo 11, weights 2 to 9; 0, 10 and 11 become 1.
inline int digitoGeral(const std::string& codigo43) {
    int soma = 0, peso = 2;
    for (auto it = codigo43.rbegin(); it != codigo43.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int d = 11 - soma % 11;
    return d > 9 ? 1 : d;
}

// Bank, currency "9", general digit, amount in centavos and free field.
inline void conferirCodigoBarras(const std::string& codigo, const std::string& banco, boleto::Money valor,
                                 const std::string& campoLivre) {
    ASSERT_EQ(codigo.size(), 44u);
    EXPECT_EQ(codigo.substr(0, 4), banco + "9");
    const std::string centavos = std::to_string(valor.centsHalfEven());
    EXPECT_EQ(codigo.substr(9, 10), std::string(10 - centavos.size(), '0') + centavos);
    EXPECT_EQ(codigo.substr(19), campoLivre);
    EXPECT_EQ(codigo[4] - '0', digitoGeral(codigo.substr(0, 4) + codigo.substr(5)));
}

// The three fields with their digits, the general digit, factor and amount.
inline void conferirLinhaDigitavel(const std::string& codigo, const std::string& linha) {
    ASSERT_EQ(linha.size(), 54u);
    const std::string campo1 = codigo.substr(0, 4) + codigo.substr(19, 5);
    const std::string campo2 = codigo.substr(24, 10), campo3 = codigo.substr(34, 10);
    EXPECT_EQ(linha.substr(0, 11), campo1.substr(0, 5) + "." + campo1.substr(5) + std::to_string(modulo10(campo1)));
    EXPECT_EQ(linha.substr(12, 12), campo2.substr(0, 5) + "." + campo2.substr(5) + std::to_string(modulo10(campo2)));
    EXPECT_EQ(linha.substr(25, 12), campo3.substr(0, 5) + "." + campo3.substr(5) + std::to_string(modulo10(campo3)));
    EXPECT_EQ(linha[38], codigo[4]);
    EXPECT_EQ(linha.substr(40), codigo.substr(5, 14));
}

}  // namespace banco_teste
