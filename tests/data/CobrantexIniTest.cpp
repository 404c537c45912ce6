/*
 * Checks the free functions LerIni and GravaIni, which read and write one key of Cobrantex.ini in
 * the current data folder, here a fresh TestDataFolder. Reading gives an empty string for a
 * missing file, section or key, and writing reports failure through a Resultado.
 */
#include <gtest/gtest.h>

#include "data/CobrantexIni.h"
#include "data/DataFolder.h"
#include "support/TestDataFolder.h"

namespace {

class CobrantexIniTest : public ::testing::Test {
protected:
    TestDataFolder folder_;
};

TEST_F(CobrantexIniTest, MissingFileSectionOrKeyReadsEmpty) {
    // No ini file has been written yet at this point, so this covers the missing-file case.
    EXPECT_EQ(LerIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO")), QString());
    ASSERT_TRUE(folder_.writeIni("[Outra]\r\nLOGO=x\r\n"));
    EXPECT_EQ(LerIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO")), QString());
}

TEST_F(CobrantexIniTest, LogoPathWrittenByAnOlderInstallationInWindows1252IsReadIntact) {
    ASSERT_TRUE(folder_.writeIni("[Hambiente]\r\nLOGO=C:\\Usu\xE1rios\\Logo, Filial\\x.jpg\r\ncbWebServicesCep=2\r\n"));
    // Section and key match regardless of case. The raw single-byte Windows-1252 value is read as
    // Unicode text, and the comma inside the value does not cut it short.
    EXPECT_EQ(LerIni(QStringLiteral("hambiente"), QStringLiteral("logo")),
              QStringLiteral("C:\\Usuários\\Logo, Filial\\x.jpg"));
}

TEST_F(CobrantexIniTest, WrittenKeysAreReadBackAndAnUnwritableFileIsReported) {
    ASSERT_TRUE(GravaIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), QStringLiteral("/tmp/logo.png")));
    EXPECT_EQ(LerIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO")), QStringLiteral("/tmp/logo.png"));
    // Pointing the data folder at a path that does not exist makes the write fail, with a message
    // that names Cobrantex.ini.
    DataFolder::setCurrent(folder_.filePath(QStringLiteral("nao/existe")));
    const Resultado<> written = GravaIni(QStringLiteral("Hambiente"), QStringLiteral("LOGO"), QString());
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.mensagem().contains(QStringLiteral("Cobrantex.ini"))) << written.mensagem().toStdString();
}

}  // namespace
