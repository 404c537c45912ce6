// Banco do Brasil boletos: the nosso número of every agreement length, its
// check digit (remainder 10 is "X"), the printed boxes, the free field, bar
// code and digitable line, as case tables; a property over random titles;
// and no two titles sharing a bar code.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "BrasilCenario.h"
#include "boleto/EBoleto.h"

using namespace boleto;
using namespace bb_teste;

namespace {

// One row of the case table: the inputs (agreement, wallet, typed number, due date, amount as a
// decimal string), then every expected output. The bar code has 44 digits and the digitable line
// is the spaced 54-character form.
struct CasoBoleto {
    const char* convenio;
    const char* carteira;
    const char* nossoNumero;
    Date vencimento;
    const char* valor;
    const char* nossoNumeroGuardado;  // as the title keeps it
    const char* digito;
    const char* campoNossoNumero;  // the printed box
    const char* codigoBarras;
    const char* linhaDigitavel;
};

// Beneficiary agency 1234, account 123456. Every agreement length (4, 5, 6
// with a 5-digit number, 6 with the last 5 of 11 digits, 6 with the free
// 17-digit number, 7), the due-date factor at its roll-over, the largest
// amount, then the check digit 0 to 9 and "X" (with every general digit of
// the bar code 1 to 9).
const CasoBoleto kCasos[] = {
    // convênio de 4
    {"1234", "17", "12", dia(2026, 3, 10), "1234.56", "0000012", "7", "12340000012-7",
     "00194138100001234561234000001212340012345617", "00191.23405 00001.212349 00123.456170 4 13810000123456"},
    // convênio de 5
    {"12345", "18", "1", dia(2026, 3, 10), "19.90", "00001", "7", "01234500001-7",
     "00197138100000019900123450000112340012345618", "00190.12343 50000.112347 00123.456188 7 13810000001990"},
    // convênio de 6, carteira 17: 5 dígitos
    {"123456", "17", "123", dia(2026, 3, 10), "1000.00", "00123", "4", "12345600123-4",
     "00194138100001000001234560012312340012345617", "00191.23454 60012.312348 00123.456170 4 13810000100000"},
    // convênio de 6, carteira 11: os 5 últimos de 11
    {"123456", "11", "123", dia(2026, 3, 10), "1000.00", "00000000123", "4", "12345600123-4",
     "00195138100001000001234560012312340012345611", "00191.23454 60012.312348 00123.456113 5 13810000100000"},
    // convênio de 6, carteira 16: 17 dígitos livres
    {"123456", "16", "12345678901234567", dia(2026, 3, 10), "50.00", "12345678901234567", "5", "12345678901234567",
     "00191138100000050001234561234567890123456721", "00191.23454 61234.567891 01234.567210 1 13810000005000"},
    // convênio de 6, carteira 18: mais de 10 dígitos são 17
    {"123456", "18", "12345678901", dia(2026, 3, 10), "50.00", "00000012345678901", "X", "00000012345678901",
     "00197138100000050001234560000001234567890121", "00191.23454 60000.001234 45678.901211 7 13810000005000"},
    // convênio de 7
    {"1234567", "18", "123", dia(2026, 3, 10), "50.00", "0000000123", "0", "12345670000000123",
     "00191138100000050000000001234567000000012318", "00190.00009 01234.567004 00000.123182 1 13810000005000"},
    // convênio de 7, fator 9999
    {"1234567", "17", "9999999999", dia(2025, 2, 21), "0.01", "9999999999", "4", "12345679999999999",
     "00191999900000000010000001234567999999999917", "00190.00009 01234.567996 99999.999172 1 99990000000001"},
    // convênio de 7, 17 dígitos como impressos; fator 1000; maior valor
    {"1234567", "18", "12345670000000456", dia(2025, 2, 22), "99999999.99", "12345670000000456", "6",
     "12345670000000456", "00197100099999999990000001234567000000045618",
     "00190.00009 01234.567004 00000.456186 7 10009999999999"},
    // convênio de 4 com zero à esquerda
    {"0123", "17", "7654321", dia(2049, 10, 13), "2.50", "7654321", "7", "01237654321-7",
     "00191999900000002500123765432112340012345617", "00190.12376 65432.112343 00123.456170 1 99990000000250"},
    // dígito 0
    {"654321", "12", "1", dia(2026, 6, 1), "10.00", "00001", "0", "65432100001-0",
     "00193146400000010006543210000112340012345612", "00196.54326 10000.112341 00123.456121 3 14640000001000"},
    // dígito 1
    {"654321", "12", "6", dia(2026, 6, 1), "10.07", "00006", "1", "65432100006-1",
     "00198146400000010076543210000612340012345612", "00196.54326 10000.612340 00123.456121 8 14640000001007"},
    // dígito 2
    {"654321", "12", "14", dia(2026, 6, 1), "10.14", "00014", "2", "65432100014-2",
     "00199146400000010146543210001412340012345612", "00196.54326 10001.412344 00123.456121 9 14640000001014"},
    // dígito 3
    {"654321", "12", "5", dia(2026, 6, 1), "10.21", "00005", "3", "65432100005-3",
     "00194146400000010216543210000512340012345612", "00196.54326 10000.512342 00123.456121 4 14640000001021"},
    // dígito 4
    {"654321", "12", "13", dia(2026, 6, 1), "10.28", "00013", "4", "65432100013-4",
     "00191146400000010286543210001312340012345612", "00196.54326 10001.312346 00123.456121 1 14640000001028"},
    // dígito 5
    {"654321", "12", "4", dia(2026, 6, 1), "10.35", "00004", "5", "65432100004-5",
     "00197146400000010356543210000412340012345612", "00196.54326 10000.412345 00123.456121 7 14640000001035"},
    // dígito 6
    {"654321", "12", "9", dia(2026, 6, 1), "10.42", "00009", "6", "65432100009-6",
     "00195146400000010426543210000912340012345612", "00196.54326 10000.912344 00123.456121 5 14640000001042"},
    // dígito 7
    {"654321", "12", "3", dia(2026, 6, 1), "10.53", "00003", "7", "65432100003-7",
     "00192146400000010536543210000312340012345612", "00196.54326 10000.312347 00123.456121 2 14640000001053"},
    // dígito 8
    {"654321", "12", "8", dia(2026, 6, 1), "10.69", "00008", "8", "65432100008-8",
     "00196146400000010696543210000812340012345612", "00196.54326 10000.812346 00123.456121 6 14640000001069"},
    // dígito 9
    {"654321", "12", "2", dia(2026, 6, 1), "10.76", "00002", "9", "65432100002-9",
     "00194146400000010766543210000212340012345612", "00196.54326 10000.212349 00123.456121 4 14640000001076"},
    // dígito X
    {"654321", "12", "7", dia(2026, 6, 1), "10.83", "00007", "X", "65432100007-X",
     "00192146400000010836543210000712340012345612", "00196.54326 10000.712348 00123.456121 2 14640000001083"},
};

// gtest finds this overload by argument-dependent lookup in the same namespace, and prints a
// failing parameter as agreement/wallet/number instead of raw bytes.
void PrintTo(const CasoBoleto& caso, std::ostream* os) {
    *os << caso.convenio << "/" << caso.carteira << "/" << caso.nossoNumero;
}

// Empty fixture; TEST_P needs a TestWithParam type to attach the case table to.
class BrasilBoleto : public ::testing::TestWithParam<CasoBoleto> {};

// Each step depends on the one before: the kept number, its check digit, the printed box, then the
// bar code, whose exact string the digitable line is built from.
TEST_P(BrasilBoleto, NossoNumeroCodigoDeBarrasELinhaDigitavel) {
    const CasoBoleto& caso = GetParam();
    Cenario c(caso.convenio);
    TTitulo& t = c.titulo(caso.carteira, caso.nossoNumero, caso.vencimento, reais(caso.valor));
    TBanco& banco = c.boleto.Banco();

    EXPECT_EQ(t.NossoNumero(), caso.nossoNumeroGuardado);
    // The digit is compared as a string so that "X" fits.
    EXPECT_EQ(banco.CalcularDigitoVerificador(t), caso.digito);
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), caso.campoNossoNumero);
    const std::string codigo = banco.MontarCodigoBarras(t);
    EXPECT_EQ(codigo, caso.codigoBarras);
    EXPECT_EQ(banco.MontarLinhaDigitavel(codigo, t), caso.linhaDigitavel);
}

