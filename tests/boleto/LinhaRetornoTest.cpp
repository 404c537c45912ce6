#include <gtest/gtest.h>

#include "boleto/EBoleto.h"
#include "boleto/LinhaRetorno.h"

namespace boleto {
namespace {

TEST(LinhaRetorno, PosicoesAlemDoFimLemBrancos) {
    const LinhaRetorno l("12345", 7);
    EXPECT_EQ(l.caractere(5), '5');
    EXPECT_EQ(l.caractere(6), ' ');
    EXPECT_EQ(l.caractere(0), ' ');
    EXPECT_EQ(l.bruto(4, 10), "45");
    EXPECT_EQ(l.texto(4, 4), "45  ");
    EXPECT_EQ(l.textoAparado(100, 10), "");
    EXPECT_EQ(l.inteiroOuZero(100, 3), 0);
    EXPECT_EQ(l.valor(100, 13, "ValorPago"), Money{});
}

TEST(LinhaRetorno, ValorComLetraRecusaNomeandoALinha) {
    const LinhaRetorno l("0000000012345 12A4", 42);
    EXPECT_EQ(l.valor(1, 13, "Valor"), Money::fromCents(12345));
    try {
        l.valor(15, 4, "ValorPago");
        FAIL();
    } catch (const EBoleto& e) {
        EXPECT_STREQ(e.what(),
                     "Linha 42 do arquivo de retorno, posições 15 a 18 (ValorPago): valor não numérico \"12A4\"");
    }
    EXPECT_EQ(l.inteiroOu(15, 4, -1), -1);
}

TEST(LinhaRetorno, Datas) {
    const LinhaRetorno l("311226000000310227150120270000000099999999", 1);
    EXPECT_EQ(l.data6(1), *Date::fromYmd(2026, 12, 31));
    EXPECT_TRUE(l.data6(7).isNull());
    EXPECT_TRUE(l.data6(13).isNull()) << "31/02 does not exist";
    EXPECT_EQ(l.data8(19), *Date::fromYmd(2027, 1, 15));
    EXPECT_TRUE(l.data8(27).isNull());
    EXPECT_TRUE(l.data8(35).isNull());
    EXPECT_TRUE(l.data8(40).isNull()) << "cut short by the end of the line";
}

TEST(LinhaRetorno, TextoEmWindows1252ViraUtf8) {
    const LinhaRetorno l("JOS\xC9  ", 1);
    EXPECT_EQ(l.textoAparado(1, 6), "JOSÉ");
}

}  // namespace
}  // namespace boleto
