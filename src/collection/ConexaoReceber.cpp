/*
 * Turns a one-line connection text into database settings, opens the outside receivables
 * connection (setting its PostgreSQL schema when one is given), and parses the company and branch
 * ids. interpretar only builds settings; abrir hands settings to DatabaseConnection. Every failure
 * comes back as a Falha message.
 */
#include "collection/ConexaoReceber.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

#include "data/DatabaseConnection.h"

namespace ConexaoReceber {

Resultado<DatabaseSettings> interpretar(const QString& texto) {
    const QString t = texto.trimmed();
    DatabaseSettings s;
    // Drops the scheme prefix by its length, since the match ignores case, and trims what follows,
    // so "SQLite: dados.db" gives "dados.db".
    const auto depois = [&t](QLatin1String prefixo) { return t.mid(prefixo.size()).trimmed(); };
    if (t.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
        s.driver = QStringLiteral("QSQLITE");
        s.database = depois(QLatin1String("sqlite:"));
    } else if (t.startsWith(QLatin1String("odbc:"), Qt::CaseInsensitive)) {
        s.driver = QStringLiteral("QODBC");
        s.database = depois(QLatin1String("odbc:"));
    } else if (t.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
               t.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive)) {
        const QUrl url(t, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty())
            return Falha{
                QStringLiteral("Conexão \"%1\" inválida: use postgresql://usuario@servidor:porta/banco.").arg(t)};
        if (!url.password().isEmpty())
            return Falha{QStringLiteral(
                "Não escreva a senha na linha de comando: use a variável PGPASSWORD ou o arquivo ~/.pgpass.")};
        s.driver = QStringLiteral("QPSQL");
        s.host = url.host();
        // port(0) gives 0 when the URL names no port.
        s.port = url.port(0);
        s.user = url.userName();
        // The path starts with "/", which is dropped; a URL with no path leaves the database empty
        // and fails below.
        s.database = url.path().mid(1);
        s.schema = QUrlQuery(url).queryItemValue(QStringLiteral("schema"));
        s.password = qEnvironmentVariable("PGPASSWORD");
    } else {
        return Falha{QStringLiteral("Conexão \"%1\" desconhecida: use sqlite:ARQUIVO, "
                                    "postgresql://usuario@servidor:porta/banco ou odbc:DSN.")
                         .arg(t)};
    }
    // Also refuses "sqlite:" or "odbc:" with nothing after the prefix.
    if (s.database.isEmpty()) return Falha{QStringLiteral("Conexão \"%1\": falta o banco de dados.").arg(t)};
    return s;
}

Resultado<QSqlDatabase> abrir(const DatabaseSettings& configuracao, const QString& nome) {
    // Checked before opening, so an unconfigured section gets a message that points at the ini
    // keys.
    if (configuracao.database.trimmed().isEmpty())
        return Falha{
            QStringLiteral("O banco de contas a receber não está configurado: informe-o na seção [Receber] "
                           "do Cobrantex.ini (Driver, Banco, Host, Usuario, Senha).")};
    Resultado<QSqlDatabase> db = DatabaseConnection::open(configuracao, nome);
    if (!db) return db;
    if (configuracao.isPostgres() && !configuracao.schema.isEmpty()) {
        // The schema is joined into the statement text rather than bound, so only a plain
        // identifier is accepted; anything else fails like a refused SET.
        static const QRegularExpression nomeSimples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        QSqlQuery q(*db);
        if (!nomeSimples.match(configuracao.schema).hasMatch() ||
            !q.exec(QStringLiteral("SET search_path TO ") + configuracao.schema)) {
            // Closes the named connection so a schema failure does not leave it open.
            DatabaseConnection::close(nome);
            return Falha{QStringLiteral("O esquema \"%1\" do banco de contas a receber não pôde ser usado.")
                             .arg(configuracao.schema)};
        }
    }
    return db;
}

Resultado<Empresa> empresa(const QString& idEmpresa, const QString& idFilial) {
    Empresa e;
    // A blank text leaves destino at its default of 1; otherwise the trimmed text must parse as a
    // 64-bit integer.
    const auto ler = [](const QString& texto, const char* nome, qint64& destino) -> Resultado<> {
        if (texto.trimmed().isEmpty()) return {};
        bool ok = false;
        destino = texto.trimmed().toLongLong(&ok);
        if (!ok)
            return Falha{QStringLiteral("%1 \"%2\" do banco de contas a receber não é um número.")
                             .arg(QLatin1String(nome), texto)};
        return {};
    };
    if (Resultado<> r = ler(idEmpresa, "IdEmpresa", e.idEmpresa); !r) return r.falha();
    if (Resultado<> r = ler(idFilial, "IdFilial", e.idFilial); !r) return r.falha();
    return e;
}

}  // namespace ConexaoReceber