// Instance names are joined from agreement, wallet and number. gtest requires them to be unique
// and made only of letters, digits and underscores, so each row must differ in one of the three
// and use no other characters.
INSTANTIATE_TEST_SUITE_P(Casos, BrasilBoleto, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoBoleto>& info) {
                             return std::string("Convenio") + info.param.convenio + "_Carteira" + info.param.carteira +
                                    "_" + info.param.nossoNumero;
                         });

// The worked examples of the bank's layout.
TEST(BrasilNossoNumero, ExemplosDoLeiaute) {
    Cenario sete("1234567");
    TTitulo& t7 = sete.titulo("18", "123", dia(2026, 3, 10), reais("10"));
    // A 7-digit agreement gives the agreement plus the number padded to 10. The free field is six
    // zeros, those 17 digits and the wallet, 25 in all.
    EXPECT_EQ(sete.bb().ObterNossoNumeroCompleto(t7).completo, "12345670000000123");
    EXPECT_EQ(sete.bb().ObterCampoLivre(t7), "0000001234567000000012318");
    EXPECT_EQ(sete.boleto.Banco().MontarCampoNossoNumero(t7), "12345670000000123") << "sem dígito";

    Cenario seis("123456");
    TTitulo& t6 = seis.titulo("17", "123", dia(2026, 3, 10), reais("10"));
    // A 6-digit agreement on wallet 17 allows 5 digits, so the full number is the agreement plus
    // 00123, and the box adds its check digit 4.
    EXPECT_EQ(seis.boleto.Banco().CalcularTamMaximoNossoNumero("17", "123", ""), 5);
    EXPECT_EQ(seis.bb().ObterNossoNumeroCompleto(t6).completo, "12345600123");
    EXPECT_EQ(seis.boleto.Banco().MontarCampoNossoNumero(t6), "12345600123-4");

    Cenario quatro("1234");
    TTitulo& t4 = quatro.titulo("17", "12", dia(2026, 3, 10), reais("10"));
    EXPECT_EQ(quatro.bb().ObterNossoNumeroCompleto(t4).completo, "12340000012");
    // The adjacent literals join into one string, split only to show its parts: the 11-digit
    // number, agency 1234, account 123456 padded to 8, and wallet 17.
    EXPECT_EQ(quatro.bb().ObterCampoLivre(t4),
              "12340000012"
              "1234"
              "00123456"
              "17");
}

