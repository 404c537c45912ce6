/*
 * Checks the check-digit calculator. Each case sets a document, runs Calcular, then reads three
 * results: the digit, the remainder (ModuloFinal) and the weighted sum (SomaDigitos). The formula
 * and the weight range must be set before Calcular. CalculoPadrao puts back the defaults: modulo
 * 11 with weights 2 to 9.
 */
#include <gtest/gtest.h>

#include "boleto/TCalcDigito.h"

namespace boleto {
namespace {

struct Caso {
    const char* documento;
    int modulo;
    int digito;
    int soma;
};

// Runs one document through the calculator. The object keeps its formula and weights between
// calls, so one calculator serves a whole table of cases.
int calcular(TCalcDigito& c, const char* documento) {
    c.setDocumento(documento);
    c.Calcular();
    return c.DigitoFinal();
}

// Every remainder of modulo 11 with weights 2 to 9 from the right.
TEST(TCalcDigito, Modulo11TodosOsRestos) {
    // Example "69584" from the right: 4·2 + 8·3 + 5·4 + 9·5 + 6·6 = 133. The remainder is 1, and
    // 11 − 1 = 10 turns into digit 0. Remainders 0 and 1 both give 0, and remainder 10 gives 1.
    const Caso casos[] = {
        {"93504925899", 0, 0, 264},  {"69584", 1, 0, 133},     {"40479", 2, 9, 79},        {"69506", 3, 8, 113},
        {"887623286012", 4, 7, 246}, {"98259791", 5, 6, 291},  {"66972510273", 6, 5, 215}, {"634648485", 7, 4, 227},
        {"0510174", 8, 3, 74},       {"646869589", 9, 2, 295}, {"74833", 10, 1, 109},
    };
    // The same calculator runs every case, so nothing left from one document may change the next
    // result.
    TCalcDigito c;
    for (const auto& k : casos) {
        EXPECT_EQ(calcular(c, k.documento), k.digito) << k.documento;
        EXPECT_EQ(c.ModuloFinal(), k.modulo) << k.documento;
        EXPECT_EQ(c.SomaDigitos(), k.soma) << k.documento;
    }
}

// Weights 2, 1, 2, 1... from the right; a product above 9 counts the sum of
// its digits.
TEST(TCalcDigito, Modulo10TodosOsRestos) {
    // Example "71607" from the right: 7·2 = 14 counts 5, 0·1 = 0, 6·2 = 12 counts 3, 1·1 = 1, and
    // 7·2 = 14 counts 5. The sum is 14, the remainder 4, and the digit 10 − 4 = 6.
    const Caso casos[] = {
        {"0492225711", 0, 0, 40}, {"109883181", 1, 9, 41}, {"23796459", 2, 8, 52},   {"262217787922", 3, 7, 53},
        {"71607", 4, 6, 14},      {"85921", 5, 5, 25},     {"7441598817", 6, 4, 56}, {"3572679379", 7, 3, 57},
        {"9042052", 8, 2, 28},    {"784185", 9, 1, 29},
    };
    TCalcDigito c;
    c.setFormulaDigito(frModulo10);
    // A range of 1 to 2 with the current weight at 2 makes the walk start with 2 on the rightmost
    // digit, then 1, 2, 1.
    c.setMultiplicadorInicial(1);
    c.setMultiplicadorFinal(2);
    c.setMultiplicadorAtual(2);
    for (const auto& k : casos) {
        EXPECT_EQ(calcular(c, k.documento), k.digito) << k.documento;
        EXPECT_EQ(c.ModuloFinal(), k.modulo) << k.documento;
        EXPECT_EQ(c.SomaDigitos(), k.soma) << k.documento;
    }
}

TEST(TCalcDigito, Modulo10PIS) {
    TCalcDigito c;
    c.setFormulaDigito(frModulo10PIS);
    // The digit is 11 minus the remainder, and 0 when that is above 9: remainder 2 gives 9,
    // remainder 10 gives 1.
    EXPECT_EQ(calcular(c, "1234567890"), 0);   // remainder 0: 11 is above 9
    EXPECT_EQ(calcular(c, "0000000001"), 9);   // remainder 2
    EXPECT_EQ(calcular(c, "00000000019"), 1);  // remainder 10
}

TEST(TCalcDigito, PesosDecrescentesEPesoAtual) {
    TCalcDigito c;
    c.setMultiplicadorInicial(9);
    c.setMultiplicadorFinal(2);
    // Weights fall from 9 to 2 and wrap back to 9. The last eight digits give
    // 18+8+0+54+40+28+18+10 = 176. The first four get 6, 7, 8 and 9: 6+14+24+36 = 80, so the total
    // is 256.
    calcular(c, "123456789012");
    EXPECT_EQ(c.SomaDigitos(), 256);
    // A current weight inside the range starts the walk; outside it, the
    // initial weight does.
    c.CalculoPadrao();
    c.setMultiplicadorAtual(5);
    calcular(c, "11");
    EXPECT_EQ(c.SomaDigitos(), 5 + 6);
    c.setMultiplicadorAtual(12);
    calcular(c, "11");
    EXPECT_EQ(c.SomaDigitos(), 2 + 3);
}

TEST(TCalcDigito, NaoDigitoValeZeroMasTomaPeso) {
    TCalcDigito c;
    calcular(c, "1-1");
    EXPECT_EQ(c.SomaDigitos(), 1 * 2 + 0 * 3 + 1 * 4);
}

TEST(TCalcDigito, CalculoPadraoRestaura) {
    TCalcDigito c;
    c.setFormulaDigito(frModulo10);
    c.setMultiplicadorInicial(1);
    c.setMultiplicadorFinal(2);
    c.setMultiplicadorAtual(2);
    // Resets the formula to modulo 11 and the weights to 2..9, and sets the current weight to 0.
    // That is outside the range, so the next walk starts at the initial weight.
    c.CalculoPadrao();
    EXPECT_EQ(c.MultiplicadorInicial(), 2);
    EXPECT_EQ(c.MultiplicadorFinal(), 9);
    EXPECT_EQ(c.MultiplicadorAtual(), 0);
    EXPECT_EQ(c.FormulaDigito(), frModulo11);
}

}  // namespace
}  // namespace boleto
