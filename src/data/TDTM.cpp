/*
 * Owns one named Qt SQL connection and the in-memory copy of the settings row. open() picks the
 * dialect from the settings, refuses a lost SQLite file, creates or upgrades the tables, records a
 * first run in the ini file and then loads the settings row; any failure along the way closes the
 * connection again. The money, date and key helpers pass values through the current SqlDialect, so
 * they depend on open() having set it. saveParametros() checks widths, protects both passwords
 * with SecretBox, writes the row and reads it back into parametros_.
 */
#include "data/TDTM.h"

#include <QDir>
#include <QFile>
#include <QSqlRecord>
#include <array>

#include "data/DatabaseConnection.h"
#include "data/IniFile.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/SecretBox.h"

namespace {

// The first TDTM constructed; instance() hands it out until that object is destroyed.
TDTM* g_instance = nullptr;
// Only grows, so each TDTM gets its own Qt connection name, even after earlier ones are destroyed.
int g_connectionCount = 0;

// Written when the database file is created, so that a missing file is
// recognised later as lost, not as a first run.
constexpr auto kCreatedKey = "Criado";

// Pairs a parametros column with the Parametros member holding it, so reading, width checks,
// binding and the INSERT/UPDATE text all walk the same list.
struct TextField {
    const char* column;
    QString Parametros::*member;
};

// The plain text columns only; codigo, sequencial and the two passwords are handled separately in
// reloadParametros() and saveParametros().
const std::array<TextField, 14> kParametrosTexts{{
    {"nome_empresa", &Parametros::nome_empresa},
    {"cnpj_empresa", &Parametros::cnpj_empresa},
    {"nome_factoring", &Parametros::nome_factoring},
    {"cnpj_factoring", &Parametros::cnpj_factoring},
    {"email", &Parametros::email},
    {"endereco", &Parametros::endereco},
    {"numero", &Parametros::numero},
    {"bairro", &Parametros::bairro},
    {"cidade", &Parametros::cidade},
    {"estado", &Parametros::estado},
    {"cep", &Parametros::cep},
    {"servidor_email", &Parametros::servidor_email},
    {"servidor_ftp", &Parametros::servidor_ftp},
    {"login_ftp", &Parametros::login_ftp},
}};

// Shared by widthError() and the password checks. Example: width 20 and a 25-character text give
// "... no máximo 20 caracteres; o texto informado tem 25."
QString widthMessage(const QString& label, int width, int size) {
    return QStringLiteral("O campo \"%1\" aceita no máximo %2 caracteres; o texto informado tem %3.")
        .arg(label)
        .arg(width)
        .arg(size);
}

// Passwords are limited to what the original column held; the wider column
// is only room for the protected form.
constexpr int kPasswordWidth = 20;

}  // namespace

TDTM::TDTM(QString dataFolder, QObject* parent)
    : QObject(parent),
      dataFolder_(QDir(dataFolder).absolutePath()),
      connectionName_(QStringLiteral("cobrantex-%1").arg(++g_connectionCount)) {
    if (!g_instance) g_instance = this;
}

TDTM::~TDTM() {
    close();
    // Only the registered instance clears the global; destroying a later module leaves instance()
    // pointing at the first.
    if (g_instance == this) g_instance = nullptr;
}

TDTM& TDTM::instance() {
    Q_ASSERT_X(g_instance, "TDTM::instance", "the data module is created at start-up");
    return *g_instance;
}

bool TDTM::hasInstance() {
    return g_instance != nullptr;
}

QString TDTM::settingsPath() const {
    return QDir(dataFolder_).filePath(QLatin1String(kSettingsFile));
}

Resultado<> TDTM::open() {
    return open(DatabaseSettings::readMain(IniFile(settingsPath())));
}

