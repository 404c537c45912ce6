// Sicoob boletos: nosso-número digit (weights 3197), printed boxes, free
// field, bar code and digitable line, as case tables and as a property over
// random titles.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "CodigoBarrasTeste.h"
#include "SicoobCenario.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace sicoob_teste;

namespace {

// One row of the boleto table: the beneficiary and title inputs, then the nosso-número digit, free
// field, bar code and digitable line that the bank code must produce for them.
struct CasoBoleto {
    const char* carteira;
    const char* agencia;
    const char* codigoCedente;
    const char* modalidade;
    const char* nossoNumero;
    // Instalment; the free field writes it in three digits, and 0 comes out as 001.
    int parcela;
    Date vencimento;
    // Decimal amount text, turned into Money by reais.
    const char* valor;
    const char* digito;
    // The 25-digit free field: wallet, agency, two-digit modality, seven-digit code, seven-digit
    // number, digit and three-digit instalment.
    const char* campoLivre;
    const char* codigoBarras;
    const char* linhaDigitavel;
};

// Cooperative 3069, code 5547. The first eleven rows give every digit: 0 from
// a remainder of 0 (number 2) and of 1 (number 6), then 1 to 9. The next five
// are the titles of the bank's real CNAB 400 return (peer-returns/756), whose
// digits the bank itself computed. Then wallet 3 with instalment 0 (written
// 001), the largest number and the day before the factor's roll-over; a
// seven-digit code, instalment 12, the largest amount and the first day after
// it; and the CNAB 240 example file's title (cooperative 4280, code 7376,
// number 501, digit 8 in the bank's file) with the last instalment and the
// last day of the next cycle.
const CasoBoleto kCasos[] = {
    {"1", "3069", "5547", "01", "2", 1, dia(2026, 3, 10), "1234.56", "0", "1306901000554700000020001",
     "75691138100001234561306901000554700000020001", "75691.30698 01000.554707 00000.200014 1 13810000123456"},
    {"1", "3069", "5547", "01", "6", 1, dia(2026, 3, 10), "1234.56", "0", "1306901000554700000060001",
     "75691138100001234561306901000554700000060001", "75691.30698 01000.554707 00000.600015 1 13810000123456"},
    {"1", "3069", "5547", "01", "9", 1, dia(2026, 3, 10), "1234.56", "1", "1306901000554700000091001",
     "75699138100001234561306901000554700000091001", "75691.30698 01000.554707 00000.910018 9 13810000123456"},
    {"1", "3069", "5547", "01", "5", 1, dia(2026, 3, 10), "1234.56", "2", "1306901000554700000052001",
     "75696138100001234561306901000554700000052001", "75691.30698 01000.554707 00000.520015 6 13810000123456"},
    {"1", "3069", "5547", "01", "1", 1, dia(2026, 3, 10), "1234.56", "3", "1306901000554700000013001",
     "75693138100001234561306901000554700000013001", "75691.30698 01000.554707 00000.130013 3 13810000123456"},
    {"1", "3069", "5547", "01", "8", 1, dia(2026, 3, 10), "1234.56", "4", "1306901000554700000084001",
     "75691138100001234561306901000554700000084001", "75691.30698 01000.554707 00000.840017 1 13810000123456"},
    {"1", "3069", "5547", "01", "4", 1, dia(2026, 3, 10), "1234.56", "5", "1306901000554700000045001",
     "75698138100001234561306901000554700000045001", "75691.30698 01000.554707 00000.450015 8 13810000123456"},
    {"1", "3069", "5547", "01", "15", 1, dia(2026, 3, 10), "1234.56", "6", "1306901000554700000156001",
     "75691138100001234561306901000554700000156001", "75691.30698 01000.554707 00001.560010 1 13810000123456"},
    {"1", "3069", "5547", "01", "7", 1, dia(2026, 3, 10), "1234.56", "7", "1306901000554700000077001",
     "75692138100001234561306901000554700000077001", "75691.30698 01000.554707 00000.770016 2 13810000123456"},
    {"1", "3069", "5547", "01", "3", 1, dia(2026, 3, 10), "1234.56", "8", "1306901000554700000038001",
     "75691138100001234561306901000554700000038001", "75691.30698 01000.554707 00000.380014 1 13810000123456"},
    {"1", "3069", "5547", "01", "14", 1, dia(2026, 3, 10), "1234.56", "9", "1306901000554700000149001",
     "75693138100001234561306901000554700000149001", "75691.30698 01000.554707 00001.490010 3 13810000123456"},
    {"1", "3069", "5547", "01", "15759", 1, dia(2016, 9, 16), "400.00", "5", "1306901000554700157595001",
     "75696691900000400001306901000554700157595001", "75691.30698 01000.554707 01575.950017 6 69190000040000"},
    {"1", "3069", "5547", "01", "15210", 1, dia(2016, 9, 16), "400.00", "6", "1306901000554700152106001",
     "75692691900000400001306901000554700152106001", "75691.30698 01000.554707 01521.060010 2 69190000040000"},
    {"1", "3069", "5547", "01", "15660", 1, dia(2016, 9, 16), "400.00", "1", "1306901000554700156601001",
     "75694691900000400001306901000554700156601001", "75691.30698 01000.554707 01566.010011 4 69190000040000"},
    {"1", "3069", "5547", "01", "15751", 1, dia(2016, 9, 16), "400.00", "7", "1306901000554700157517001",
     "75691691900000400001306901000554700157517001", "75691.30698 01000.554707 01575.170012 1 69190000040000"},
    {"1", "3069", "5547", "01", "15761", 1, dia(2016, 9, 16), "400.00", "0", "1306901000554700157610001",
     "75696691900000400001306901000554700157610001", "75691.30698 01000.554707 01576.100018 6 69190000040000"},
    {"3", "3069", "5547", "02", "9999999", 0, dia(2025, 2, 21), "0.01", "7", "3306902000554799999997001",
     "75692999900000000013306902000554799999997001", "75693.30694 02000.554796 99999.970017 2 99990000000001"},
    {"1", "3069", "1234567", "01", "1", 12, dia(2025, 2, 22), "99999999.99", "1", "1306901123456700000011012",
     "75692100099999999991306901123456700000011012", "75691.30698 01123.456707 00000.110122 2 10009999999999"},
    {"3", "4280", "7376", "03", "501", 999, dia(2049, 10, 13), "10.00", "8", "3428003000737600005018999",
     "75697999900000010003428003000737600005018999", "75693.42806 03000.737605 00050.189992 7 99990000001000"},
};

// googletest calls this to name a failing row as agency/code/number instead of dumping the raw
// struct bytes.
void PrintTo(const CasoBoleto& caso, std::ostream* os) {
    *os << caso.agencia << "/" << caso.codigoCedente << "/" << caso.nossoNumero;
}

class SicoobBoleto : public ::testing::TestWithParam<CasoBoleto> {};

// Each row replaces the scenario's agency, code and modality, so a row never depends on the
// default beneficiary.
TEST_P(SicoobBoleto, DigitoCampoLivreCodigoDeBarrasELinhaDigitavel) {
    const CasoBoleto& caso = GetParam();
    Cenario c;
    c.boleto.Cedente().setAgencia(caso.agencia);
    c.boleto.Cedente().setCodigoCedente(caso.codigoCedente);
    c.boleto.Cedente().setModalidade(caso.modalidade);
    TTitulo& t = c.titulo(caso.carteira, caso.nossoNumero, caso.vencimento, reais(caso.valor));
    t.setParcela(caso.parcela);
    TBanco& banco = c.boleto.Banco();

    EXPECT_EQ(banco.CalcularDigitoVerificador(t), caso.digito);
    EXPECT_EQ(c.sicoob().ObterCampoLivre(t), caso.campoLivre);
    // The bar code is kept because the digitable line is built from it and from the title.
    const std::string codigo = banco.MontarCodigoBarras(t);
    EXPECT_EQ(codigo, caso.codigoBarras);
    EXPECT_EQ(banco.MontarLinhaDigitavel(codigo, t), caso.linhaDigitavel);
    // NossoNumero() is already padded to seven digits, so this box is the padded number, a dash
    // and the table's digit.
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), t.NossoNumero() + "-" + caso.digito);
}

