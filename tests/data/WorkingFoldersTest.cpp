/*
 * Checks that WorkingFolders::ensure creates the Pendentes, Enviados, Remessa and Boletos folders
 * under a base path and returns an empty list on success. Existing folders and their files are
 * kept, and a second call still succeeds. When a name is already taken by a plain file, the
 * returned list names that folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/WorkingFolders.h"
#include "support/TestApplication.h"

namespace {

TEST(WorkingFoldersTest, MissingFoldersAreCreatedAndExistingOnesLeftAlone) {
    ensureTestApplication();
    QTemporaryDir dir;
    const QDir base(dir.path());
    ASSERT_TRUE(base.mkdir(QStringLiteral("Remessa")));
    QFile kept(base.filePath(QStringLiteral("Remessa/lote.rem")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();

    // The lote.rem file placed in Remessa beforehand shows that an existing folder is reused and
    // its contents are kept.
    EXPECT_TRUE(WorkingFolders::ensure(dir.path()).isEmpty());
    for (const QString& name : {QStringLiteral("Pendentes"), QStringLiteral("Enviados"), QStringLiteral("Remessa"),
                                QStringLiteral("Boletos")})
        EXPECT_TRUE(QFileInfo(base.filePath(name)).isDir()) << name.toStdString();
    EXPECT_TRUE(kept.exists());
    // A second call over folders that now all exist must also report nothing.
    EXPECT_TRUE(WorkingFolders::ensure(dir.path()).isEmpty());
}

TEST(WorkingFoldersTest, FolderThatCannotBeCreatedIsNamed) {
    ensureTestApplication();
    QTemporaryDir dir;
    // A plain file named Boletos takes the path, so the folder cannot be made there and only that
    // name comes back.
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("Boletos")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(WorkingFolders::ensure(dir.path()), QStringList{QStringLiteral("Boletos")});
}

}  // namespace
