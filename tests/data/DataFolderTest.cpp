/*
 * Checks DataFolder::resolve, which picks the folder for the program's data from its Inputs: the
 * command line, an environment value, the program folder and a per-user folder. The tests show the
 * order of precedence: a --data option first, then the environment value, then a writable program
 * folder holding a portable marker or a data file, and otherwise the per-user folder. The returned
 * Resolution carries the chosen path and the names of files copied into it, and a missing folder
 * is created. Failures come back as a Resultado with a message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/DataFolder.h"
#include "support/TestApplication.h"

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    // Each test starts with an existing, empty program folder and a per-user folder path that does
    // not exist yet, and arguments holds only the program name.
    void SetUp() override {
        ensureTestApplication();
        QDir(root_.path()).mkpath(QStringLiteral("programa"));
        in_.arguments = {QStringLiteral("cobrantex")};
        in_.programFolder = path("programa");
        in_.userFolder = path("usuario/Cobrantex");
    }
    QString path(const char* name) const { return QDir(root_.path()).filePath(QLatin1String(name)); }
    // Creates a file under the temporary root with the given content, which is one character by
    // default.
    void touch(const char* name, const QByteArray& content = "x") {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QTemporaryDir root_;
    DataFolder::Inputs in_;
};

TEST_F(DataFolderTest, OptionComesBeforeEnvironmentAndIsCreated) {
    in_.environment = path("ambiente");
    in_.arguments << QStringLiteral("--data") << path("opcao/a");
    // Both the option and the environment value are set; the option wins, and its missing folder
    // is created.
    const Resultado<DataFolder::Resolution> r = DataFolder::resolve(in_);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    EXPECT_EQ(r->path, path("opcao/a"));
    EXPECT_TRUE(QDir(r->path).exists());

    // The --data=path form is accepted as well as --data followed by the path.
    in_.arguments = {QStringLiteral("cobrantex"), QStringLiteral("--data=") + path("igual")};
    EXPECT_EQ(DataFolder::resolve(in_)->path, path("igual"));

    in_.arguments = {QStringLiteral("cobrantex")};
    // Without the option, the environment value is used.
    EXPECT_EQ(DataFolder::resolve(in_)->path, path("ambiente"));
}

TEST_F(DataFolderTest, PlainProgramFolderUsesThePerUserFolder) {
    const Resultado<DataFolder::Resolution> r = DataFolder::resolve(in_);
    ASSERT_TRUE(r) << r.mensagem().toStdString();
    EXPECT_EQ(r->path, in_.userFolder);
    EXPECT_TRUE(QDir(r->path).exists());
}

TEST_F(DataFolderTest, PortableProgramFolderKeepsItsData) {
    // Each marker alone makes the program folder the data folder, and it is removed before the
    // next marker is tried.
    for (const char* marker : {"programa/portable", "programa/Cobrantex.ini", "programa/Cobrantex.db"}) {
        SCOPED_TRACE(marker);
        touch(marker);
        EXPECT_EQ(DataFolder::resolve(in_)->path, in_.programFolder);
        QFile::remove(path(marker));
    }
}

TEST_F(DataFolderTest, ReadOnlyProgramFolderCopiesItsSettingsOnceToThePerUserFolder) {
    // Running as root ignores the read-only permission, so the folder would still count as
    // writable.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    touch("programa/Cobrantex.ini", "[Hambiente]\r\nLOGO=a\r\n");
    touch("programa/Boleto.Ini", "[Boleto]\r\n");
    // With only read and execute for the owner, the folder can be listed but not written to. So
    // even with Cobrantex.ini present, the per-user folder is chosen.
    QFile::setPermissions(in_.programFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const Resultado<DataFolder::Resolution> first = DataFolder::resolve(in_);
    ASSERT_TRUE(first) << first.mensagem().toStdString();
    EXPECT_EQ(first->path, in_.userFolder);
    // Both settings files are copied into the per-user folder, and copiedFiles lists them in this
    // order.
    EXPECT_EQ(first->copiedFiles, (QStringList{QStringLiteral("Cobrantex.ini"), QStringLiteral("Boleto.Ini")}));

    // Changes made since are not overwritten by the old copy.
    QFile changed(QDir(in_.userFolder).filePath(QStringLiteral("Cobrantex.ini")));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write("novo");
    changed.close();
    // A second resolve copies nothing and keeps the per-user file as it was changed.
    EXPECT_TRUE(DataFolder::resolve(in_)->copiedFiles.isEmpty());
    ASSERT_TRUE(changed.open(QIODevice::ReadOnly));
    EXPECT_EQ(changed.readAll(), QByteArray("novo"));
    // Write permission is restored so the temporary root can be deleted afterwards.
    QFile::setPermissions(in_.programFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(DataFolderTest, FolderThatCannotBeCreatedIsAnError) {
    touch("arquivo");
    // A path below a regular file cannot be created as a folder.
    in_.arguments << QStringLiteral("--data") << path("arquivo/dados");
    const Resultado<DataFolder::Resolution> r = DataFolder::resolve(in_);
    EXPECT_FALSE(r);
    EXPECT_TRUE(r.mensagem().contains(QStringLiteral("Não foi possível criar a pasta de dados")));
}

}  // namespace
