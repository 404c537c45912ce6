// Bradesco boletos: the nosso-número digit (every value, "P" included),
// printed boxes, free field, bar code and digitable line, as case tables and
// as a property over random titles.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "BradescoCenario.h"
#include "CodigoBarrasTeste.h"
#include "boleto/EBoleto.h"

using namespace boleto;
using namespace bradesco_teste;

namespace {

// One row of the table: the title's inputs and the expected digit, 25-character free field,
// 44-digit bar code and digitable line. The free field is agency(4) + wallet(2) + nosso número(11)
// + account(7) + "0".
struct CasoBoleto {
    const char* agencia;
    const char* conta;
    const char* carteira;
    const char* nossoNumero;
    Date vencimento;
    const char* valor;
    const char* digito;
    const char* campoLivre;
    const char* codigoBarras;
    const char* linhaDigitavel;
};

// Agency 1234, account 0012345, wallet 09. The first eleven rows give every
// nosso-número digit: 0 (remainder 0), 1 (remainder 10, the Part's example),
// 2 to 9, and "P" (remainder 1). Then the largest number with wallet 06 on
// the last due date before the factor's roll-over and the smallest amount,
// the largest amount on the first day after it with wallet 26, a number of
// the bank's own published return (digit "P") on the last day of the next
// cycle, and two general digits whose remainder gives 10 and 11 (written 1).
const CasoBoleto kCasos[] = {
    {"1234", "0012345", "09", "00000000007", dia(2026, 3, 10), "1234.56", "0", "1234090000000000700123450",
     "23797138100001234561234090000000000700123450", "23791.23405 90000.000001 07001.234504 7 13810000123456"},
    {"1234", "0012345", "09", "00000000001", dia(2026, 3, 10), "1234.56", "1", "1234090000000000100123450",
     "23798138100001234561234090000000000100123450", "23791.23405 90000.000001 01001.234507 8 13810000123456"},
    {"1234", "0012345", "09", "00000000006", dia(2026, 3, 10), "1234.56", "2", "1234090000000000600123450",
     "23799138100001234561234090000000000600123450", "23791.23405 90000.000001 06001.234506 9 13810000123456"},
    {"1234", "0012345", "09", "00000000014", dia(2026, 3, 10), "1234.56", "3", "1234090000000001400123450",
     "23791138100001234561234090000000001400123450", "23791.23405 90000.000001 14001.234500 1 13810000123456"},
    {"1234", "0012345", "09", "00000000005", dia(2026, 3, 10), "1234.56", "4", "1234090000000000500123450",
     "23791138100001234561234090000000000500123450", "23791.23405 90000.000001 05001.234508 1 13810000123456"},
    {"1234", "0012345", "09", "00000000013", dia(2026, 3, 10), "1234.56", "5", "1234090000000001300123450",
     "23791138100001234561234090000000001300123450", "23791.23405 90000.000001 13001.234502 1 13810000123456"},
    {"1234", "0012345", "09", "00000000004", dia(2026, 3, 10), "1234.56", "6", "1234090000000000400123450",
     "23792138100001234561234090000000000400123450", "23791.23405 90000.000001 04001.234501 2 13810000123456"},
    {"1234", "0012345", "09", "00000000009", dia(2026, 3, 10), "1234.56", "7", "1234090000000000900123450",
     "23793138100001234561234090000000000900123450", "23791.23405 90000.000001 09001.234500 3 13810000123456"},
    {"1234", "0012345", "09", "00000000003", dia(2026, 3, 10), "1234.56", "8", "1234090000000000300123450",
     "23794138100001234561234090000000000300123450", "23791.23405 90000.000001 03001.234503 4 13810000123456"},
    {"1234", "0012345", "09", "00000000008", dia(2026, 3, 10), "1234.56", "9", "1234090000000000800123450",
     "23795138100001234561234090000000000800123450", "23791.23405 90000.000001 08001.234502 5 13810000123456"},
    {"1234", "0012345", "09", "00000000002", dia(2026, 3, 10), "1234.56", "P", "1234090000000000200123450",
     "23796138100001234561234090000000000200123450", "23791.23405 90000.000001 02001.234505 6 13810000123456"},
    {"3381", "1234567", "06", "99999999999", dia(2025, 2, 21), "0.01", "8", "3381069999999999912345670",
     "23791999900000000013381069999999999912345670", "23793.38102 69999.999993 99123.456701 1 99990000000001"},
    {"0001", "0000001", "26", "12345678901", dia(2025, 2, 22), "99999999.99", "6", "0001261234567890100000010",
     "23796100099999999990001261234567890100000010", "23790.00124 61234.567891 01000.000107 6 10009999999999"},
    {"1467", "0019669", "09", "51350000004", dia(2049, 10, 13), "1000.00", "P", "1467095135000000400196690",
     "23791999900001000001467095135000000400196690", "23791.46703 95135.000008 04001.966904 1 99990000100000"},
    {"1234", "0012345", "09", "00000000013", dia(2026, 6, 1), "101.00", "5", "1234090000000001300123450",
     "23791146400000101001234090000000001300123450", "23791.23405 90000.000001 13001.234502 1 14640000010100"},
    {"1234", "0012345", "09", "00000000005", dia(2026, 6, 1), "101.00", "4", "1234090000000000500123450",
     "23791146400000101001234090000000000500123450", "23791.23405 90000.000001 05001.234508 1 14640000010100"},
};

// Lets gtest name a failing row by wallet and number instead of dumping the struct's bytes.
void PrintTo(const CasoBoleto& caso, std::ostream* os) {
    *os << caso.carteira << "/" << caso.nossoNumero;
}

class BradescoBoleto : public ::testing::TestWithParam<CasoBoleto> {};

TEST_P(BradescoBoleto, DigitoCampoLivreCodigoDeBarrasELinhaDigitavel) {
    const CasoBoleto& caso = GetParam();
    Cenario c;
    c.boleto.Cedente().setAgencia(caso.agencia);
    c.boleto.Cedente().setConta(caso.conta);
    // The title is built from the row with the scenario's beneficiary, whose agency and account
    // were set just above.
    TTitulo& t = c.titulo(caso.carteira, caso.nossoNumero, caso.vencimento, reais(caso.valor));
    TBanco& banco = c.boleto.Banco();

    EXPECT_EQ(banco.CalcularDigitoVerificador(t), caso.digito);
    EXPECT_EQ(c.bradesco().ObterCampoLivre(t), caso.campoLivre);
    const std::string codigo = banco.MontarCodigoBarras(t);
    EXPECT_EQ(codigo, caso.codigoBarras);
    // The digitable line is built from the bar code just made, not recomputed from the title.
    EXPECT_EQ(banco.MontarLinhaDigitavel(codigo, t), caso.linhaDigitavel);
    // The printed box is wallet/number-digit, e.g. "09/00000000007-0".
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), std::string(caso.carteira) + "/" + caso.nossoNumero + "-" + caso.digito);
}

