/*
 * Shows how Resultado carries either a value or a Falha: it tests true only on success, mensagem()
 * is empty on success, a Falha can be returned straight from a function of any Resultado type, and
 * a cancellation is a failure marked by a flag.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "data/Resultado.h"

namespace {

Resultado<int> metade(int n) {
    if (n % 2 != 0) return Falha{QStringLiteral("%1 é ímpar").arg(n)};
    return n / 2;
}

Resultado<> grava(bool consegue) {
    if (!consegue) return Falha{QStringLiteral("não gravou")};
    // An empty brace return builds a successful Resultado<> that holds no value.
    return {};
}

TEST(ResultadoTest, HoldsTheValueOrTheFailureMessage) {
    const Resultado<int> par = metade(8);
    ASSERT_TRUE(par);
    EXPECT_EQ(*par, 4);
    EXPECT_TRUE(par.mensagem().isEmpty());

    const Resultado<int> impar = metade(7);
    ASSERT_FALSE(impar);
    EXPECT_EQ(impar.mensagem(), QStringLiteral("7 é ímpar"));
    EXPECT_FALSE(impar.falha().cancelada);
}

TEST(ResultadoTest, WithoutAValue) {
    EXPECT_TRUE(grava(true));
    EXPECT_TRUE(grava(true).mensagem().isEmpty());
    const Resultado<> falhou = grava(false);
    ASSERT_FALSE(falhou);
    EXPECT_EQ(falhou.mensagem(), QStringLiteral("não gravou"));
}

TEST(ResultadoTest, CancellationIsAFailureTheScreenCanTellApart) {
    const Resultado<QStringList> r = Falha::cancelamento(QStringLiteral("Geração cancelada."));
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.falha().cancelada);
    EXPECT_EQ(r.mensagem(), QStringLiteral("Geração cancelada."));
}

TEST(ResultadoTest, MoveOnlyValuesAreMovedOut) {
    Resultado<std::unique_ptr<int>> r = std::make_unique<int>(3);
    ASSERT_TRUE(r);
    // Calling valor() on an rvalue moves the value out, which a move-only type like unique_ptr
    // needs.
    std::unique_ptr<int> taken = std::move(r).valor();
    EXPECT_EQ(*taken, 3);
}

}  // namespace
