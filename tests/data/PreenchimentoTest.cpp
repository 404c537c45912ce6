/*
 * Checks the padding helpers: text is trimmed, then padded with blanks on the right or left or
 * with zeros on the left, text already longer comes back whole, and Replicar repeats text a given
 * number of times.
 */
#include <gtest/gtest.h>

#include "data/Preenchimento.h"

namespace {

TEST(PreenchimentoTest, BlanksAndZeros) {
    struct Case {
        QString result, expected;
    };
    // A width of 60 is expected to give only 50 zeros before the digit, and a zero or negative
    // count makes Replicar return empty text.
    const Case cases[] = {
        {CompletaDireita(QStringLiteral("  abc "), 6), QStringLiteral("abc   ")},
        {CompletaDireita(QStringLiteral("abcdefgh"), 5), QStringLiteral("abcdefgh")},  // whole, the caller cuts
        {CompletaDireita(QString(), 3), QStringLiteral("   ")},
        {CompletaEsquerda(QStringLiteral(" 12"), 5), QStringLiteral("   12")},
        {CompletaEsquerda(QStringLiteral("123456"), 5), QStringLiteral("123456")},
        {ZerosEsquerda(QStringLiteral(" 42 "), 6), QStringLiteral("000042")},
        {ZerosEsquerda(QStringLiteral("123456789012345"), 14), QStringLiteral("123456789012345")},
        {ZerosEsquerda(QStringLiteral("1"), 60), QString(50, QLatin1Char('0')) + QStringLiteral("1")},
        {Replicar(QStringLiteral("ab"), 3), QStringLiteral("ababab")},
        {Replicar(QStringLiteral("ab"), 0), QString()},
        {Replicar(QStringLiteral("ab"), -2), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected);
}

}  // namespace
