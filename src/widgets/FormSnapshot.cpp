#include "widgets/FormSnapshot.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

FormSnapshot FormSnapshot::of(const QWidget* form) {
    FormSnapshot snapshot;
    QStringList& out = snapshot.values_;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        const QString name = w->objectName() + QLatin1Char('=');
        if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            out << name + QString::number(combo->currentIndex()) + QLatin1Char('|') + combo->currentText();
        } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) {
            out << name + spin->text();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            // The edit inside a drop-down or a spin box is read through its owner.
            if (qobject_cast<const QComboBox*>(w->parent()) || qobject_cast<const QAbstractSpinBox*>(w->parent()))
                continue;
            out << name + edit->text();
        } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
            out << name + plain->toPlainText();
        } else if (const auto* rich = qobject_cast<const QTextEdit*>(w)) {
            out << name + rich->toPlainText();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable()) {
            out << name + (button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    return snapshot;
}
