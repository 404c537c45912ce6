// Caixa boletos: the 17-digit nosso número and its digit, the beneficiary
// code and its digit, the whole bar code and the digitable line, as case
// tables covering every check-digit value, and as a property over random
// titles; the refusals of a wallet, a code or a number that do not fit.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "CaixaCenario.h"
#include "boleto/EBoleto.h"

using namespace boleto;
using namespace caixa_teste;

namespace {

struct CasoBoleto {
    const char* carteira;
    // The sending mode selects the modality together with the wallet: SR sent by the beneficiary
    // gives 24, RG sent by the bank gives 11, and SR sent by the bank gives 21.
    TCarteiraEnvio envio;
    const char* nossoNumero;
    const char* codigoCedente;
    bool seteDigitos;  // layout versions 107/067
    Date vencimento;
    // The amount is in cents and turned into Money::fromCents. 123456 is 1234.56, which shows as
    // the last 10 digits of the bar code.
    std::int64_t centavos;
    // Expected as 17 digits, a dash and the check digit. Its last character is also what
    // CalcularDigitoVerificador must return.
    const char* campoNossoNumero;
    const char* digitoCedente;  // empty in 7-digit mode: the code goes without digit
    const char* campoLivre;
    const char* codigoBarras;
    const char* linhaDigitavel;
};

// Rows 1-11: every nosso-número digit (remainders 0 to 9, then the Part's
// example 24000000000000123 whose remainder 10 gives 0). Rows 12-22: every
// beneficiary-code digit (remainder 10 last). Then a 7-digit code, the
// due-date factor at its roll-over (9999, then 1000), the largest and the
// smallest amount, and the next roll-over in 2049. Across the table the
// free-field digit and the general digit take every value (remainders 0, 1
// and 10 of the general digit give 1).
const CasoBoleto kCasos[] = {
    {"SR", tceCedente, "2", "123456", false, dia(2026, 3, 10), 123456, "24000000000000002-0", "0",
     "1234560000200040000000025", "10499138100001234561234560000200040000000025",
     "10491.23456 60000.200042 00000.000257 9 13810000123456"},
    {"SR", tceCedente, "7", "123456", false, dia(2026, 3, 10), 123456, "24000000000000007-1", "0",
     "1234560000200040000000076", "10493138100001234561234560000200040000000076",
     "10491.23456 60000.200042 00000.000760 3 13810000123456"},
    {"SR", tceCedente, "1", "123456", false, dia(2026, 3, 10), 123456, "24000000000000001-2", "0",
     "1234560000200040000000017", "10498138100001234561234560000200040000000017",
     "10491.23456 60000.200042 00000.000174 8 13810000123456"},
    {"SR", tceCedente, "6", "123456", false, dia(2026, 3, 10), 123456, "24000000000000006-3", "0",
     "1234560000200040000000068", "10492138100001234561234560000200040000000068",
     "10491.23456 60000.200042 00000.000687 2 13810000123456"},
    {"SR", tceCedente, "14", "123456", false, dia(2026, 3, 10), 123456, "24000000000000014-4", "0",
     "1234560000200040000000149", "10492138100001234561234560000200040000000149",
     "10491.23456 60000.200042 00000.001495 2 13810000123456"},
    {"SR", tceCedente, "5", "123456", false, dia(2026, 3, 10), 123456, "24000000000000005-5", "0",
     "1234560000200040000000050", "10491138100001234561234560000200040000000050",
     "10491.23456 60000.200042 00000.000505 1 13810000123456"},
    {"SR", tceCedente, "13", "123456", false, dia(2026, 3, 10), 123456, "24000000000000013-6", "0",
     "1234560000200040000000130", "10491138100001234561234560000200040000000130",
     "10491.23456 60000.200042 00000.001305 1 13810000123456"},
    {"SR", tceCedente, "4", "123456", false, dia(2026, 3, 10), 123456, "24000000000000004-7", "0",
     "1234560000200040000000041", "10491138100001234561234560000200040000000041",
     "10491.23456 60000.200042 00000.000414 1 13810000123456"},
    {"SR", tceCedente, "9", "123456", false, dia(2026, 3, 10), 123456, "24000000000000009-8", "0",
     "1234560000200040000000092", "10495138100001234561234560000200040000000092",
     "10491.23456 60000.200042 00000.000927 5 13810000123456"},
    {"SR", tceCedente, "3", "123456", false, dia(2026, 3, 10), 123456, "24000000000000003-9", "0",
     "1234560000200040000000033", "10491138100001234561234560000200040000000033",
     "10491.23456 60000.200042 00000.000331 1 13810000123456"},
    {"SR", tceCedente, "123", "123456", false, dia(2026, 3, 10), 123456, "24000000000000123-0", "0",
     "1234560000200040000001234", "10496138100001234561234560000200040000001234",
     "10491.23456 60000.200042 00000.012344 6 13810000123456"},
    {"RG", tceBanco, "123", "101022", false, dia(2026, 3, 10), 123456, "11000000000000123-6", "0",
     "1010220000100010000001236", "10491138100001234561010220000100010000001236",
     "10491.01023 20000.100014 00000.012369 1 13810000123456"},
    {"RG", tceBanco, "123", "100007", false, dia(2026, 3, 10), 123456, "11000000000000123-6", "1",
     "1000071000100010000001230", "10494138100001234561000071000100010000001230",
     "10491.00009 71000.100017 00000.012302 4 13810000123456"},
    {"RG", tceBanco, "123", "100063", false, dia(2026, 3, 10), 123456, "11000000000000123-6", "2",
     "1000632000100010000001235", "10497138100001234561000632000100010000001235",
     "10491.00066 32000.100019 00000.012351 7 13810000123456"},
    {"RG", tceBanco, "123", "101043", false, dia(2026, 3, 10), 123456, "11000000000000123-6", "3",
     "1010433000100010000001235", "10497138100001234561010433000100010000001235",
     "10491.01049 33000.100017 00000.012351 7 13810000123456"},
    {"RG", tceBanco, "123", "100000", false, dia(2026, 3, 10), 123456, "11000000000000123-6", "4",
     "1000004000100010000001238", "10491138100001234561000004000100010000001238",
     "10491.00009 04000.100018 00000.012385 1 13810000123456"},
    {"RG", tceBanco, "123", "100070", false, dia(2026, 3, 10), 123456, "11000000000000123-6", "5",
     "1000705000100010000001233", "10498138100001234561000705000100010000001233",
     "10491.00074 05000.100015 00000.012336 8 13810000123456"},
    {"RG", tceBanco, "123", "100609", false, dia(2026, 3, 10), 123456, "11000000000000123-6", "6",
     "1006096000100010000001237", "10496138100001234561006096000100010000001237",
     "10491.00603 96000.100014 00000.012377 6 13810000123456"},
    {"RG", tceBanco, "123", "100021", false, dia(2026, 3, 10), 123456, "11000000000000123-6", "7",
     "1000217000100010000001237", "10496138100001234561000217000100010000001237",
     "10491.00025 17000.100010 00000.012377 6 13810000123456"},
    {"RG", tceBanco, "123", "100091", false, dia(2026, 3, 10), 123456, "11000000000000123-6", "8",
     "1000918000100010000001232", "10493138100001234561000918000100010000001232",
     "10491.00090 18000.100018 00000.012328 3 13810000123456"},
    {"RG", tceBanco, "123", "100308", false, dia(2026, 3, 10), 123456, "11000000000000123-6", "9",
     "1003089000100010000001239", "10495138100001234561003089000100010000001239",
     "10491.00306 89000.100019 00000.012393 5 13810000123456"},
    {"RG", tceBanco, "123", "100042", false, dia(2026, 3, 10), 123456, "11000000000000123-6", "0",
     "1000420000100010000001233", "10493138100001234561000420000100010000001233",
     "10491.00041 20000.100014 00000.012336 3 13810000123456"},
    {"RG", tceCedente, "987654321012345", "1234567", true, dia(2026, 3, 10), 123456, "14987654321012345-0", "",
     "1234567987165443210123459", "10491138100001234561234567987165443210123459",
     "10491.23456 67987.165445 32101.234592 1 13810000123456"},
    {"SR", tceBanco, "1", "123456", false, dia(2025, 2, 21), 1, "21000000000000001-7", "0", "1234560000200010000000015",
     "10491999900000000011234560000200010000000015", "10491.23456 60000.200018 00000.000158 1 99990000000001"},
    {"SR", tceBanco, "1", "123456", false, dia(2025, 2, 22), 9999999999, "21000000000000001-7", "0",
     "1234560000200010000000015", "10491100099999999991234560000200010000000015",
     "10491.23456 60000.200018 00000.000158 1 10009999999999"},
    {"RG", tceCedente, "42", "654321", false, dia(2049, 10, 14), 5000, "14000000000000042-1", "9",
     "6543219000100040000000424", "10494100000000050006543219000100040000000424",
     "10496.54328 19000.100040 00000.004242 4 10000000005000"},
};

// gtest prints a failing parameter through this, as wallet/number and code, instead of dumping the
// struct's bytes.
void PrintTo(const CasoBoleto& caso, std::ostream* os) {
    *os << caso.carteira << "/" << caso.nossoNumero << " " << caso.codigoCedente;
}

class CaixaBoleto : public ::testing::TestWithParam<CasoBoleto> {};

// Each row is checked through the whole chain: the nosso-número field and its digit, the
// beneficiary digit, the free field, the bar code, and then the digitable line built from that bar
// code.
TEST_P(CaixaBoleto, DigitosCodigoDeBarrasELinhaDigitavel) {
    const CasoBoleto& caso = GetParam();
    Cenario c;
    // The 7-digit mode needs both versions. The test further down shows that 107 with another
    // batch version still keeps 6 digits.
    if (caso.seteDigitos) {
        c.boleto.Banco().setLayoutVersaoArquivo(107);
        c.boleto.Banco().setLayoutVersaoLote(67);
    }
    c.boleto.Cedente().setCodigoCedente(caso.codigoCedente);
    TTitulo& t = c.titulo(caso.carteira, caso.nossoNumero, caso.vencimento, Money::fromCents(caso.centavos));
    t.setCarteiraEnvio(caso.envio);
    TBanco& banco = c.boleto.Banco();

    const std::string campo = caso.campoNossoNumero;
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), campo);
    EXPECT_EQ(banco.CalcularDigitoVerificador(t), campo.substr(campo.size() - 1));
    // Rows in 7-digit mode leave the digit empty, because the code goes into the free field
    // without one, so this check is skipped for them.
    if (*caso.digitoCedente) {
        EXPECT_EQ(c.caixa().CalcularDVCedente(t), caso.digitoCedente);
    }
    EXPECT_EQ(c.caixa().ObterCampoLivre(t), caso.campoLivre);
    const std::string codigo = banco.MontarCodigoBarras(t);
    EXPECT_EQ(codigo, caso.codigoBarras);
    // The line is built from the bar code just computed, so a wrong bar code fails both of these
    // checks.
    EXPECT_EQ(banco.MontarLinhaDigitavel(codigo, t), caso.linhaDigitavel);
}

