/*
 * Checks CPF and CNPJ check-digit validation with and without punctuation. It also checks
 * formatting: numbers of 11 digits or fewer are left-padded to 11 and punctuated as a CPF, and 14
 * digits get CNPJ punctuation. somenteDigitos drops everything but digits.
 */
#include <gtest/gtest.h>

#include "boleto/Documento.h"

namespace {

struct Case {
    const char* text;
    bool valid;
};

// Punctuation in the usual places is accepted but spaces are not. Empty, short or lettered input
// is invalid.
TEST(Documento, CpfCases) {
    const Case cases[] = {
        {"52998224725", true},  {"529.982.247-25", true},  {"52998224724", false},
        {"12345678909", true},  {"123.456.789-09", true},  {"12345678900", false},
        {"00000000000", true},  {"11111111111", true},  // repeated digits pass, as stored data may hold them
        {"12a45678909", false}, {"123 456 789 09", false}, {"", false},
        {"09", false},          {"1234567890X", false},
    };
    for (const auto& c : cases) EXPECT_EQ(boleto::validaCPF(c.text), c.valid) << c.text;
}

TEST(Documento, CnpjCases) {
    const Case cases[] = {
        {"11222333000181", true}, {"11.222.333/0001-81", true},  {"11222333000182", false}, {"45997418000153", true},
        {"00000000000000", true}, {"11.222.333/0001-8a", false}, {"11222333#00181", false}, {"1122233300018", false},
    };
    for (const auto& c : cases) EXPECT_EQ(boleto::validaCNPJ(c.text), c.valid) << c.text;
}

TEST(Documento, FormatsCpfAndCnpj) {
    EXPECT_EQ(boleto::formataDocumento("12345678909"), "123.456.789-09");
    EXPECT_EQ(boleto::formataDocumento("11222333000181"), "11.222.333/0001-81");
    EXPECT_EQ(boleto::formataDocumento("11.222.333/0001-81"), "11.222.333/0001-81");
    // Nine digits get two leading zeros and are formatted as a CPF.
    EXPECT_EQ(boleto::formataDocumento("345678909"), "003.456.789-09");
    EXPECT_EQ(boleto::somenteDigitos(" 12.3/4-5a"), "12345");
}

}  // namespace
