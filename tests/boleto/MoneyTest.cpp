/*
 * Tests boleto::Money, a fixed-point amount whose raw() holds four decimal places, so 1234,56 is
 * raw 12345600 and 0,0001 is raw 1. The lenient parse() accepts both the comma-decimal and the
 * dot-decimal forms. The stricter parseBrazilian() and parseMachine() return a Reading that
 * carries a ReadError. describe() turns such a refusal into a message for the user. The remaining
 * cases pin half-even and ABNT rounding, truncation, mulDiv and the three text formats, each
 * traced through raw values.
 */
#include <gtest/gtest.h>

#include "boleto/Money.h"

using boleto::Money;

namespace {

// A thousands separator must match the decimal one and group by three. Surrounding blanks are
// ignored, so " 12 " gives 12,0000. A leading separator is allowed, so ",25" is 0,25.
TEST(Money, ParsesBrazilianAndDotForms) {
    const struct {
        const char* text;
        std::int64_t raw;
    } cases[] = {
        {"1234,56", 12345600}, {"1.234,56", 12345600},
        {"1234.56", 12345600}, {"1,234.56", 12345600},
        {"0,5", 5000},         {"-0,5", -5000},
        {" 12 ", 120000},      {"0,0001", 1},
        {",25", 2500},         {"1.234.567,8", 12345678000},
    };
    for (const auto& c : cases) {
        const auto m = Money::parse(c.text);
        ASSERT_TRUE(m.has_value()) << c.text;
        EXPECT_EQ(m->raw(), c.raw) << c.text;
    }
    // These are refused: more than four decimals ("1,23456"), exponents, badly placed groups
    // ("12.34.56,7", "1.23,4"), a doubled separator, a currency prefix, empty text and a lone
    // sign.
    for (const char* bad : {"", "-", "abc", "1,23456", "1e5", "12.34.56,7", "1..2", "R$ 5", "1.23,4"})
        EXPECT_FALSE(Money::parse(bad).has_value()) << bad;
}

// Raw 101250 is 10,1250, exactly half a cent, so it goes to the even cent 1012. 101350 goes up to
// 1014. 101251 is past half, so 1013. Negatives mirror the positives. 49 is below half (0), and 51
// is above half (1).
TEST(Money, RoundsHalfEvenToCents) {
    const struct {
        std::int64_t raw;
        std::int64_t cents;
    } cases[] = {{101250, 1012}, {101350, 1014}, {101251, 1013}, {-101250, -1012}, {-101350, -1014}, {49, 0}, {51, 1}};
    for (const auto& c : cases) EXPECT_EQ(Money::fromRaw(c.raw).centsHalfEven(), c.cents) << c.raw;
    // roundAbnt2 takes 10,1250 to 10,12 (raw 101200), and truncate2 drops 10,1299 to 10,12.
    EXPECT_EQ(Money::fromRaw(101250).roundAbnt2().raw(), 101200);
    EXPECT_EQ(Money::fromRaw(101299).truncate2().raw(), 101200);
}

TEST(Money, FineIsTruncatedWhileOtherProductsMayRound) {
    // 2% of 100,99 = 2,0198: the fine text truncates it to 2,01.
    const Money value = *Money::parse("100,99");
    const Money percent = *Money::parse("2");
    // mulDiv(percent, 100) gives 100,99 × 2 / 100 = 2,0198. truncate2 drops the 98, so formatBR
    // shows 2,01, where half-even would give 2,02.
    EXPECT_EQ(value.mulDiv(percent, 100).truncate2().formatBR(), "2,01");
    // With the third argument the raw result is still 20198, because four decimals hold this
    // product exactly.
    EXPECT_EQ(value.mulDiv(percent, 100, true).raw(), 20198);
}

TEST(Money, Formats) {
    // formatBR groups thousands with dots and always prints two decimals, with a leading minus for
    // negatives.
    EXPECT_EQ(Money::fromRaw(12345678900).formatBR(), "1.234.567,89");
    EXPECT_EQ(Money::fromRaw(-5000).formatBR(), "-0,50");
    // toDecimalString uses a dot and defaults to all four decimals. With the argument 2, raw
    // 12345650 prints as 1234.56.
    EXPECT_EQ(Money::fromRaw(12345600).toDecimalString(), "1234.5600");
    EXPECT_EQ(Money::fromRaw(12345650).toDecimalString(2), "1234.56");
    // toPlainBR drops trailing zero decimals, and the comma too when nothing is left after it.
    EXPECT_EQ(Money::fromRaw(25000).toPlainBR(), "2,5");
    EXPECT_EQ(Money::fromRaw(20000).toPlainBR(), "2");
}

// parseBrazilian treats a dot only as a thousands separator and a comma as the decimal mark. The
// second argument is the number of decimals the field allows. Extra decimals are accepted when
// they are zeros ("1,5000" at 2 gives 1,50) and refused otherwise. Exactly three digits after the
// comma, behind a nonzero integer part of up to three digits, could be a thousands group, so
// "1,500" and "1,505" are Ambiguous. "0,500" and "1234,500" are not Ambiguous.
TEST(Money, ReadsAmountsAsABrazilianWritesThem) {
    using E = Money::ReadError;
    const struct {
        const char* text;
        int decimals;
        std::int64_t raw;  // when accepted
        E error;
    } cases[] = {
        {"1.500", 2, 15000000, E::None},
        {"10.000", 2, 100000000, E::None},
        {"1.234.567", 2, 12345670000, E::None},
        {"1,5", 2, 15000, E::None},
        {"1.234,56", 2, 12345600, E::None},
        {"1234,56", 2, 12345600, E::None},
        {",50", 2, 5000, E::None},
        {"-0,5", 2, -5000, E::None},
        {" 150 ", 2, 1500000, E::None},
        {"1,5000", 2, 15000, E::None},
        {"0,500", 2, 5000, E::None},
        {"1234,500", 2, 12345000, E::None},
        {"0,0333", 4, 333, E::None},
        {"1,1250", 4, 11250, E::None},
        {"1,500", 2, 0, E::Ambiguous},
        {"12,345", 4, 0, E::Ambiguous},
        {"150.00", 2, 0, E::DecimalPoint},
        {"1.5", 2, 0, E::DecimalPoint},
        {"1234.56", 2, 0, E::DecimalPoint},
        {"1,234.56", 2, 0, E::DecimalPoint},
        {"12.34.567", 2, 0, E::DecimalPoint},
        {"1,505", 2, 0, E::Ambiguous},
        {"1234,505", 2, 0, E::TooManyDecimals},
        {"0,001", 2, 0, E::TooManyDecimals},
        {"1,23456", 4, 0, E::TooManyDecimals},
        {"", 2, 0, E::Empty},
        {"abc", 2, 0, E::NotANumber},
        {"R$ 5", 2, 0, E::NotANumber},
        {"1,2,3", 2, 0, E::NotANumber},
        {"-", 2, 0, E::NotANumber},
        {"1e5", 2, 0, E::NotANumber},
        {"1,", 2, 0, E::NotANumber},
        {"99999999999999999999", 2, 0, E::OutOfRange},
    };
    for (const auto& c : cases) {
        const Money::Reading r = Money::parseBrazilian(c.text, c.decimals);
        EXPECT_EQ(r.error, c.error) << c.text;
        // A value is present exactly when the error is None, so callers test one or the other.
        EXPECT_EQ(r.value.has_value(), c.error == E::None) << c.text;
        if (r.value) {
            EXPECT_EQ(r.value->raw(), c.raw) << c.text;
        }
    }
}

// parseMachine takes a dot as the decimal point with no grouping at all. It applies the same rule
// for trailing zero decimals and refuses anything else as NotANumber, including "1.", ".5" and a
// comma.
TEST(Money, ReadsMachineAmountsWithTheSameDecimalsRule) {
    using E = Money::ReadError;
    EXPECT_EQ(Money::parseMachine("1500", 2).value->raw(), 15000000);
    EXPECT_EQ(Money::parseMachine("150.5", 2).value->raw(), 1505000);
    EXPECT_EQ(Money::parseMachine("-0.25", 2).value->raw(), -2500);
    EXPECT_EQ(Money::parseMachine("1.5000", 2).value->raw(), 15000);
    EXPECT_EQ(Money::parseMachine("150.505", 2).error, E::TooManyDecimals);
    EXPECT_EQ(Money::parseMachine("0.0333", 4).value->raw(), 333);
    for (const char* bad : {"1e3", "1.", ".5", "1,5", "abc", "1.2.3"})
        EXPECT_EQ(Money::parseMachine(bad, 2).error, E::NotANumber) << bad;
}

// The message quotes the text as typed, and for Ambiguous it spells out both readings at the
// field's decimals.
TEST(Money, DescribesARefusalInAClerksWords) {
    EXPECT_EQ(Money::describe(Money::ReadError::Ambiguous, "1,500", 2),
              "valor \"1,500\" pode ser lido como 1,50 ou como 1.500,00: escreva um dos dois");
    EXPECT_EQ(Money::describe(Money::ReadError::TooManyDecimals, "10,005", 2),
              "valor \"10,005\" tem fração de centavo; este campo aceita só centavos");
}

}  // namespace
