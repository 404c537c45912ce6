#pragma once

#include <QDate>
#include <QDateEdit>

// A date field with a drop-down calendar that can also be empty, as the
// stored dates can. Empty is shown as a blank: the lowest date of the range
// stands for "no date" and is never a real entry date.
class NullableDateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit NullableDateEdit(QWidget* parent = nullptr);

    // A null QDate when empty.
    QDate nullableDate() const;
    void setNullableDate(const QDate& date);
    bool isEmpty() const { return !nullableDate().isValid(); }
    void clear() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    static QDate emptyMarker();
};