INSTANTIATE_TEST_SUITE_P(Casos, BradescoBoleto, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoBoleto>& info) {
                             // The digit alone can repeat ("P" and "5" both appear twice), so the
                             // row index keeps each instance name unique.
                             return std::string("Digito") + info.param.digito + "_" + std::to_string(info.index);
                         });

// The Part's worked examples and the boxes printed on the boleto.
TEST(BradescoNossoNumero, ExemplosEQuadrosDoBoleto) {
    Cenario c;
    TBanco& banco = c.boleto.Banco();
    // Wallet "9" is padded to "09" and number "1" to eleven digits.
    TTitulo& um = c.titulo("9", "1", dia(2026, 3, 10), reais("10"));
    EXPECT_EQ(um.Carteira(), "09");
    EXPECT_EQ(um.NossoNumero(), "00000000001");
    // Worked: "0900000000001" weighted 2..7 from the right gives 1×2 + 9×7 = 65, and 65 % 11 = 10,
    // so the digit is 11 − 10 = 1.
    EXPECT_EQ(banco.MontarCampoNossoNumero(um), "09/00000000001-1") << "soma 65, resto 10";
    // For number 2 the sum is 4 + 63 = 67, remainder 1, written "P". For number 7 it is 14 + 63 =
    // 77, remainder 0, giving "0".
    EXPECT_EQ(banco.MontarCampoNossoNumero(c.titulo("09", "2", dia(2026, 3, 10), reais("10"))), "09/00000000002-P")
        << "resto 1";
    EXPECT_EQ(banco.MontarCampoNossoNumero(c.titulo("09", "7", dia(2026, 3, 10), reais("10"))), "09/00000000007-0")
        << "resto 0";

    TTitulo& livre = c.titulo("09", "2", dia(2026, 3, 10), reais("10"));
    EXPECT_EQ(c.bradesco().ObterCampoLivre(livre), "1234090000000000200123450");
    EXPECT_EQ(banco.MontarCampoCodigoCedente(livre), "1234-0/0012345-6");
    EXPECT_EQ(banco.MontarCampoCarteira(livre), "09");
    EXPECT_EQ(livre.LocalPagamento(), "Pagar preferencialmente nas agencias do BRADESCO");
    // A number longer than eleven digits is refused when the title is built, before any bar code
    // is made.
    EXPECT_THROW(c.titulo("09", "123456789012", dia(2026, 3, 10), reais("10")), EBoleto) << "12 dígitos";
}

