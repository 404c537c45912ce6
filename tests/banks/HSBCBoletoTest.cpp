// HSBC boletos: both schemes' check digits, free fields, bar codes and
// digitable lines as case tables (every digit value, the day-of-year due
// date), the printed boxes, the wallet and number rules, and the rule that a
// title leaves nothing behind for the next title or a return.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "CodigoBarrasTeste.h"
#include "HSBCCenario.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace hsbc_teste;

namespace {

struct CasoBoleto {
    const char* nossoNumero;
    Date vencimento;
    const char* valor;
    const char* digitos;  // CNR: D1 "4" D2; CSB: the CSB number
    const char* campoLivre;
    const char* codigoBarras;
    const char* linhaDigitavel;
};

void PrintTo(const CasoBoleto& caso, std::ostream* os) {
    *os << caso.nossoNumero << " " << caso.vencimento.toIso();
}

std::string nomeDoCaso(const ::testing::TestParamInfo<CasoBoleto>& info) {
    return std::string("Numero") + info.param.nossoNumero + "_" + std::to_string(info.index);
}

// Beneficiary code 1234567. The first eleven rows give every first digit, 0
// from a remainder of 0 and of 1; then the worked example (number 1234, due
// 15/08/2025: D1 3, sum 1508826, D2 0, free field ending 22752); then every
// second digit through the due date (the sum changes with it); then the
// day-of-year form at the ends of the year (366th day of a leap year, 29
// February), the largest number and amount, and the factor's roll-over.
const CasoBoleto kCasosCNR[] = {
    {"14", dia(2025, 8, 15), "1234.56", "042", "1234567000000000001422752",
     "39995117400001234561234567000000000001422752",
     "39991.23452 67000.000009 00014.227524 5 11740000123456"},  // D1 0 (resto 0)
    {"6", dia(2025, 8, 15), "1234.56", "040", "1234567000000000000622752",
     "39991117400001234561234567000000000000622752",
     "39991.23452 67000.000009 00006.227524 1 11740000123456"},  // D1 0 (resto 1)
    {"1", dia(2025, 8, 15), "1234.56", "947", "1234567000000000000122752",
     "39991117400001234561234567000000000000122752", "39991.23452 67000.000009 00001.227529 1 11740000123456"},  // D1 9
    {"13", dia(2025, 8, 15), "1234.56", "244", "1234567000000000001322752",
     "39991117400001234561234567000000000001322752", "39991.23452 67000.000009 00013.227525 1 11740000123456"},  // D1 2
    {"5", dia(2025, 8, 15), "1234.56", "144", "1234567000000000000522752",
     "39996117400001234561234567000000000000522752", "39991.23452 67000.000009 00005.227525 6 11740000123456"},  // D1 1
    {"4", dia(2025, 8, 15), "1234.56", "342", "1234567000000000000422752",
     "39992117400001234561234567000000000000422752", "39991.23452 67000.000009 00004.227526 2 11740000123456"},  // D1 3
    {"9", dia(2025, 8, 15), "1234.56", "443", "1234567000000000000922752",
     "39991117400001234561234567000000000000922752", "39991.23452 67000.000009 00009.227521 1 11740000123456"},  // D1 4
    {"3", dia(2025, 8, 15), "1234.56", "540", "1234567000000000000322752",
     "39999117400001234561234567000000000000322752", "39991.23452 67000.000009 00003.227527 9 11740000123456"},  // D1 5
    {"8", dia(2025, 8, 15), "1234.56", "641", "1234567000000000000822752",
     "39997117400001234561234567000000000000822752", "39991.23452 67000.000009 00008.227522 7 11740000123456"},  // D1 6
    {"2", dia(2025, 8, 15), "1234.56", "749", "1234567000000000000222752",
     "39995117400001234561234567000000000000222752", "39991.23452 67000.000009 00002.227528 5 11740000123456"},  // D1 7
    {"7", dia(2025, 8, 15), "1234.56", "840", "1234567000000000000722752",
     "39993117400001234561234567000000000000722752", "39991.23452 67000.000009 00007.227523 3 11740000123456"},  // D1 8
    {"1234", dia(2025, 8, 15), "1234.56", "340", "1234567000000000123422752",
     "39992117400001234561234567000000000123422752",
     "39991.23452 67000.000009 01234.227526 2 11740000123456"},  // exemplo
    {"1234", dia(2025, 1, 7), "10.00", "340", "1234567000000000123400752",
     "39998995400000010001234567000000000123400752",
     "39991.23452 67000.000009 01234.007522 8 99540000001000"},  // D2 0 (resto 0)
    {"1234", dia(2025, 1, 2), "10.00", "340", "1234567000000000123400252",
     "39999994900000010001234567000000000123400252",
     "39991.23452 67000.000009 01234.002523 9 99490000001000"},  // D2 0 (resto 1)
    {"1234", dia(2025, 1, 1), "10.00", "345", "1234567000000000123400152",
     "39997994800000010001234567000000000123400152",
     "39991.23452 67000.000009 01234.001525 7 99480000001000"},  // D2 5; 1º de janeiro
    {"1234", dia(2025, 1, 3), "10.00", "344", "1234567000000000123400352",
     "39991995000000010001234567000000000123400352", "39991.23452 67000.000009 01234.003521 1 99500000001000"},  // D2 4
    {"1234", dia(2025, 1, 4), "10.00", "349", "1234567000000000123400452",
     "39992995100000010001234567000000000123400452", "39991.23452 67000.000009 01234.004529 2 99510000001000"},  // D2 9
    {"1234", dia(2025, 1, 5), "10.00", "341", "1234567000000000123400552",
     "39994995200000010001234567000000000123400552", "39991.23452 67000.000009 01234.005526 4 99520000001000"},  // D2 1
    {"1234", dia(2025, 1, 6), "10.00", "346", "1234567000000000123400652",
     "39996995300000010001234567000000000123400652", "39991.23452 67000.000009 01234.006524 6 99530000001000"},  // D2 6
    {"1234", dia(2025, 1, 12), "10.00", "343", "1234567000000000123401252",
     "39999995900000010001234567000000000123401252", "39991.23452 67000.000009 01234.012522 9 99590000001000"},  // D2 3
    {"1234", dia(2025, 1, 13), "10.00", "348", "1234567000000000123401352",
     "39991996000000010001234567000000000123401352", "39991.23452 67000.000009 01234.013520 1 99600000001000"},  // D2 8
    {"1234", dia(2025, 1, 14), "10.00", "342", "1234567000000000123401452",
     "39992996100000010001234567000000000123401452", "39991.23452 67000.000009 01234.014528 2 99610000001000"},  // D2 2
    {"1234", dia(2025, 1, 22), "10.00", "347", "1234567000000000123402252",
     "39999996900000010001234567000000000123402252", "39991.23452 67000.000009 01234.022521 9 99690000001000"},  // D2 7
    {"9999999999999", dia(2024, 12, 31), "99999999.99", "748", "1234567999999999999936642",
     "39999994799999999991234567999999999999936642",
     "39991.23452 67999.999997 99999.366422 9 99479999999999"},  // 366º dia de ano bissexto, maior valor
    {"1", dia(2028, 2, 29), "0.01", "941", "1234567000000000000106082", "39998210200000000011234567000000000000106082",
     "39991.23452 67000.000009 00001.060821 8 21020000000001"},  // 29 de fevereiro
    {"77", dia(2025, 2, 21), "1.00", "940", "1234567000000000007705252", "39991999900000001001234567000000000007705252",
     "39991.23452 67000.000009 00077.052520 1 99990000000100"},  // fator 9999
    {"77", dia(2025, 2, 22), "1.00", "945", "1234567000000000007705352", "39991100000000001001234567000000000007705352",
     "39991.23452 67000.000009 00077.053528 1 10000000000100"},  // fator 1000 de novo
    {"77", dia(2049, 10, 13), "1.00", "945", "1234567000000000007728692",
     "39991999900000001001234567000000000007728692",
     "39991.23452 67000.000009 00077.286920 1 99990000000100"},  // último dia do ciclo
};

class HSBCBoletoCNR : public ::testing::TestWithParam<CasoBoleto> {};

TEST_P(HSBCBoletoCNR, DigitosCampoLivreCodigoDeBarrasELinhaDigitavel) {
    const CasoBoleto& caso = GetParam();
    Cenario c;
    TTitulo& t = c.titulo("CNR", caso.nossoNumero, caso.vencimento, reais(caso.valor));
    TBanco& banco = c.boleto.Banco();

    EXPECT_EQ(banco.CalcularDigitoVerificador(t), caso.digitos);
    EXPECT_EQ(c.hsbc().ObterCampoLivre(t), caso.campoLivre);
    const std::string codigo = banco.MontarCodigoBarras(t);
    EXPECT_EQ(codigo, caso.codigoBarras);
    EXPECT_EQ(banco.MontarLinhaDigitavel(codigo, t), caso.linhaDigitavel);
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), t.NossoNumero() + "-" + caso.digitos);
    EXPECT_EQ(t.NossoNumero().size(), 13u);
}

