#pragma once

#include <QDate>

#include "widgets/CheckedEdit.h"

class QCalendarWidget;
class QFrame;

// A date field that can be empty, typed the way a clerk types a date: the
// day, the month and the year in one go, with or without separators
// ("15/01/2027", "15012027", "5/1/27": see TypedDate). It shows "dd/MM/yyyy"
// once left, or nothing when empty. A text that is no date is refused with a
// message naming the field and kept as typed (CheckedEdit): "31/02/2027" is
// never turned into 28/02. One Enter (or Tab) leaves it; emptying the text
// empties the date. The button at its right, or Alt+Down, drops down a
// calendar, which opens on today when the field is empty.
class NullableDateEdit : public CheckedEdit {
    Q_OBJECT
    Q_PROPERTY(QDate nullableDate READ nullableDate WRITE setNullableDate NOTIFY nullableDateChanged USER true)
public:
    explicit NullableDateEdit(QWidget* parent = nullptr);

    // The date the text holds now; an invalid QDate when the field is empty
    // or its text is no date (problem() tells which).
    QDate nullableDate() const;
    void setNullableDate(const QDate& date);
    bool isEmpty() const { return text().trimmed().isEmpty(); }

    // The same as nullableDate / setNullableDate, under the names of a date edit.
    QDate date() const { return nullableDate(); }
    void setDate(const QDate& date) { setNullableDate(date); }

    QString problem() const override;
    // The drop-down calendar (created on first use).
    QCalendarWidget* calendarWidget();

public slots:
    void showCalendar();

signals:
    void nullableDateChanged(const QDate& date);
    void dateChanged(const QDate& date);

protected:
    QString normalizedText() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void textWasChanged();
    void calendarChose(const QDate& date);

    QDate lastDate_;
    QFrame* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
};
