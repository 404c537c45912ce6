#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace boleto {

// Exact money: a signed count of ten-thousandths of a real (four decimals),
// the precision of the database's currency columns. Never converted through
// binary floating point.
class Money {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(std::int64_t tenThousandths) { return Money(tenThousandths); }
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents * 100); }
    static constexpr Money fromReais(std::int64_t reais) { return Money(reais * kScale); }

    // Reads "1234.56", "1234,56", "1.234,56", "-0,5", " 12 ". At most four
    // decimals; a thousands separator is accepted only in its proper place.
    // Empty text, letters, exponents or more decimals give nullopt.
    static std::optional<Money> parse(std::string_view text);

    constexpr std::int64_t raw() const { return value_; }
    constexpr bool isZero() const { return value_ == 0; }
    constexpr bool isNegative() const { return value_ < 0; }

    // Whole centavos, ties to the even centavo (the rounding banks files use).
    std::int64_t centsHalfEven() const;
    // Two decimals by ABNT NBR 5891: above half up, below half down, exactly
    // half to the even digit; the sign is kept.
    Money roundAbnt2() const;
    // Two decimals, the rest dropped (toward zero).
    Money truncate2() const;

    // this * factor / divisor with a 128-bit intermediate; the result is
    // truncated toward zero or rounded half-even as asked.
    Money mulDiv(Money factor, std::int64_t divisor, bool halfEven = false) const;

    // "1234.56" style, fixed decimals, '.' separator: for JSON and SQL.
    std::string toDecimalString(int decimals = 4) const;
    // Brazilian form "1.234,56" (two decimals, half-even), no currency sign.
    std::string formatBR() const;
    // Shortest Brazilian form without thousands: "2", "2,5", "0,0333".
    std::string toPlainBR() const;

    constexpr Money operator-() const { return Money(-value_); }
    constexpr Money operator+(Money o) const { return Money(value_ + o.value_); }
    constexpr Money operator-(Money o) const { return Money(value_ - o.value_); }
    constexpr Money operator*(std::int64_t n) const { return Money(value_ * n); }
    Money& operator+=(Money o) {
        value_ += o.value_;
        return *this;
    }
    Money& operator-=(Money o) {
        value_ -= o.value_;
        return *this;
    }
    constexpr auto operator<=>(const Money&) const = default;

private:
    constexpr explicit Money(std::int64_t v) : value_(v) {}
    std::int64_t value_ = 0;
};

// Divides with ties to even; divisor > 0.
std::int64_t divideHalfEven(std::int64_t numerator, std::int64_t divisor);

}  // namespace boleto
