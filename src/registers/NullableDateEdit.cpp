#include "NullableDateEdit.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

NullableDateEdit::NullableDateEdit(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setMinimumDate(emptyMarker());
    setMaximumDate(QDate(9999, 12, 31));
    setSpecialValueText(QStringLiteral(" "));
    clear();
}

QDate NullableDateEdit::emptyMarker() {
    return QDate(1900, 1, 1);
}

QDate NullableDateEdit::nullableDate() const {
    return date() == emptyMarker() ? QDate() : date();
}

void NullableDateEdit::setNullableDate(const QDate& value) {
    setDate(value.isValid() && value > emptyMarker() ? value : emptyMarker());
}

void NullableDateEdit::clear() {
    setDate(emptyMarker());
}

void NullableDateEdit::keyPressEvent(QKeyEvent* event) {
    // Delete or Backspace on the whole field empties it; a digit typed into an
    // empty field starts from today so the sections are there to type over.
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
        (isEmpty() || lineEdit()->selectedText() == lineEdit()->text())) {
        clear();
        return;
    }
    if (isEmpty() && !event->text().isEmpty() && event->text().at(0).isDigit()) {
        setDate(QDate::currentDate());
        setSelectedSection(QDateTimeEdit::DaySection);
    }
    QDateEdit::keyPressEvent(event);
}

void NullableDateEdit::mousePressEvent(QMouseEvent* event) {
    // The calendar of an empty field opens on the current month, not 1900.
    if (isEmpty() && calendarWidget()) calendarWidget()->setSelectedDate(QDate::currentDate());
    QDateEdit::mousePressEvent(event);
}