// close() first, so a reopen never keeps the previous connection or its settings row. The dialect
// is set before anything that builds SQL.
Resultado<> TDTM::open(const DatabaseSettings& given) {
    close();
    DatabaseSettings settings = given;
    dialect_ = SqlDialect(settings.isPostgres() ? SqlDialect::Engine::PostgreSQL : SqlDialect::Engine::SQLite);
    const IniFile ini(settingsPath());
    const QString mainSection = QLatin1String(DatabaseSettings::kMainSection);
    bool firstRun = false;
    if (settings.isSqlite()) {
        // An empty database name means the default file inside the data folder.
        if (settings.database.isEmpty()) settings.database = QDir(dataFolder_).filePath(QLatin1String(kDatabaseFile));
        if (!QFile::exists(settings.database)) {
            // The "Criado" key is written only after a successful first run, so a missing file
            // with the key present was lost, not never created.
            if (!ini.read(mainSection, QLatin1String(kCreatedKey)).isEmpty())
                return Falha{
                    QStringLiteral("O banco de dados %1 não foi encontrado.\n"
                                   "Ele já existiu nesta pasta de dados; restaure-o de uma cópia de segurança.")
                        .arg(QDir::toNativeSeparators(settings.database))};
            firstRun = true;
        }
    }
    // Set before the connection is tried, so it names the target even when opening fails.
    location_ = DatabaseConnection::target(settings);

    const Resultado<QSqlDatabase> db = DatabaseConnection::open(settings, connectionName_);
    if (!db) return db.falha();
    if (settings.isPostgres() && !settings.schema.isEmpty()) {
        QSqlQuery q(*db);
        // Lower-cased and passed through identifier(), so a name with other characters is quoted
        // before being spliced into the statements.
        const QString schema = SqlDialect::identifier(settings.schema.toLower());
        // The server's notices ("already exists, skipping") would reach the
        // terminal of a command run without a window.
        if (!q.exec(QStringLiteral("SET client_min_messages TO warning")) ||
            !q.exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + schema) ||
            !q.exec(QStringLiteral("SET search_path TO ") + schema)) {
            // The message is taken before close(), which drops the connection the query belongs
            // to.
            const Falha falha{databaseMessage(q.lastError())};
            close();
            return falha;
        }
    }
    const SchemaUpgrade upgrade(Conn(), dialect_);
    const Resultado<bool> existed = upgrade.hasTables();
    // The tables are created whenever hasTables() succeeded; IF NOT EXISTS leaves existing ones
    // alone. A failed hasTables() carries its own failure forward.
    Resultado<> created = existed ? createSchema() : Resultado<>(existed.falha());
    // A database that existed is brought up to this version of the schema;
    // a new one is marked as being of it.
    if (created) created = *existed ? upgrade.bringUpToDate() : upgrade.markNew();
    if (!created) {
        close();
        // The file was just created by this run and the "Criado" key is not written yet, so
        // removing it lets the next open be a first run again.
        if (firstRun) QFile::remove(settings.database);
        return created;
    }
    if (firstRun) {
        const Resultado<> marked =
            ini.write(mainSection, QLatin1String(kCreatedKey), QDate::currentDate().toString(Qt::ISODate));
        // A failure to write the marker is only logged: the database itself opened correctly.
        if (!marked) qWarning("%s", qUtf8Printable(marked.mensagem()));
    }
    // A failed read of the settings row also fails the open, leaving the module closed.
    if (Resultado<> read = reloadParametros(); !read) {
        close();
        return read;
    }
    return {};
}

Resultado<> TDTM::createSchema() {
    QSqlDatabase db = Conn();
    QSqlQuery q(db);
    // IF NOT EXISTS: an existing table is left exactly as it is.
    for (const Table& t : Schema::tables()) {
        if (!q.exec(dialect_.createTable(t)))
            return Falha{QStringLiteral("Não foi possível criar a tabela %1.\n%2")
                             .arg(QLatin1String(t.name), DatabaseConnection::describe(q.lastError()))};
    }
    return {};
}

void TDTM::close() {
    DatabaseConnection::close(connectionName_);
    parametros_ = Parametros();
}

bool TDTM::isOpen() const {
    // contains() is checked first so an unregistered name reports closed instead of fetching an
    // invalid connection.
    return QSqlDatabase::contains(connectionName_) && Conn().isOpen();
}

QSqlDatabase TDTM::Conn() const {
    // The false keeps Qt from reopening a connection that was closed.
    return QSqlDatabase::database(connectionName_, false);
}

QString TDTM::engineCaption() const {
    return QStringLiteral("Banco ") + dialect_.engineName();
}

QSqlQuery TDTM::prepare(const QString& sql) const {
    QSqlQuery q(Conn());
    q.prepare(sql);
    return q;
}

void TDTM::bindMoney(QSqlQuery& query, const QString& placeholder, boleto::Money value) const {
    query.bindValue(placeholder, dialect_.moneyValue(value));
}

boleto::Money TDTM::money(const QVariant& stored) const {
    const auto m = dialect_.money(stored);
    // An unreadable value is logged and read as a default-constructed Money, so one bad row does
    // not stop a listing.
    if (!m) qCritical("Valor monetário ilegível no banco de dados: %s", qUtf8Printable(stored.toString()));
    return m.value_or(boleto::Money());
}

void TDTM::bindDate(QSqlQuery& query, const QString& placeholder, const QDate& day) {
    query.bindValue(placeholder, SqlDialect::dateValue(day));
}

QDate TDTM::date(const QVariant& stored) {
    return SqlDialect::date(stored);
}

qint64 TDTM::lastInsertKey(const QSqlQuery& query) const {
    return query.lastInsertId().toLongLong();
}

QString TDTM::widthError(const QString& table, const QString& column, const QString& value, const QString& label) {
    const int width = Schema::width(table, column);
    // A width of zero or less means the schema sets no limit for that column. Example: width 40
    // and a 45-character value gives the message; 40 characters gives an empty string.
    if (width <= 0 || value.size() <= width) return {};
    return widthMessage(label.isEmpty() ? column : label, width, int(value.size()));
}