// The row index is appended because several rows share wallet, number and code. For example, the
// two factor roll-over rows are both SR_1_123456.
INSTANTIATE_TEST_SUITE_P(Casos, CaixaBoleto, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoBoleto>& info) {
                             return std::string(info.param.carteira) + "_" + info.param.nossoNumero + "_" +
                                    info.param.codigoCedente + "_" + std::to_string(info.index);
                         });

// The worked example: number 123, wallet SR, sent by the beneficiary.
TEST(CaixaNossoNumero, ExemploDoManual) {
    // Wallet SR with number 123, sent by the beneficiary. The number is padded to 15 digits and
    // prefixed with the modality 24, and its check digit comes out as 0.
    Cenario c;
    TTitulo& t = c.titulo("SR", "123", dia(2026, 3, 10), reais("10"));
    t.setCarteiraEnvio(tceCedente);
    EXPECT_EQ(t.NossoNumero(), "000000000000123");
    EXPECT_EQ(c.caixa().CodigoModalidade(t), "24");
    EXPECT_EQ(c.caixa().NossoNumeroCompleto(t), "24000000000000123");
    EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(t), "24000000000000123-0");
    EXPECT_EQ(c.caixa().CalcularDVCedente(t), "0");
    EXPECT_EQ(c.caixa().ObterCampoLivre(t), "1234560000200040000001234");

    // The modality depends on who sends, and sending by e-mail still counts as the bank sending.
    // So RG with tceBancoEmail stays 11, while SR sent the same way gives 21.
    t.setCarteira("RG");
    t.setCarteiraEnvio(tceBanco);
    EXPECT_EQ(c.caixa().CodigoModalidade(t), "11");
    t.setCarteiraEnvio(tceBancoEmail);
    EXPECT_EQ(c.caixa().CodigoModalidade(t), "11") << "o banco envia (por e-mail)";
    t.setCarteira("SR");
    EXPECT_EQ(c.caixa().CodigoModalidade(t), "21");
}