// The index is needed in the name because nosso-número 1 is used in two rows.
INSTANTIATE_TEST_SUITE_P(Casos, SicoobBoleto, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoBoleto>& info) {
                             return std::string("Numero") + info.param.nossoNumero + "_" + std::to_string(info.index);
                         });

// The boxes printed on the boleto and the place of payment.
TEST(SicoobNossoNumero, QuadrosDoBoleto) {
    Cenario c;
    TTitulo& t = c.titulo("1", "15759", dia(2026, 3, 10), reais("10"));
    // The title pads 15759 to seven digits.
    EXPECT_EQ(t.NossoNumero(), "0015759");
    EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(t), "0015759-5");
    // The default beneficiary's code 5547 is printed with its last digit after a dash.
    EXPECT_EQ(c.boleto.Banco().MontarCampoCodigoCedente(t), "3069/554-7");
    EXPECT_EQ(c.boleto.Banco().MontarCampoCarteira(t), "1");
    EXPECT_EQ(t.LocalPagamento(), "Pagar preferencialmente nas agencias do SICOOB");
    // An eight-digit number is refused when the title is created, not later at bar-code assembly.
    EXPECT_THROW(c.titulo("1", "12345678", dia(2026, 3, 10), reais("10")), EBoleto) << "8 dígitos";
}

