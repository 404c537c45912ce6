#include "widgets/EntryRules.h"

#include <QLineEdit>
#include <algorithm>

void EntryRules::upperCase(QLineEdit* field) {
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        const QString upper = text.toUpper();
        if (upper == text) return;
        const int cursor = field->cursorPosition();
        field->setText(upper);
        field->setCursorPosition(cursor);
    });
}

namespace {

// Keeps the digits of what was typed or pasted, at most maxLength of them,
// with the cursor where it was among them.
void keepDigits(QLineEdit* field, const QString& text, int maxLength) {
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
}

}  // namespace

void EntryRules::digitsOnly(QLineEdit* field, int maxLength) {
    // The limit applies to the digits, so a pasted punctuated number is not
    // cut before its punctuation is dropped.
    field->setMaxLength(32767);
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [field, maxLength](const QString& text) { keepDigits(field, text, maxLength); });
}

void EntryRules::digitsOrWord(QLineEdit* field, int maxLength, const QString& word) {
    field->setMaxLength(32767);
    const QString capitals = word.toUpper();
    QObject::connect(field, &QLineEdit::textEdited, field, [field, maxLength, capitals](const QString& text) {
        const QString typed = text.trimmed().toUpper();
        const auto isDigit = [](QChar c) { return c.isDigit() && c.unicode() < 128; };
        const bool hasLetter = std::any_of(typed.cbegin(), typed.cend(), [](QChar c) { return c.isLetter(); });
        // Digits, or letters among digits (the letters are the mistake).
        if (!hasLetter || std::any_of(typed.cbegin(), typed.cend(), isDigit)) {
            keepDigits(field, text, maxLength);
            return;
        }
        // Letters: as much of the word as was typed; a key past it is dropped.
        qsizetype matching = 0;
        while (matching < typed.size() && matching < capitals.size() && typed[matching] == capitals[matching])
            ++matching;
        const QString kept = typed.left(matching);
        if (kept == text) return;
        const int cursor = field->cursorPosition();
        field->setText(kept);
        field->setCursorPosition(std::min<int>(cursor, int(kept.size())));
    });
}