// Agency, account and wallet fill fixed places of the free field: a value
// that does not fit would give the bar code of another beneficiary or title,
// so the boleto is refused naming the field; leading zeros beyond the width
// are only zeros.
TEST(BradescoCampoLivre, TamanhosQueNaoCabemSaoRecusados) {
    // trecho is a piece of text the error message must contain; it names the field and the value
    // given.
    struct Caso {
        const char* agencia;
        const char* conta;
        const char* carteira;
        const char* trecho;
    };
    for (const Caso& caso : {Caso{"12345", "12345", "09", "agência \"12345\" tem mais de 4 dígitos"},
                             Caso{"1234", "12345678", "09", "conta \"12345678\" tem mais de 7 dígitos"},
                             Caso{"1234", "12345", "109", "carteira \"109\" tem mais de 2 dígitos"},
                             Caso{"12A4", "12345", "09", "agência \"12A4\" deve conter apenas números"},
                             Caso{"1234", "123-4", "09", "conta \"123-4\" deve conter apenas números"}}) {
        Cenario c;
        c.boleto.Cedente().setAgencia(caso.agencia);
        c.boleto.Cedente().setConta(caso.conta);
        TTitulo& t = c.titulo(caso.carteira, "1", dia(2026, 3, 10), reais("10"));
        // Success is a failure here. Only EBoleto is caught, so any other exception still fails
        // the test.
        try {
            c.boleto.Banco().MontarCodigoBarras(t);
            ADD_FAILURE() << "aceitou " << caso.agencia << " / " << caso.conta << " / " << caso.carteira;
        } catch (const EBoleto& e) {
            EXPECT_NE(std::string(e.what()).find(caso.trecho), std::string::npos) << e.what();
        }
    }
    Cenario c;
    // Five-digit agency "01234" and nine-digit account "000012345" are accepted because the excess
    // digits are zeros. They shrink to "1234" and "0012345", giving the same free field as the
    // table's number-2 row.
    c.boleto.Cedente().setAgencia("01234");
    c.boleto.Cedente().setConta("000012345");
    EXPECT_EQ(c.bradesco().ObterCampoLivre(c.titulo("09", "2", dia(2026, 3, 10), reais("10"))),
              "1234090000000000200123450");
}

