// Itaú boletos: nosso-número digit, printed boxes, free field, bar code and
// digitable line, as case tables and as a property over random titles.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "CodigoBarrasTeste.h"
#include "ItauCenario.h"
#include "boleto/EBoleto.h"

using namespace boleto;
using namespace itau_teste;

namespace {

// One row of the case table: the wallet and nosso número as typed, the due date, the value as
// decimal text for reais(), and the expected check digit, 44-digit bar code and digitable line.
struct CasoBoleto {
    const char* carteira;
    const char* nossoNumero;
    Date vencimento;
    const char* valor;
    const char* digito;
    // Laid out as bank 341, currency 9, general digit, four-digit due factor, ten-digit value in
    // cents and the 25-digit free field; the first row reads 341 9 5 1381 0000123456, then 109
    // 12345678 0 0057 12345 7 000.
    const char* codigoBarras;
    // Three fields, each closed by its own digit, then the general digit and the factor plus
    // value; in the first row the free field's first five digits 10912 follow 3419 and take digit
    // 3, giving 34191.09123.
    const char* linhaDigitavel;
};

// Beneficiary 0057 / 12345-7. The first ten rows give every nosso-número
// digit 0 to 9 with wallet 109 (agency and account inside the digit); then the
// wallets that leave them out (112, 104, 168), a "61" wallet (102), a short
// number, the due-date factor at its roll-over (9999 then 1000), the largest
// value of the bar code, and a general digit whose remainder is 0 (written 1).
const CasoBoleto kCasos[] = {
    {"109", "12345678", dia(2026, 3, 10), "1234.56", "0", "34195138100001234561091234567800057123457000",
     "34191.09123 34567.800056 71234.570001 5 13810000123456"},
    {"109", "12345673", dia(2026, 3, 10), "1234.56", "1", "34195138100001234561091234567310057123457000",
     "34191.09123 34567.310056 71234.570001 5 13810000123456"},
    {"109", "12345677", dia(2026, 3, 10), "1234.56", "2", "34191138100001234561091234567720057123457000",
     "34191.09123 34567.720056 71234.570001 1 13810000123456"},
    {"109", "12345672", dia(2026, 3, 10), "1234.56", "3", "34191138100001234561091234567230057123457000",
     "34191.09123 34567.230056 71234.570001 1 13810000123456"},
    {"109", "12345676", dia(2026, 3, 10), "1234.56", "4", "34194138100001234561091234567640057123457000",
     "34191.09123 34567.640056 71234.570001 4 13810000123456"},
    {"109", "12345671", dia(2026, 3, 10), "1234.56", "5", "34194138100001234561091234567150057123457000",
     "34191.09123 34567.150056 71234.570001 4 13810000123456"},
    {"109", "12345675", dia(2026, 3, 10), "1234.56", "6", "34199138100001234561091234567560057123457000",
     "34191.09123 34567.560056 71234.570001 9 13810000123456"},
    {"109", "12345670", dia(2026, 3, 10), "1234.56", "7", "34199138100001234561091234567070057123457000",
     "34191.09123 34567.070056 71234.570001 9 13810000123456"},
    {"109", "12345679", dia(2026, 3, 10), "1234.56", "8", "34197138100001234561091234567980057123457000",
     "34191.09123 34567.980056 71234.570001 7 13810000123456"},
    {"109", "12345674", dia(2026, 3, 10), "1234.56", "9", "34197138100001234561091234567490057123457000",
     "34191.09123 34567.490056 71234.570001 7 13810000123456"},
    {"112", "12345678", dia(2026, 3, 10), "1234.56", "5", "34196138100001234561121234567850057123457000",
     "34191.12127 34567.850051 71234.570001 6 13810000123456"},
    {"104", "1", dia(2026, 1, 5), "19.90", "8", "34191131700000019901040000000180057123457000",
     "34191.04009 00000.180059 71234.570001 1 13170000001990"},
    {"175", "42", dia(2025, 2, 21), "0.01", "1", "34197999900000000011750000004210057123457000",
     "34191.75009 00004.210050 71234.570001 7 99990000000001"},
    {"157", "99999999", dia(2025, 2, 22), "99999999.99", "5", "34191100099999999991579999999950057123457000",
     "34191.57999 99999.950050 71234.570001 1 10009999999999"},
    {"102", "777", dia(2026, 1, 5), "1000.00", "6", "34195131700001000001020000077760057123457000",
     "34191.02003 00077.760056 71234.570001 5 13170000100000"},
    {"198", "1", dia(2030, 12, 31), "500.00", "9", "34191313800000500001980000000190057123457000",
     "34191.98001 00000.190058 71234.570001 1 31380000050000"},
    {"168", "5", dia(2049, 10, 13), "2.50", "4", "34191999900000002501680000000540057123457000",
     "34191.68004 00000.540054 71234.570001 1 99990000000250"},
    {"109", "00001234", dia(2026, 6, 1), "1.01", "2", "34191146400000001011090000123420057123457000",
     "34191.09008 00123.420051 71234.570001 1 14640000000101"},
};

// gtest finds this through argument lookup in this namespace, so a failing row prints as
// wallet/number instead of the struct's raw bytes.
void PrintTo(const CasoBoleto& caso, std::ostream* os) {
    *os << caso.carteira << "/" << caso.nossoNumero;
}

// Each row of kCasos becomes one test, read back through GetParam().
class ItauBoleto : public ::testing::TestWithParam<CasoBoleto> {};

TEST_P(ItauBoleto, DigitoCodigoDeBarrasELinhaDigitavel) {
    const CasoBoleto& caso = GetParam();
    Cenario c;
    // A fresh Cenario for each row keeps the beneficiary at 0057 / 12345-7, which every expected
    // free field carries as 0057123457.
    TTitulo& t = c.titulo(caso.carteira, caso.nossoNumero, caso.vencimento, reais(caso.valor));
    TBanco& banco = c.boleto.Banco();

    EXPECT_EQ(banco.CalcularDigitoVerificador(t), caso.digito);
    // The bar code is built once and passed back in, because the digitable line is rearranged from
    // it.
    const std::string codigo = banco.MontarCodigoBarras(t);
    EXPECT_EQ(codigo, caso.codigoBarras);
    EXPECT_EQ(banco.MontarLinhaDigitavel(codigo, t), caso.linhaDigitavel);
    // Uses the title's stored number rather than the row's, since a short number comes back padded
    // to eight digits: row 104/"1" expects 104/00000001-8.
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), std::string(caso.carteira) + "/" + t.NossoNumero() + "-" + caso.digito);
}

