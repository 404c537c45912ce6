#pragma once

#include <QObject>

class QWidget;

// On data-entry screens Enter moves the focus to the next field, as Tab
// does. Multi-line text boxes keep Enter for a new line, buttons keep it to
// press themselves, and an open drop-down list keeps it to choose.
class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    // Watches every field of `form` that exists when it is called (call it
    // at the end of the screen's constructor).
    static void install(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EnterMovesFocus(QObject* parent) : QObject(parent) {}
};
