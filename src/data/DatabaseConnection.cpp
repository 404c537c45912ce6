/*
 * Opens, closes and describes named Qt SQL connections. open first removes any connection of the
 * same name, sets driver options from the settings, opens the connection and, for SQLite, probes
 * the file. On failure it removes the connection again, so a failed name is not left registered.
 */
#include "data/DatabaseConnection.h"

#include <QDir>
#include <QSqlQuery>

// Joins the driver and database texts without repeating one inside the other: database text "no
// such table" with driver text "Unable to execute" gives "Unable to execute: no such table". An
// empty database text gives the driver text alone.
QString DatabaseConnection::describe(const QSqlError& error) {
    QString text = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (text.isEmpty()) return driver;
    if (!driver.isEmpty() && !text.contains(driver)) text = driver + QStringLiteral(": ") + text;
    return text;
}

QString DatabaseConnection::target(const DatabaseSettings& s) {
    if (s.isSqlite()) return QDir::toNativeSeparators(s.database);
    // For example, host "", port 5432 and database "cobr" give "localhost:5432/cobr"; port 0
    // leaves out ":port".
    QString where = s.host.isEmpty() ? QStringLiteral("localhost") : s.host;
    if (s.port > 0) where += QLatin1Char(':') + QString::number(s.port);
    return where + QLatin1Char('/') + s.database;
}

void DatabaseConnection::close(const QString& name) {
    if (!QSqlDatabase::contains(name)) return;
    // Passing `false` fetches the handle without opening it, so the connection is not opened just
    // to be closed.
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

Resultado<QSqlDatabase> DatabaseConnection::open(const DatabaseSettings& s, const QString& name) {
    close(name);
    if (!QSqlDatabase::isDriverAvailable(s.driver))
        return Falha{QStringLiteral("O driver de banco de dados %1 não está instalado.").arg(s.driver)};
    QSqlDatabase db = QSqlDatabase::addDatabase(s.driver, name);
    db.setDatabaseName(s.database);
    if (!s.host.isEmpty()) db.setHostName(s.host);
    if (s.port > 0) db.setPort(s.port);
    if (!s.user.isEmpty()) db.setUserName(s.user);
    if (!s.password.isEmpty()) db.setPassword(s.password);
    if (s.isSqlite())
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    else if (s.isPostgres())
        db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(s.timeoutSeconds));
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);

    QString failure;
    if (!db.open()) {
        failure = describe(db.lastError());
    } else if (s.isSqlite()) {
        // SQLite opens any file lazily; reading its catalogue tells a damaged
        // or foreign file at once.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) failure = describe(probe.lastError());
    }
    if (failure.isEmpty()) return db;

    // The local handle is dropped before close, so removeDatabase finds no live copy of the
    // connection still held here.
    db = QSqlDatabase();
    close(name);
    return Falha{QStringLiteral("Não foi possível abrir o banco de dados %1.\n%2").arg(target(s), failure)};
}
