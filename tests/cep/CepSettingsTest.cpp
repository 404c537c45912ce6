#include <gtest/gtest.h>

#include "cep/CepSettings.h"
#include "data/CobrantexIni.h"
#include "support/TestDataFolder.h"

namespace {

class CepSettingsTest : public ::testing::Test {
protected:
    TestDataFolder folder_;
};

TEST_F(CepSettingsTest, ServicoCepFollowsTheStoredPosition) {
    const struct {
        const char* stored;
        WebServiceCep expected;
    } cases[] = {
        {"0", WebServiceCep::wsCorreios}, {"1", WebServiceCep::wsRepublicaVirtual}, {"2", WebServiceCep::wsCepLivre},
        {"3", WebServiceCep::wsViaCep},   {"7", WebServiceCep::wsViaCep},           {"", WebServiceCep::wsViaCep},
        {"-1", WebServiceCep::wsViaCep},  {"abc", WebServiceCep::wsViaCep},         {" 0 ", WebServiceCep::wsCorreios},
    };
    // A new installation asks the service that is open to the public; a
    // choice stored by an existing one is kept.
    EXPECT_EQ(ServicoCEP(), WebServiceCep::wsViaCep);  // no file at all
    for (const auto& c : cases) {
        ASSERT_TRUE(
            GravaIni(QStringLiteral("Hambiente"), QStringLiteral("cbWebServicesCep"), QString::fromLatin1(c.stored)));
        EXPECT_EQ(ServicoCEP(), c.expected) << c.stored;
    }
}

TEST_F(CepSettingsTest, ServiceWrittenByAnOlderInstallationInWindows1252IsRead) {
    ASSERT_TRUE(folder_.writeIni("[Hambiente]\r\nLOGO=C:\\Usu\xE1rios\\Logo, Filial\\x.jpg\r\ncbWebServicesCep=2\r\n"));
    EXPECT_EQ(ServicoCEP(), WebServiceCep::wsCepLivre);
}

}  // namespace
