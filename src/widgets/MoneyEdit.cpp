#include "widgets/MoneyEdit.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace {

using boleto::Money;

// A lone point followed by other than three digits ("1500.75", "2.5") can
// only be a decimal point (the numeric keypad of another program, a figure
// copied from a spreadsheet): a thousands group always has three digits.
// "1.500" stays one thousand five hundred, and a point beside a comma is
// still refused by the amount rule.
QString withDecimalComma(QString text) {
    if (text.contains(QLatin1Char(',')) || text.count(QLatin1Char('.')) != 1) return text;
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const qsizetype fraction = text.size() - point - 1;
    if (fraction == 0 || fraction == 3) return text;
    text[point] = QLatin1Char(',');
    return text;
}

Money::Reading reading(const QString& text, int decimals) {
    return Money::parseBrazilian(withDecimalComma(text.trimmed()).toStdString(), decimals);
}

}  // namespace

MoneyEdit::MoneyEdit(QWidget* parent) : CheckedEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Only what an amount is written with; whether it reads as one is the
    // amount rule's business, when the field is left or stored.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"([-0-9.,]*)")), this));
}

std::optional<Money> MoneyEdit::money() const {
    return reading(text(), decimals_).value;
}

QString MoneyEdit::shown(Money value) {
    // Rates such as 0,0333 keep every stored decimal.
    return QString::fromStdString(value.truncate2() == value ? value.formatBR() : value.toPlainBR());
}

void MoneyEdit::setMoney(std::optional<Money> value) {
    setText(value ? shown(*value) : QString());
}

QString MoneyEdit::normalizedText() const {
    const auto value = money();
    return value ? shown(*value) : QString();
}

QString MoneyEdit::problem() const {
    const QString typed = text().trimmed();
    using E = Money::ReadError;
    const Money::Reading read = reading(typed, decimals_);
    QString why;
    switch (read.error) {
        case E::None:
        case E::Empty:
            return {};
        case E::NotANumber:
            why = QStringLiteral("\"%1\" não é um valor; escreva como 1.234,56.").arg(typed);
            break;
        case E::DecimalPoint:
            why = QStringLiteral(
                      "em \"%1\" o ponto está no lugar da vírgula; escreva os centavos depois da vírgula, "
                      "como 1.234,56.")
                      .arg(typed);
            break;
        case E::Ambiguous: {
            const qsizetype comma = typed.indexOf(QLatin1Char(','));
            const QString whole = typed.left(comma), fraction = typed.mid(comma + 1);
            why = QStringLiteral("\"%1\" pode ser %2,%3 ou %2.%4,00; escreva um dos dois.")
                      .arg(typed, whole, fraction.left(2), fraction);
            break;
        }
        case E::TooManyDecimals:
            why = decimals_ == 2
                      ? QStringLiteral("\"%1\" tem fração de centavo; use no máximo 2 casas decimais.").arg(typed)
                      : QStringLiteral("\"%1\" tem mais de %2 casas decimais.").arg(typed).arg(decimals_);
            break;
        case E::OutOfRange:
            why = QStringLiteral("\"%1\" é grande demais.").arg(typed);
            break;
    }
    return fieldLabel() + QStringLiteral(": ") + why;
}

void MoneyEdit::keyPressEvent(QKeyEvent* event) {
    // The numeric keypad's decimal key is the clerk's decimal comma.
    if ((event->modifiers() & Qt::KeypadModifier) &&
        (event->text() == QStringLiteral(".") || event->text() == QStringLiteral(","))) {
        insert(QStringLiteral(","));
        return;
    }
    CheckedEdit::keyPressEvent(event);
}
