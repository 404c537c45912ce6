#pragma once

#include <optional>

#include "boleto/Money.h"
#include "widgets/CheckedEdit.h"

// An amount typed the way a Brazilian clerk writes it, read by the system's
// one rule for typed amounts (boleto::Money::parseBrazilian): "1,5" is 1,50,
// "1.234,56" and "1234,56" the same amount, "1.500" one thousand five
// hundred, "1500.75" (a lone point that cannot be a thousands separator)
// 1.500,75; a text another convention would read differently ("1,500",
// "1,234.56") is refused with a message naming the field, never guessed. The
// decimal key of the numeric keypad types the comma. Shown as "1.234,56"
// once left; holds the exact value, never a double. The content is selected
// when the field gets the focus, so typing replaces "0,00" (CheckedEdit).
class MoneyEdit : public CheckedEdit {
    Q_OBJECT
public:
    explicit MoneyEdit(QWidget* parent = nullptr);

    // nullopt when empty or not an amount (problem() tells which).
    std::optional<boleto::Money> money() const;
    void setMoney(std::optional<boleto::Money> value);
    bool isBlank() const { return text().trimmed().isEmpty(); }

    // The decimals the field takes: 2 for amounts in reais, 4 (the default,
    // the precision of the stored values) for rates such as 0,0333.
    int decimals() const { return decimals_; }
    void setDecimals(int decimals) { decimals_ = decimals; }

    QString problem() const override;

protected:
    QString normalizedText() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static QString shown(boleto::Money value);

    int decimals_ = 4;
};
