#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include "data/DatabaseSettings.h"
#include "data/Resultado.h"

// Opens a named Qt SQL connection from settings: the system's own database
// and the outside receivables database go through here alike.
class DatabaseConnection {
public:
    // Adds (or replaces) the connection `name` and opens it. SQLite waits up
    // to 5 s for a lock; PostgreSQL gives up connecting after the settings'
    // timeout. Every query on the connection reads NUMERIC columns as exact
    // text, never as double. A failure names the database (never the
    // password), and the connection is removed.
    static Resultado<QSqlDatabase> open(const DatabaseSettings& settings, const QString& name);
    static void close(const QString& name);

    // The database's own explanation of an error, for messages.
    static QString describe(const QSqlError& error);
    // "servidor:porta/banco" or the file, for messages.
    static QString target(const DatabaseSettings& settings);
};
