/*
 * Checks the pieces of the bar code: the due-date factor and its lower limit, the 44-digit code
 * and typed line built from a bank's free field, and the general check digit. It also checks the
 * value field and the refusal of values or free fields that do not fit. A fixture swaps the
 * registry factory for cobItau with one that returns a bank with a fixed free field, and puts the
 * previous factory back on tear down.
 */
#include <gtest/gtest.h>

#include "BancoTeste.h"
#include "Cenario.h"
#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"
#include "boleto/FatorVencimento.h"
#include "boleto/TBoleto.h"

namespace boleto {
namespace {

using teste::dia;

// The factor runs up to 9999 and then starts again at 1000: 03/07/2000 gives 1000, 21/02/2025
// gives 9999 and the next day 1000 again. Going back from 03/07/2000 it counts down to 0001 at
// 08/10/1997, and an unset Date gives 0000.
TEST(FatorVencimento, Limites) {
    const struct {
        Date data;
        const char* fator;
    } casos[] = {
        {dia(2000, 7, 3), "1000"},   {dia(2000, 7, 4), "1001"}, {dia(2025, 2, 21), "9999"}, {dia(2025, 2, 22), "1000"},
        {dia(2025, 2, 23), "1001"},  {dia(2000, 7, 2), "0999"}, {dia(1997, 10, 8), "0001"}, {dia(2049, 10, 13), "9999"},
        {dia(2049, 10, 14), "1000"}, {Date{}, "0000"},
    };
    for (const auto& c : casos) EXPECT_EQ(FatorVencimento(c.data), c.fator) << c.data.toIso();
    // Earlier dates have no factor: "0000" means "no due date" and older
    // dates would wrap round to the factor of a real date (1975-11-12 to
    // 1000), so they are refused.
    EXPECT_EQ(MenorVencimentoComFator(), dia(1997, 10, 8));
    for (Date d : {dia(1997, 10, 7), dia(1997, 10, 6), dia(1975, 11, 12), dia(1975, 5, 1), dia(1900, 1, 1)}) {
        try {
            FatorVencimento(d);
            ADD_FAILURE() << d.toIso();
        } catch (const EBoleto& e) {
            EXPECT_EQ(std::string(e.what()), "Vencimento " + d.format("dd/mm/yyyy") +
                                                 " não cabe no código de barras: o fator de vencimento só "
                                                 "representa datas a partir de 08/10/1997");
        }
    }
}

// A bank whose free field is given, to check the generic bar code.
class BancoCampoLivre : public TBancoClass {
public:
    // The number 341 becomes the first three digits of any code built with this bank.
    BancoCampoLivre(TBanco& owner, std::string campoLivre) : TBancoClass(owner), campoLivre_(std::move(campoLivre)) {
        fpNumero = 341;
        fpNome = "BANCO DE PROVA";
    }
    std::string ObterCampoLivre(const TTitulo&) override { return campoLivre_; }

private:
    std::string campoLivre_;
};

class CodigoBarras : public ::testing::Test {
protected:
    void usarCampoLivre(const std::string& campoLivre) {
        // registrar returns the factory it replaced. It is kept in anterior_ so that TearDown can
        // restore it for later tests.
        anterior_ = BancoRegistro::registrar(cobItau, [campoLivre](TBanco& owner) -> std::unique_ptr<TBancoClass> {
            return std::make_unique<BancoCampoLivre>(owner, campoLivre);
        });
        boleto.Banco().setTipoCobranca(cobItau);
    }
    void TearDown() override { BancoRegistro::registrar(cobItau, std::move(anterior_)); }

