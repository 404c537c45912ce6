#pragma once

#include <QString>
#include <optional>

#include "data/Resultado.h"
#include "data/SecretBox.h"

class IniFile;

// How to reach a database, as kept in "Cobrantex.ini".
//
// Section "BancoDados" chooses the system's own database:
//   Motor=SQLite (default: "Cobrantex.db" in the data folder) or PostgreSQL,
//   Host, Porta, Banco, Usuario, Senha (protected), Esquema (optional schema).
// Section "Receber" reaches the outside receivables database read by the
// return import:
//   Driver=QODBC | QPSQL | QSQLITE, Host, Porta, Banco (ODBC data source or
//   connection string, PostgreSQL database, or SQLite file), Usuario, Senha
//   (protected), IdEmpresa, IdFilial, Timeout (seconds).
struct DatabaseSettings {
    QString driver = QStringLiteral("QSQLITE");  // Qt driver name
    QString host;
    int port = 0;
    QString database;  // file, database name or ODBC connection
    QString user;
    QString password;  // in clear, in memory only
    QString schema;    // PostgreSQL schema; empty for the default
    int timeoutSeconds = 10;

    // The stored password could not be read (other machine's key, damaged
    // value); the stored value must be kept until the user retypes it.
    bool passwordUnreadable = false;

    bool isPostgres() const { return driver == QLatin1String("QPSQL"); }
    bool isSqlite() const { return driver == QLatin1String("QSQLITE"); }

    static constexpr auto kMainSection = "BancoDados";
    static constexpr auto kReceberSection = "Receber";

    // Section "BancoDados"; `database` is left empty for SQLite (the data
    // folder decides).
    static DatabaseSettings readMain(const IniFile& ini, const SecretBox& secrets = SecretBox());
    static DatabaseSettings readReceber(const IniFile& ini, const SecretBox& secrets = SecretBox());

    // Writes the section with the password protected. Fails when the
    // password cannot be protected or the file cannot be written.
    Resultado<> writeMain(const IniFile& ini, const SecretBox& secrets) const;
    Resultado<> writeReceber(const IniFile& ini, const SecretBox& secrets) const;

    // "host=...;port=...;dbname=...;user=...;password=..." (the form of
    // COBRANTEX_TEST_PG) as PostgreSQL settings.
    static std::optional<DatabaseSettings> fromPostgresConnectionString(const QString& text);
};

// Company and branch of the outside receivables database.
struct ReceberIds {
    QString idEmpresa;
    QString idFilial;
    static ReceberIds read(const IniFile& ini);
};
