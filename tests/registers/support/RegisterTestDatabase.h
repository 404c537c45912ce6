#pragma once

#include <QString>
#include <QTest>
#include <memory>

#include "data/TDTM.h"
#include "support/TestDatabase.h"

// A data module on a fresh database for one test function: a temporary
// SQLite file, or a schema of its own on the PostgreSQL test server.
class RegisterTestDatabase {
public:
    // Adds the two engine rows to initTestCase_data().
    static void addEngineRows();
    // Opens the engine of the current global row; false (with the test
    // skipped or failed) when it cannot.
    bool open();
    void close();

    TDTM& dm() { return *dm_; }
    // Runs SQL that a test prepares its data with; fails the test on error.
    void exec(const QString& sql);
    // A payer as another screen or an older installation left it.
    void addPayer(const QString& nome, const QString& documento, const QString& status = QStringLiteral("A"));
    // A single value, for checks.
    QVariant value(const QString& sql);
    // Runs SQL on a connection of its own, as another clerk's workstation
    // (or a run of the collection screen) would; fails the test on error.
    void execAsOtherClerk(const QString& sql);
    // Makes every later insert and update of `table` fail in the database,
    // the way a full disk or a lost server would.
    void failWritesTo(const QString& table);

private:
    std::unique_ptr<TestDatabase> database_;
    std::unique_ptr<TDTM> dm_;
};