// The digit is a function of the title alone: asking for the digit of one
// title leaves nothing behind for the next one or for the bar code.
TEST(BradescoNossoNumero, NadaPassaDeUmTituloParaOutro) {
    Cenario c;
    // "P" and "0" come from the remainders 1 and 0, the two special branches of the digit rule.
    TTitulo& p = c.titulo("09", "2", dia(2026, 3, 10), reais("10"));
    TTitulo& zero = c.titulo("09", "7", dia(2026, 3, 10), reais("10"));
    TBanco& banco = c.boleto.Banco();
    EXPECT_EQ(banco.CalcularDigitoVerificador(p), "P");
    EXPECT_EQ(banco.CalcularDigitoVerificador(zero), "0");
    // Building the bar code twice must give the same text, and the digit asked for afterwards must
    // still be "P".
    EXPECT_EQ(banco.MontarCodigoBarras(p), banco.MontarCodigoBarras(p));
    EXPECT_EQ(banco.CalcularDigitoVerificador(p), "P");
}

// ---- property: every digit recomputed from scratch over random titles

std::string digitoNossoNumero(const std::string& carteiraENumero) {
    // Weights 2 to 7 cycle from the rightmost character. Remainder 0 gives "0", remainder 1 gives
    // "P", and any other remainder r gives 11 − r. The input must be digits only.
    int soma = 0, peso = 2;
    for (auto it = carteiraENumero.rbegin(); it != carteiraENumero.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 7 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto == 0 ? "0" : resto == 1 ? "P" : std::to_string(11 - resto);
}

TEST(BradescoPropriedade, DigitosRecalculadosEmTitulosAleatorios) {
    // The fixed seed makes the 2000 random titles the same on every run, so a failure can be
    // reproduced.
    std::mt19937 gerador(237);
    const auto numero = [&](int digitos) {
        std::string s;
        for (int i = 0; i < digitos; ++i) s += static_cast<char>('0' + gerador() % 10);
        return s;
    };
    int letrasP = 0;
    for (int i = 0; i < 2000; ++i) {
        Cenario c;
        // Agency and account have exactly 4 and 7 random digits, and the wallet is 01 to 09, so
        // every value fits its place in the free field.
        const std::string agencia = numero(4), conta = numero(7), carteira = "0" + std::to_string(1 + gerador() % 9);
        c.boleto.Cedente().setAgencia(agencia);
        c.boleto.Cedente().setConta(conta);
        // Ten random digits plus a last digit from 1 to 9, so the number is never all zeros.
        const std::string nn = numero(10) + std::to_string(1 + gerador() % 9);
        // Due dates span 6000 days from 2024-01-01, crossing the factor's roll-over on 2025-02-22
        // seen in the table.
        const Date vencimento = dia(2024, 1, 1).addDays(static_cast<int>(gerador() % 6000));
        // gerador() % 100'000'000 ranges from 0 to 99,999,999, and adding 1 gives amounts from
        // 0.01 to 1,000,000.00.
        const Money valor = Money::fromCents(static_cast<std::int64_t>(gerador() % 100'000'000) + 1);
        TTitulo& t = c.titulo(carteira, nn, vencimento, valor);
        SCOPED_TRACE(agencia + " " + conta + " " + carteira + " " + nn);

        const std::string digito = digitoNossoNumero(carteira + nn);
        letrasP += digito == "P";
        EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(t), carteira + "/" + nn + "-" + digito);
        const std::string barras = c.boleto.Banco().MontarCodigoBarras(t);
        // The expected free field is built the same way the table's rows show: agency + wallet +
        // number + account + "0".
        banco_teste::conferirCodigoBarras(barras, "237", valor, agencia + carteira + nn + conta + "0");
        banco_teste::conferirLinhaDigitavel(barras, c.boleto.Banco().MontarLinhaDigitavel(barras, t));
    }
    // About 2000 / 11 ≈ 182 titles should get a "P"; the bound of 100 makes sure that branch is
    // really exercised.
    EXPECT_GT(letrasP, 100) << "o dígito P aparece em cerca de 1 de cada 11 títulos";
}

}  // namespace