INSTANTIATE_TEST_SUITE_P(Casos, HSBCBoletoCNR, ::testing::ValuesIn(kCasosCNR), nomeDoCaso);

// Agreement 12345, agency 0123, account 45678-90. The first eleven rows give
// every digit of the CSB number, 0 from a remainder of 0 and of 1; then the
// worked example (number 42: 12345000427, weighted sum 81, remainder 4), the
// same number as the collection screen builds it (prefix 12345 and sequence
// 00042), and another prefix with the largest amount.
const CasoBoleto kCasosCSB[] = {
    {"6", dia(2026, 3, 10), "150.00", "12345000060", "1234500006001234567890001",
     "39998138100000150001234500006001234567890001",
     "39991.23452 00006.001234 45678.900015 8 13810000015000"},  // D 0 (resto 0)
    {"1", dia(2026, 3, 10), "150.00", "12345000010", "1234500001001234567890001",
     "39999138100000150001234500001001234567890001",
     "39991.23452 00001.001239 45678.900015 9 13810000015000"},  // D 0 (resto 1)
    {"14", dia(2026, 3, 10), "150.00", "12345000141", "1234500014101234567890001",
     "39995138100000150001234500014101234567890001", "39991.23452 00014.101232 45678.900015 5 13810000015000"},  // D 1
    {"5", dia(2026, 3, 10), "150.00", "12345000052", "1234500005201234567890001",
     "39991138100000150001234500005201234567890001", "39991.23452 00005.201231 45678.900015 1 13810000015000"},  // D 2
    {"13", dia(2026, 3, 10), "150.00", "12345000133", "1234500013301234567890001",
     "39999138100000150001234500013301234567890001", "39991.23452 00013.301239 45678.900015 9 13810000015000"},  // D 3
    {"4", dia(2026, 3, 10), "150.00", "12345000044", "1234500004401234567890001",
     "39995138100000150001234500004401234567890001", "39991.23452 00004.401238 45678.900015 5 13810000015000"},  // D 4
    {"9", dia(2026, 3, 10), "150.00", "12345000095", "1234500009501234567890001",
     "39997138100000150001234500009501234567890001", "39991.23452 00009.501230 45678.900015 7 13810000015000"},  // D 5
    {"3", dia(2026, 3, 10), "150.00", "12345000036", "1234500003601234567890001",
     "39999138100000150001234500003601234567890001", "39991.23452 00003.601234 45678.900015 9 13810000015000"},  // D 6
    {"8", dia(2026, 3, 10), "150.00", "12345000087", "1234500008701234567890001",
     "39991138100000150001234500008701234567890001", "39991.23452 00008.701237 45678.900015 1 13810000015000"},  // D 7
    {"2", dia(2026, 3, 10), "150.00", "12345000028", "1234500002801234567890001",
     "39992138100000150001234500002801234567890001", "39991.23452 00002.801231 45678.900015 2 13810000015000"},  // D 8
    {"7", dia(2026, 3, 10), "150.00", "12345000079", "1234500007901234567890001",
     "39994138100000150001234500007901234567890001", "39991.23452 00007.901234 45678.900015 4 13810000015000"},  // D 9
    {"42", dia(2026, 3, 10), "150.00", "12345000427", "1234500042701234567890001",
     "39992138100000150001234500042701234567890001",
     "39991.23452 00042.701235 45678.900015 2 13810000015000"},  // exemplo
    {"1234500042", dia(2026, 3, 10), "150.00", "12345000427", "1234500042701234567890001",
     "39992138100000150001234500042701234567890001",
     "39991.23452 00042.701235 45678.900015 2 13810000015000"},  // prefixo e sequência: o mesmo número
    {"9876500001", dia(2027, 1, 10), "99999999.99", "98765000017", "9876500001701234567890001",
     "39992168799999999999876500001701234567890001",
     "39999.87658 00001.701234 45678.900015 2 16879999999999"},  // prefixo e sequência, maior valor
};

