/*
 * Tests Registro, a fixed-width record that starts as blanks and whose chained writers take
 * 1-based positions. A value that does not fit throws EBoletoCampo and leaves the record
 * unchanged. A field outside the record throws EBoleto. RemessaContexto, built for CNAB 400,
 * accepts only 400-byte records.
 */
#include <gtest/gtest.h>

#include "boleto/EBoleto.h"
#include "boleto/Registro.h"
#include "boleto/RemessaContexto.h"

namespace boleto {
namespace {

TEST(Registro, ComecaEmBrancoEPosicoesSaoDeUmEmDiante) {
    Registro r(10);
    // numero zero-pads 7 to "007" in positions 3 to 5. texto left-aligns "xy" with a trailing
    // blank. textoDireita right-aligns "z" in positions 9 and 10.
    r.fixo(1, "AB").numero(3, 3, 7, "n").texto(6, 3, "xy").textoDireita(9, 2, "z");
    EXPECT_EQ(r.bytes(), "AB007xy  z");
}

TEST(Registro, CampoNumericoRecusaOQueNaoCabe) {
    Registro r(10);
    // 120 needs three digits for a two-digit field. Negatives are refused. digitos refuses
    // non-digits and overlong text. valor writes cents, and 100000 cents needs six digits where
    // five are given.
    EXPECT_THROW(r.numero(1, 2, 120, "Dias"), EBoletoCampo);
    EXPECT_THROW(r.numero(1, 2, -5, "Dias"), EBoletoCampo);
    EXPECT_THROW(r.digitos(1, 3, "12a", "Conta"), EBoletoCampo);
    EXPECT_THROW(r.digitos(1, 3, "1234", "Conta"), EBoletoCampo);
    EXPECT_THROW(r.valor(1, 5, Money::fromCents(100000), "Valor"), EBoletoCampo);
    EXPECT_THROW(r.valor(1, 5, Money::fromCents(-1), "Valor"), EBoletoCampo);
    try {
        r.numero(4, 2, 120, "Dias de protesto");
        FAIL();
    } catch (const EBoletoCampo& e) {
        // The message names the field, its 1-based position, its width and the refused value.
        EXPECT_STREQ(e.what(), "Campo Dias de protesto (posição 4, 2 dígitos) não comporta o valor 120");
    }
    EXPECT_EQ(r.bytes(), std::string(10, ' ')) << "a refused value writes nothing";
}

TEST(Registro, DigitosDescartaSoZerosAEsquerda) {
    Registro r(8);
    // Only leading zeros are dropped to make "0001234" fit four digits. An empty string
    // zero-fills.
    r.digitos(1, 4, "0001234", "x").digitos(5, 4, "", "y");
    EXPECT_EQ(r.bytes(), "12340000");
}

TEST(Registro, ValorEmCentavosMeioParaPar) {
    Registro r(6);
    // 1234.565 is 123456,5 cents; half-even keeps the even 123456.
    r.valor(1, 6, *Money::parse("1234.565"), "v");
    EXPECT_EQ(r.bytes(), "123456");
}

TEST(Registro, DataNaoInformadaSaiComoZeros) {
    Registro r(14);
    // A default Date writes zeros at the pattern's width. The pattern string picks a two-digit or
    // four-digit year.
    r.data(1, Date{}, "ddmmyy").data(7, *Date::fromYmd(2027, 1, 9), "ddmmyyyy");
    EXPECT_EQ(r.bytes(), "00000009012027");
}

TEST(Registro, TextoEmWindows1252CortadoESemControles) {
    Registro r(8);
    // UTF-8 input becomes one Windows-1252 byte per letter. CR, LF and tab each become one blank.
    // The result is cut at the field width, so "def" is lost.
    r.texto(1, 8, "ç\r\nã\tabcdef");
    ASSERT_EQ(r.bytes().size(), 8u);
    EXPECT_EQ(r.bytes(), "\xE7  \xE3 abc");
}

TEST(Registro, MaiusculasSoDeAaZ) {
    Registro r(4);
    // Only a to z are upper-cased, so ç stays byte E7.
    r.texto(1, 4, "joça").maiusculas();
    EXPECT_EQ(r.bytes(),
              "JO\xE7"
              "A");
}

TEST(Registro, CampoForaDoRegistroERegistroDeTamanhoErrado) {
    Registro r(10);
    // Positions 9 to 11 run past a 10-byte record, and position 0 is invalid because positions
    // start at 1.
    EXPECT_THROW(r.texto(9, 3, "x"), EBoleto);
    EXPECT_THROW(r.numero(0, 1, 1, "x"), EBoleto);
    RemessaContexto remessa(c400, 1);
    EXPECT_THROW(remessa.Adicionar(Registro(399)), EBoleto);
    EXPECT_NO_THROW(remessa.Adicionar(Registro(400)));
    EXPECT_EQ(remessa.Count(), 1);
}

}  // namespace
}  // namespace boleto