TEST(BrasilNossoNumero, TamanhoMaximoPorConvenioECarteira) {
    struct Caso {
        const char* convenio;
        const char* carteira;
        const char* nossoNumero;
        int maximo;
    };
    // Traces: 3- and 4-digit agreements give 7 and a 5-digit one gives 5. A 6-digit agreement
    // gives 5 on wallets 12, 15, 17 and 18, and 11 elsewhere, rising to 17 for an 11-digit number
    // on wallet 16 or 18 but not 17. A 7-digit agreement gives 10, or 17 for 11 digits on wallet
    // 18. The spaced agreement behaves like 1234567.
    for (const Caso& caso :
         {Caso{"123", "17", "1", 7}, Caso{"1234", "18", "1", 7}, Caso{"12345", "11", "1", 5},
          Caso{"123456", "12", "1", 5}, Caso{"123456", "15", "1", 5}, Caso{"123456", "18", "1", 5},
          Caso{"123456", "11", "1", 11}, Caso{"123456", "31", "1", 11}, Caso{"123456", "16", "12345678901", 17},
          Caso{"123456", "18", "12345678901", 17}, Caso{"123456", "17", "12345678901", 5},
          Caso{"1234567", "17", "1", 10}, Caso{"1234567", "18", "12345678901", 17}, Caso{" 1234567 ", "18", "1", 10}}) {
        Cenario c(caso.convenio);
        EXPECT_EQ(c.boleto.Banco().CalcularTamMaximoNossoNumero(caso.carteira, caso.nossoNumero, ""), caso.maximo)
            << caso.convenio << " " << caso.carteira << " " << caso.nossoNumero;
    }
}