class HSBCBoletoCSB : public ::testing::TestWithParam<CasoBoleto> {};

TEST_P(HSBCBoletoCSB, NumeroCSBCampoLivreCodigoDeBarrasELinhaDigitavel) {
    const CasoBoleto& caso = GetParam();
    Cenario c;
    TTitulo& t = c.titulo("CSB", caso.nossoNumero, caso.vencimento, reais(caso.valor));
    TBanco& banco = c.boleto.Banco();

    EXPECT_EQ(c.hsbc().NumeroCSB(t), caso.digitos);
    EXPECT_EQ(banco.CalcularDigitoVerificador(t), std::string(1, caso.digitos[10]));
    EXPECT_EQ(c.hsbc().ObterCampoLivre(t), caso.campoLivre);
    const std::string codigo = banco.MontarCodigoBarras(t);
    EXPECT_EQ(codigo, caso.codigoBarras);
    EXPECT_EQ(banco.MontarLinhaDigitavel(codigo, t), caso.linhaDigitavel);
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), caso.digitos);
}

INSTANTIATE_TEST_SUITE_P(Casos, HSBCBoletoCSB, ::testing::ValuesIn(kCasosCSB), nomeDoCaso);

// The worked examples and the boxes printed on the boleto.
TEST(HSBCQuadros, ExemplosEQuadrosDoBoleto) {
    Cenario c;
    TBanco& banco = c.boleto.Banco();
    TTitulo& cnr = c.titulo("CNR", "1234", dia(2025, 8, 15), reais("10"));
    EXPECT_EQ(cnr.NossoNumero(), "0000000001234");
    EXPECT_EQ(banco.MontarCampoNossoNumero(cnr), "0000000001234-340");
    EXPECT_EQ(banco.MontarCampoCodigoCedente(cnr), "1234567");
    EXPECT_EQ(banco.MontarCampoCarteira(cnr), "CNR");

    TTitulo& csb = c.titulo("CSB", "42", dia(2025, 8, 15), reais("10"));
    EXPECT_EQ(csb.NossoNumero(), "00042");
    EXPECT_EQ(banco.MontarCampoNossoNumero(csb), "12345000427");
    EXPECT_EQ(banco.MontarCampoCodigoCedente(csb), "0123-1234567");
    EXPECT_EQ(banco.MontarCampoCarteira(csb), "CSB");
    EXPECT_EQ(csb.LocalPagamento(), "Pagar preferencialmente nas agencias do HSBC");
}

