#include "widgets/CheckedEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>

CheckedEdit::CheckedEdit(QWidget* parent) : QLineEdit(parent) {}

QString CheckedEdit::fieldLabel() const {
    if (!label_.isEmpty()) return label_;
    for (const QLabel* label : window()->findChildren<QLabel*>()) {
        if (label->buddy() != this) continue;
        QString text = label->text();
        text.remove(QLatin1Char('&'));
        text = text.trimmed();
        while (text.endsWith(QLatin1Char(':'))) text.chop(1);
        if (!text.isEmpty()) return text.trimmed();
    }
    return objectName();
}

bool CheckedEdit::checkInput() {
    const QString message = problem();
    if (message.isEmpty()) return true;
    if (isSignalConnected(QMetaMethod::fromSignal(&CheckedEdit::inputRefused)))
        emit inputRefused(message);
    else
        QMessageBox::warning(window(), QStringLiteral("Cobrantex"), message);
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

bool CheckedEdit::checkAll(QWidget* form) {
    // The focus chain gives the order the clerk fills the fields in.
    QWidget* w = form;
    do {
        w = w->nextInFocusChain();
        auto* field = qobject_cast<CheckedEdit*>(w);
        if (!field || !form->isAncestorOf(field)) continue;
        if (!field->isVisibleTo(form) || !field->isEnabledTo(form)) continue;
        if (!field->checkInput()) return false;
    } while (w && w != form);
    return true;
}

void CheckedEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
        case Qt::MouseFocusReason:
            // The click that brings the focus would place the cursor and drop
            // a selection made now: select once it has been handled.
            selectOnPress_ = true;
            break;
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            selectAll();
            break;
        default:
            // Back from a message box or a pop-up: the clerk's cursor stays.
            break;
    }
}

void CheckedEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (selectOnPress_) {
        selectOnPress_ = false;
        selectAll();
    }
}

void CheckedEdit::focusOutEvent(QFocusEvent* event) {
    selectOnPress_ = false;
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // The focus went to a message box, a pop-up or another window: the clerk
    // has not left the field.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    if (problem().isEmpty()) {
        const QString shown = normalizedText();
        if (!shown.isEmpty() && shown != text()) setText(shown);
        return;
    }
    refuseLater();
}

void CheckedEdit::refuseLater() {
    if (refusalPending_) return;
    refusalPending_ = true;
    // After the focus has settled: a field hidden or a window closed by the
    // same click (Cancelar, the close box) refuses nothing.
    QTimer::singleShot(0, this, [self = QPointer<CheckedEdit>(this)] {
        if (!self) return;
        self->refusalPending_ = false;
        if (!self->isVisible() || !self->isEnabled() || self->hasFocus()) return;
        const QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != self->window()) return;
        self->checkInput();
    });
}
