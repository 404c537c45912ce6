#pragma once

#include <QString>

class CodeChoices;
class MoneyEdit;
class NullableDateEdit;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;

// Makes the edit fields of a register for the columns of one table: each
// field is named after its column, takes its column's width and its entry
// rule, and goes into a form under its label.
class RegisterFieldFactory {
public:
    enum class Entry { Free, UpperCase, DigitsOnly };

    explicit RegisterFieldFactory(QString table) : table_(std::move(table)) {}

    QLineEdit* text(QFormLayout* form, const QString& label, const QString& column, Entry entry = Entry::Free) const;
    // A field laid out by the caller (beside another one, with a button).
    QLineEdit* bareText(const QString& column, Entry entry = Entry::Free) const;
    QPlainTextEdit* memo(QFormLayout* form, const QString& label, const QString& column) const;
    // A closed list shows the words and stores the codes; an open one also
    // keeps what the clerk types.
    QComboBox* choices(QFormLayout* form, const QString& label, const QString& column, const CodeChoices& list,
                       bool acceptsTyping = false) const;
    // An amount in reais takes 2 decimals; a rate (percent) keeps 4.
    MoneyEdit* money(QFormLayout* form, const QString& label, const QString& column, int decimals = 4) const;
    NullableDateEdit* date(QFormLayout* form, const QString& label, const QString& column) const;

private:
    QString table_;
};
