#include "widgets/NullableDateEdit.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// The "empty" value: a day no stored date of the system can hold.
const QDate kEmpty(1900, 1, 1);

}  // namespace

NullableDateEdit::NullableDateEdit(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(kEmpty);
    setSpecialValueText(QStringLiteral(" "));
    setDate(kEmpty);
    connect(this, &QDateEdit::dateChanged, this, [this] { emit nullableDateChanged(nullableDate()); });
}

QDate NullableDateEdit::nullableDate() const {
    return isEmpty() ? QDate() : date();
}

void NullableDateEdit::setNullableDate(const QDate& day) {
    setDate(day.isValid() && day > kEmpty ? day : kEmpty);
}

void NullableDateEdit::clear() {
    setDate(kEmpty);
}

void NullableDateEdit::keyPressEvent(QKeyEvent* event) {
    const bool erase = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (erase && (lineEdit()->selectedText() == lineEdit()->text() || isEmpty())) {
        clear();
        return;
    }
    if (isEmpty() && !event->text().isEmpty() && event->text().at(0).isDigit()) {
        // Typing into an empty field starts from today, not from the empty
        // value's year.
        setDate(QDate::currentDate());
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    QDateEdit::keyPressEvent(event);
}

void NullableDateEdit::mousePressEvent(QMouseEvent* event) {
    if (isEmpty() && calendarWidget()) calendarWidget()->setSelectedDate(QDate::currentDate());
    QDateEdit::mousePressEvent(event);
}