TEST(BrasilNossoNumero, SemConvenioOuSemCarteiraERecusado) {
    Cenario c("");
    // The inner catch checks the message and then rethrows, so EXPECT_THROW still sees the
    // EBoleto.
    EXPECT_THROW(
        {
            try {
                c.boleto.Banco().CalcularTamMaximoNossoNumero("17", "1", "");
            } catch (const EBoleto& e) {
                EXPECT_STREQ(e.what(), "Banco do Brasil requer que o Convênio do Cedente seja informado.");
                throw;
            }
        },
        EBoleto);
    c.boleto.Cedente().setConvenio("1234567");
    // A plain try is used: ADD_FAILURE marks the test failed when no exception is thrown.
    try {
        c.boleto.Banco().CalcularTamMaximoNossoNumero("", "1", "");
        ADD_FAILURE() << "aceitou carteira vazia";
    } catch (const EBoleto& e) {
        EXPECT_STREQ(e.what(), "Banco do Brasil requer que a carteira seja informada antes do Nosso Número.");
    }
}

// Agreement of 6 digits on a wallet outside 12, 15, 17 and 18: the number
// has 11 digits but only its last 5 fit beside the agreement. Titles 1 to 300
// all get their own bar code; a number whose dropped digits are not zeros is
// refused naming the title, never collapsed onto another title's bar code.
TEST(BrasilNossoNumero, ConvenioDeSeisNuncaRepeteCodigoDeBarras) {
    for (const char* carteira : {"11", "31", "51", "16"}) {
        Cenario c("123456");
        std::set<std::string> codigos;
        // Numbers 1 to 300 fit in 5 digits, so their bar codes differ by number alone.
        for (int i = 1; i <= 300; ++i) {
            TTitulo& t = c.titulo(carteira, std::to_string(i), dia(2026, 3, 10), reais("10"));
            EXPECT_TRUE(codigos.insert(c.boleto.Banco().MontarCodigoBarras(t)).second) << carteira << " " << i;
        }
        // Eleven digits with non-zero leading digits cannot be cut to 5 without losing them.
        TTitulo& grande = c.titulo(carteira, "12345678901", dia(2026, 3, 10), reais("10"));
        grande.setNumeroDocumento("NF-77");
        if (std::string(carteira) == "16") continue;  // 11 digits on wallet 16 are the free 17-digit number
        try {
            c.boleto.Banco().MontarCodigoBarras(grande);
            ADD_FAILURE() << "aceitou um número que não cabe, carteira " << carteira;
        } catch (const EBoleto& e) {
            // The error must name the document number, the typed number and the 5-digit limit
            // together.
            const std::string m = e.what();
            EXPECT_NE(m.find("NF-77"), std::string::npos) << m;
            EXPECT_NE(m.find("12345678901"), std::string::npos) << m;
            EXPECT_NE(m.find("5 dígitos"), std::string::npos) << m;
        }
    }
}

TEST(BrasilNossoNumero, ConvenioInvalidoERecusado) {
    for (const char* convenio : {"12345678", "12A456", "123 456"}) {
        Cenario c("1234");
        TTitulo& t = c.titulo("17", "1", dia(2026, 3, 10), reais("10"));
        // The agreement is replaced after the title is made, so the check happens when the bar
        // code is built. Eight digits, a letter and an inner space are all refused, unlike the
        // outer spaces accepted above.
        c.boleto.Cedente().setConvenio(convenio);
        EXPECT_THROW(c.boleto.Banco().MontarCodigoBarras(t), EBoleto) << convenio;
    }
}

// Sizes that would shift the free field are refused with the field named.
TEST(BrasilCampoLivre, TamanhosErradosSaoRecusados) {
    struct Caso {
        const char* agencia;
        const char* conta;
        const char* carteira;
        const char* trecho;
    };
    // Agency must be 4 digits and account at most 8 digits. A letter, a hyphen, a ninth digit or a
    // non-numeric wallet must each be refused with the field's name.
    for (const Caso& caso : {Caso{"A123", "123456", "17", "agência"}, Caso{"12-4", "123456", "17", "agência"},
                             Caso{"1234", "123456789", "17", "conta"}, Caso{"1234", "12A", "17", "conta"},
                             Caso{"1234", "123456", "SR", "carteira"}}) {
        Cenario c("123456");
        c.boleto.Cedente().setAgencia(caso.agencia);
        c.boleto.Cedente().setConta(caso.conta);
        TTitulo& t = c.titulo("17", "1", dia(2026, 3, 10), reais("10"));
        // Supplies the wallet the bar code must refuse, although the title was made on 17.
        t.setCarteiraLida(caso.carteira);
        try {
            c.boleto.Banco().MontarCodigoBarras(t);
            ADD_FAILURE() << "aceitou " << caso.agencia << "/" << caso.conta << " " << caso.carteira;
        } catch (const EBoleto& e) {
            EXPECT_NE(std::string(e.what()).find(caso.trecho), std::string::npos) << e.what();
        }
    }
}