INSTANTIATE_TEST_SUITE_P(Casos, ItauBoleto, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoBoleto>& info) {
                             // Wallet and number are plain digits, so the name is valid for gtest;
                             // every pair in kCasos differs, because gtest rejects duplicate names
                             // at instantiation.
                             return std::string("Carteira") + info.param.carteira + "_" + info.param.nossoNumero;
                         });

TEST(ItauNossoNumero, ExemplosDoBanco) {
    Cenario c;
    // The same number 12345678 gets digit 0 under wallet 109 and 5 under wallet 112, because 112
    // leaves agency and account out of the module's input.
    TTitulo& t109 = c.titulo("109", "12345678", dia(2026, 3, 10), reais("10"));
    TTitulo& t112 = c.titulo("112", "12345678", dia(2026, 3, 10), reais("10"));
    EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(t109), "109/12345678-0");
    EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(t112), "112/12345678-5");
    // Wallet 109, number 12345678, digit 0, agency 0057, account 12345, its digit 7 and 000: 3 + 8
    // + 1 + 4 + 5 + 1 + 3 = 25 digits.
    EXPECT_EQ(c.itau().ObterCampoLivre(t109), "1091234567800057123457000");
    EXPECT_EQ(c.boleto.Banco().MontarCampoCodigoCedente(t109), "0057/12345-7");
}

// A short nosso número is padded with zeros on the left everywhere.
TEST(ItauNossoNumero, CurtoEPreenchidoComZeros) {
    Cenario c;
    TTitulo& t = c.titulo("109", "42", dia(2026, 3, 10), reais("10"));
    EXPECT_EQ(t.NossoNumero(), "00000042");
    // For a wallet that takes agency and account, the module input is agency, account, wallet,
    // then the padded number: 0057 + 12345 + 109 + 00000042, twenty digits.
    EXPECT_EQ(c.itau().ObterNumeroParaModulo(t), "00571234510900000042");
    // Only the first thirteen characters are compared, up to the hyphen, so the digit's value is
    // not part of this check.
    EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(t).substr(0, 13), "109/00000042-");
}

// The eighteen wallets whose digit leaves agency and account out.
TEST(ItauNossoNumero, CarteirasSemAgenciaEConta) {
    Cenario c;
    for (const char* carteira : {"116", "117", "119", "134", "135", "136", "104", "147", "105", "112", "212", "166",
                                 "113", "126", "131", "145", "150", "168"}) {
        TTitulo& t = c.titulo(carteira, "12345678", dia(2026, 3, 10), reais("10"));
        // These wallets give the module only wallet and number, eleven digits; streaming the
        // wallet shows which one failed inside the loop.
        EXPECT_EQ(c.itau().ObterNumeroParaModulo(t), std::string(carteira) + "12345678") << carteira;
    }
    for (const char* carteira : {"109", "110", "111", "121", "157", "175", "198", "102"}) {
        TTitulo& t = c.titulo(carteira, "12345678", dia(2026, 3, 10), reais("10"));
        // All other wallets put agency 0057 and account 12345 first.
        EXPECT_EQ(c.itau().ObterNumeroParaModulo(t), std::string("005712345") + carteira + "12345678") << carteira;
    }
}

