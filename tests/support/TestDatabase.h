#pragma once

#include <QString>
#include <QTemporaryDir>
#include <optional>

#include "data/DatabaseSettings.h"

// Real databases for tests. SQLite: a file in a fresh temporary data folder.
// PostgreSQL: a fresh schema on the server named by COBRANTEX_TEST_PG
// ("host=...;port=...;dbname=...;user=..."), dropped at the end, so tests
// running in parallel never see each other's rows.
class TestDatabase {
public:
    enum class Engine { SQLite, PostgreSQL };

    // Whether COBRANTEX_TEST_PG is set (tests on PostgreSQL skip otherwise).
    static bool postgresConfigured();

    explicit TestDatabase(Engine engine);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    Engine engine() const { return engine_; }
    // A temporary data folder (the SQLite file and "Cobrantex.ini" go here).
    QString dataFolder() const { return folder_.path(); }
    // Settings for TDTM::open: SQLite with an empty database (the data
    // folder decides) or PostgreSQL with this test's own schema.
    DatabaseSettings settings() const { return settings_; }
    // Writes the settings into the data folder's "Cobrantex.ini", so that
    // TDTM::open() and the main window pick them up.
    Resultado<> writeSettingsFile() const;

private:
    Engine engine_;
    QTemporaryDir folder_;
    DatabaseSettings settings_;
};

// Names for parameterised tests: "SQLite" and "PostgreSQL".
QString engineName(TestDatabase::Engine engine);
