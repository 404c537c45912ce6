/*
 * Builds each edit field of a register, named after its column and, for text fields, limited to
 * the width Schema gives for that column in this factory's table. text, memo, choices, money and
 * date each add the new field to a form under its label, while bareText leaves the placement to
 * the caller.
 */
#include "RegisterFieldFactory.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "data/Schema.h"
#include "widgets/ChoiceCombo.h"
#include "widgets/EntryRules.h"
#include "widgets/MoneyEdit.h"
#include "widgets/NullableDateEdit.h"

QLineEdit* RegisterFieldFactory::bareText(const QString& column, Entry entry) const {
    auto* field = new QLineEdit;
    field->setObjectName(column);
    const int width = Schema::width(table_, column);
    // A width of zero or less leaves the QLineEdit's own length limit.
    if (width > 0) field->setMaxLength(width);
    if (entry == Entry::UpperCase) EntryRules::upperCase(field);
    // Without a known width the digits rule gets 32767, the default maximum length of a QLineEdit.
    if (entry == Entry::DigitsOnly) EntryRules::digitsOnly(field, width > 0 ? width : 32767);
    return field;
}

QLineEdit* RegisterFieldFactory::text(QFormLayout* form, const QString& label, const QString& column,
                                      Entry entry) const {
    QLineEdit* field = bareText(column, entry);
    form->addRow(label, field);
    return field;
}

QPlainTextEdit* RegisterFieldFactory::memo(QFormLayout* form, const QString& label, const QString& column) const {
    auto* field = new QPlainTextEdit;
    field->setObjectName(column);
    // Tab moves to the next field instead of being typed into the memo.
    field->setTabChangesFocus(true);
    form->addRow(label, field);
    return field;
}

QComboBox* RegisterFieldFactory::choices(QFormLayout* form, const QString& label, const QString& column,
                                         const CodeChoices& list, bool acceptsTyping) const {
    auto* field = new QComboBox;
    field->setObjectName(column);
    field->setEditable(acceptsTyping);
    if (acceptsTyping) {
        // NoInsert keeps typed text out of the list; it stays only in the edit text, where
        // storedOf reads it.
        field->setInsertPolicy(QComboBox::NoInsert);
        // lineEdit() exists only because the combo was made editable just above.
        if (const int width = Schema::width(table_, column); width > 0) field->lineEdit()->setMaxLength(width);
    }
    ChoiceCombo::fill(field, list);
    form->addRow(label, field);
    return field;
}

MoneyEdit* RegisterFieldFactory::money(QFormLayout* form, const QString& label, const QString& column,
                                       int decimals) const {
    auto* field = new MoneyEdit;
    field->setObjectName(column);
    // Without an explicit count the field keeps 4 decimals, the header's default for rates.
    field->setDecimals(decimals);
    form->addRow(label, field);
    return field;
}

NullableDateEdit* RegisterFieldFactory::date(QFormLayout* form, const QString& label, const QString& column) const {
    auto* field = new NullableDateEdit;
    field->setObjectName(column);
    form->addRow(label, field);
    return field;
}
