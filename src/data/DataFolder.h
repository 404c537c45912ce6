#pragma once

#include <QString>
#include <QStringList>

#include "data/Resultado.h"

// The folder that holds everything the system writes: the database
// "Cobrantex.db", "Cobrantex.ini", "Boleto.Ini", the working folders
// "Pendentes", "Enviados", "Remessa" and "Boletos", and the boleto PDF.
//
// It is chosen once at start-up, in this order:
// 1. the folder named by "--data <pasta>" (or "--data=<pasta>") on the
//    command line, else by the environment variable COBRANTEX_DATA;
// 2. the program's own folder, when it already holds "Cobrantex.ini",
//    "Cobrantex.db" or a file named "portable" and can be written to (a
//    portable install: the program and its data travel together);
// 3. otherwise the user's data folder (~/.local/share/Cobrantex on Linux,
//    %LOCALAPPDATA%\Cobrantex on Windows). Settings and database found in a
//    program folder that cannot be written to are copied there once.
class DataFolder {
public:
    struct Inputs {
        QStringList arguments;  // the program's arguments, program name first
        QString environment;    // value of COBRANTEX_DATA
        QString programFolder;  // folder of the executable
        QString userFolder;     // the per-user data folder
    };
    struct Resolution {
        QString path;             // absolute
        QStringList copiedFiles;  // legacy files copied from the program folder
    };

    static constexpr auto kOption = "--data";
    static constexpr auto kEnvironment = "COBRANTEX_DATA";

    // Fails when the chosen folder cannot be created.
    static Resultado<Resolution> resolve(const Inputs& inputs);
    // Inputs of the running program.
    static Inputs systemInputs(const QStringList& arguments);

    // The folder chosen at start-up; every path of the system is built from
    // it, never from the current folder.
    static QString current();
    static void setCurrent(const QString& path);
    // current() joined with a file or folder name.
    static QString filePath(const QString& name);

    static bool isWritable(const QString& folder);
};
