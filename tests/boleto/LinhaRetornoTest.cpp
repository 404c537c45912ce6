/*
 * Tests LinhaRetorno, which reads fields of one return-file line by 1-based position and length,
 * using blanks for positions outside the line. It parses text, integers, money and ddmmyy or
 * ddmmyyyy dates. Unreadable money or dates raise an EBoleto whose message names the line number,
 * the first and last position, the field and the characters read.
 */
#include <gtest/gtest.h>

#include "boleto/EBoleto.h"
#include "boleto/LinhaRetorno.h"

namespace boleto {
namespace {

// Positions are 1-based: on "12345", position 5 is '5' and positions 0 and 6 read as blanks.
// bruto(4, 10) returns only the characters present ("45"), while texto(4, 4) pads to the requested
// width ("45  ").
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
    // Positions 1 to 13 hold "0000000012345", read as 12345 cents. Positions 15 to 18 hold "12A4",
    // so the message gives 15 as the start and 15 + 4 - 1 = 18 as the end. inteiroOu returns its
    // fallback instead of throwing.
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
    // Fields: 1-6 "311226" is 31/12/2026, 7-12 zeros, 13-18 blanks, 19-26 "15012027", 27-34 zeros.
    // Position 60 lies wholly past the 44-character line.
    const LinhaRetorno l("311226000000      15012027000000001201202699", 7);
    EXPECT_EQ(l.data6(1), *Date::fromYmd(2026, 12, 31));
    EXPECT_TRUE(l.data6(7).isNull()) << "zeros: no date";
    EXPECT_TRUE(l.data6(13).isNull()) << "blanks: no date";
    EXPECT_EQ(l.data8(19), *Date::fromYmd(2027, 1, 15));
    EXPECT_TRUE(l.data8(27).isNull());
    EXPECT_TRUE(l.data8(60).isNull()) << "past the end of a trimmed line";
}

// A date that is not a day of the calendar is an error naming the line, never
// "no date".
TEST(LinhaRetorno, DataQueNaoEDataERecusada) {
    // Only all-zero or all-blank fields mean "no date". The cases include 31 February, separators,
    // partly blank fields and 31 April. The short "0101" read as eight digits quotes only the four
    // characters present, not padding.
    const struct {
        const char* linha;
        bool oito;
        const char* lido;
    } casos[] = {
        {"310299", false, "310299"}, {"310227", false, "310227"},    {"12/05/", false, "12/05/"},
        {"1205  ", false, "1205  "}, {"99999999", true, "99999999"}, {"31042026", true, "31042026"},
        {"0101", true, "0101"},
    };
    for (const auto& k : casos) {
        const LinhaRetorno l(k.linha, 12);
        try {
            k.oito ? l.data8(1, "Vencimento") : l.data6(1, "Vencimento");
            ADD_FAILURE() << k.linha << " aceito";
        } catch (const EBoleto& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("Linha 12"), std::string::npos) << m;
            EXPECT_NE(m.find("(Vencimento): data inválida \"" + std::string(k.lido) + "\""), std::string::npos) << m;
        }
    }
}

TEST(LinhaRetorno, TextoEmWindows1252ViraUtf8) {
    const LinhaRetorno l("JOS\xC9  ", 1);
    EXPECT_EQ(l.textoAparado(1, 6), "JOSÉ");
}

}  // namespace
}  // namespace boleto
