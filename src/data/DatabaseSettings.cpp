/*
 * Reads and writes the two database sections of the ini file. readSection fills the fields both
 * sections share, then readMain and readReceber each pick the driver their own way. writeSection
 * stores every field back and protects the password through SecretBox, unless the stored one could
 * not be read. A separate parser turns "key=value;" text into PostgreSQL settings.
 */
#include "data/DatabaseSettings.h"

#include "data/IniFile.h"

namespace {

DatabaseSettings readSection(const IniFile& ini, const QString& section, const SecretBox& secrets) {
    DatabaseSettings s;
    s.host = ini.read(section, QStringLiteral("Host"));
    // A missing or non-numeric port becomes 0, which writeSection and DatabaseConnection::open
    // treat as "not set".
    s.port = ini.read(section, QStringLiteral("Porta")).toInt();
    s.database = ini.read(section, QStringLiteral("Banco"));
    s.user = ini.read(section, QStringLiteral("Usuario"));
    s.schema = ini.read(section, QStringLiteral("Esquema"));
    const int timeout = ini.read(section, QStringLiteral("Timeout")).toInt();
    // A zero, negative or missing value keeps the default of 10 seconds.
    if (timeout > 0) s.timeoutSeconds = timeout;
    // The Unreadable status is kept in the flag so that writeSection later rewrites the stored
    // value rather than protecting whatever text reveal returned.
    const SecretBox::Revealed pw = secrets.reveal(ini.read(section, QStringLiteral("Senha")));
    s.password = pw.text;
    s.passwordUnreadable = pw.status == SecretBox::Status::Unreadable;
    return s;
}

Resultado<> writeSection(const DatabaseSettings& s, const IniFile& ini, const QString& section,
                         const QString& driverKey, const QString& driverValue, const SecretBox& secrets) {
    QString storedPassword;
    if (s.passwordUnreadable) {
        // Not retyped: keep whatever is stored.
        storedPassword = ini.read(section, QStringLiteral("Senha"));
    } else {
        const auto protectedPassword = secrets.protect(s.password);
        // A failure here returns before any key is written.
        if (!protectedPassword)
            return Falha{QStringLiteral("Não foi possível proteger a senha: a chave %1 não pôde ser criada.")
                             .arg(SecretBox::defaultKeyPath())};
        storedPassword = *protectedPassword;
    }
    const QList<QPair<QString, QString>> values{
        {driverKey, driverValue},
        {QStringLiteral("Host"), s.host},
        {QStringLiteral("Porta"), s.port > 0 ? QString::number(s.port) : QString()},
        {QStringLiteral("Banco"), s.database},
        {QStringLiteral("Usuario"), s.user},
        {QStringLiteral("Senha"), storedPassword},
        {QStringLiteral("Esquema"), s.schema},
        {QStringLiteral("Timeout"), QString::number(s.timeoutSeconds)},
    };
    // Keys are written one at a time; the first failed write stops the loop and is returned, and
    // the keys written before it stay written.
    for (const auto& [key, value] : values)
        if (Resultado<> written = ini.write(section, key, value); !written) return written;
    return {};
}

}  // namespace

DatabaseSettings DatabaseSettings::readMain(const IniFile& ini, const SecretBox& secrets) {
    const QString section = QLatin1String(kMainSection);
    DatabaseSettings s = readSection(ini, section, secrets);
    // Only "postgresql" or "postgres", in any case, select PostgreSQL; any other or missing value
    // means SQLite.
    const QString engine = ini.read(section, QStringLiteral("Motor")).toLower();
    s.driver = engine == QLatin1String("postgresql") || engine == QLatin1String("postgres") ? QStringLiteral("QPSQL")
                                                                                            : QStringLiteral("QSQLITE");
    // For SQLite any stored Banco is discarded, so the file always comes from the data folder.
    if (s.isSqlite()) s.database.clear();
    return s;
}

DatabaseSettings DatabaseSettings::readReceber(const IniFile& ini, const SecretBox& secrets) {
    const QString section = QLatin1String(kReceberSection);
    DatabaseSettings s = readSection(ini, section, secrets);
    const QString driver = ini.read(section, QStringLiteral("Driver")).toUpper();
    // The name is upper-cased, so "qpsql" becomes "QPSQL" and matches isPostgres; an empty value
    // means ODBC.
    s.driver = driver.isEmpty() ? QStringLiteral("QODBC") : driver;
    return s;
}

Resultado<> DatabaseSettings::writeMain(const IniFile& ini, const SecretBox& secrets) const {
    return writeSection(*this, ini, QLatin1String(kMainSection), QStringLiteral("Motor"),
                        isPostgres() ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"), secrets);
}

Resultado<> DatabaseSettings::writeReceber(const IniFile& ini, const SecretBox& secrets) const {
    return writeSection(*this, ini, QLatin1String(kReceberSection), QStringLiteral("Driver"), driver, secrets);
}

std::optional<DatabaseSettings> DatabaseSettings::fromPostgresConnectionString(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    DatabaseSettings s;
    s.driver = QStringLiteral("QPSQL");
    // For example, "host=db; port=5432;dbname=cobr" gives host "db", port 5432 and database
    // "cobr". Keys are matched case-insensitively, and unknown keys are ignored.
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        // A part with no "=", or one that starts with "=", rejects the whole string.
        if (eq <= 0) return std::nullopt;
        const QString key = part.left(eq).trimmed().toLower();
        const QString value = part.mid(eq + 1).trimmed();
        if (key == QLatin1String("host"))
            s.host = value;
        else if (key == QLatin1String("port"))
            s.port = value.toInt();
        else if (key == QLatin1String("dbname"))
            s.database = value;
        else if (key == QLatin1String("user"))
            s.user = value;
        else if (key == QLatin1String("password"))
            s.password = value;
        else if (key == QLatin1String("schema"))
            s.schema = value;
    }
    return s;
}

ReceberIds ReceberIds::read(const IniFile& ini) {
    const QString section = QLatin1String(DatabaseSettings::kReceberSection);
    return {ini.read(section, QStringLiteral("IdEmpresa")), ini.read(section, QStringLiteral("IdFilial"))};
}
