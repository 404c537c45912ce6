/*
 * Makes a fresh temporary directory the current data folder, creating the application first, and
 * resolves or writes files inside it.
 */
#include "support/TestDataFolder.h"

#include <QDir>
#include <QFile>

#include "data/DataFolder.h"
#include "support/TestApplication.h"

TestDataFolder::TestDataFolder() {
    ensureTestApplication();
    DataFolder::setCurrent(dir_.path());
}

QString TestDataFolder::filePath(const QString& name) const {
    return QDir(dir_.path()).filePath(name);
}

bool TestDataFolder::writeIni(const QByteArray& bytes) const {
    QFile f(filePath(QStringLiteral("Cobrantex.ini")));
    // False when the file cannot be opened or fewer bytes are written than were given.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
