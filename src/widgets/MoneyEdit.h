#pragma once

#include <QLineEdit>
#include <optional>

#include "boleto/Money.h"

// An amount typed the Brazilian way ("1.234,56") and shown with two
// decimals when the field is left. Holds the exact value, never a double.
class MoneyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit MoneyEdit(QWidget* parent = nullptr);

    // nullopt when empty or not an amount.
    std::optional<boleto::Money> money() const;
    void setMoney(std::optional<boleto::Money> value);
    bool isBlank() const { return text().trimmed().isEmpty(); }

private:
    void reformat();
};
