/*
 * Exercises the text helpers: padding and cutting to a width counted in characters, zero-filled
 * numbers, digit filtering, substrings, strict integer parsing and case changes limited to A to Z.
 */
#include <gtest/gtest.h>

#include "boleto/Texto.h"

namespace boleto {
namespace {

struct CasoPreencher {
    const char* texto;
    int largura;
    char caractere;
    const char* direita;
    const char* esquerda;
};

// Both paddings cut an over-long text from its end, so "abcdef" at width 4 is "abcd" either way. A
// zero or negative width gives an empty text.
TEST(Texto, PreencherCortaMantendoOInicio) {
    const CasoPreencher casos[] = {
        {"abc", 5, ' ', "abc  ", "  abc"},
        {"abcdef", 4, ' ', "abcd", "abcd"},  // both keep the first characters
        {"12", 4, '0', "1200", "0012"},
        {"", 3, '0', "000", "000"},
        {"abc", 0, ' ', "", ""},
        {"abc", -1, ' ', "", ""},
        {"ção", 5, '.', "ção..", "..ção"},  // widths count characters, not bytes
        {"Conceição", 7, ' ', "Conceiç", "Conceiç"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(PreencherDireita(c.texto, c.largura, c.caractere), c.direita) << c.texto;
        EXPECT_EQ(PreencherEsquerda(c.texto, c.largura, c.caractere), c.esquerda) << c.texto;
    }
}

TEST(Texto, NumeroComZerosMantemSinalECortaOsUltimosDigitos) {
    EXPECT_EQ(NumeroComZeros(5, 3), "005");
    // The sign is kept as one character of the text, so -5 at width 3 is "0-5". A number too long
    // loses its last digits: 120 at width 2 gives "12".
    EXPECT_EQ(NumeroComZeros(-5, 3), "0-5");
    EXPECT_EQ(NumeroComZeros(120, 2), "12");
    EXPECT_EQ(NumeroComZeros(7, 0), "");
}

TEST(Texto, SomenteNumerosEspacosECopiar) {
    EXPECT_EQ(SomenteNumeros("12.345-6/7a"), "1234567");
    EXPECT_EQ(Espacos(3), "   ");
    EXPECT_EQ(Espacos(-2), "");
    // Copiar takes a 0-based start and a count clipped to the text. A start past the end or a zero
    // count gives an empty text.
    EXPECT_EQ(Copiar("abcdef", 0, 2), "ab");
    EXPECT_EQ(Copiar("abcdef", 5, 10), "ef");
    EXPECT_EQ(Copiar("abcdef", 7, 1), "");
    EXPECT_EQ(Copiar("abcdef", 2, 0), "");
    EXPECT_EQ(Direita("ab", 4), "ab");
    EXPECT_EQ(Direita("abcdef", 4), "cdef");
    EXPECT_EQ(Esquerda("abcdef", 2), "ab");
}

// Surrounding spaces are trimmed. A sign, a hex prefix, an exponent, an inner space or the
// 19-digit value each give an empty result.
TEST(Texto, InteiroDeAceitaSoDigitos) {
    EXPECT_EQ(InteiroDe(" 0042 "), 42);
    EXPECT_FALSE(InteiroDe(""));
    EXPECT_FALSE(InteiroDe("   "));
    EXPECT_FALSE(InteiroDe("-1"));
    EXPECT_FALSE(InteiroDe("+1"));
    EXPECT_FALSE(InteiroDe("$1F"));
    EXPECT_FALSE(InteiroDe("1e3"));
    EXPECT_FALSE(InteiroDe("1 2"));
    EXPECT_FALSE(InteiroDe("1234567890123456789"));
}

TEST(Texto, MaiusculasSoDeAaZESemControles) {
    // Only A to Z change case; accented letters keep theirs. SemControles turns each control
    // character into one space, so "\r\n" becomes two spaces.
    EXPECT_EQ(MaiusculasAZ("José Conceição"), "JOSé CONCEIçãO");
    EXPECT_EQ(SemControles("a\tb\r\nc"), "a b  c");
    EXPECT_TRUE(MesmoTextoSemCaixa("dm", "DM"));
    EXPECT_FALSE(MesmoTextoSemCaixa("dm", "DMI"));
}

}  // namespace
}  // namespace boleto
