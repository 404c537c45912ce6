#pragma once

#include <QSqlDatabase>
#include <QString>

#include "data/DatabaseSettings.h"
#include "data/Resultado.h"

// The outside receivables database (careceber, clientes, careceberbaixa):
// the database of the company's receivables system, not Cobrantex's own. It
// is reached through the "Receber" section of "Cobrantex.ini" or through a
// connection named on the command line; SQLite, PostgreSQL and ODBC go
// through the same code.
namespace ConexaoReceber {

inline constexpr auto kConexao = "receber";

// A connection named in one line:
//   sqlite:ARQUIVO
//   postgresql://usuario@host:porta/banco[?schema=ESQUEMA]
//     (the password comes from PGPASSWORD or ~/.pgpass, never the line)
//   odbc:DSN  or  odbc:DRIVER=...;Database=...
Resultado<DatabaseSettings> interpretar(const QString& texto);

// Opens the connection `nome`; on PostgreSQL with a schema, queries run in
// that schema. A failure names the database, never the password.
Resultado<QSqlDatabase> abrir(const DatabaseSettings& configuracao, const QString& nome = QLatin1String(kConexao));

// Company and branch (IdEmpresa, IdFilial of the "Receber" section); an
// empty value is 1, a value that is not a number is refused.
struct Empresa {
    qint64 idEmpresa = 1;
    qint64 idFilial = 1;
};
Resultado<Empresa> empresa(const QString& idEmpresa, const QString& idFilial);

}  // namespace ConexaoReceber
