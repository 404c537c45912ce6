#include "widgets/FormSnapshot.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// A drop-down keeps its index and text, so that two items with the same text
// still differ.
QString comboValue(const QComboBox* combo) {
    return QString::number(combo->currentIndex()) + QLatin1Char('|') + combo->currentText();
}

// The field's value as a snapshot keeps it; nullopt for a widget that holds
// none (a label, a button that is not a check box, the edit inside a
// drop-down or spin box, read through its owner).
std::optional<QString> valueOf(const QWidget* w) {
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) return comboValue(combo);
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return spin->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        if (qobject_cast<const QComboBox*>(w->parent()) || qobject_cast<const QAbstractSpinBox*>(w->parent()))
            return std::nullopt;
        return edit->text();
    }
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(w)) return rich->toPlainText();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable())
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return std::nullopt;
}

void setValue(QWidget* w, const QString& value) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const int index = value.section(QLatin1Char('|'), 0, 0).toInt();
        const QString text = value.section(QLatin1Char('|'), 1);
        if (index >= 0 && index < combo->count() && combo->itemText(index) == text)
            combo->setCurrentIndex(index);
        else if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
        // A spin box takes its text through its edit, like a clerk's typing.
        if (auto* edit = spin->findChild<QLineEdit*>()) edit->setText(value);
        spin->interpretText();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(value);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->setPlainText(value);
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        rich->setPlainText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setChecked(value == QLatin1String("1"));
    }
}

// The text of the label the field is the buddy of ("Telefone"), else its
// object name.
QString labelOf(const QWidget* w) {
    if (const QWidget* top = w->window())
        for (const QLabel* label : top->findChildren<QLabel*>())
            if (label->buddy() == w) {
                QString text = label->text();
                text.remove(QLatin1Char('&'));
                while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char(' '))) text.chop(1);
                if (!text.isEmpty()) return text;
            }
    return w->objectName();
}

}  // namespace

FormSnapshot FormSnapshot::of(const QWidget* form) {
    FormSnapshot snapshot;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (const std::optional<QString> value = valueOf(w))
            snapshot.fields_.append(Field{w, w->objectName() + QLatin1Char('=') + *value});
    return snapshot;
}

QStringList FormSnapshot::carryOver(const FormSnapshot& loaded, const FormSnapshot& typed) {
    QStringList touchedByBoth;
    // Choices first: a drop-down may show or clear other fields when it
    // changes (the kind of a title), and those then get the typed text.
    QList<Field> ordered;
    for (const Field& f : typed.fields_)
        if (qobject_cast<QComboBox*>(f.widget) || qobject_cast<QAbstractButton*>(f.widget)) ordered << f;
    for (const Field& f : typed.fields_)
        if (!qobject_cast<QComboBox*>(f.widget) && !qobject_cast<QAbstractButton*>(f.widget)) ordered << f;
    for (const Field& mine : ordered) {
        if (!mine.widget) continue;
        const auto before = std::find_if(loaded.fields_.cbegin(), loaded.fields_.cend(),
                                         [&](const Field& f) { return f.widget == mine.widget; });
        if (before != loaded.fields_.cend() && before->value == mine.value) continue;
        const QString prefix = mine.widget->objectName() + QLatin1Char('=');
        const std::optional<QString> now = valueOf(mine.widget);
        if (!now || prefix + *now == mine.value) continue;
        if (before != loaded.fields_.cend() && prefix + *now != before->value) touchedByBoth << labelOf(mine.widget);
        setValue(mine.widget, mine.value.mid(prefix.size()));
    }
    return touchedByBoth;
}
