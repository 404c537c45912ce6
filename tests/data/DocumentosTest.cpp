#include <gtest/gtest.h>

#include "data/Documentos.h"

namespace {

struct DocumentCase {
    const char* text;
    bool cpf;
    bool cnpj;
};

// Valid numbers are the published examples; each invalid one differs from a
// valid one in one place.
const DocumentCase kDocuments[] = {
    {"52998224725", true, false},
    {"529.982.247-25", true, false},  // separators are skipped
    {"52998224724", false, false},    // last check digit wrong
    {"52998224715", false, false},    // first check digit wrong
    {"12345678909", true, false},
    {"123.456.789-09", true, false},
    {"12a45678909", false, false},     // a letter is refused, not read as a digit
    {"123 456 789 09", false, false},  // a blank is not a separator
    {"123,456,789-09", false, false},  // neither is a comma
    {"00000000000", true, true},       // repeated digits pass, as stored data may hold them
    {"11111111111", true, false},
    {"11222333000181", false, true},
    {"11.222.333/0001-81", false, true},
    {"11222333000182", false, false},
    {"11222333000191", false, false},
    {"11.222.333/0001X81", false, false},
    {"", false, false},
    {"-", false, false},
};

TEST(DocumentosTest, CheckDigitsOfCpfAndCnpj) {
    for (const DocumentCase& c : kDocuments) {
        EXPECT_EQ(ValidaCPF(QString::fromUtf8(c.text)), c.cpf) << c.text;
        EXPECT_EQ(ValidaCNPJ(QString::fromUtf8(c.text)), c.cnpj) << c.text;
    }
}

TEST(DocumentosTest, NonAsciiCharacterMakesTheDocumentInvalid) {
    EXPECT_FALSE(ValidaCPF(QStringLiteral("529º982247-25")));
    EXPECT_FALSE(ValidaCNPJ(QStringLiteral("11.222.333/0001–81")));  // an en dash is no separator
}

TEST(DocumentosTest, PunctuationAndDisplayForm) {
    EXPECT_EQ(TiraPontuacao(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11222333000181"));
    EXPECT_EQ(TiraPontuacao(QStringLiteral("1,2:3")), QStringLiteral("123"));
    EXPECT_EQ(TiraPontuacao(QStringLiteral("a b")), QStringLiteral("a b"));
    EXPECT_EQ(FormataDocumento(QStringLiteral("52998224725")), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(FormataDocumento(QStringLiteral(" 11222333000181 ")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(FormataDocumento(QString()), QString());
}

// The message shown when the clerk leaves a CPF/CNPJ field.
TEST(DocumentosTest, MessageOfTheDocumentCheck) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"", ""},
        {"52998224725", ""},
        {"52998224726", "CPF Inválido"},
        {"11222333000181", ""},
        {"11222333000180", "CNPJ Inválido"},
        {"112223330001", "CNPJ ou CPF Inválido"},   // 12 digits
        {"1122233300018", "CNPJ ou CPF Inválido"},  // 13 digits
        {"5299822472a", "CPF Inválido"},            // a letter
    };
    for (const auto& c : cases)
        EXPECT_EQ(MensagemDocumento(QString::fromUtf8(c.text)), QString::fromUtf8(c.message)) << c.text;
}

}  // namespace
