// Santander boletos: nosso-número digit, printed boxes, free field, bar code
// and digitable line, as case tables and as a property over random titles.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "CodigoBarrasTeste.h"
#include "SantanderCenario.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace santander_teste;

namespace {

// One row per boleto: the beneficiary code and modality set on the beneficiary, the title's
// number, due date and amount, and the five results expected from them, all kept as text to
// compare directly with the engine's strings.
struct CasoBoleto {
    const char* codigoCedente;
    const char* nossoNumero;
    const char* modalidade;
    Date vencimento;
    const char* valor;
    const char* digito;
    const char* campoLivre;
    const char* codigoBarras;
    const char* linhaDigitavel;
};

// Beneficiary code 7401949, modality 101. The first eleven rows give every
// nosso-número digit: 0 from a remainder of 0 (14) and of 1 (6), then 1 to 9;
// the Part's own example (code 1234567, number 1234, digit 3); then the
// largest number with modality 102 and the due date before the factor's
// roll-over, the largest amount with modality 201 and the first day after it,
// the last day of the next cycle, and two general digits whose remainder
// gives 11 and 10 (written 1).
const CasoBoleto kCasos[] = {
    {"7401949", "14", "101", dia(2026, 3, 10), "1234.56", "0", "9740194900000000001400101",
     "03393138100001234569740194900000000001400101", "03399.74016 94900.000004 00014.001010 3 13810000123456"},
    {"7401949", "6", "101", dia(2026, 3, 10), "1234.56", "0", "9740194900000000000600101",
     "03398138100001234569740194900000000000600101", "03399.74016 94900.000004 00006.001010 8 13810000123456"},
    {"7401949", "5", "101", dia(2026, 3, 10), "1234.56", "1", "9740194900000000000510101",
     "03399138100001234569740194900000000000510101", "03399.74016 94900.000004 00005.101019 9 13810000123456"},
    {"7401949", "13", "101", dia(2026, 3, 10), "1234.56", "2", "9740194900000000001320101",
     "03399138100001234569740194900000000001320101", "03399.74016 94900.000004 00013.201017 9 13810000123456"},
    {"1234567", "1234", "101", dia(2026, 3, 10), "1234.56", "3", "9123456700000000123430101",
     "03399138100001234569123456700000000123430101", "03399.12347 56700.000005 01234.301016 9 13810000123456"},
    {"7401949", "9", "101", dia(2026, 3, 10), "1234.56", "4", "9740194900000000000940101",
     "03397138100001234569740194900000000000940101", "03399.74016 94900.000004 00009.401019 7 13810000123456"},
    {"7401949", "3", "101", dia(2026, 3, 10), "1234.56", "5", "9740194900000000000350101",
     "03391138100001234569740194900000000000350101", "03399.74016 94900.000004 00003.501012 1 13810000123456"},
    {"7401949", "8", "101", dia(2026, 3, 10), "1234.56", "6", "9740194900000000000860101",
     "03392138100001234569740194900000000000860101", "03399.74016 94900.000004 00008.601015 2 13810000123456"},
    {"7401949", "2", "101", dia(2026, 3, 10), "1234.56", "7", "9740194900000000000270101",
     "03395138100001234569740194900000000000270101", "03399.74016 94900.000004 00002.701019 5 13810000123456"},
    {"7401949", "7", "101", dia(2026, 3, 10), "1234.56", "8", "9740194900000000000780101",
     "03398138100001234569740194900000000000780101", "03399.74016 94900.000004 00007.801012 8 13810000123456"},
    {"7401949", "1", "101", dia(2026, 3, 10), "1234.56", "9", "9740194900000000000190101",
     "03391138100001234569740194900000000000190101", "03399.74016 94900.000004 00001.901016 1 13810000123456"},
    {"7401949", "999999999999", "102", dia(2025, 2, 21), "0.01", "6", "9740194999999999999960102",
     "03397999900000000019740194999999999999960102", "03399.74016 94999.999991 99999.601026 7 99990000000001"},
    {"42", "123456789012", "201", dia(2025, 2, 22), "99999999.99", "3", "9000004212345678901230201",
     "03393100099999999999000004212345678901230201", "03399.00003 04212.345674 89012.302017 3 10009999999999"},
    {"7401949", "1406", "101", dia(2049, 10, 13), "10.00", "0", "9740194900000000140600101",
     "03399999900000010009740194900000000140600101", "03399.74016 94900.000004 01406.001014 9 99990000001000"},
    {"7401949", "18", "101", dia(2026, 6, 1), "101.00", "3", "9740194900000000001830101",
     "03391146400000101009740194900000000001830101", "03399.74016 94900.000004 00018.301010 1 14640000010100"},
    {"7401949", "28", "101", dia(2026, 6, 1), "101.00", "0", "9740194900000000002800101",
     "03391146400000101009740194900000000002800101", "03399.74016 94900.000004 00028.001014 1 14640000010100"},
};

// gtest calls PrintTo to show a failing row, so a failure reads as code/number, for example
// 7401949/14, instead of raw bytes.
void PrintTo(const CasoBoleto& caso, std::ostream* os) {
    *os << caso.codigoCedente << "/" << caso.nossoNumero;
}

class SantanderBoleto : public ::testing::TestWithParam<CasoBoleto> {};

// Each row builds a fresh Cenario, so only the row's code and modality replace the fixture's
// beneficiary; the wallet is always "101" and the agency and account stay those of the fixture.
TEST_P(SantanderBoleto, DigitoCampoLivreCodigoDeBarrasELinhaDigitavel) {
    const CasoBoleto& caso = GetParam();
    Cenario c;
    c.boleto.Cedente().setCodigoCedente(caso.codigoCedente);
    c.boleto.Cedente().setModalidade(caso.modalidade);
    TTitulo& t = c.titulo("101", caso.nossoNumero, caso.vencimento, reais(caso.valor));
    TBanco& banco = c.boleto.Banco();

    EXPECT_EQ(banco.CalcularDigitoVerificador(t), caso.digito);
    EXPECT_EQ(c.santander().ObterCampoLivre(t), caso.campoLivre);
    // The bar code is built once and the same string is passed to MontarLinhaDigitavel, so the
    // digitable line is checked against exactly the code just compared.
    const std::string codigo = banco.MontarCodigoBarras(t);
    EXPECT_EQ(codigo, caso.codigoBarras);
    EXPECT_EQ(banco.MontarLinhaDigitavel(codigo, t), caso.linhaDigitavel);
    // The printed box is the twelve-digit stored number, a space, then the row's digit; for 1234
    // that is "000000001234 3".
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), t.NossoNumero() + " " + caso.digito);
}

