/*
 * Tests IniFile on real files in a fresh temporary directory per test. Reads trim values, keep
 * quotes and backslashes, and ignore the case of section and key names. A write rewrites only its
 * own line and keeps the file's existing encoding, while a new file is written as UTF-8.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/IniFile.h"
#include "support/TestApplication.h"

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { ensureTestApplication(); }
    QString path() const { return QDir(dir_.path()).filePath(QStringLiteral("Teste.ini")); }
    // ASSERT_TRUE in a void helper only leaves the helper, so a failed open leaves the file
    // unwritten and the later expectations fail instead.
    void writeBytes(const QByteArray& bytes) {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
};

TEST_F(IniFileTest, ValuesAreTakenWholeAndNamesIgnoreCase) {
    writeBytes(
        "; comentário\r\n[Boleto]\r\n  Dem01 = Pagável em qualquer banco, até o vencimento \r\n"
        "PathRemessa=C:\\Cobrantex\\Remessa\\\r\nAspas=\"x\"\r\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.read(QStringLiteral("boleto"), QStringLiteral("DEM01")),
              QStringLiteral("Pagável em qualquer banco, até o vencimento"));
    EXPECT_EQ(ini.read(QStringLiteral("Boleto"), QStringLiteral("PathRemessa")),
              QStringLiteral("C:\\Cobrantex\\Remessa\\"));
    EXPECT_EQ(ini.read(QStringLiteral("Boleto"), QStringLiteral("Aspas")), QStringLiteral("\"x\""));
    EXPECT_EQ(ini.read(QStringLiteral("Boleto"), QStringLiteral("Falta"), QStringLiteral("padrão")),
              QStringLiteral("padrão"));
    // Keys come back in file order and with their stored spelling, even when the section is asked
    // for in another case.
    EXPECT_EQ(ini.keys(QStringLiteral("BOLETO")),
              (QStringList{QStringLiteral("Dem01"), QStringLiteral("PathRemessa"), QStringLiteral("Aspas")}));
}

TEST_F(IniFileTest, WritingOneKeyKeepsEveryOtherLineAndTheWindows1252Encoding) {
    writeBytes("; c\xF3pia\r\n[A]\r\nx=1\r\nnome=LOT\xC9RICAS\r\n\r\n[B]\r\ny=2\r\n");
    const IniFile ini(path());
    // Section "a" and key "X" match "[A]" and "x", so only that line is rewritten, with the new
    // spelling, and every other byte stays as it was.
    ASSERT_TRUE(ini.write(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("São")));
    // A new key goes after the last key of its section and before the blank line that ends it.
    ASSERT_TRUE(ini.write(QStringLiteral("A"), QStringLiteral("novo"), QStringLiteral("3")));
    // A missing section is appended after a blank line, and the line break in the value is written
    // as a blank.
    ASSERT_TRUE(ini.write(QStringLiteral("C"), QStringLiteral("z"), QStringLiteral("linha1\nlinha2")));
    EXPECT_EQ(bytes(), QByteArray("; c\xF3pia\r\n[A]\r\nX=S\xE3o\r\nnome=LOT\xC9RICAS\r\nnovo=3\r\n\r\n[B]\r\ny=2\r\n"
                                  "\r\n[C]\r\nz=linha1 linha2\r\n"));
    EXPECT_EQ(ini.read(QStringLiteral("A"), QStringLiteral("nome")), QStringLiteral("LOTÉRICAS"));
}

TEST_F(IniFileTest, NewFileIsUtf8AndKeepsItsEncoding) {
    const IniFile ini(path());
    ASSERT_TRUE(
        ini.write(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), QStringLiteral("/home/usuário/logo.png")));
    EXPECT_EQ(bytes(), QByteArray("[Hambiente]\r\nLOGO=/home/usu\xC3\xA1rio/logo.png\r\n"));
    // An empty value still writes the key, so read returns empty text instead of the default.
    ASSERT_TRUE(ini.write(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), QString()));
    EXPECT_EQ(ini.read(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), QStringLiteral("x")), QString());
    EXPECT_TRUE(ini.contains(QStringLiteral("Hambiente"), QStringLiteral("LOGO")));
}

TEST_F(IniFileTest, UnwritableFileIsReported) {
    const IniFile ini(QDir(dir_.path()).filePath(QStringLiteral("nao/existe/Teste.ini")));
    const Resultado<> written = ini.write(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("1"));
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.mensagem().contains(QStringLiteral("Não foi possível gravar")))
        << written.mensagem().toStdString();
}

TEST(IniFileSectionTest, SectionNamesFromStoredDataCannotBreakTheFile) {
    // Each ']', '=' and line break becomes '_' and outer blanks are trimmed: "341_12]3=\n4" gives
    // "341_12_3__4".
    EXPECT_EQ(IniFile::sanitizedSection(QStringLiteral("341_12]3=\n4")), QStringLiteral("341_12_3__4"));
    EXPECT_EQ(IniFile::sanitizedSection(QStringLiteral(" 104_0 ")), QStringLiteral("104_0"));
}

}  // namespace