TEST(BrasilCampos, CodigoCedenteECarteira) {
    Cenario c("1234567");
    TTitulo& t = c.titulo("17", "1", dia(2026, 3, 10), reais("10"));
    // The agency and account are each shown with their check digit after a hyphen.
    EXPECT_EQ(c.boleto.Banco().MontarCampoCodigoCedente(t), "1234-5/123456-7") << "conta sem zeros à esquerda";
    // The wallet box joins wallet and modality with a slash and shows the wallet alone when the
    // modality is empty.
    EXPECT_EQ(c.boleto.Banco().MontarCampoCarteira(t), "17/019");
    c.boleto.Cedente().setModalidade("");
    EXPECT_EQ(c.boleto.Banco().MontarCampoCarteira(t), "17");
    EXPECT_EQ(c.boleto.Banco().LocalPagamento(), "Pagar preferencialmente nas agencias do Banco do Brasil");
}

// ---- property: every digit recomputed from scratch over random titles

int modulo10(const std::string& s) {
    // Mod-10 digit from the rightmost digit, with weights alternating 2 and 1. A two-digit product
    // adds its digits (14 counts 5). The result is what brings the sum to a multiple of 10: sum 23
    // gives 7.
    int soma = 0, peso = 2;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        const int p = (*it - '0') * peso;
        soma += p / 10 + p % 10;
        peso = 3 - peso;
    }
    // The outer % 10 turns 10 into 0 when the sum is already a multiple of 10.
    return (10 - soma % 10) % 10;
}