// What the free field cannot carry is refused naming the field instead of
// giving the bar code of another beneficiary or title.
TEST(SicoobCampoLivre, ValoresQueNaoCabemSaoRecusados) {
    // trecho is a piece that must appear in the error message, so the test checks which field was
    // blamed and not just that the input failed.
    struct Caso {
        const char* nome;
        const char* carteira;
        const char* agencia;
        const char* codigo;
        const char* modalidade;
        int parcela;
        const char* trecho;
    };
    for (const Caso& caso : {
             // The wallet message includes a CRLF and lists the only wallets accepted, 1 and 3.
             Caso{"carteira 2", "2", "3069", "5547", "01", 1, "Carteira Inválida.\r\nUtilize \"1\" ou \"3\"."},
             Caso{"carteira 9", "9", "3069", "5547", "01", 1, "Carteira Inválida."},
             Caso{"código vazio", "1", "3069", "", "01", 1, "CodigoCedente"},
             Caso{"código de 8 dígitos", "1", "3069", "12345678", "01", 1, "mais de 7 dígitos"},
             Caso{"código com letra", "1", "3069", "55A7", "01", 1, "CodigoCedente"},
             Caso{"sem modalidade", "1", "3069", "5547", "", 1, "Modalidade"},
             Caso{"modalidade de 3 dígitos", "1", "3069", "5547", "101", 1, "mais de 2 dígitos"},
             Caso{"agência zero", "1", "0000", "5547", "01", 1, "Agencia"},
             Caso{"parcela de 4 dígitos", "1", "3069", "5547", "01", 1000, "Parcela 1000"},
         }) {
        SCOPED_TRACE(caso.nome);
        Cenario c;
        c.boleto.Cedente().setAgencia(caso.agencia);
        c.boleto.Cedente().setCodigoCedente(caso.codigo);
        c.boleto.Cedente().setModalidade(caso.modalidade);
        // Creating the title accepts all these values; the refusal is expected only from
        // MontarCodigoBarras below.
        TTitulo& t = c.titulo(caso.carteira, "1", dia(2026, 3, 10), reais("10"));
        t.setParcela(caso.parcela);
        // A missing throw is recorded with ADD_FAILURE. The loop then goes on to the next case. An
        // exception that is not an EBoleto escapes and fails the whole test.
        try {
            c.boleto.Banco().MontarCodigoBarras(t);
            ADD_FAILURE() << "aceitou";
        } catch (const EBoleto& e) {
            EXPECT_NE(std::string(e.what()).find(caso.trecho), std::string::npos) << e.what();
        }
    }
    // Leading zeros beyond the widths are only zeros.
    Cenario c;
    // Surrounding spaces are trimmed, and zeros past seven digits for the code and two for the
    // modality are dropped. The result equals the table row for 15759.
    c.boleto.Cedente().setCodigoCedente(" 0000005547 ");
    c.boleto.Cedente().setModalidade("001");
    TTitulo& t = c.titulo("1", "15759", dia(2026, 3, 10), reais("10"));
    EXPECT_EQ(c.sicoob().ObterCampoLivre(t), "1306901000554700157595001");
}