// The product code may be typed as the number 1 or 2: the wallet's setter
// keeps it as "001" or "002", which are CSB and CNR, as the invalid-wallet
// message says. Letter case does not matter; any other wallet is refused.
TEST(HSBCCarteira, EsquemasEProdutos) {
    struct Caso {
        const char* carteira;
        const char* guardada;
        const char* campoNossoNumero;  // empty: refused
    };
    for (const Caso& caso :
         {Caso{"CSB", "CSB", "12345000427"}, Caso{"1", "001", "12345000427"}, Caso{"001", "001", "12345000427"},
          Caso{"csb", "csb", "12345000427"}, Caso{"CNR", "CNR", "0000000000042-"}, Caso{"2", "002", "0000000000042-"},
          Caso{" cnr ", " cnr ", "0000000000042-"}, Caso{"3", "003", ""}, Caso{"SR", "SR", ""},
          Caso{"CSBX", "CSBX", ""}}) {
        Cenario c;
        TTitulo& t = c.titulo(caso.carteira, "42", dia(2026, 3, 10), reais("10"));
        EXPECT_EQ(t.Carteira(), caso.guardada);
        const std::string esperado = caso.campoNossoNumero;
        if (esperado.empty()) {
            EXPECT_EQ(erroDe([&] { c.boleto.Banco().MontarCodigoBarras(t); }),
                      "Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"")
                << caso.carteira;
            EXPECT_EQ(erroDe([&] { c.boleto.Banco().MontarCampoNossoNumero(t); }),
                      erroDe([&] { c.boleto.Banco().MontarCodigoBarras(t); }));
        } else {
            EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(t).substr(0, esperado.size()), esperado) << caso.carteira;
        }
    }
}