TEST(CaixaBoletoTextos, CaixasImpressas) {
    Cenario c;
    TTitulo& t = c.titulo("RG", "123", dia(2026, 3, 10), reais("10"));
    EXPECT_EQ(c.boleto.Banco().LocalPagamento(), "Preferencialmente nas Casas Lotéricas até o valor limite");
    EXPECT_EQ(t.LocalPagamento(), "Preferencialmente nas Casas Lotéricas até o valor limite");
    EXPECT_EQ(c.boleto.Cedente().Agencia(), "01234");
    // The agency is stored as "01234" but printed as 1234. The 6-digit code is printed with its
    // modulo-11 digit.
    EXPECT_EQ(c.boleto.Banco().MontarCampoCodigoCedente(t), "1234/123456-0");
    EXPECT_EQ(c.boleto.Banco().MontarCampoCarteira(t), "RG");
    c.boleto.Cedente().setCodigoCedente("100042");
    EXPECT_EQ(c.boleto.Banco().MontarCampoCodigoCedente(t), "1234/100042-0") << "resto 10 dá 0";
    c.boleto.Cedente().setCodigoCedente("42");
    // "42" is padded to 000042, whose weighted sum 2×9 + 4×8 = 50 leaves remainder 6.
    EXPECT_EQ(c.boleto.Banco().MontarCampoCodigoCedente(t), "1234/000042-6") << "código completado com zeros";

    const TStringList& orientacoes = c.boleto.Banco().BancoClass().OrientacoesBanco();
    // Exactly three guidance lines; the first and the last are compared word for word, including
    // the first line's trailing space.
    ASSERT_EQ(orientacoes.size(), 3u);
    EXPECT_EQ(orientacoes[0], "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) ");
    EXPECT_EQ(orientacoes[2], "Ouvidoria: 0800 725 7474 - www.caixa.gov.br");
    EXPECT_EQ(c.boleto.Banco().Nome(), "Caixa Economica Federal");
    EXPECT_EQ(c.boleto.Banco().TamanhoMaximoNossoNum(), 15);
}

