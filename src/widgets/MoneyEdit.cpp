#include "widgets/MoneyEdit.h"

#include <QRegularExpressionValidator>

MoneyEdit::MoneyEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"(-?[0-9.]*(,[0-9]{0,4})?)")), this));
    connect(this, &QLineEdit::editingFinished, this, &MoneyEdit::reformat);
}

std::optional<boleto::Money> MoneyEdit::money() const {
    return boleto::Money::parse(text().toStdString());
}

void MoneyEdit::setMoney(std::optional<boleto::Money> value) {
    if (!value) {
        clear();
        return;
    }
    if (value->truncate2() == *value) {
        setText(QString::fromStdString(value->formatBR()));
    } else {
        // Rates such as 0,0333 keep every stored decimal.
        setText(QString::fromStdString(value->toPlainBR()));
    }
}

void MoneyEdit::reformat() {
    if (const auto value = money()) setMoney(value);
}