int digitoGeral(const std::string& codigo43) {
    // Mod-11 over the 43 characters without the general digit, with weights 2 to 9 cycling from
    // the right.
    int soma = 0, peso = 2;
    for (auto it = codigo43.rbegin(); it != codigo43.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int d = 11 - soma % 11;
    // Remainders 0 and 1 give 11 and 10, both turned into 1, so the digit is never 0.
    return d > 9 ? 1 : d;
}

std::string digitoNossoNumero(const std::string& completo) {
    // Weights run 9 down to 2 from the right, then repeat. For 12345600123 the sum is 147, and 147
    // % 11 is 4, the digit of that case. A remainder of 10 gives "X".
    int soma = 0, peso = 9;
    for (auto it = completo.rbegin(); it != completo.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 2 ? 9 : peso - 1;
    }
    return soma % 11 == 10 ? "X" : std::to_string(soma % 11);
}

TEST(BrasilPropriedade, DigitosRecalculadosEmTitulosAleatorios) {
    // The fixed seed makes the 2000 titles identical on every run, so a failure reproduces.
    std::mt19937 gerador(1);
    auto numero = [&](int digitos) {
        std::string s;
        for (int i = 0; i < digitos; ++i) s += static_cast<char>('0' + gerador() % 10);
        return s;
    };
    const char* carteiras[] = {"11", "12", "15", "16", "17", "18", "31", "51"};
    for (int i = 0; i < 2000; ++i) {
        // Agreements of 4 to 7 digits, whose first digit is 1-9 so there is never a leading zero.
        const int tamanhoConvenio = 4 + static_cast<int>(gerador() % 4);
        const std::string convenio = std::to_string(1 + gerador() % 9) + numero(tamanhoConvenio - 1);
        Cenario c(convenio);
        const std::string agencia = numero(4), conta = numero(8);
        c.boleto.Cedente().setAgencia(agencia);
        c.boleto.Cedente().setConta(conta);
        const std::string carteira = carteiras[gerador() % 8];
        const int maximo = c.boleto.Banco().CalcularTamMaximoNossoNumero(carteira, "1", "");
        // Capped at 5 digits, so the number always fits the maximum the wallet and agreement
        // allow.
        const std::string nn = numero(std::min(maximo, 5));
        // Due dates span 6000 days from 2024, and amounts run from 1 to 100,000,000 cents, i.e.
        // 0.01 to 1,000,000.00.
        const Date vencimento = dia(2024, 1, 1).addDays(static_cast<int>(gerador() % 6000));
        const Money valor = Money::fromCents(static_cast<std::int64_t>(gerador() % 100'000'000) + 1);
        TTitulo& t = c.titulo(carteira, nn, vencimento, valor);
        SCOPED_TRACE(convenio + " " + carteira + "/" + nn);

        // Expected full number: a 7-digit agreement plus the number padded to 10, or a 4-digit one
        // plus 7. Otherwise the agreement is padded to 6 and the number to 5, e.g. agreement 12345
        // and number 7 give 01234500007.
        const std::string completo = tamanhoConvenio == 7   ? convenio + std::string(10 - nn.size(), '0') + nn
                                     : tamanhoConvenio == 4 ? convenio + std::string(7 - nn.size(), '0') + nn
                                                            : std::string(6 - convenio.size(), '0') + convenio +
                                                                  std::string(5 - nn.size(), '0') + nn;
        // Wallet 16 with an agreement of 6 always makes the free 17-digit
        // number (service 21) of the 11 digits the title keeps.
        const bool livre17 = tamanhoConvenio == 6 && carteira == "16";
        if (livre17) {
            const std::string numero17 = std::string(17 - nn.size(), '0') + nn;
            // The free field is the agreement, the 17-digit number and "21", 6+17+2 = 25
            // characters. The box shows the 17 digits without a check digit.
            EXPECT_EQ(c.boleto.Banco().MontarCodigoBarras(t).substr(19), convenio + numero17 + "21");
            EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(t), numero17);
            continue;
        }
        // Both forms have 25 characters: six zeros, 17 and 2, or 11, 4, 8 and 2. The account is
        // padded by adding 10^8 and dropping the leading 1: 123456 becomes 100123456, then
        // 00123456.
        const std::string livre =
            tamanhoConvenio == 7
                ? "000000" + completo + carteira
                : completo + agencia + std::to_string(100'000'000 + std::stoll(conta)).substr(1) + carteira;
        EXPECT_EQ(c.boleto.Banco().CalcularDigitoVerificador(t), digitoNossoNumero(completo));
        const std::string codigo = c.boleto.Banco().MontarCodigoBarras(t);
        ASSERT_EQ(codigo.size(), 44u);
        // The first four characters are fixed; index 4 holds the general digit checked below.
        EXPECT_EQ(codigo.substr(0, 4), "0019");
        const std::string centavos = std::to_string(valor.centsHalfEven());
        // Positions 10-19 hold the amount in cents, zero-padded to 10: 10.83 becomes 0000001083.
        EXPECT_EQ(codigo.substr(9, 10), std::string(10 - centavos.size(), '0') + centavos);
        EXPECT_EQ(codigo.substr(19), livre);
        // The general digit is recomputed over the code without itself: the first 4 characters and
        // everything from index 5.
        EXPECT_EQ(codigo[4] - '0', digitoGeral(codigo.substr(0, 4) + codigo.substr(5)));

        const std::string linha = c.boleto.Banco().MontarLinhaDigitavel(codigo, t);
        ASSERT_EQ(linha.size(), 54u);
        // Field 1 is the first three characters, a 9 and the first 5 of the free field. Fields 2
        // and 3 are the next two 10-character slices. Each is split after 5 by a dot and ends with
        // its mod-10 digit.
        const std::string campo1 = codigo.substr(0, 3) + "9" + codigo.substr(19, 5);
        const std::string campo2 = codigo.substr(24, 10), campo3 = codigo.substr(34, 10);
        EXPECT_EQ(linha.substr(0, 11), campo1.substr(0, 5) + "." + campo1.substr(5) + std::to_string(modulo10(campo1)));
        EXPECT_EQ(linha.substr(12, 12),
                  campo2.substr(0, 5) + "." + campo2.substr(5) + std::to_string(modulo10(campo2)));
        EXPECT_EQ(linha.substr(25, 12),
                  campo3.substr(0, 5) + "." + campo3.substr(5) + std::to_string(modulo10(campo3)));
        // Index 38 repeats the general digit, and from index 40 come the 14 characters at
        // positions 6-19 of the code.
        EXPECT_EQ(linha[38], codigo[4]);
        EXPECT_EQ(linha.substr(40), codigo.substr(5, 14));
    }
}

}  // namespace
