#pragma once

#include <QString>

class QWidget;

// Types `text` into a widget as key presses. QTest::keyClicks takes ASCII
// only; accented letters go as key events carrying their text.
void typeText(QWidget* widget, const QString& text);