// ---- property: every digit recomputed from scratch over random titles

int digito3197(const std::string& sequencia21) {
    // Weights repeat 3, 1, 9, 7 from the first digit. For agency 3069, code 5547 and number 2, the
    // sequence 3069 000 0005547 0000002 sums to 231. 231 % 11 is 0, giving 11, which maps to 0 as
    // in the first table row.
    const int pesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (std::size_t i = 0; i < sequencia21.size(); ++i) soma += (sequencia21[i] - '0') * pesos[i % 4];
    // Remainders 0 and 1 give 11 and 10, and both become digit 0.
    const int d = 11 - soma % 11;
    return d > 9 ? 0 : d;
}

// The expected free field is rebuilt without the library's digit routine. Bar code and digitable
// line are then checked only for structure and digits against it.
TEST(SicoobPropriedade, DigitosRecalculadosEmTitulosAleatorios) {
    // The fixed seed makes every run draw the same 2000 titles, so a failure can be reproduced.
    std::mt19937 gerador(756);
    const auto numero = [&](int digitos) {
        std::string s;
        for (int i = 0; i < digitos; ++i) s += static_cast<char>('0' + gerador() % 10);
        return s;
    };
    for (int i = 0; i < 2000; ++i) {
        Cenario c;
        // A leading 1 keeps the agency at four digits and never 0000, which the free field
        // refuses.
        const std::string agencia = "1" + numero(3);
        // The code is always seven digits and nonzero, so it fills its field with no padding.
        const std::string codigo = "1" + numero(6);
        // Modality is drawn from 01 to 09, always two digits.
        const std::string modalidade = "0" + std::to_string(1 + gerador() % 9);
        // Only wallets 1 and 3 are drawn, since others are refused.
        const std::string carteira = gerador() % 2 ? "1" : "3";
        // Instalments 0 to 999, so 0 exercises its 001 form.
        const int parcela = static_cast<int>(gerador() % 1000);
        c.boleto.Cedente().setAgencia(agencia);
        c.boleto.Cedente().setCodigoCedente(codigo);
        c.boleto.Cedente().setModalidade(modalidade);
        const std::string nn = numero(7);
        // Due dates run from 2024-01-01 over 6000 days. That covers both sides of the
        // 2025-02-21/22 change that the table marks around the factor's roll-over.
        const Date vencimento = dia(2024, 1, 1).addDays(static_cast<int>(gerador() % 6000));
        // Amounts range from 1 cent to 1,000,000.00; zero is never drawn.
        const Money valor = Money::fromCents(static_cast<std::int64_t>(gerador() % 100'000'000) + 1);
        TTitulo& t = c.titulo(carteira, nn, vencimento, valor);
        t.setParcela(parcela);
        SCOPED_TRACE(agencia + " " + codigo + " " + nn);

        // Agency (4), three zeros, code (7) and number (7) make the 21 digits the weights run
        // over.
        const std::string dv = std::to_string(digito3197(agencia + "000" + codigo + nn));
        const std::string livre =
            carteira + agencia + modalidade + codigo + nn + dv + NumeroComZeros(std::max(parcela, 1), 3);
        const std::string barras = c.boleto.Banco().MontarCodigoBarras(t);
        // The bar code is checked against bank 756, the drawn amount and the free field built
        // above.
        banco_teste::conferirCodigoBarras(barras, "756", valor, livre);
        banco_teste::conferirLinhaDigitavel(barras, c.boleto.Banco().MontarLinhaDigitavel(barras, t));
    }
}

}  // namespace
