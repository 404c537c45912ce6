/*
 * Picks the data folder from the command line, the environment, the program folder or the user
 * folder, creating it as needed. The chosen path is kept in a file-scope string onto which
 * filePath joins names. Until setCurrent is called that string is empty, and QDir treats an empty
 * path as the current directory.
 */
#include "data/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

QString g_current;

const QStringList& legacyFiles() {
    static const QStringList names{QStringLiteral("Cobrantex.ini"), QStringLiteral("Cobrantex.db"),
                                   QStringLiteral("Boleto.Ini")};
    return names;
}

// Index 0, the program name, is skipped. The first match in argument order wins; a trailing
// "--data" with no value is passed over. For example, {"app", "--data=/srv/c"} gives "/srv/c".
QString optionValue(const QStringList& arguments) {
    const QString option = QLatin1String(DataFolder::kOption);
    for (int i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == option && i + 1 < arguments.size()) return arguments[i + 1];
        if (arguments[i].startsWith(option + QLatin1Char('='))) return arguments[i].mid(option.size() + 1);
    }
    return {};
}

// Any one of the three names marks the program folder as a portable install.
bool looksPortable(const QDir& dir) {
    return dir.exists(QStringLiteral("portable")) || dir.exists(QStringLiteral("Cobrantex.ini")) ||
           dir.exists(QStringLiteral("Cobrantex.db"));
}

Resultado<DataFolder::Resolution> useFolder(const QString& path) {
    // A relative path is resolved against the current directory at this moment.
    const QString absolute = QDir(path).absolutePath();
    if (!QDir().mkpath(absolute))
        return Falha{
            QStringLiteral("Não foi possível criar a pasta de dados %1.").arg(QDir::toNativeSeparators(absolute))};
    return DataFolder::Resolution{absolute, {}};
}

}  // namespace

// Writability is tested by actually creating a hidden file; QTemporaryFile deletes it when `probe`
// leaves scope.
bool DataFolder::isWritable(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".cobrantex-XXXXXX")));
    return probe.open();
}

Resultado<DataFolder::Resolution> DataFolder::resolve(const Inputs& in) {
    QString chosen = optionValue(in.arguments);
    // An empty environment value counts as unset.
    if (chosen.isEmpty()) chosen = in.environment;
    if (!chosen.isEmpty()) return useFolder(chosen);

    const QDir program(in.programFolder);
    // An empty program folder would make QDir point at the current directory, so it is never taken
    // as portable.
    const bool portable = !in.programFolder.isEmpty() && looksPortable(program);
    if (portable && isWritable(in.programFolder)) return useFolder(in.programFolder);

    Resultado<Resolution> r = useFolder(in.userFolder);
    // Files are copied only for a portable folder that could not be written; a failure to create
    // the user folder is returned unchanged.
    if (!r || !portable) return r;
    const QDir target(r->path);
    for (const QString& name : legacyFiles()) {
        // Existing target files are never overwritten, so each file is copied at most once. A
        // failed copy is skipped silently and not listed.
        if (program.exists(name) && !target.exists(name) &&
            QFile::copy(program.filePath(name), target.filePath(name))) {
            // A copy of a read-only file is read-only too.
            QFile::setPermissions(target.filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            r->copiedFiles << name;
        }
    }
    return r;
}

DataFolder::Inputs DataFolder::systemInputs(const QStringList& arguments) {
    Inputs in;
    in.arguments = arguments;
    in.environment = qEnvironmentVariable(kEnvironment);
    in.programFolder = QCoreApplication::applicationDirPath();
    in.userFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                        .filePath(QStringLiteral("Cobrantex"));
    return in;
}

QString DataFolder::current() {
    return g_current;
}

void DataFolder::setCurrent(const QString& path) {
    g_current = path;
}

QString DataFolder::filePath(const QString& name) {
    return QDir(g_current).filePath(name);
}