// Sizes of the nosso número: a wallet is needed first; CSB takes up to 5
// digits (joined to the agreement) or, as the collection screen builds it
// from a prefix and a sequence, 10; CNR 13. A longer number is refused by the
// setter, never cut.
TEST(HSBCNossoNumero, TamanhosPorCarteira) {
    Cenario c;
    TTitulo& semCarteira = c.boleto.CriarTituloNaLista();
    EXPECT_EQ(erroDe([&] { semCarteira.setNossoNumero("42"); }),
              "Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
    EXPECT_EQ(c.titulo("CSB", "42", dia(2026, 3, 10), reais("1")).NossoNumero(), "00042");
    EXPECT_EQ(c.titulo("CSB", "12345", dia(2026, 3, 10), reais("1")).NossoNumero(), "12345");
    EXPECT_EQ(c.titulo("CSB", "123456", dia(2026, 3, 10), reais("1")).NossoNumero(), "0000123456");
    EXPECT_EQ(c.titulo("CSB", "1234500042", dia(2026, 3, 10), reais("1")).NossoNumero(), "1234500042");
    EXPECT_EQ(erroDe([&] { c.titulo("CSB", "12345100000", dia(2026, 3, 10), reais("1")); }),
              "Tamanho Máximo do Nosso Número é: 10")
        << "sequência de 6 dígitos depois do prefixo";
    EXPECT_EQ(c.titulo("CNR", "1234567890123", dia(2026, 3, 10), reais("1")).NossoNumero(), "1234567890123");
    EXPECT_EQ(erroDe([&] { c.titulo("CNR", "12345678901234", dia(2026, 3, 10), reais("1")); }),
              "Tamanho Máximo do Nosso Número é: 13");
}

// Nothing a title computes stays in the bank class: after CSB titles a CNR
// title still takes 13 digits, the maximum answers from its arguments alone,
// and a return read afterwards keeps its numbers whole.
TEST(HSBCNossoNumero, NenhumTituloMudaOProximo) {
    Cenario c;
    TBancoHSBC& banco = c.hsbc();
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 13);
    TTitulo& csb = c.titulo("CSB", "42", dia(2025, 8, 15), reais("10"));
    c.boleto.Banco().MontarCodigoBarras(csb);
    c.boleto.Banco().MontarCampoNossoNumero(csb);
    EXPECT_EQ(banco.TamanhoMaximoNossoNum(), 13);
    EXPECT_EQ(banco.CalcularTamMaximoNossoNumero("CSB", "42", ""), 5);
    EXPECT_EQ(banco.CalcularTamMaximoNossoNumero("CSB", "1234500042", ""), 10);
    EXPECT_EQ(banco.CalcularTamMaximoNossoNumero("CNR", "42", ""), 13);
    TTitulo& cnr = c.titulo("CNR", "1234", dia(2025, 8, 15), reais("1234.56"));
    EXPECT_EQ(c.boleto.Banco().MontarCodigoBarras(cnr), "39992117400001234561234567000000000123422752");
    EXPECT_EQ(c.titulo("CNR", "9999999999999", dia(2025, 8, 15), reais("1")).NossoNumero(), "9999999999999");
    EXPECT_EQ(c.titulo("CSB", "7", dia(2025, 8, 15), reais("1")).NossoNumero(), "00007");
}