// Returns the refusal message, or "(aceito)" when no EBoleto is thrown. No expected message
// matches that marker, so an accepted title shows clearly in the failure output.
std::string erroDoCodigoDeBarras(Cenario& c, TTitulo& t) {
    try {
        c.boleto.Banco().MontarCodigoBarras(t);
    } catch (const EBoleto& e) {
        return e.what();
    }
    return "(aceito)";
}

// Only "RG" and "SR", exactly; anything else stops every operation that
// needs the modality, with the bank's two-line message.
TEST(CaixaBoletoRecusas, CarteiraInvalida) {
    // The wallet must match exactly. Lower case, mixed case, a trailing space or an extra letter
    // are all refused by the bar code, the digit and the field alike.
    for (const char* carteira : {"rg", "Sr", "1", "", "RG ", "SRX"}) {
        Cenario c;
        TTitulo& t = c.titulo(carteira, "123", dia(2026, 3, 10), reais("10"));
        EXPECT_EQ(erroDoCodigoDeBarras(c, t), "Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"") << carteira;
        EXPECT_THROW(c.boleto.Banco().CalcularDigitoVerificador(t), EBoleto) << carteira;
        EXPECT_THROW(c.boleto.Banco().MontarCampoNossoNumero(t), EBoleto) << carteira;
    }
}

// A 7-digit beneficiary code with the layout versions that write 6 is
// refused, never cut to its first 6 digits; leading zeros are not digits
// of the code, so "0123456" is the 6-digit code 123456.
TEST(CaixaBoletoRecusas, CodigoDoBeneficiarioNuncaPerdeDigito) {
    Cenario c;
    TTitulo& t = c.titulo("SR", "123", dia(2026, 3, 10), reais("10"));
    // In the default layout, 7 digits are refused. The message names the digit count and the
    // version 107 needed for 7 digits.
    c.boleto.Cedente().setCodigoCedente("1234567");
    const std::string erro = erroDoCodigoDeBarras(c, t);
    EXPECT_NE(erro.find("\"1234567\" tem 7 dígitos"), std::string::npos) << erro;
    EXPECT_NE(erro.find("107"), std::string::npos) << erro;
    EXPECT_THROW(c.boleto.Banco().MontarCampoCodigoCedente(t), EBoleto);

    // Leading zeros are dropped before counting, so "0123456" is accepted as 123456.
    c.boleto.Cedente().setCodigoCedente("0123456");
    EXPECT_EQ(c.caixa().CodigoBeneficiario(), "123456");

    // Both version pairs, 107 with 67 and 7 with 0, count as the 7-digit layout. In each, 7 digits
    // are taken whole and 8 are refused.
    for (const auto& [arquivo, lote] : {std::pair{107, 67}, std::pair{7, 0}}) {
        c.boleto.Banco().setLayoutVersaoArquivo(arquivo);
        c.boleto.Banco().setLayoutVersaoLote(lote);
        c.boleto.Cedente().setCodigoCedente("1234567");
        EXPECT_EQ(c.caixa().CodigoBeneficiario(), "1234567") << arquivo;
        c.boleto.Cedente().setCodigoCedente("12345678");
        EXPECT_NE(erroDoCodigoDeBarras(c, t).find("tem 8 dígitos"), std::string::npos) << arquivo;
    }
    // 107 with a batch version other than 067 is still the 6-digit layout.
    c.boleto.Banco().setLayoutVersaoArquivo(107);
    c.boleto.Banco().setLayoutVersaoLote(30);
    c.boleto.Cedente().setCodigoCedente("1234567");
    EXPECT_THROW(c.caixa().CodigoBeneficiario(), EBoleto);
}

TEST(CaixaBoletoRecusas, CodigoAgenciaENossoNumeroQueNaoSaoDigitos) {
    struct Caso {
        const char* codigo;
        const char* nossoNumero;
        const char* trecho;
    };
    // An empty code, a code with a letter, a 16-digit number and a number with a letter. Each one
    // must stop the bar code with its own message.
    for (const Caso& caso :
         {Caso{"", "1", "informe o código do beneficiário"}, Caso{"12345A", "1", "deve ter só dígitos"},
          Caso{"123456", "1234567890123456", "até 15 dígitos"}, Caso{"123456", "12a", "até 15 dígitos"}}) {
        Cenario c;
        c.boleto.Cedente().setCodigoCedente(caso.codigo);
        TTitulo& t = c.titulo("SR", "1", dia(2026, 3, 10), reais("10"));
        // The number is given through setNossoNumeroLido, so the bar code has to refuse these
        // values itself.
        t.setNossoNumeroLido(caso.nossoNumero);
        const std::string erro = erroDoCodigoDeBarras(c, t);
        EXPECT_NE(erro.find(caso.trecho), std::string::npos) << caso.codigo << "/" << caso.nossoNumero << ": " << erro;
    }
    // The nosso número as typed is padded to 15; a 16th digit is refused.
    Cenario c;
    TTitulo& t = c.titulo("SR", "1", dia(2026, 3, 10), reais("10"));
    // Typed through setNossoNumero, a 16th digit is already refused when it is set.
    EXPECT_THROW(t.setNossoNumero("1234567890123456"), EBoleto);
}

// ---- property: every digit recomputed from scratch over random titles

char modulo11Caixa(const std::string& s) {
    int soma = 0;
    for (std::size_t i = 0; i < s.size(); ++i) soma += (s[s.size() - 1 - i] - '0') * (9 - static_cast<int>(i % 8));
    return soma % 11 == 10 ? '0' : static_cast<char>('0' + soma % 11);
}

// Weights alternate 2 and 1 from the right. A product over 9 counts as its digit sum (p-9), and
// the final %10 turns a sum ending in 0 into 0. For example "104912345" sums to 34, giving 6, as
// in "10491.23456".
int modulo10(const std::string& s) {
    int soma = 0, peso = 2;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        const int p = (*it - '0') * peso;
        soma += p > 9 ? p - 9 : p;
        peso = 3 - peso;
    }
    return (10 - soma % 10) % 10;
}

