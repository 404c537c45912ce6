/*
 * Checks DatabaseSettings, which reads and writes connection settings in an IniFile and passes
 * passwords through a SecretBox whose key sits in a file. readMain and writeMain use the
 * BancoDados section, and readReceber and writeReceber use the Receber section.
 * fromPostgresConnectionString parses a semicolon-separated key=value text. When a Receber
 * password cannot be opened with the given key, passwordUnreadable is set and the stored value
 * survives a save.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "data/DatabaseSettings.h"
#include "data/IniFile.h"
#include "support/TestApplication.h"

namespace {

class DatabaseSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ensureTestApplication(); }
    // Both helpers build a new object on the same paths each time, so every read sees what earlier
    // writes left on disk.
    IniFile ini() const { return IniFile(QDir(dir_.path()).filePath(QStringLiteral("Cobrantex.ini"))); }
    SecretBox box() const { return SecretBox(QDir(dir_.path()).filePath(QStringLiteral("chave"))); }
    QTemporaryDir dir_;
};

TEST_F(DatabaseSettingsTest, NoSettingsMeansSqliteInTheDataFolder) {
    // With no ini file the result is SQLite with an empty database name, which TDTM takes to mean
    // the database file in the data folder.
    const DatabaseSettings s = DatabaseSettings::readMain(ini(), box());
    EXPECT_TRUE(s.isSqlite());
    EXPECT_TRUE(s.database.isEmpty());
}

TEST_F(DatabaseSettingsTest, PostgresSettingsRoundTripWithThePasswordProtected) {
    DatabaseSettings s;
    s.driver = QStringLiteral("QPSQL");
    s.host = QStringLiteral("db.local");
    s.port = 5433;
    s.database = QStringLiteral("cobrantex");
    s.user = QStringLiteral("clerk");
    // The password holds ';' and '@', and both must come back unchanged.
    s.password = QStringLiteral("p@ss;word");
    const Resultado<> written = s.writeMain(ini(), box());
    ASSERT_TRUE(written) << written.mensagem().toStdString();
    // The driver QPSQL is stored as Motor=PostgreSQL, and the password is stored only in protected
    // form, marked by the enc1: prefix.
    EXPECT_EQ(ini().read(QStringLiteral("BancoDados"), QStringLiteral("Motor")), QStringLiteral("PostgreSQL"));
    EXPECT_TRUE(ini().read(QStringLiteral("BancoDados"), QStringLiteral("Senha")).startsWith(QStringLiteral("enc1:")));

    // Reading back with the same key file restores every field, the port as a number and the
    // password in clear.
    const DatabaseSettings back = DatabaseSettings::readMain(ini(), box());
    EXPECT_TRUE(back.isPostgres());
    EXPECT_EQ(back.host, s.host);
    EXPECT_EQ(back.port, 5433);
    EXPECT_EQ(back.database, s.database);
    EXPECT_EQ(back.user, s.user);
    EXPECT_EQ(back.password, s.password);
    EXPECT_FALSE(back.passwordUnreadable);
}

TEST_F(DatabaseSettingsTest, ReceberSettingsKeepAPlainPasswordReadableAndAnUnreadableOneUntouched) {
    // Driver is written in lower case and Senha as plain text; readReceber turns the driver to
    // upper case and accepts the clear password.
    ASSERT_TRUE(ini().write(QStringLiteral("Receber"), QStringLiteral("Driver"), QStringLiteral("qpsql")));
    ASSERT_TRUE(ini().write(QStringLiteral("Receber"), QStringLiteral("Senha"), QStringLiteral("emclaro")));
    ASSERT_TRUE(ini().write(QStringLiteral("Receber"), QStringLiteral("IdEmpresa"), QStringLiteral("1")));
    DatabaseSettings r = DatabaseSettings::readReceber(ini(), box());
    EXPECT_EQ(r.driver, QStringLiteral("QPSQL"));
    EXPECT_EQ(r.password, QStringLiteral("emclaro"));
    // IdEmpresa is read separately through ReceberIds, as text.
    EXPECT_EQ(ReceberIds::read(ini()).idEmpresa, QStringLiteral("1"));

    // Another machine's value: read as unreadable and kept on save.
    const QString foreign =
        *SecretBox(QDir(dir_.path()).filePath(QStringLiteral("outra"))).protect(QStringLiteral("x"));
    // foreign is protected with a different key file, so box() cannot open it, and readReceber
    // leaves password empty.
    ASSERT_TRUE(ini().write(QStringLiteral("Receber"), QStringLiteral("Senha"), foreign));
    r = DatabaseSettings::readReceber(ini(), box());
    EXPECT_TRUE(r.passwordUnreadable);
    EXPECT_TRUE(r.password.isEmpty());
    // writeReceber writes Senha back exactly as it was stored, neither emptied nor protected again
    // with this key.
    ASSERT_TRUE(r.writeReceber(ini(), box()));
    EXPECT_EQ(ini().read(QStringLiteral("Receber"), QStringLiteral("Senha")), foreign);
}

TEST(DatabaseSettingsParseTest, TestConnectionString) {
    // The keys host, port, dbname and user map to the matching fields, with port turned into a
    // number. Empty text, or text without '=', gives no settings.
    const auto s = DatabaseSettings::fromPostgresConnectionString(
        QStringLiteral("host=127.0.0.1;port=55432;dbname=cobrantex_test;user=cobrantex"));
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(s->isPostgres());
    EXPECT_EQ(s->host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(s->port, 55432);
    EXPECT_EQ(s->database, QStringLiteral("cobrantex_test"));
    EXPECT_EQ(s->user, QStringLiteral("cobrantex"));
    EXPECT_FALSE(DatabaseSettings::fromPostgresConnectionString(QString()).has_value());
    EXPECT_FALSE(DatabaseSettings::fromPostgresConnectionString(QStringLiteral("semigual")).has_value());
}

}  // namespace
