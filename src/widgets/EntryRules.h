#pragma once

class QLineEdit;
class QString;

// Typing rules of the data-entry fields.
class EntryRules {
public:
    // Every letter becomes a capital as it is typed or pasted; the cursor
    // stays where it was.
    static void upperCase(QLineEdit* field);
    // Only the digits 0 to 9 are kept, typed or pasted (a pasted
    // "11.222.333/0001-81" becomes its 14 digits), and at most `maxLength`
    // characters.
    static void digitsOnly(QLineEdit* field, int maxLength);
    // Digits as digitsOnly, or one word instead of them, in capitals (a
    // state registration is its digits or "ISENTO").
    static void digitsOrWord(QLineEdit* field, int maxLength, const QString& word);
};
