/*
 * Tests the Ufuncoes helpers: CPF and CNPJ check digits over one case table, the padding,
 * punctuation and display helpers, and the settings kept in Cobrantex.ini. The INI tests run in a
 * fixture that points DataFolder at a fresh temporary folder before each test, so every test
 * starts with no settings file. Each test then writes the file either as raw bytes through
 * writeIni or through GravaIni, and reads it back through LerIni, ServicoCEP or
 * CarregaLogoRelatorio.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "DataFolder.h"
#include "Ufuncoes.h"
#include "support/TestApplication.h"

namespace {

// One text with the result each validator must give; a row may be true for both, false for both or
// true for one.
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

// Every row goes through both validators, and the text is streamed so a failing row names itself.
TEST(UfuncoesTest, CheckDigitsOfCpfAndCnpj) {
    for (const DocumentCase& c : kDocuments) {
        EXPECT_EQ(ValidaCPF(QString::fromUtf8(c.text)), c.cpf) << c.text;
        EXPECT_EQ(ValidaCNPJ(QString::fromUtf8(c.text)), c.cnpj) << c.text;
    }
}

// Characters outside ASCII are refused rather than skipped like the ASCII separators.
TEST(UfuncoesTest, NonAsciiCharacterMakesTheDocumentInvalid) {
    EXPECT_FALSE(ValidaCPF(QStringLiteral("529º982247-25")));
    EXPECT_FALSE(ValidaCNPJ(QStringLiteral("11.222.333/0001–81")));  // an en dash is no separator
}

// Results are computed while the array is built and compared afterwards; blanks are trimmed before
// padding (" 42 " becomes "000042"), and a count of zero or less makes Replicar return an empty
// string.
TEST(UfuncoesTest, Padding) {
    struct Case {
        QString result, expected;
    };
    const Case cases[] = {
        {CompletaDireita(QStringLiteral("  abc "), 6), QStringLiteral("abc   ")},
        {CompletaDireita(QStringLiteral("abcdefgh"), 5), QStringLiteral("abcdefgh")},  // whole, the caller cuts
        {CompletaDireita(QString(), 3), QStringLiteral("   ")},
        {CompletaEsquerda(QStringLiteral(" 12"), 5), QStringLiteral("   12")},
        {CompletaEsquerda(QStringLiteral("123456"), 5), QStringLiteral("123456")},
        {ZerosEsquerda(QStringLiteral(" 42 "), 6), QStringLiteral("000042")},
        {ZerosEsquerda(QStringLiteral("123456789012345"), 14), QStringLiteral("123456789012345")},
        {ZerosEsquerda(QStringLiteral("1"), 60), QString(50, QLatin1Char('0')) + QStringLiteral("1")},
        {Replicar(QStringLiteral("ab"), 3), QStringLiteral("ababab")},
        {Replicar(QStringLiteral("ab"), 0), QString()},
        {Replicar(QStringLiteral("ab"), -2), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected);
}

// Only punctuation is stripped, so letters and blanks survive; FormataDocumento trims first and
// then picks the CPF mask for 11 digits and the CNPJ mask for 14.
TEST(UfuncoesTest, PunctuationAndDisplayForm) {
    EXPECT_EQ(TiraPontuacao(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11222333000181"));
    EXPECT_EQ(TiraPontuacao(QStringLiteral("1,2:3")), QStringLiteral("123"));
    EXPECT_EQ(TiraPontuacao(QStringLiteral("a b")), QStringLiteral("a b"));
    EXPECT_EQ(FormataDocumento(QStringLiteral("52998224725")), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(FormataDocumento(QStringLiteral(" 11222333000181 ")), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(FormataDocumento(QString()), QString());
}

// The QTemporaryDir member is created with each fixture and removes its folder when the fixture is
// destroyed, so no test sees another's Cobrantex.ini.
class UfuncoesIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        ensureTestApplication();
        DataFolder::setCurrent(dir_.path());
    }
    // Writes the bytes unchanged, CRLF line ends and encoding included; a failed ASSERT here
    // returns only from this helper.
    void writeIni(const QByteArray& bytes) {
        QFile f(QDir(dir_.path()).filePath(QStringLiteral("Cobrantex.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir_;
};

// Empty comes back both when the file is absent and when only another section holds the key.
TEST_F(UfuncoesIniTest, MissingFileSectionOrKeyReadsEmpty) {
    EXPECT_EQ(LerIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO")), QString());
    writeIni("[Outra]\r\nLOGO=x\r\n");
    EXPECT_EQ(LerIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO")), QString());
}

// The stored number selects a service by position: 0 to 3 map in order, while 7, empty, -1 and
// "abc" all fall back to wsCorreios. Each GravaIni overwrites the same key before it is read.
TEST_F(UfuncoesIniTest, ServicoCepFollowsTheStoredPosition) {
    const struct {
        const char* stored;
        WebServiceCep expected;
    } cases[] = {
        {"0", WebServiceCep::wsCorreios},  {"1", WebServiceCep::wsRepublicaVirtual}, {"2", WebServiceCep::wsCepLivre},
        {"3", WebServiceCep::wsViaCep},    {"7", WebServiceCep::wsCorreios},         {"", WebServiceCep::wsCorreios},
        {"-1", WebServiceCep::wsCorreios}, {"abc", WebServiceCep::wsCorreios},
    };
    EXPECT_EQ(ServicoCEP(), WebServiceCep::wsCorreios);  // no file at all
    for (const auto& c : cases) {
        ASSERT_TRUE(
            GravaIni(QStringLiteral("Hambiente"), QStringLiteral("cbWebServicesCep"), QString::fromLatin1(c.stored)));
        EXPECT_EQ(ServicoCEP(), c.expected) << c.stored;
    }
}

// Byte 0xE1 is "á" in Windows-1252; the lookup ignores the case of the section and key, keeps the
// comma inside the value and still reads the key after it.
TEST_F(UfuncoesIniTest, LogoPathWrittenByAnOlderInstallationInWindows1252IsReadIntact) {
    writeIni("[Hambiente]\r\nLOGO=C:\\Usu\xE1rios\\Logo, Filial\\x.jpg\r\ncbWebServicesCep=2\r\n");
    EXPECT_EQ(LerIni(QStringLiteral("hambiente"), QStringLiteral("logo")),
              QStringLiteral("C:\\Usuários\\Logo, Filial\\x.jpg"));
    EXPECT_EQ(ServicoCEP(), WebServiceCep::wsCepLivre);
}

// The same QImage is reused, so the second call must clear the 4x3 logo left by the first once the
// path points to no file.
TEST_F(UfuncoesIniTest, ReportLogoLoadsWhenTheFileExistsAndIsEmptiedOtherwise) {
    const QString png = QDir(dir_.path()).filePath(QStringLiteral("logo.png"));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(png));
    ASSERT_TRUE(GravaIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), png));
    QImage report;
    CarregaLogoRelatorio(report);
    EXPECT_EQ(report.size(), QSize(4, 3));
    ASSERT_TRUE(GravaIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), png + QStringLiteral(".nao-existe")));
    CarregaLogoRelatorio(report);
    EXPECT_TRUE(report.isNull());
}

}  // namespace
