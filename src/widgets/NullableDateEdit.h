#pragma once

#include <QDate>
#include <QDateEdit>

// A date field that can be empty (QDateEdit always holds a date). Shown as
// "dd/MM/yyyy" with a drop-down calendar; empty shows blank. Delete or
// Backspace over the whole text empties it; the calendar of an empty field
// opens on today.
class NullableDateEdit : public QDateEdit {
    Q_OBJECT
    Q_PROPERTY(QDate nullableDate READ nullableDate WRITE setNullableDate NOTIFY nullableDateChanged USER true)
public:
    explicit NullableDateEdit(QWidget* parent = nullptr);

    // An invalid QDate when empty.
    QDate nullableDate() const;
    void setNullableDate(const QDate& date);
    bool isEmpty() const { return date() == minimumDate(); }
    void clear() override;

signals:
    void nullableDateChanged(const QDate& date);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
