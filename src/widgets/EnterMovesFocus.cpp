#include "widgets/EnterMovesFocus.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace {

bool isSingleLineField(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QComboBox*>(o) ||
           qobject_cast<const QAbstractSpinBox*>(o);
}

}  // namespace

void EnterMovesFocus::install(QWidget* form) {
    auto* filter = new EnterMovesFocus(form);
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // The line edit inside an editable combo or a spin box reports to
        // its owner, which is watched itself.
        if (qobject_cast<QLineEdit*>(w) && isSingleLineField(w->parent())) continue;
        if (isSingleLineField(w)) w->installEventFilter(filter);
    }
}

bool EnterMovesFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    auto* field = static_cast<QWidget*>(watched);
    if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->view() && combo->view()->isVisible())
        return false;
    // Handled as a Tab: the field finishes its edit as the focus leaves
    // (editingFinished and the checks behind it run then).
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &tab);
    return true;
}
