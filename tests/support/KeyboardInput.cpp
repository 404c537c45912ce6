/*
 * Types text into a widget key by key, sending non-ASCII characters as key events carrying their
 * text.
 */
#include "KeyboardInput.h"

#include <QTest>

void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
