#pragma once

#include <QString>
#include <QStringList>

// The working folders under the data folder: "Pendentes" and "Remessa"
// (factoring export files), "Enviados" (for files already sent) and
// "Boletos" (boleto output).
class WorkingFolders {
public:
    static QStringList names();
    // Creates the missing ones; folders already there are left untouched.
    // Answers the names that could not be created.
    static QStringList ensure(const QString& dataFolder);
};
