/*
 * Sends a failure message to the reporter set by setReporter when there is one, else to a critical
 * box if a QApplication exists, else to the log.
 */
#include "widgets/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
ErrorBox::Reporter g_reporter;
}  // namespace

void ErrorBox::show(QWidget* parent, const QString& message) {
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

void ErrorBox::setReporter(Reporter reporter) {
    g_reporter = std::move(reporter);
}
