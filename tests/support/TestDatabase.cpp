/*
 * Sets up one SQLite or PostgreSQL database per test. SQLite keeps default settings in a temporary
 * folder. PostgreSQL reads its connection from an environment variable, gets a schema with a
 * unique name, and the destructor drops that schema.
 */
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QSqlQuery>

#include "data/DatabaseConnection.h"
#include "data/IniFile.h"
#include "data/SecretBox.h"
#include "data/TDTM.h"

bool TestDatabase::postgresConfigured() {
    return !qEnvironmentVariable("COBRANTEX_TEST_PG").isEmpty();
}

QString engineName(TestDatabase::Engine engine) {
    return engine == TestDatabase::Engine::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

TestDatabase::TestDatabase(Engine engine) : engine_(engine) {
    if (engine == Engine::PostgreSQL) {
        // A connection string that cannot be parsed leaves default settings.
        settings_ = DatabaseSettings::fromPostgresConnectionString(qEnvironmentVariable("COBRANTEX_TEST_PG"))
                        .value_or(DatabaseSettings());
        // The name joins the process id and a random number below 10^12: pid 4242 with remainder
        // 731 gives teste_4242_731.
        settings_.schema = QStringLiteral("teste_%1_%2")
                               .arg(QCoreApplication::applicationPid())
                               .arg(QRandomGenerator::global()->generate64() % 1000000000000ULL);
    }
}

TestDatabase::~TestDatabase() {
    if (engine_ != Engine::PostgreSQL) return;
    // Connects without the schema, because that schema is the one being dropped.
    DatabaseSettings admin = settings_;
    admin.schema.clear();
    const QString name = QStringLiteral("teste-limpeza");
    {
        // The database handle ends with this block, before the named connection is closed; if the
        // connection fails, the schema is left in place.
        const Resultado<QSqlDatabase> db = DatabaseConnection::open(admin, name);
        if (db) QSqlQuery(*db).exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(settings_.schema));
    }
    DatabaseConnection::close(name);
}

Resultado<> TestDatabase::writeSettingsFile() const {
    return settings_.writeMain(IniFile(QDir(dataFolder()).filePath(QLatin1String(TDTM::kSettingsFile))), SecretBox());
}
