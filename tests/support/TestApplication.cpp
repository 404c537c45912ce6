/*
 * Creates the process's single QCoreApplication once, with test-mode standard paths; does nothing
 * when an application already exists.
 */
#include "TestApplication.h"

#include <QCoreApplication>
#include <QStandardPaths>

void ensureTestApplication() {
    if (QCoreApplication::instance()) return;
    // argc and argv are static because the application keeps references to them for its whole
    // life.
    static int argc = 1;
    static char name[] = "cobrantex-test";
    static char* argv[] = {name, nullptr};
    QStandardPaths::setTestModeEnabled(true);
    static QCoreApplication app(argc, argv);
}