// Sizes other than wallet 3, agency 4, account 5 and digit 1 would shift
// the free field: the boleto is refused with the field named.
TEST(ItauCampoLivre, TamanhosErradosSaoRecusados) {
    // One wrong beneficiary or wallet value; trecho is the text the error message must contain.
    struct Caso {
        const char* agencia;
        const char* conta;
        const char* digito;
        const char* carteira;
        const char* trecho;
    };
    for (const Caso& caso :
         {Caso{"0057", "12345", "", "109", "dígito da conta"}, Caso{"0057", "12345", "77", "109", "dígito da conta"},
          Caso{"0057", "1234X", "7", "109", "conta"}, Caso{"57-1", "12345", "7", "109", "agência"},
          Caso{"0057", "12345", "7", "SR", "carteira"}}) {
        Cenario c;
        c.boleto.Cedente().setAgencia(caso.agencia);
        c.boleto.Cedente().setConta(caso.conta);
        c.boleto.Cedente().setContaDigito(caso.digito);
        // A valid nosso número "1", so only the changed field can cause the refusal.
        TTitulo& t = c.titulo(caso.carteira, "1", dia(2026, 3, 10), reais("10"));
        // If no exception comes, ADD_FAILURE records the case and the loop goes on; an exception
        // of a type other than EBoleto escapes and fails the whole test.
        try {
            c.boleto.Banco().MontarCodigoBarras(t);
            ADD_FAILURE() << "aceitou " << caso.agencia << "/" << caso.conta << "-" << caso.digito << " "
                          << caso.carteira;
        } catch (const EBoleto& e) {
            // Only a substring of the message is checked, so the wording around the field name may
            // change.
            EXPECT_NE(std::string(e.what()).find(caso.trecho), std::string::npos) << e.what();
        }
    }
}

// ---- property: every digit recomputed from scratch over random titles

using banco_teste::modulo10;

TEST(ItauPropriedade, DigitosRecalculadosEmTitulosAleatorios) {
    // The fixed seed makes the 2000 titles the same on every run, because the standard fixes
    // mt19937's output sequence.
    std::mt19937 gerador(341);
    const char* carteiras[] = {"109", "112", "104", "157", "175", "198", "102", "168", "126", "110"};
    const std::set<std::string> semAgenciaConta = {"112", "104", "168", "126"};
    // Each digit is the generator's output mod 10, so leading zeros occur and the width is always
    // exact.
    auto numero = [&](int digitos) {
        std::string s;
        for (int i = 0; i < digitos; ++i) s += static_cast<char>('0' + gerador() % 10);
        return s;
    };

    for (int i = 0; i < 2000; ++i) {
        Cenario c;
        const std::string agencia = numero(4), conta = numero(5), dac = numero(1);
        c.boleto.Cedente().setAgencia(agencia);
        c.boleto.Cedente().setConta(conta);
        c.boleto.Cedente().setContaDigito(dac);
        const std::string carteira = carteiras[gerador() % 10];
        const std::string nn = numero(8);
        // Due dates run up to 5999 days after 1 January 2024, across the factor's roll-over from
        // 9999 to 1000 on 22 February 2025 shown in the table.
        const Date vencimento = dia(2024, 1, 1).addDays(static_cast<int>(gerador() % 6000));
        // Values run from 1 cent to 100,000,000 cents and are never zero.
        const Money valor = Money::fromCents(static_cast<std::int64_t>(gerador() % 100'000'000) + 1);
        TTitulo& t = c.titulo(carteira, nn, vencimento, valor);
        // Any failure below prints the drawn beneficiary, wallet and number.
        SCOPED_TRACE(agencia + "/" + conta + "-" + dac + " " + carteira + "/" + nn);

        // The nosso-número digit is recomputed apart from the bank code: wallets in
        // semAgenciaConta use wallet plus number, and the rest use agency, account, wallet and
        // number.
        const int dv = modulo10(semAgenciaConta.contains(carteira) ? carteira + nn : agencia + conta + carteira + nn);
        // The expected free field follows the order of the examples: wallet, number, digit,
        // agency, account, account digit and 000.
        const std::string livre = carteira + nn + std::to_string(dv) + agencia + conta + dac + "000";
        const std::string codigo = c.boleto.Banco().MontarCodigoBarras(t);
        // The shared checker gets bank 341, the value and the free field the code must contain.
        banco_teste::conferirCodigoBarras(codigo, "341", valor, livre);
        // The digitable line is checked against the bar code it came from.
        banco_teste::conferirLinhaDigitavel(codigo, c.boleto.Banco().MontarLinhaDigitavel(codigo, t));
    }
}

}  // namespace