// What the schemes need from the beneficiary is refused, naming it, when it
// is missing, not a number or too long: the bar code would carry another
// beneficiary's numbers.
TEST(HSBCCampoLivre, DadosDoCedenteInvalidosSaoRecusados) {
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        void (*mudar)(TCedente&);
        const char* trecho;
    };
    const Caso casos[] = {
        {"CNR", "1", [](TCedente& c) { c.setCodigoCedente(""); }, "código do cedente"},
        {"CNR", "1", [](TCedente& c) { c.setCodigoCedente("0"); }, "código do cedente"},
        {"CNR", "1", [](TCedente& c) { c.setCodigoCedente("12345678"); }, "mais de 7 dígitos"},
        {"CNR", "1", [](TCedente& c) { c.setCodigoCedente("12A4567"); }, "código do cedente"},
        {"CSB", "1", [](TCedente& c) { c.setConvenio(""); }, "convênio"},
        {"CSB", "1", [](TCedente& c) { c.setConvenio("0"); }, "convênio"},
        {"CSB", "1", [](TCedente& c) { c.setConvenio("123456"); }, "mais de 5 dígitos"},
        {"CSB", "1", [](TCedente& c) { c.setContaDigito(""); }, "dígito da conta"},
        {"CSB", "1", [](TCedente& c) { c.setContaDigito("123"); }, "dígito da conta"},
        {"CSB", "1", [](TCedente& c) { c.setConta("123456"); }, "conta"},
        {"CSB", "1", [](TCedente& c) { c.setAgencia("12345"); }, "agência"},
    };
    for (const Caso& caso : casos) {
        Cenario c;
        caso.mudar(c.boleto.Cedente());
        TTitulo& t = c.titulo(caso.carteira, caso.nossoNumero, dia(2026, 3, 10), reais("10"));
        const std::string erro = erroDe([&] { c.boleto.Banco().MontarCodigoBarras(t); });
        EXPECT_NE(erro.find(caso.trecho), std::string::npos) << erro;
    }
    // The agreement is not needed by a number of 10 digits, nor the
    // beneficiary code by CSB; leading zeros beyond the width are only zeros.
    Cenario c;
    c.boleto.Cedente().setConvenio("");
    c.boleto.Cedente().setCodigoCedente("");
    TTitulo& t = c.titulo("CSB", "1234500042", dia(2026, 3, 10), reais("150"));
    EXPECT_EQ(c.hsbc().ObterCampoLivre(t), "1234500042701234567890001");
    c.boleto.Cedente().setCodigoCedente(" 001234567 ");
    TTitulo& cnr = c.titulo("CNR", "1234", dia(2025, 8, 15), reais("10"));
    EXPECT_EQ(c.hsbc().ObterCampoLivre(cnr), "1234567000000000123422752");
    c.boleto.Cedente().setContaDigito("9");
    EXPECT_EQ(c.hsbc().ObterCampoLivre(t), "1234500042701234567809001") << "um dígito vai com zero à esquerda";
}

// ---- property: every digit recomputed from scratch over random titles

int modulo11(const std::string& numero, int pesoMaximo) {
    int soma = 0, peso = 2;
    for (auto it = numero.rbegin(); it != numero.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

TEST(HSBCPropriedade, DigitosRecalculadosEmTitulosAleatorios) {
    std::mt19937 gerador(399);
    const auto numero = [&](int digitos) {
        std::string s;
        for (int i = 0; i < digitos; ++i) s += static_cast<char>('0' + gerador() % 10);
        return s;
    };
    for (int i = 0; i < 2000; ++i) {
        Cenario c;
        const std::string codigo = "1" + numero(6);
        const std::string convenio = "1" + numero(4);
        c.boleto.Cedente().setCodigoCedente(codigo);
        c.boleto.Cedente().setConvenio(convenio);
        const Date vencimento = dia(2024, 1, 1).addDays(static_cast<int>(gerador() % 6000));
        const Money valor = Money::fromCents(static_cast<std::int64_t>(gerador() % 100'000'000) + 1);
        const bool cnr = i % 2 == 0;
        const std::string nn = cnr ? numero(13) : (i % 4 == 1 ? numero(5) : "1" + numero(9));
        TTitulo& t = c.titulo(cnr ? "CNR" : "CSB", nn, vencimento, valor);
        SCOPED_TRACE(codigo + " " + convenio + " " + nn + " " + vencimento.toIso());

        std::string livre;
        if (cnr) {
            const int d1 = modulo11(nn, 9);
            const long long soma = std::stoll(nn + std::to_string(d1) + "4") + std::stoll(codigo) +
                                   std::stoll(vencimento.format("ddmmyy"));
            const int d2 = modulo11(std::to_string(soma), 9);
            EXPECT_EQ(c.boleto.Banco().CalcularDigitoVerificador(t), std::to_string(d1) + "4" + std::to_string(d2));
            const int diaDoAno = vencimento.serial() - dia(vencimento.year(), 1, 1).serial() + 1;
            livre = codigo + nn + NumeroComZeros(diaDoAno, 3) + std::to_string(vencimento.year() % 10) + "2";
        } else {
            const std::string base = nn.size() == 5 ? convenio + nn : nn;
            livre = base + std::to_string(modulo11(base, 7)) + "0123" + "45678" + "90" + "001";
        }
        const std::string barras = c.boleto.Banco().MontarCodigoBarras(t);
        banco_teste::conferirCodigoBarras(barras, "399", valor, livre);
        banco_teste::conferirLinhaDigitavel(barras, c.boleto.Banco().MontarLinhaDigitavel(barras, t));
    }
}

}  // namespace
