/*
 * Polls every 10 ms for visible message boxes, records each box's text, title and icon once, and
 * clicks the chosen answer. A modal box runs its own event loop, so the timer still fires while
 * the code under test waits on the box.
 */
#include "ModalCatcher.h"

#include <QAbstractButton>
#include <QApplication>

ModalCatcher::ModalCatcher(QMessageBox::StandardButton answer) : answer_(answer) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalCatcher::poll);
    timer_.start();
}

void ModalCatcher::poll() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // The property marks a box already answered, so a box still visible at the next poll is
        // not recorded or clicked twice.
        if (!box || !box->isVisible() || box->property("cobrantexTestAnswered").toBool()) continue;
        box->setProperty("cobrantexTestAnswered", true);
        texts_ << box->text();
        titles_ << box->windowTitle();
        icons_ << box->icon();
        QAbstractButton* button = box->button(answer_);
        // Falls back to the escape button, then to the first button; a box with no buttons at all
        // is rejected.
        if (!button) button = box->escapeButton();
        if (!button && !box->buttons().isEmpty()) button = box->buttons().first();
        if (button)
            button->click();
        else
            box->reject();
    }
}