Resultado<> TDTM::reloadParametros() {
    // Cleared first, so an error or an empty table leaves an empty settings row instead of the old
    // one.
    parametros_ = Parametros();
    QSqlQuery q(Conn());
    // The table holds one row; should it ever hold more, the first stored
    // one is the company's.
    if (!q.exec(QStringLiteral("SELECT * FROM parametros ORDER BY codigo LIMIT 1")))
        return Falha{databaseMessage(q.lastError())};
    if (!q.next()) return {};
    const QSqlRecord r = q.record();
    Parametros p;
    p.codigo = r.value(QStringLiteral("codigo")).toInt();
    for (const TextField& f : kParametrosTexts) p.*f.member = r.value(QLatin1String(f.column)).toString();
    p.sequencial = r.value(QStringLiteral("sequencial")).toInt();
    const SecretBox secrets;
    // An unreadable stored password yields whatever text reveal() gives, and the stored form is
    // kept in the Ilegivel field so saveParametros() can write it back unchanged.
    const auto readPassword = [&](const char* column, QString& plain, QString& unreadable) {
        const QString stored = r.value(QLatin1String(column)).toString();
        const SecretBox::Revealed revealed = secrets.reveal(stored);
        plain = revealed.text;
        if (revealed.status == SecretBox::Status::Unreadable) unreadable = stored;
    };
    readPassword("senha_email", p.senha_email, p.senhaEmailIlegivel);
    // The column name really contains a blank; QSqlRecord finds it by that exact name.
    readPassword("senha _ftp", p.senha_ftp, p.senhaFtpIlegivel);
    parametros_ = p;
    return {};
}

Resultado<> TDTM::saveParametros(Parametros& p) {
    // Every width is checked before any password is protected or any SQL runs, so a rejected save
    // writes nothing.
    for (const TextField& f : kParametrosTexts) {
        const QString message = widthError(QStringLiteral("parametros"), QLatin1String(f.column), p.*f.member);
        if (!message.isEmpty()) return Falha{message};
    }
    const SecretBox secrets;
    QString storedEmail, storedFtp;
    const auto protect = [&](const QString& plain, const QString& unreadable, const char* label,
                             QString& stored) -> Resultado<> {
        // No new password typed over an unreadable one: the stored form goes back as it was, so it
        // is not replaced by a protected empty text.
        if (plain.isEmpty() && !unreadable.isEmpty()) {
            stored = unreadable;
            return {};
        }
        // The limit is on the plain text; the column itself is wider to hold the protected form.
        if (plain.size() > kPasswordWidth)
            return Falha{widthMessage(QLatin1String(label), kPasswordWidth, int(plain.size()))};
        const auto protectedPassword = secrets.protect(plain);
        if (!protectedPassword)
            return Falha{QStringLiteral("Não foi possível proteger a senha: a chave %1 não pôde ser criada.")
                             .arg(SecretBox::defaultKeyPath())};
        stored = *protectedPassword;
        return {};
    };
    if (Resultado<> email = protect(p.senha_email, p.senhaEmailIlegivel, "senha_email", storedEmail); !email)
        return email;
    if (Resultado<> ftp = protect(p.senha_ftp, p.senhaFtpIlegivel, "senha _ftp", storedFtp); !ftp) return ftp;

    QStringList columns, placeholders, assignments;
    for (const TextField& f : kParametrosTexts) {
        const QString c = QLatin1String(f.column);
        columns << c;
        placeholders << QLatin1Char(':') + c;
        assignments << c + QStringLiteral(" = :") + c;
    }
    // The batch counter is not among them: it only moves forward, in the
    // export run that uses it; writing back the value read when a screen
    // opened would take it back over a batch exported meanwhile.
    columns << QStringLiteral("senha_email") << QStringLiteral("\"senha _ftp\"");
    // The placeholder has no blank, unlike the column; the column name is quoted in both
    // statements.
    placeholders << QStringLiteral(":senha_email") << QStringLiteral(":senha_ftp");
    assignments << QStringLiteral("senha_email = :senha_email") << QStringLiteral("\"senha _ftp\" = :senha_ftp");

    // Decided by p.exists() rather than by querying the table.
    const bool insert = !p.exists();
    QSqlQuery q(Conn());
    q.prepare(insert ? QStringLiteral("INSERT INTO parametros (%1) VALUES (%2)")
                           .arg(columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")))
                     : QStringLiteral("UPDATE parametros SET %1 WHERE codigo = :codigo")
                           .arg(assignments.join(QStringLiteral(", "))));
    for (const TextField& f : kParametrosTexts) q.bindValue(QLatin1Char(':') + QLatin1String(f.column), p.*f.member);
    q.bindValue(QStringLiteral(":senha_email"), storedEmail);
    q.bindValue(QStringLiteral(":senha_ftp"), storedFtp);
    // Only the UPDATE has a :codigo placeholder.
    if (!insert) q.bindValue(QStringLiteral(":codigo"), p.codigo);
    if (!q.exec()) return Falha{databaseMessage(q.lastError())};
    if (insert) p.codigo = int(lastInsertKey(q));
    // Read back: the counter is the database's, not the one `p` was loaded with.
    if (Resultado<> read = reloadParametros(); !read) return read;
    // The counter comes from the row just read back, since it was not among the written columns.
    p.sequencial = parametros_.sequencial;
    return {};
}

QString TDTM::databaseMessage(const QSqlError& error) {
    return QStringLiteral("Erro no banco de dados: ") + DatabaseConnection::describe(error);
}