INSTANTIATE_TEST_SUITE_P(Casos, SantanderBoleto, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoBoleto>& info) {
                             // Test names read like Numero14_0. The row index is appended so each
                             // name is unique whatever the numbers are.
                             return std::string("Numero") + info.param.nossoNumero + "_" + std::to_string(info.index);
                         });

// The Part's worked example and the boxes printed on the boleto.
TEST(SantanderNossoNumero, ExemploEQuadrosDoBoleto) {
    Cenario c;
    TTitulo& t = c.titulo("101", "1234", dia(2026, 3, 10), reais("10"));
    // setNossoNumero stores "1234" zero-padded to twelve digits, which is the form used in the
    // free field and in the box.
    EXPECT_EQ(t.NossoNumero(), "000000001234");
    EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(t), "000000001234 3");
    EXPECT_EQ(c.boleto.Banco().MontarCampoCodigoCedente(t), "3163-2/7401949");
    EXPECT_EQ(c.boleto.Banco().MontarCampoCarteira(t), "101");
    EXPECT_EQ(t.LocalPagamento(), "Pagar preferencialmente nas agencias do Santander");
    // Thirteen digits exceed the twelve places, so c.titulo itself throws, before any boleto is
    // built.
    EXPECT_THROW(c.titulo("101", "1234567890123", dia(2026, 3, 10), reais("10")), EBoleto) << "13 dígitos";
}

// A wallet typed by its CNAB 400 code shows its number on the boleto; the
// title keeps what was typed.
TEST(SantanderNossoNumero, CarteiraPeloCodigoMostraONumero) {
    Cenario c;
    // Each pair is the wallet as typed and the number expected on the boleto: the CNAB 400 codes
    // 4, 5 and 6 print as 102, 101 and 201, the numbers themselves print unchanged, and any other
    // code is zero-padded to three digits.
    for (const auto& [digitada, impressa] : {std::pair{"4", "102"},
                                             {"5", "101"},
                                             {"6", "201"},
                                             {"101", "101"},
                                             {"102", "102"},
                                             {"201", "201"},
                                             {"7", "007"}}) {
        // All seven titles go into the same scenario; each check reads only the title just
        // created.
        TTitulo& t = c.titulo(digitada, "1", dia(2026, 3, 10), reais("10"));
        EXPECT_EQ(c.boleto.Banco().MontarCampoCarteira(t), impressa) << digitada;
        // Building the nosso-número box as well shows that neither box writes the printed wallet
        // back into the title.
        c.boleto.Banco().MontarCampoNossoNumero(t);
        EXPECT_EQ(InteiroDe(t.Carteira()), InteiroDe(digitada)) << "o título não é alterado";
    }
}

