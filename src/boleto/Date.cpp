/*
 * Converts between serial day numbers counted from 1899-12-30 and calendar fields through the
 * std::chrono civil calendar, by shifting each serial by the Unix-epoch offset into sys_days and
 * back. fromYmd checks and builds a Date, and parseIso only checks the fixed "YYYY-MM-DD" shape
 * and hands the numbers to fromYmd. year, month, day and isoDayOfWeek each convert the serial
 * again on every call, and format builds on them. SystemClock reads local time through localtime_r
 * and is handed out once, as a static, by Clock::system.
 */
#include "Date.h"

#include <chrono>
#include <ctime>

namespace boleto {

namespace {

// 1899-12-30 is 25569 days before 1970-01-01.
constexpr std::int32_t kUnixEpochSerial = 25569;

// Serial 25569 gives day 0, which is 1970-01-01; serial 0 gives -25569 days, which is 1899-12-30.
std::chrono::year_month_day toYmd(std::int32_t serial) {
    return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{serial - kUnixEpochSerial}}};
}

}  // namespace

std::optional<Date> Date::fromYmd(int year, int month, int day) {
    // Only the lower day bound is tested here; ymd.ok() below rejects 31/02, or 29/02 in a year
    // that is not a leap year. With years from 1900 the serial is at least 2, so a result of
    // fromYmd is never the null date.
    if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                          std::chrono::day{static_cast<unsigned>(day)}};
    if (!ymd.ok()) return std::nullopt;
    const auto days = std::chrono::sys_days{ymd}.time_since_epoch().count();
    // For example, 2000-01-01 is 10957 days after the epoch, which gives serial 10957 + 25569 =
    // 36526.
    return Date(static_cast<std::int32_t>(days + kUnixEpochSerial));
}

std::optional<Date> Date::parseIso(std::string_view t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return std::nullopt;
    // Each field has a fixed width and must be all digits. A sign or a space returns -1, which the
    // check below rejects.
    auto num = [&](std::size_t pos, std::size_t len) {
        int v = 0;
        for (std::size_t i = pos; i < pos + len; ++i) {
            if (t[i] < '0' || t[i] > '9') return -1;
            v = v * 10 + (t[i] - '0');
        }
        return v;
    };
    const int y = num(0, 4), m = num(5, 2), d = num(8, 2);
    if (y < 0 || m < 0 || d < 0) return std::nullopt;
    // "2024-02-30" passes the shape test but fromYmd refuses it.
    return fromYmd(y, m, d);
}

int Date::year() const {
    return static_cast<int>(toYmd(serial_).year());
}
int Date::month() const {
    return static_cast<int>(static_cast<unsigned>(toYmd(serial_).month()));
}
int Date::day() const {
    return static_cast<int>(static_cast<unsigned>(toYmd(serial_).day()));
}

int Date::isoDayOfWeek() const {
    const std::chrono::weekday wd{std::chrono::sys_days{std::chrono::days{serial_ - kUnixEpochSerial}}};
    // iso_encoding gives Sunday as 7, not 0, so isWeekend can test for >= 6.
    return static_cast<int>(wd.iso_encoding());
}

std::string Date::format(std::string_view pattern) const {
    const bool null = isNull();
    // A null date formats as zeros instead of turning serial 0 into 1899-12-30.
    const int y = null ? 0 : year(), m = null ? 0 : month(), d = null ? 0 : day();
    auto two = [](int v) {
        // Keeps only the last two decimal digits of v, so "yyyy" for 2024 is two(20) + two(24).
        return std::string{static_cast<char>('0' + (v / 10) % 10), static_cast<char>('0' + v % 10)};
    };
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        // "yyyy" is tested before "yy" so that it is not read as two "yy" groups. "ddmmyy" for
        // 2024-03-05 gives "050324".
        if (rest.starts_with("yyyy")) {
            out += two(y / 100) + two(y % 100);
            i += 4;
        } else if (rest.starts_with("yy")) {
            out += two(y % 100);
            i += 2;
        } else if (rest.starts_with("mm")) {
            out += two(m);
            i += 2;
        } else if (rest.starts_with("dd")) {
            out += two(d);
            i += 2;
        } else {
            // Any other character, including a lone y, m or d, is copied unchanged.
            out += pattern[i++];
        }
    }
    return out;
}

namespace {

class SystemClock final : public Clock {
public:
    Date today() const override {
        std::tm tm{};
        const std::time_t t = std::time(nullptr);
        localtime_r(&t, &tm);
        // tm_year counts from 1900 and tm_mon counts from 0, hence the two offsets.
        return *Date::fromYmd(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    }
    int secondsOfDay() const override {
        std::tm tm{};
        const std::time_t t = std::time(nullptr);
        localtime_r(&t, &tm);
        return tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
    }
};

}  // namespace

const Clock& Clock::system() {
    // A function-local static is built once, on the first call, and every caller shares it.
    static const SystemClock clock;
    return clock;
}

}  // namespace boleto