// Weights 2 to 9 repeat from the right over the 43 characters. 11 minus the remainder is the
// digit, and results of 10 or 11 become 1.
int digitoGeral(const std::string& codigo43) {
    int soma = 0, peso = 2;
    for (auto it = codigo43.rbegin(); it != codigo43.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int d = 11 - soma % 11;
    return d > 9 ? 1 : d;
}

TEST(CaixaPropriedade, DigitosRecalculadosEmTitulosAleatorios) {
    // A fixed seed makes all 2000 titles the same on every run, so a failure can be reproduced.
    std::mt19937 gerador(104);
    auto numero = [&](int digitos) {
        std::string s;
        for (int i = 0; i < digitos; ++i) s += static_cast<char>('0' + gerador() % 10);
        return s;
    };
    for (int i = 0; i < 2000; ++i) {
        Cenario c;
        // About one title in four uses the 7-digit layout with a 7-digit code; the rest use 6
        // digits.
        const bool sete = gerador() % 4 == 0;
        if (sete) {
            c.boleto.Banco().setLayoutVersaoArquivo(107);
            c.boleto.Banco().setLayoutVersaoLote(67);
        }
        const std::string codigo = numero(sete ? 7 : 6);
        c.boleto.Cedente().setCodigoCedente(codigo);
        const std::string carteira = gerador() % 2 ? "RG" : "SR";
        const bool cedenteEnvia = gerador() % 2;
        const std::string nn = numero(15);
        // Due dates span 6000 days from 2024, crossing the factor roll-over that the table pins at
        // 9999 and then 1000.
        const Date vencimento = dia(2024, 1, 1).addDays(static_cast<int>(gerador() % 6000));
        // Amounts run from 1 cent to 100,000,000 cents and are never zero.
        const Money valor = Money::fromCents(static_cast<std::int64_t>(gerador() % 100'000'000) + 1);
        TTitulo& t = c.titulo(carteira, nn, vencimento, valor);
        t.setCarteiraEnvio(cedenteEnvia ? tceCedente : tceBanco);
        SCOPED_TRACE(codigo + " " + carteira + "/" + nn);

        // The first digit is 1 for RG and 2 for SR. The second is 4 when the beneficiary sends and
        // 1 when the bank sends, and the 15 digits follow. This matches the 24, 11 and 21 of the
        // manual test.
        const std::string completo = std::string(1, carteira == "RG" ? '1' : '2') + (cedenteEnvia ? "4" : "1") + nn;
        EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(t), completo + "-" + modulo11Caixa(completo));
        // Built by hand: the code (6 digits with its digit, 7 without), then digits 3-5, the first
        // modality digit, digits 6-8, the second one, the last 9, and a final modulo-11 digit. For
        // row one this gives "1234560000200040000000025".
        std::string livre = sete ? codigo : codigo + modulo11Caixa(codigo);
        livre += completo.substr(2, 3) + completo[0] + completo.substr(5, 3) + completo[1] + completo.substr(8);
        livre += modulo11Caixa(livre);
        const std::string codigoBarras = c.boleto.Banco().MontarCodigoBarras(t);
        ASSERT_EQ(codigoBarras.size(), 44u);
        EXPECT_EQ(codigoBarras.substr(0, 4), "1049");
        // Positions 9-18 carry the amount in cents, rounded half-even and zero-padded to 10
        // digits.
        const std::string centavos = std::to_string(valor.centsHalfEven());
        EXPECT_EQ(codigoBarras.substr(9, 10), std::string(10 - centavos.size(), '0') + centavos);
        EXPECT_EQ(codigoBarras.substr(19), livre);
        // The general digit at position 4 is recomputed over the other 43 characters.
        EXPECT_EQ(codigoBarras[4] - '0', digitoGeral(codigoBarras.substr(0, 4) + codigoBarras.substr(5)));

        const std::string linha = c.boleto.Banco().MontarLinhaDigitavel(codigoBarras, t);
        // Three fields of 11 or 12 characters, the general digit and 14 characters of factor and
        // amount, separated by spaces, make 54 characters.
        ASSERT_EQ(linha.size(), 54u);
        // Field 1 is the first 4 bar-code characters plus the first 5 of the free field. Fields 2
        // and 3 are the next 10 free-field characters each. Every field gets a dot after 5
        // characters and its own modulo-10 digit.
        const std::string campo1 = codigoBarras.substr(0, 4) + codigoBarras.substr(19, 5);
        const std::string campo2 = codigoBarras.substr(24, 10), campo3 = codigoBarras.substr(34, 10);
        EXPECT_EQ(linha.substr(0, 11), campo1.substr(0, 5) + "." + campo1.substr(5) + std::to_string(modulo10(campo1)));
        EXPECT_EQ(linha.substr(12, 12),
                  campo2.substr(0, 5) + "." + campo2.substr(5) + std::to_string(modulo10(campo2)));
        EXPECT_EQ(linha.substr(25, 12),
                  campo3.substr(0, 5) + "." + campo3.substr(5) + std::to_string(modulo10(campo3)));
        // The line ends with the general digit, a space, and bar-code positions 5-18 (factor and
        // amount) unchanged.
        EXPECT_EQ(linha.substr(38), std::string(1, codigoBarras[4]) + " " + codigoBarras.substr(5, 14));
    }
}

}  // namespace
