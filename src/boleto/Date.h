#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace boleto {

// A calendar day counted from 1899-12-30 (serial 1 is 1899-12-31), the way
// the bank layouts and the stored data count dates. Serial 0 means "not set".
// There is no time of day.
class Date {
public:
    constexpr Date() = default;
    static constexpr Date fromSerial(std::int32_t serial) { return Date(serial); }
    // nullopt for a day that does not exist (31/02) or a year outside 1900..9999.
    static std::optional<Date> fromYmd(int year, int month, int day);
    // "YYYY-MM-DD" only; anything else gives nullopt.
    static std::optional<Date> parseIso(std::string_view text);

    constexpr std::int32_t serial() const { return serial_; }
    constexpr bool isNull() const { return serial_ == 0; }

    int year() const;
    int month() const;
    int day() const;
    // 1 = Monday ... 7 = Sunday.
    int isoDayOfWeek() const;
    bool isWeekend() const { return isoDayOfWeek() >= 6; }

    constexpr Date addDays(int days) const { return Date(serial_ + days); }
    constexpr int daysTo(Date other) const { return other.serial_ - serial_; }

    // Pattern letters: dd, mm, yy, yyyy; anything else is copied. A null
    // date writes zeros in every date position ("000000" for "ddmmyy"),
    // never 30/12/1899.
    std::string format(std::string_view pattern) const;
    std::string toIso() const { return format("yyyy-mm-dd"); }

    constexpr auto operator<=>(const Date&) const = default;

private:
    constexpr explicit Date(std::int32_t s) : serial_(s) {}
    std::int32_t serial_ = 0;
};

// Where "today" comes from. The engine and the application ask a Clock, so
// tests can fix the date and time that go into file headers and names.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
    // Seconds since midnight, local time.
    virtual int secondsOfDay() const = 0;

    static const Clock& system();
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(Date day, int secondsOfDay = 0) : day_(day), seconds_(secondsOfDay) {}
    Date today() const override { return day_; }
    int secondsOfDay() const override { return seconds_; }

private:
    Date day_;
    int seconds_;
};

}  // namespace boleto