// The beneficiary code and the modality fill fixed places of the free field:
// a value that is missing, zero, not a number or too long would give a bar
// code of another beneficiary, so the boleto is refused naming the field.
TEST(SantanderCampoLivre, CodigosDoCedenteInvalidosSaoRecusados) {
    struct Caso {
        const char* codigo;
        const char* modalidade;
        const char* trecho;
    };
    // Empty, zero, eight digits and a letter for the code; empty, four digits and zero for the
    // modality. Each case must throw EBoleto whose message names the field at fault.
    for (const Caso& caso : {Caso{"", "101", "código do cedente"}, Caso{"0", "101", "código do cedente"},
                             Caso{"12345678", "101", "mais de 7 dígitos"}, Caso{"74019A9", "101", "código do cedente"},
                             Caso{"7401949", "", "modalidade"}, Caso{"7401949", "1010", "mais de 3 dígitos"},
                             Caso{"7401949", "000", "modalidade"}}) {
        Cenario c;
        c.boleto.Cedente().setCodigoCedente(caso.codigo);
        c.boleto.Cedente().setModalidade(caso.modalidade);
        TTitulo& t = c.titulo("101", "1", dia(2026, 3, 10), reais("10"));
        try {
            c.boleto.Banco().MontarCodigoBarras(t);
            // Reaching this line means MontarCodigoBarras returned a bar code for an invalid
            // beneficiary, so the case fails.
            ADD_FAILURE() << "aceitou " << caso.codigo << " / " << caso.modalidade;
        } catch (const EBoleto& e) {
            // Only a fragment of the message is required, so the wording around the field name may
            // change without breaking the test.
            EXPECT_NE(std::string(e.what()).find(caso.trecho), std::string::npos) << e.what();
        }
    }
    // Leading zeros beyond the width are only zeros.
    Cenario c;
    // Blanks are trimmed and extra leading zeros dropped, so " 0007401949 " and "0101" give the
    // same free field as the kCasos row for code 1234567's neighbour 7401949 with number 1234.
    c.boleto.Cedente().setCodigoCedente(" 0007401949 ");
    c.boleto.Cedente().setModalidade("0101");
    TTitulo& t = c.titulo("101", "1234", dia(2026, 3, 10), reais("10"));
    EXPECT_EQ(c.santander().ObterCampoLivre(t), "9740194900000000123430101");
}

// ---- property: every digit recomputed from scratch over random titles

int modulo11(const std::string& numero) {
    // The weights run 2, 3, ... 9 from the rightmost digit and then start again at 2. For "1234":
    // 4·2 + 3·3 + 2·4 + 1·5 = 30, 30 % 11 = 8, and 11 − 8 gives 3. Leading zeros add nothing, so
    // padding does not change the digit.
    int soma = 0, peso = 2;
    for (auto it = numero.rbegin(); it != numero.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 both give 0: "14" sums to 11 (remainder 0) and "6" sums to 12 (remainder
    // 1), the two zero rows of kCasos.
    return resto < 2 ? 0 : 11 - resto;
}

TEST(SantanderPropriedade, DigitosRecalculadosEmTitulosAleatorios) {
    // A fixed seed makes all 2000 titles the same on every run, so a failure can be reproduced.
    std::mt19937 gerador(33);
    const auto numero = [&](int digitos) {
        std::string s;
        for (int i = 0; i < digitos; ++i) s += static_cast<char>('0' + gerador() % 10);
        return s;
    };
    const char* modalidades[] = {"101", "102", "201"};
    for (int i = 0; i < 2000; ++i) {
        Cenario c;
        // The leading "1" keeps the code at exactly seven digits and never zero, which
        // CodigosDoCedenteInvalidosSaoRecusados shows would be refused.
        const std::string codigo = "1" + numero(6);
        const std::string modalidade = modalidades[gerador() % 3];
        c.boleto.Cedente().setCodigoCedente(codigo);
        c.boleto.Cedente().setModalidade(modalidade);
        // Twelve random digits may start with zeros or all be zeros; modulo11 handles both cases
        // like any other number.
        const std::string nn = numero(12);
        // Due dates fall up to 5999 days after 2024-01-01, so the factor's roll-over in 2025 falls
        // inside the range.
        const Date vencimento = dia(2024, 1, 1).addDays(static_cast<int>(gerador() % 6000));
        // Amounts go from 1 cent up to 100,000,000 cents; the + 1 avoids a zero amount.
        const Money valor = Money::fromCents(static_cast<std::int64_t>(gerador() % 100'000'000) + 1);
        TTitulo& t = c.titulo("101", nn, vencimento, valor);
        SCOPED_TRACE(codigo + " " + nn + " " + modalidade);

        // The expected free field is built independently of the engine: "9", the seven-digit code,
        // the twelve-digit number, its digit, "0" and the modality, for 1 + 7 + 12 + 1 + 1 + 3 =
        // 25 characters, the width of every campoLivre in kCasos.
        const std::string livre = "9" + codigo + nn + std::to_string(modulo11(nn)) + "0" + modalidade;
        const std::string barras = c.boleto.Banco().MontarCodigoBarras(t);
        // The bank number 033, the amount and the independent free field are handed to the shared
        // checker, which recomputes the rest of the code from them.
        banco_teste::conferirCodigoBarras(barras, "033", valor, livre);
        banco_teste::conferirLinhaDigitavel(barras, c.boleto.Banco().MontarLinhaDigitavel(barras, t));
    }
}

}  // namespace
