#include "widgets/EntryRules.h"

#include <QLineEdit>

void EntryRules::upperCase(QLineEdit* field) {
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text) return;
        const int cursor = field->cursorPosition();
        field->setText(upper);
        field->setCursorPosition(cursor);
    });
}

void EntryRules::digitsOnly(QLineEdit* field, int maxLength) {
    // The limit applies to the digits, so a pasted punctuated number is not
    // cut before its punctuation is dropped.
    field->setMaxLength(32767);
    QObject::connect(field, &QLineEdit::textEdited, field, [field, maxLength](const QString& text) {
        QString digits;
        int cursor = field->cursorPosition();
        for (int i = 0; i < text.size(); ++i) {
            if (text[i].isDigit() && text[i].unicode() < 128)
                digits += text[i];
            else if (i < cursor)
                --cursor;
        }
        digits.truncate(maxLength);
        if (digits == text) return;
        field->setText(digits);
        field->setCursorPosition(std::min<int>(cursor, int(digits.size())));
    });
}
