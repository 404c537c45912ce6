/*
 * Shows each prompt as a standard QMessageBox. warn, inform and error title the box with the
 * application name, or "Cobrantex" when none is set; confirm uses the title it is given.
 */
#include "RegisterPrompter.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QString boxTitle() {
    return QApplication::applicationName().isEmpty() ? QStringLiteral("Cobrantex") : QApplication::applicationName();
}
}  // namespace

void MessageBoxPrompter::warn(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, boxTitle(), text);
}

void MessageBoxPrompter::inform(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, boxTitle(), text);
}

void MessageBoxPrompter::error(QWidget* parent, const QString& text) {
    QMessageBox::critical(parent, boxTitle(), text);
}

bool MessageBoxPrompter::confirm(QWidget* parent, const QString& title, const QString& text) {
    // No is the default button, so Enter answers No.
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}
