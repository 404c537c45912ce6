#pragma once

#include <QDate>

#include "boleto/Date.h"

// The application works with QDate, the boleto engine with boleto::Date
// (days from 1899-12-30, 0 = not set). An invalid QDate and the engine's
// "not set" stand for each other.
class DateBridge {
public:
    static QDate toQDate(boleto::Date day) { return day.isNull() ? QDate() : epoch().addDays(day.serial()); }
    static boleto::Date toBoleto(const QDate& day) {
        return day.isValid() ? boleto::Date::fromSerial(std::int32_t(epoch().daysTo(day))) : boleto::Date();
    }

private:
    static QDate epoch() { return QDate(1899, 12, 30); }
};
