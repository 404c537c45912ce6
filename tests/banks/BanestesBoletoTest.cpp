// Banestes boletos: the nosso número's two check digits (the bank's own
// reference remittance gives ten of them), the ASBACE key with both of its
// digits as a case table (every value of each, and the first digit raised
// when the second's remainder is 1, 9 turning into 0), bar codes and digitable
// lines, the printed boxes, and what the key refuses.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "BanestesCenario.h"
#include "CodigoBarrasTeste.h"

using namespace boleto;
using namespace banestes_teste;

namespace {

// The first ten come from the bank's reference remittance (positions 63-72
// of its details: 0000100064, 0000100145...); the others complete every value
// of each digit, and the first digit 0 from a remainder of 0 and of 1.
TEST(BanestesNossoNumero, DoisDigitosModulo11) {
    const std::pair<const char*, const char*> casos[] = {
        {"00001000", "64"}, {"00001001", "45"}, {"00001002", "26"}, {"00001003", "07"},
        {"00001004", "98"}, {"00001005", "79"}, {"00001006", "50"}, {"00001007", "30"},
        {"00001008", "11"}, {"00001009", "00"}, {"7", "87"},  // primeiro dígito 8
        {"2", "72"},                                          // segundo dígito 2
        {"3", "53"},                                          // segundo dígito 3
        {"14", "06"},                                         // primeiro dígito 0 de resto 0
        {"6", "04"},                                          // primeiro dígito 0 de resto 1
    };
    for (const auto& [numero, digitos] : casos) {
        Cenario c;
        TTitulo& t = c.titulo(numero, dia(2026, 3, 10), reais("10"));
        EXPECT_EQ(c.boleto.Banco().CalcularDigitoVerificador(t), digitos) << numero;
        EXPECT_EQ(c.boleto.Banco().MontarCampoNossoNumero(t), t.NossoNumero() + "-" + digitos);
    }
}

struct CasoBoleto {
    const char* nossoNumero;
    Date vencimento;
    const char* valor;
    const char* digitos;  // the nosso número's
    const char* chave;    // ASBACE
    const char* codigoBarras;
    const char* linhaDigitavel;
};

void PrintTo(const CasoBoleto& caso, std::ostream* os) {
    *os << caso.nossoNumero << " " << caso.vencimento.toIso();
}

std::string nomeDoCaso(const ::testing::TestParamInfo<CasoBoleto>& info) {
    return std::string("Numero") + info.param.nossoNumero + "_" + std::to_string(info.index);
}

// Account 00000657331, modality 4. The rows give every value of the key's
// first digit and of its second, the second's remainder 0, the remainder 1
// that raises the first digit (0 to 1, and 9 back to 0, after which the
// remainder is never 1 again since the last weight is 2), then the factor's
// roll-over, the largest number and amount and the cycle's last day.
const CasoBoleto kCasos[] = {
    {"1", dia(2026, 3, 10), "150.00", "91", "0000000100000657331402161", "02191138100000150000000000100000657331402161",
     "02190.00007 00100.000652 73314.021616 1 13810000015000"},  // DV1 6, DV2 1
    {"2", dia(2026, 3, 10), "150.00", "72", "0000000200000657331402158", "02198138100000150000000000200000657331402158",
     "02190.00007 00200.000651 73314.021582 8 13810000015000"},  // DV1 5, DV2 8
    {"3", dia(2026, 3, 10), "150.00", "53", "0000000300000657331402144", "02195138100000150000000000300000657331402144",
     "02190.00007 00300.000650 73314.021442 5 13810000015000"},  // DV1 4, DV2 4
    {"4", dia(2026, 3, 10), "150.00", "34", "0000000400000657331402130", "02192138100000150000000000400000657331402130",
     "02190.00007 00400.000659 73314.021301 2 13810000015000"},  // DV1 3, DV2 0 (resto 0)
    {"5", dia(2026, 3, 10), "150.00", "15", "0000000500000657331402127", "02191138100000150000000000500000657331402127",
     "02190.00007 00500.000658 73314.021277 1 13810000015000"},  // DV1 2, DV2 7
    {"6", dia(2026, 3, 10), "150.00", "04", "0000000600000657331402113", "02197138100000150000000000600000657331402113",
     "02190.00007 00600.000657 73314.021137 7 13810000015000"},  // DV1 1, DV2 3
    {"7", dia(2026, 3, 10), "150.00", "87", "0000000700000657331402118", "02195138100000150000000000700000657331402118",
     "02190.00007 00700.000656 73314.021186 5 13810000015000"},  // resto 1: DV1 0 sobe para 1
    {"8", dia(2026, 3, 10), "150.00", "68", "0000000800000657331402198", "02191138100000150000000000800000657331402198",
     "02190.00007 00800.000655 73314.021988 1 13810000015000"},  // DV1 9, DV2 8
    {"9", dia(2026, 3, 10), "150.00", "49", "0000000900000657331402184", "02198138100000150000000000900000657331402184",
     "02190.00007 00900.000654 73314.021848 8 13810000015000"},  // DV1 8, DV2 4
    {"10", dia(2026, 3, 10), "150.00", "82", "0000001000000657331402152",
     "02191138100000150000000001000000657331402152",
     "02190.00007 01000.000651 73314.021525 1 13810000015000"},  // DV2 2
    {"11", dia(2026, 3, 10), "150.00", "63", "0000001100000657331402149",
     "02198138100000150000000001100000657331402149",
     "02190.00007 01100.000650 73314.021491 8 13810000015000"},  // DV2 9
    {"12", dia(2026, 3, 10), "150.00", "44", "0000001200000657331402135",
     "02195138100000150000000001200000657331402135",
     "02190.00007 01200.000659 73314.021350 5 13810000015000"},  // DV2 5
    {"15", dia(2026, 3, 10), "150.00", "97", "0000001500000657331402104",
     "02197138100000150000000001500000657331402104",
     "02190.00007 01500.000656 73314.021046 7 13810000015000"},  // DV1 0 (soma múltipla de 10)
    {"18", dia(2026, 3, 10), "150.00", "30", "0000001800000657331402175",
     "02198138100000150000000001800000657331402175",
     "02190.00007 01800.000653 73314.021756 8 13810000015000"},  // DV1 7, DV2 5
    {"21", dia(2026, 3, 10), "150.00", "35", "0000002100000657331402126",
     "02195138100000150000000002100000657331402126",
     "02190.00007 02100.000658 73314.021269 5 13810000015000"},  // DV2 6
    {"164", dia(2026, 3, 10), "150.00", "38", "0000016400000657331402106",
     "02193138100000150000000016400000657331402106",
     "02190.00007 16400.000655 73314.021061 3 13810000015000"},  // resto 1 com DV1 9: volta a 0
    {"99999999", dia(2025, 2, 21), "99999999.99", "05", "9999999900000657331402151",
     "02194999999999999999999999900000657331402151",
     "02199.99992 99900.000656 73314.021517 4 99999999999999"},  // fator 9999, maior valor
    {"12345678", dia(2025, 2, 22), "0.01", "90", "1234567800000657331402134",
     "02197100000000000011234567800000657331402134",
     "02191.23452 67800.000654 73314.021343 7 10000000000001"},  // fator 1000 de novo
    {"12345678", dia(2049, 10, 13), "1.00", "90", "1234567800000657331402134",
     "02191999900000001001234567800000657331402134",
     "02191.23452 67800.000654 73314.021343 1 99990000000100"},  // último dia do ciclo
};

class BanestesBoleto : public ::testing::TestWithParam<CasoBoleto> {};

TEST_P(BanestesBoleto, ChaveAsbaceCodigoDeBarrasELinhaDigitavel) {
    const CasoBoleto& caso = GetParam();
    Cenario c;
    TTitulo& t = c.titulo(caso.nossoNumero, caso.vencimento, reais(caso.valor));
    TBanco& banco = c.boleto.Banco();

    EXPECT_EQ(banco.CalcularDigitoVerificador(t), caso.digitos);
    EXPECT_EQ(c.banestes().CalcularCampoASBACE(t), caso.chave);
    EXPECT_EQ(c.banestes().ObterCampoLivre(t), caso.chave);
    const std::string codigo = banco.MontarCodigoBarras(t);
    EXPECT_EQ(codigo, caso.codigoBarras);
    EXPECT_EQ(banco.MontarLinhaDigitavel(codigo, t), caso.linhaDigitavel);
}

INSTANTIATE_TEST_SUITE_P(Casos, BanestesBoleto, ::testing::ValuesIn(kCasos), nomeDoCaso);

// The raise of the first digit on its own: a remainder of 1 moves it by one,
// 9 wrapping to 0, and the key is then complete.
TEST(BanestesChave, PrimeiroDigitoSobeQuandoOSegundoTemResto1) {
    EXPECT_EQ(TBancoBanestes::DigitosASBACE("00000007000006573314021"), "18");
    EXPECT_EQ(TBancoBanestes::DigitosASBACE("00000164000006573314021"), "06");
    EXPECT_EQ(TBancoBanestes::FormatarASBACE("0000016400000657331402106"), "0000 0164 0000 0657 3314 0210 6");
}

// The boxes printed on the boleto.
TEST(BanestesQuadros, QuadrosDoBoleto) {
    Cenario c;
    TBanco& banco = c.boleto.Banco();
    TTitulo& t = c.titulo("1000", dia(2026, 3, 10), reais("10"));
    EXPECT_EQ(t.NossoNumero(), "00001000");
    EXPECT_EQ(banco.MontarCampoNossoNumero(t), "00001000-64");
    EXPECT_EQ(banco.MontarCampoCodigoCedente(t), "123/00000657331");
    EXPECT_EQ(banco.MontarCampoCarteira(t), "01");
    EXPECT_EQ(t.LocalPagamento(), "Pagar preferencialmente nas agencias do Banestes");
    EXPECT_EQ(erroDe([&] { c.titulo("123456789", dia(2026, 3, 10), reais("1")); }),
              "Tamanho Máximo do Nosso Número é: 8");
}

// The key needs an account of 11 digits and a modality of one digit (4 when
// none is given); anything else is refused naming the field, never padded
// into another beneficiary's key.
TEST(BanestesChave, ContaEModalidade) {
    struct Caso {
        const char* conta;
        const char* modalidade;
        const char* esperado;  // the key or a part of the message
    };
    const Caso casos[] = {
        {"657331", "", "0000100000000657331402156"},
        {"657331", "2", "0000100000000657331202173"},
        {"00000657331", "4", "0000100000000657331402156"},
        {"123456789012", "4", "conta \"123456789012\" deve ter 11 dígitos"},
        {"65733-1", "4", "conta \"65733-1\" deve ter 11 dígitos"},
        {"657331", "12", "modalidade \"12\" deve ser um dígito"},
        {"657331", "A", "modalidade \"A\" deve ser um dígito"},
    };
    for (const Caso& caso : casos) {
        Cenario c;
        c.boleto.Cedente().setConta(caso.conta);
        c.boleto.Cedente().setModalidade(caso.modalidade);
        TTitulo& t = c.titulo("1000", dia(2026, 3, 10), reais("10"));
        const std::string r = erroDe([&] { return c.banestes().CalcularCampoASBACE(t); });
        if (r == "(aceito)") {
            EXPECT_EQ(c.banestes().CalcularCampoASBACE(t), caso.esperado) << caso.conta << " " << caso.modalidade;
        } else {
            EXPECT_NE(r.find(caso.esperado), std::string::npos) << r;
            EXPECT_EQ(erroDe([&] { c.boleto.Banco().MontarCodigoBarras(t); }), r);
        }
    }
}

// Nothing a title computes stays in the bank class: a title's key is the same
// before and after other titles'.
TEST(BanestesChave, NenhumTituloMudaOProximo) {
    Cenario c;
    TTitulo& a = c.titulo("7", dia(2026, 3, 10), reais("150"));
    const std::string antes = c.boleto.Banco().MontarCodigoBarras(a);
    for (const char* n : {"164", "8", "99999999"})
        c.boleto.Banco().MontarCodigoBarras(c.titulo(n, dia(2027, 1, 1), reais("1")));
    EXPECT_EQ(c.boleto.Banco().MontarCodigoBarras(a), antes);
    EXPECT_EQ(c.banestes().TamanhoMaximoNossoNum(), 8);
}

// ---- property: the key's digits checked from their definition over random
// titles, and the frame of the bar code and line recomputed.

TEST(BanestesPropriedade, ChaveEQuadroEmTitulosAleatorios) {
    std::mt19937 gerador(21);
    for (int i = 0; i < 2000; ++i) {
        Cenario c;
        const std::string conta = std::to_string(1'000'000'000 + gerador() % 1'000'000'000);
        c.boleto.Cedente().setConta(conta);
        c.boleto.Cedente().setModalidade(std::to_string(gerador() % 10));
        const Date vencimento = dia(2024, 1, 1).addDays(static_cast<int>(gerador() % 6000));
        const Money valor = Money::fromCents(static_cast<std::int64_t>(gerador() % 100'000'000) + 1);
        TTitulo& t = c.titulo(std::to_string(gerador() % 100'000'000), vencimento, valor);
        const std::string chave = c.banestes().CalcularCampoASBACE(t);
        SCOPED_TRACE(chave);
        ASSERT_EQ(chave.size(), 25u);
        EXPECT_EQ(chave.substr(0, 8), t.NossoNumero());
        EXPECT_EQ(chave.substr(8, 11), c.boleto.Cedente().Conta());
        EXPECT_EQ(chave.substr(19, 4), c.boleto.Cedente().Modalidade() + "021");

        // First digit: the modulo-10 digit (weights 2, 1 from the left), or
        // the next one when that left the second's remainder at 1.
        int soma = 0;
        for (int k = 0; k < 23; ++k) {
            const int p = (chave[k] - '0') * (k % 2 == 0 ? 2 : 1);
            soma += p > 9 ? p - 9 : p;
        }
        const int d1 = (10 - soma % 10) % 10;
        const auto resto = [&](char primeiro) {
            int s = 0;
            std::string k24 = chave.substr(0, 23) + primeiro;
            for (int k = 0; k < 24; ++k) s += (k24[k] - '0') * (7 - k % 6);
            return s % 11;
        };
        const bool subiu = resto(static_cast<char>('0' + d1)) == 1;
        EXPECT_EQ(chave[23] - '0', subiu ? (d1 + 1) % 10 : d1);
        const int r = resto(chave[23]);
        EXPECT_NE(r, 1);
        EXPECT_EQ(chave[24] - '0', r == 0 ? 0 : 11 - r);

        const std::string barras = c.boleto.Banco().MontarCodigoBarras(t);
        banco_teste::conferirCodigoBarras(barras, "021", valor, chave);
        banco_teste::conferirLinhaDigitavel(barras, c.boleto.Banco().MontarLinhaDigitavel(barras, t));
    }
}

}  // namespace
