/*
 * Owns the application's database connection and the company parameters read from it. Each
 * instance registers its own named connection, and the first one created is what instance()
 * returns until it is destroyed. open() resolves the settings, refuses a SQLite file that was
 * created before and is now missing, opens the connection, sets the PostgreSQL schema, creates
 * missing tables and loads the parametros row; any failure after the connection opens closes it
 * again. saveParametros checks widths, protects the passwords through SecretBox, inserts or
 * updates the row and keeps the saved copy in memory. Errors reach the user through a replaceable
 * reporter, a message box or the log.
 */
#include "TDTM.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSqlRecord>
#include <QWidget>
#include <array>

#include "DatabaseConnection.h"
#include "IniFile.h"
#include "Schema.h"
#include "SecretBox.h"

namespace {

// Set by the first constructed TDTM and cleared only by that one's destructor; a later instance
// never replaces it while it lives.
TDTM* g_instance = nullptr;
// Only grows, so each instance gets its own connection name: the first is cobrantex-1, the second
// cobrantex-2.
int g_connectionCount = 0;
// When empty, reportError falls back to a message box or the log.
TDTM::ErrorReporter g_reporter;

// Written when the database file is created, so that a missing file is
// recognised later as lost, not as a first run.
constexpr auto kCreatedKey = "Criado";

// Pairs a parametros column with the Parametros member holding it, so reading, width checks, SQL
// text and binding all walk the same table.
struct TextField {
    const char* column;
    QString Parametros::*member;
};

// Only the plain text columns; codigo, sequencial and the two passwords are handled apart because
// they need conversion or protection.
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

// Shared by the column width checks and the password length check, so both refusals read alike.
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

// The data folder is made absolute once, so settingsPath() and the default database path keep
// pointing at the same place if the working directory changes.
TDTM::TDTM(QString dataFolder, QObject* parent)
    : QObject(parent),
      dataFolder_(QDir(dataFolder).absolutePath()),
      connectionName_(QStringLiteral("cobrantex-%1").arg(++g_connectionCount)) {
    if (!g_instance) g_instance = this;
}

TDTM::~TDTM() {
    close();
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

// Reads the main section of the settings file in the data folder.
bool TDTM::open(QString* error) {
    return open(DatabaseSettings::readMain(IniFile(settingsPath())), error);
}

// close() comes first, so reopening never leaves the previous connection or parameters behind,
// even when this open fails.
bool TDTM::open(const DatabaseSettings& given, QString* error) {
    close();
    DatabaseSettings settings = given;
    // The dialect follows the settings' engine before anything is opened; table creation and the
    // money and date conversions depend on it.
    dialect_ = SqlDialect(settings.isPostgres() ? SqlDialect::Engine::PostgreSQL : SqlDialect::Engine::SQLite);
    const IniFile ini(settingsPath());
    const QString mainSection = QLatin1String(DatabaseSettings::kMainSection);
    bool firstRun = false;
    if (settings.isSqlite()) {
        // An empty SQLite database name means the default file in the data folder.
        if (settings.database.isEmpty()) settings.database = QDir(dataFolder_).filePath(QLatin1String(kDatabaseFile));
        if (!QFile::exists(settings.database)) {
            // The Criado key is written only after a first creation succeeds, so the key with no
            // file means the database was lost; it is refused rather than recreated empty.
            if (!ini.read(mainSection, QLatin1String(kCreatedKey)).isEmpty()) {
                if (error)
                    *error = QStringLiteral(
                                 "O banco de dados %1 não foi encontrado.\n"
                                 "Ele já existiu nesta pasta de dados; restaure-o de uma cópia de segurança.")
                                 .arg(QDir::toNativeSeparators(settings.database));
                return false;
            }
            // No file and no Criado key: a first run, and the steps below create the file and mark
            // it as created.
            firstRun = true;
        }
    }
    // Recorded before opening, so it names the target even when opening fails.
    location_ = DatabaseConnection::target(settings);

    QSqlDatabase db = DatabaseConnection::open(settings, connectionName_, error);
    if (!db.isOpen()) return false;
    // The schema name is lower-cased and quoted as an identifier; creating it when absent and
    // putting it on the search path makes the unqualified table names used afterwards land in it.
    if (settings.isPostgres() && !settings.schema.isEmpty()) {
        QSqlQuery q(db);
        const QString schema = SqlDialect::identifier(settings.schema.toLower());
        if (!q.exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS ") + schema) ||
            !q.exec(QStringLiteral("SET search_path TO ") + schema)) {
            if (error) *error = databaseMessage(q.lastError());
            close();
            return false;
        }
    }
    // On a first run a failed table creation removes the new file, so the next start is again a
    // first run instead of a lost database.
    if (!createSchema(error)) {
        close();
        if (firstRun) QFile::remove(settings.database);
        return false;
    }
    if (firstRun) {
        // The schema's version, for the upgrades of later releases.
        QSqlQuery(Conn()).exec(QStringLiteral("PRAGMA user_version = 1"));
        QString iniError;
        // Written only once the schema exists; a failed write is just logged, since the database
        // itself is usable.
        if (!ini.write(mainSection, QLatin1String(kCreatedKey), QDate::currentDate().toString(Qt::ISODate), &iniError))
            qWarning("%s", qUtf8Printable(iniError));
    }
    // Opening counts as failed when the parameters cannot be read, so a successful open() leaves
    // parametros_ loaded.
    if (!reloadParametros(error)) {
        close();
        return false;
    }
    return true;
}

// One create statement per schema table, in order, stopping at the first failure with that table's
// name in the message.
bool TDTM::createSchema(QString* error) {
    QSqlDatabase db = Conn();
    QSqlQuery q(db);
    // IF NOT EXISTS: an existing table is left exactly as it is.
    for (const Table& t : Schema::tables()) {
        if (!q.exec(dialect_.createTable(t))) {
            if (error)
                *error = QStringLiteral("Não foi possível criar a tabela %1.\n%2")
                             .arg(QLatin1String(t.name), DatabaseConnection::describe(q.lastError()));
            return false;
        }
    }
    return true;
}

// Also resets parametros_, so nothing read from a previous database outlives its connection.
void TDTM::close() {
    DatabaseConnection::close(connectionName_);
    parametros_ = Parametros();
}

bool TDTM::isOpen() const {
    // contains() is checked first because a closed or never-opened TDTM has no registered
    // connection under its name.
    return QSqlDatabase::contains(connectionName_) && Conn().isOpen();
}

QSqlDatabase TDTM::Conn() const {
    // The false argument means a closed connection is returned as it is, never reopened here.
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

// An unreadable stored amount is logged and read as a default Money, so one bad row does not stop
// a listing.
boleto::Money TDTM::money(const QVariant& stored) const {
    const auto m = dialect_.money(stored);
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

// A width of zero or less in the schema means no limit. With width 10 and a 12-character value the
// message names 10 and 12, and uses the column name when no label is given.
QString TDTM::widthError(const QString& table, const QString& column, const QString& value, const QString& label) {
    const int width = Schema::width(table, column);
    if (width <= 0 || value.size() <= width) return {};
    return widthMessage(label.isEmpty() ? column : label, width, int(value.size()));
}

// Reset first, so a failed query or an empty table leaves defaults rather than the previous
// values.
bool TDTM::reloadParametros(QString* error) {
    parametros_ = Parametros();
    QSqlQuery q(Conn());
    // The table holds one row; should it ever hold more, the first stored
    // one is the company's.
    if (!q.exec(QStringLiteral("SELECT * FROM parametros ORDER BY codigo LIMIT 1"))) {
        if (error) *error = databaseMessage(q.lastError());
        return false;
    }
    // An empty table is not an error; the defaults stay in parametros_.
    if (!q.next()) return true;
    const QSqlRecord r = q.record();
    Parametros p;
    p.codigo = r.value(QStringLiteral("codigo")).toInt();
    for (const TextField& f : kParametrosTexts) p.*f.member = r.value(QLatin1String(f.column)).toString();
    p.sequencial = r.value(QStringLiteral("sequencial")).toInt();
    const SecretBox secrets;
    // A password SecretBox cannot reveal keeps its stored form in the matching Ilegivel member, so
    // a later save can write it back unchanged instead of losing it.
    const auto readPassword = [&](const char* column, QString& plain, QString& unreadable) {
        const QString stored = r.value(QLatin1String(column)).toString();
        const SecretBox::Revealed revealed = secrets.reveal(stored);
        plain = revealed.text;
        if (revealed.status == SecretBox::Status::Unreadable) unreadable = stored;
    };
    readPassword("senha_email", p.senha_email, p.senhaEmailIlegivel);
    readPassword("senha _ftp", p.senha_ftp, p.senhaFtpIlegivel);
    parametros_ = p;
    return true;
}

// Every text width is checked before anything is protected or written, so a refused save touches
// neither the database nor parametros_.
bool TDTM::saveParametros(Parametros& p, QString* error) {
    for (const TextField& f : kParametrosTexts) {
        const QString message = widthError(QStringLiteral("parametros"), QLatin1String(f.column), p.*f.member);
        if (!message.isEmpty()) {
            if (error) *error = message;
            return false;
        }
    }
    const SecretBox secrets;
    QString storedEmail, storedFtp;
    // A blank password with an unreadable stored form writes that stored form back as is;
    // otherwise the plain text is limited to kPasswordWidth (21 characters are refused before
    // SecretBox is used) and then protected.
    const auto protect = [&](const QString& plain, const QString& unreadable, const char* label,
                             QString& stored) -> bool {
        if (plain.isEmpty() && !unreadable.isEmpty()) {
            stored = unreadable;
            return true;
        }
        if (plain.size() > kPasswordWidth) {
            if (error) *error = widthMessage(QLatin1String(label), kPasswordWidth, int(plain.size()));
            return false;
        }
        const auto protectedPassword = secrets.protect(plain);
        if (!protectedPassword) {
            if (error)
                *error = QStringLiteral("Não foi possível proteger a senha: a chave %1 não pôde ser criada.")
                             .arg(SecretBox::defaultKeyPath());
            return false;
        }
        stored = *protectedPassword;
        return true;
    };
    if (!protect(p.senha_email, p.senhaEmailIlegivel, "senha_email", storedEmail) ||
        !protect(p.senha_ftp, p.senhaFtpIlegivel, "senha _ftp", storedFtp))
        return false;

    QStringList columns, placeholders, assignments;
    for (const TextField& f : kParametrosTexts) {
        const QString c = QLatin1String(f.column);
        columns << c;
        placeholders << QLatin1Char(':') + c;
        assignments << c + QStringLiteral(" = :") + c;
    }
    // The column with a blank in its name is quoted in the SQL, while its placeholder is written
    // without the blank.
    columns << QStringLiteral("senha_email") << QStringLiteral("\"senha _ftp\"") << QStringLiteral("sequencial");
    placeholders << QStringLiteral(":senha_email") << QStringLiteral(":senha_ftp") << QStringLiteral(":sequencial");
    assignments << QStringLiteral("senha_email = :senha_email") << QStringLiteral("\"senha _ftp\" = :senha_ftp")
                << QStringLiteral("sequencial = :sequencial");

    // The choice between insert and update follows p.exists(); an update matches the row by
    // codigo.
    const bool insert = !p.exists();
    QSqlQuery q(Conn());
    q.prepare(insert ? QStringLiteral("INSERT INTO parametros (%1) VALUES (%2)")
                           .arg(columns.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")))
                     : QStringLiteral("UPDATE parametros SET %1 WHERE codigo = :codigo")
                           .arg(assignments.join(QStringLiteral(", "))));
    for (const TextField& f : kParametrosTexts) q.bindValue(QLatin1Char(':') + QLatin1String(f.column), p.*f.member);
    q.bindValue(QStringLiteral(":senha_email"), storedEmail);
    q.bindValue(QStringLiteral(":senha_ftp"), storedFtp);
    q.bindValue(QStringLiteral(":sequencial"), p.sequencial);
    if (!insert) q.bindValue(QStringLiteral(":codigo"), p.codigo);
    if (!q.exec()) {
        if (error) *error = databaseMessage(q.lastError());
        return false;
    }
    // After an insert the new key is written back into the caller's p, so saving the same object
    // again updates that row.
    if (insert) p.codigo = int(lastInsertKey(q));
    Parametros stored = p;
    // The unreadable stored form is kept only while the plain password is empty, the case where
    // protect() wrote it back; a new password has replaced it.
    stored.senhaEmailIlegivel = p.senha_email.isEmpty() ? p.senhaEmailIlegivel : QString();
    stored.senhaFtpIlegivel = p.senha_ftp.isEmpty() ? p.senhaFtpIlegivel : QString();
    parametros_ = stored;
    return true;
}

QString TDTM::databaseMessage(const QSqlError& error) {
    return QStringLiteral("Erro no banco de dados: ") + DatabaseConnection::describe(error);
}

// An installed reporter goes first, then a critical box when a widget application runs, otherwise
// a warning on the log, so a program without widgets never waits on a dialog.
void TDTM::reportError(QWidget* parent, const QString& message) {
    if (g_reporter) {
        g_reporter(parent, message);
        return;
    }
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox::critical(parent, QStringLiteral("Cobrantex"), message);
        return;
    }
    qWarning("%s", qUtf8Printable(message));
}

void TDTM::reportError(QWidget* parent, const QSqlError& error) {
    reportError(parent, databaseMessage(error));
}

// Replaces the reporter for the whole process; an empty one brings back the default behaviour.
void TDTM::setErrorReporter(ErrorReporter reporter) {
    g_reporter = std::move(reporter);
}
