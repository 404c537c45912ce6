/*
 * Checks TExtenso, which writes a Money amount in Portuguese words with the currency names. It
 * covers a table of fixed cases, configurable currency words and the range of Numero.
 * LeitorExtenso parses the words back into centavos. ConfereIdaEVolta uses it to check every
 * amount up to a thousand reais and thousands of seeded random amounts, and also checks the blanks
 * and connectives in each text.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>
#include <random>

#include "data/TExtenso.h"

using boleto::Money;

namespace {

// One fixed case: the amount in Brazilian notation, with '.' for thousands and ',' for decimals,
// and the words expected for it.
struct Caso {
    const char* valor;
    const char* extenso;
};

// As a Brazilian writes them on a duplicata or a cheque.
const Caso kCasos[] = {
    {"0,01", "Um Centavo"},
    {"0,02", "Dois Centavos"},
    {"0,50", "Cinquenta Centavos"},
    {"0,99", "Noventa e Nove Centavos"},
    {"1,00", "Um Real"},
    {"1,01", "Um Real e Um Centavo"},
    {"1,50", "Um Real e Cinquenta Centavos"},
    {"2,00", "Dois Reais"},
    {"10,00", "Dez Reais"},
    {"13,00", "Treze Reais"},
    {"14,00", "Quatorze Reais"},
    {"16,00", "Dezesseis Reais"},
    {"17,00", "Dezessete Reais"},
    {"19,00", "Dezenove Reais"},
    {"20,00", "Vinte Reais"},
    {"21,00", "Vinte e Um Reais"},
    {"55,55", "Cinquenta e Cinco Reais e Cinquenta e Cinco Centavos"},
    {"100,00", "Cem Reais"},
    {"101,00", "Cento e Um Reais"},
    {"110,00", "Cento e Dez Reais"},
    {"115,50", "Cento e Quinze Reais e Cinquenta Centavos"},
    {"200,00", "Duzentos Reais"},
    {"345,00", "Trezentos e Quarenta e Cinco Reais"},
    {"999,99", "Novecentos e Noventa e Nove Reais e Noventa e Nove Centavos"},
    {"1.000,00", "Mil Reais"},
    {"1.001,00", "Mil e Um Reais"},
    {"1.050,00", "Mil e Cinquenta Reais"},
    {"1.100,00", "Mil e Cem Reais"},
    {"1.200,00", "Mil e Duzentos Reais"},
    {"1.234,56", "Mil Duzentos e Trinta e Quatro Reais e Cinquenta e Seis Centavos"},
    {"2.000,00", "Dois Mil Reais"},
    {"10.000,00", "Dez Mil Reais"},
    {"21.000,00", "Vinte e Um Mil Reais"},
    {"100.000,00", "Cem Mil Reais"},
    {"101.000,00", "Cento e Um Mil Reais"},
    {"150.000,00", "Cento e Cinquenta Mil Reais"},
    {"999.999,99", "Novecentos e Noventa e Nove Mil Novecentos e Noventa e Nove Reais e Noventa e Nove Centavos"},
    {"1.000.000,00", "Um Milhão de Reais"},
    {"1.000.000,01", "Um Milhão de Reais e Um Centavo"},
    {"1.000.001,00", "Um Milhão e Um Reais"},
    {"1.000.100,00", "Um Milhão e Cem Reais"},
    {"1.001.000,00", "Um Milhão e Mil Reais"},
    {"1.100.000,00", "Um Milhão e Cem Mil Reais"},
    {"1.200.300,00", "Um Milhão Duzentos Mil e Trezentos Reais"},
    {"1.500.000,00", "Um Milhão e Quinhentos Mil Reais"},
    {"1.234.567,89",
     "Um Milhão Duzentos e Trinta e Quatro Mil Quinhentos e Sessenta e Sete Reais e Oitenta e Nove Centavos"},
    {"2.000.000,00", "Dois Milhões de Reais"},
    {"2.000.000,50", "Dois Milhões de Reais e Cinquenta Centavos"},
    {"10.000.000,00", "Dez Milhões de Reais"},
    {"100.000.000,00", "Cem Milhões de Reais"},
    {"999.999.999,99",
     "Novecentos e Noventa e Nove Milhões Novecentos e Noventa e Nove Mil Novecentos e Noventa e Nove Reais e "
     "Noventa e Nove Centavos"},
    {"1.000.000.000,00", "Um Bilhão de Reais"},
    {"2.000.000.001,00", "Dois Bilhões e Um Reais"},
    {"0,00", "Zero Reais"},
    {"-1,50", "Menos Um Real e Cinquenta Centavos"},
    {"0,0149", "Um Centavo"},  // whole centavos, as printed beside the words
    {"0,015", "Dois Centavos"},
    {"0,025", "Dois Centavos"},  // half to the even centavo
};

// Dereferences the parse result unchecked, so every table entry must be an amount that
// Money::parse accepts.
Money valor(const char* texto) {
    return *Money::parse(texto);
}

TEST(TExtensoTest, CasosComoUmBrasileiroEscreve) {
    const TExtenso extenso;
    // Comparing as std::string lets gtest print both texts on a mismatch, and the streamed amount
    // names the failing row.
    for (const Caso& c : kCasos) EXPECT_EQ(extenso.Texto(valor(c.valor)).toStdString(), c.extenso) << c.valor;
}

TEST(TExtensoTest, PalavrasDaMoedaConfiguraveis) {
    const TExtenso dolar(QStringLiteral("Dólar"), QStringLiteral("Dólares"), QStringLiteral("Cent"),
                         QStringLiteral("Cents"));
    // The four names replace Real, Reais, Centavo and Centavos, and "de" still goes before the
    // plural name after whole millions.
    EXPECT_EQ(dolar.Texto(valor("1,01")), QStringLiteral("Um Dólar e Um Cent"));
    EXPECT_EQ(dolar.Texto(valor("3.000.000,02")), QStringLiteral("Três Milhões de Dólares e Dois Cents"));
}

TEST(TExtensoTest, NumeroForaDaFaixaRecusado) {
    // Negative numbers and 10^15 are refused; 999'999'999'999'999 is the largest accepted, and
    // only the first 30 characters of its words are compared.
    EXPECT_THROW(TExtenso::Numero(-1), std::out_of_range);
    EXPECT_THROW(TExtenso::Numero(1'000'000'000'000'000), std::out_of_range);
    EXPECT_EQ(TExtenso::Numero(999'999'999'999'999).left(30), QStringLiteral("Novecentos e Noventa e Nove Tr"));
}

// Reads the words back into centavos, independently of how they were
// written: every amount must come back as itself.
class LeitorExtenso {
public:
    // Maps each word worth a fixed amount: units 1 to 19, tens 20 to 90, hundreds 100 to 900, with
    // both "Cento" and "Cem" worth 100.
    LeitorExtenso() {
        const char* unidades[] = {"Um",     "Dois",      "Três",      "Quatro",  "Cinco",   "Seis",  "Sete",
                                  "Oito",   "Nove",      "Dez",       "Onze",    "Doze",    "Treze", "Quatorze",
                                  "Quinze", "Dezesseis", "Dezessete", "Dezoito", "Dezenove"};
        for (int i = 0; i < 19; ++i) palavras_[QString::fromUtf8(unidades[i])] = i + 1;
        const char* dezenas[] = {"Vinte",    "Trinta",  "Quarenta", "Cinquenta",
                                 "Sessenta", "Setenta", "Oitenta",  "Noventa"};
        for (int i = 0; i < 8; ++i) palavras_[QString::fromUtf8(dezenas[i])] = (i + 2) * 10;
        const char* centenas[] = {"Cento",      "Duzentos",   "Trezentos",  "Quatrocentos", "Quinhentos",
                                  "Seiscentos", "Setecentos", "Oitocentos", "Novecentos"};
        for (int i = 0; i < 9; ++i) palavras_[QString::fromUtf8(centenas[i])] = (i + 1) * 100;
        palavras_[QStringLiteral("Cem")] = 100;
    }

    // -1 when a word is not understood.
    std::int64_t Centavos(const QString& texto) const {
        // grupo sums the words of the current class, total holds the classes closed by Mil or
        // Milhão, and Real or Centavo closes the reais or centavos part. Example: "Mil Duzentos e
        // Trinta e Quatro Reais e Cinquenta e Seis Centavos" gives total 1000, then grupo 234 and
        // reais 1234, then centavos 56, and returns 123456.
        std::int64_t reais = 0, centavos = 0, total = 0, grupo = 0;
        for (const QString& palavra : texto.split(QLatin1Char(' '))) {
            // Connectives carry no value.
            if (palavra == QLatin1String("e") || palavra == QLatin1String("de")) continue;
            if (palavras_.contains(palavra)) {
                grupo += palavras_[palavra];
            } else if (palavra == QLatin1String("Mil")) {
                // A bare "Mil" means one thousand, hence 1 when no words come before it.
                total += (grupo ? grupo : 1) * 1000;
                grupo = 0;
            } else if (palavra == QStringLiteral("Milhão") || palavra == QStringLiteral("Milhões")) {
                // Unlike Mil, an empty group gives 0 here; the expected texts always write a count
                // such as "Um" before Milhão.
                total += grupo * 1'000'000;
                grupo = 0;
            } else if (palavra == QLatin1String("Real") || palavra == QLatin1String("Reais")) {
                reais = total + grupo;
                total = grupo = 0;
            } else if (palavra == QLatin1String("Centavo") || palavra == QLatin1String("Centavos")) {
                centavos = total + grupo;
                total = grupo = 0;
            } else {
                // Any other word, Bilhão included, makes the text unreadable.
                return -1;
            }
        }
        return reais * 100 + centavos;
    }

private:
    QHash<QString, int> palavras_;
};

// Each amount must read back as itself, and its text must have no doubled, leading or trailing
// blank and no "e e".
void ConfereIdaEVolta(const TExtenso& extenso, const LeitorExtenso& leitor, std::int64_t centavos) {
    const QString texto = extenso.Texto(Money::fromCents(centavos));
    ASSERT_EQ(leitor.Centavos(texto), centavos) << texto.toStdString();
    ASSERT_FALSE(texto.contains(QStringLiteral("  "))) << texto.toStdString();
    ASSERT_FALSE(texto.startsWith(QLatin1Char(' ')) || texto.endsWith(QLatin1Char(' '))) << texto.toStdString();
    ASSERT_FALSE(texto.contains(QStringLiteral(" e e "))) << texto.toStdString();
}

TEST(TExtensoTest, TodoValorAteMilReaisVoltaAoMesmoNumero) {
    const TExtenso extenso;
    const LeitorExtenso leitor;
    for (std::int64_t centavos = 1; centavos <= 100'000; ++centavos) ConfereIdaEVolta(extenso, leitor, centavos);
}

TEST(TExtensoTest, ValoresAoAcasoAteNovecentosMilhoesVoltamAoMesmoNumero) {
    const TExtenso extenso;
    const LeitorExtenso leitor;
    // A fixed seed makes the 30,000 amounts the same on every run.
    std::mt19937_64 gerador(20261215);
    // 99'999'999'999 centavos is 999.999.999,99 reais, the largest amount below one billion, so
    // every generated text stays within words the reader knows.
    std::uniform_int_distribution<std::int64_t> faixa(1, 99'999'999'999);
    for (int i = 0; i < 30'000; ++i) ConfereIdaEVolta(extenso, leitor, faixa(gerador));
    ConfereIdaEVolta(extenso, leitor, 99'999'999'999);
    // Each class alone and every class filled.
    for (std::int64_t centavos : {100'000'000'00LL, 1'000'00LL, 1'000'000'00LL, 999'000'000'00LL, 1'001'001'01LL})
        ConfereIdaEVolta(extenso, leitor, centavos);
}

}  // namespace
