#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A data folder of the test's own, made the current one, for the routines
// that read and write "Cobrantex.ini" there. Creates the test application
// first (see TestApplication.h).
class TestDataFolder {
public:
    TestDataFolder();

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const;
    // Writes "Cobrantex.ini" byte for byte, as an older installation may
    // have left it; false when it cannot be written.
    bool writeIni(const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};
