/*
 * Lists the fixed working folder names and creates the missing ones under a given data folder,
 * collecting the names that could not be made.
 */
#include "data/WorkingFolders.h"

#include <QDir>

QStringList WorkingFolders::names() {
    return {QStringLiteral("Pendentes"), QStringLiteral("Enviados"), QStringLiteral("Remessa"),
            QStringLiteral("Boletos")};
}

QStringList WorkingFolders::ensure(const QString& dataFolder) {
    QStringList failed;
    const QDir base(dataFolder);
    for (const QString& name : names()) {
        // A plain file with the folder's name is not accepted; mkpath is tried on it and the name
        // lands in failed.
        if (base.exists(name) && QFileInfo(base.filePath(name)).isDir()) continue;
        if (!QDir().mkpath(base.filePath(name))) failed << name;
    }
    return failed;
}
