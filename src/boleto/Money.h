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

    // Why an amount was refused by parseBrazilian or parseMachine.
    enum class ReadError {
        None,
        Empty,            // nothing but blanks
        NotANumber,       // letters, a misplaced separator, an exponent...
        DecimalPoint,     // "150.00", "1,234.56": a point used for decimals
        Ambiguous,        // "1,500": 1,50 for a Brazilian, 1500 for others
        TooManyDecimals,  // a fraction beyond the field's decimals ("1,505" in centavos)
        OutOfRange,       // more than the 64-bit count holds
    };
    // The amount read, or why it was refused.
    struct Reading;

    // An amount as a Brazilian writes it: comma for decimals, dots between
    // thousands ("1.500" is one thousand five hundred, "1,5" is 1,50,
    // "1.234,56"); an optional leading "-". A text that another convention
    // would read differently is refused, never guessed: a point followed by
    // other than three digits ("150.00"), a point after the comma, or a
    // comma followed by exactly three digits after a short whole part
    // ("1,500"). Decimals beyond `decimals` that are not zeros are refused,
    // not rounded. The rule of every amount a person types.
    static Reading parseBrazilian(std::string_view text, int decimals = 4);
    // An amount written by a program: the text of a JSON number ("1500",
    // "1500.5", "-0.25"), no exponent, no thousands; the same decimals rule.
    static Reading parseMachine(std::string_view text, int decimals = 4);
    // The refusal in a clerk's words ("pode ser lido como 1,50 ou 1.500,00...").
    static std::string describe(ReadError error, std::string_view text, int decimals);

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

struct Money::Reading {
    std::optional<Money> value;
    ReadError error = ReadError::None;
};

// Divides with ties to even; divisor > 0.
std::int64_t divideHalfEven(std::int64_t numerator, std::int64_t divisor);

}  // namespace boleto