    TBoleto boleto;
    BancoRegistro::Fabrica anterior_;
};

TEST_F(CodigoBarras, ExemploCompletoComLinhaDigitavel) {
    // This free field has the required 25 digits and fills positions 20 to 44 of the code.
    usarCampoLivre("1570000000000000000000001");
    TTitulo& t = boleto.CriarTituloNaLista();
    // Serial 36710 is 03/07/2000, whose factor is 1000, so adding 234 days gives factor 1234. The
    // value 123,45 is written as 0000012345.
    t.setVencimento(Date::fromSerial(36710 + 234));
    t.setValorDocumento(*Money::parse("123.45"));
    const std::string codigo = boleto.Banco().MontarCodigoBarras(t);
    // Read as bank 341, currency 9, general digit 4, factor 1234, value 0000012345, then the
    // 25-digit free field: 3+1+1+4+10+25 = 44 digits.
    EXPECT_EQ(codigo, "34194123400000123451570000000000000000000001");
    // The first field is 3419 plus the first five free-field digits 15700, followed by its digit
    // 7. The next two fields each hold ten free-field digits plus a digit (0, then 8). They are
    // followed by the general digit 4 and by the factor and value.
    EXPECT_EQ(boleto.Banco().MontarLinhaDigitavel(codigo, t), "34191.57007 00000.000000 00000.000018 4 12340000012345");
}

TEST_F(CodigoBarras, DigitoGeralNuncaEZero) {
    // Sixty free fields cover every remainder modulo 11.
    int vistos[10] = {};
    // i runs from 0 to 59 and is written into the last two free-field digits: i = 37 puts 3 at
    // position 23 and 7 at position 24.
    for (int i = 0; i < 60; ++i) {
        std::string campo(25, '0');
        campo[24] = static_cast<char>('0' + i % 10);
        campo[23] = static_cast<char>('0' + i / 10);
        BancoRegistro::registrar(cobItau, [campo](TBanco& owner) -> std::unique_ptr<TBancoClass> {
            return std::make_unique<BancoCampoLivre>(owner, campo);
        });
        // Switching away to cobNenhum and back makes the engine build the bank again, so the bank
        // uses the factory just registered with the new free field.
        boleto.Banco().setTipoCobranca(cobNenhum);
        boleto.Banco().setTipoCobranca(cobItau);
        TTitulo& t = boleto.CriarTituloNaLista();
        t.setValorDocumento(Money::fromCents(100));
        const std::string codigo = boleto.Banco().MontarCodigoBarras(t);
        ASSERT_EQ(codigo.size(), 44u);
        // Index 4, the fifth character, is the general check digit. The tally records which digits
        // occur.
        ++vistos[codigo[4] - '0'];
    }
    EXPECT_EQ(vistos[0], 0) << "the general digit is written as 1 when the remainder is 0 or 1";
    for (int d = 1; d <= 9; ++d) EXPECT_GT(vistos[d], 0) << d;
}

// No due date is set, so the factor is "0000". 1234,565 rounds half to even to 1234,56, written as
// the ten digits 0000123456.
TEST_F(CodigoBarras, ValorArredondaMeioParaParEFatorZeroSemVencimento) {
    usarCampoLivre("1570000000000000000000001");
    TTitulo& t = boleto.CriarTituloNaLista();
    t.setValorDocumento(*Money::parse("1234.565"));
    const std::string codigo = boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(codigo.substr(5, 4), "0000");
    EXPECT_EQ(codigo.substr(9, 10), "0000123456");
}

// The value field holds ten digits of cents. 99999999,99 is 9999999999 and fits; 123456789,00 is
// 12345678900, which has eleven digits and throws.
TEST_F(CodigoBarras, ValorQueNaoCabeEmDezDigitosRecusa) {
    usarCampoLivre("1570000000000000000000001");
    TTitulo& t = boleto.CriarTituloNaLista();
    t.setValorDocumento(*Money::parse("99999999.99"));
    EXPECT_NO_THROW(boleto.Banco().MontarCodigoBarras(t));
    t.setValorDocumento(*Money::parse("123456789.00"));
    EXPECT_THROW(boleto.Banco().MontarCodigoBarras(t), EBoleto);
}

// A three-digit free field is refused both when building the code and when building the typed
// line.
TEST_F(CodigoBarras, CampoLivreForaDe25DigitosRecusa) {
    usarCampoLivre("123");
    TTitulo& t = boleto.CriarTituloNaLista();
    EXPECT_THROW(boleto.Banco().MontarCodigoBarras(t), EBoleto);
    EXPECT_THROW(boleto.Banco().MontarLinhaDigitavel("3419", t), EBoleto);
}

// A fresh TBoleto has no bank chosen. The message names the bank "Não definido" and reports the 0
// digits it received.
TEST(CodigoBarrasBase, BancoSemLayoutNaoProduzCodigo) {
    TBoleto boleto;
    TTitulo& t = boleto.CriarTituloNaLista();
    try {
        boleto.Banco().MontarCodigoBarras(t);
        FAIL();
    } catch (const EBoleto& e) {
        EXPECT_STREQ(e.what(),
                     "O banco Não definido não forneceu o campo livre do código de barras (25 dígitos; recebido 0)");
    }
}

// With the Cenario's data the free field is wallet 109, number 12345678, digit 9, agency 1234,
// account 12345, account digit 6, then 000. The code starts with bank 389 and currency 9.
TEST(CodigoBarrasTeste, BancoDeTesteMontaCampoLivreComDigito) {
    teste::Cenario c;
    TTitulo& t = c.titulo("12345678");
    EXPECT_EQ(c.boleto.Banco().CalcularDigitoVerificador(t), "9");  // 10912345678: sum 178, remainder 2
    const std::string codigo = c.boleto.Banco().MontarCodigoBarras(t);
    EXPECT_EQ(codigo.substr(19), "1091234567891234123456000");
    EXPECT_EQ(codigo.substr(0, 4), "3899");
    EXPECT_EQ(codigo.size(), 44u);
}

}  // namespace
}  // namespace boleto
