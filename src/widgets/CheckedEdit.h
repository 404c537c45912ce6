#pragma once

#include <QLineEdit>

// A one-line field whose text must read as a value (a date, an amount). What
// the date and money fields share, so every screen treats a clerk's typing the
// same way:
// - the whole content is selected when the field gets the focus, by Tab, by
//   Enter, by a click or from the program, so what the clerk types replaces
//   it;
// - leaving the field with a text that is no value refuses it: a message that
//   names the field (its label in the form, or setFieldLabel) and the focus
//   back on the field, the text left as typed, never adjusted;
// - a command that stores the screen calls checkAll first, because a function
//   key takes no focus and the field may never have been left.
//
// The message goes to whoever is connected to inputRefused (a register sends it
// to its own message boxes); with nobody connected the field shows a warning
// box itself.
class CheckedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CheckedEdit(QWidget* parent = nullptr);

    // Why the text is not a value, naming the field; empty when the text is a
    // value or empty.
    virtual QString problem() const = 0;

    // The field's name in messages: the one given, else the text of the label
    // whose buddy it is (a form row's label), else its object name.
    QString fieldLabel() const;
    void setFieldLabel(const QString& label) { label_ = label; }

    // Refuses a text that is no value: the message, the focus back on the
    // field with its text selected; false then.
    bool checkInput();
    // checkInput on every visible, enabled field of `form` in the order of
    // the focus chain, stopping at the first refusal.
    static bool checkAll(QWidget* form);

signals:
    void inputRefused(const QString& message);

protected:
    // The text as a value should show it ("1.500,00", "05/01/2027"), once the
    // field is left; empty leaves the text alone.
    virtual QString normalizedText() const { return {}; }

    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refuseLater();

    QString label_;
    bool selectOnPress_ = false;
    bool refusalPending_ = false;
};
