#include <gtest/gtest.h>

#include "boleto/Money.h"

using boleto::Money;

namespace {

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
    for (const char* bad : {"", "-", "abc", "1,23456", "1e5", "12.34.56,7", "1..2", "R$ 5", "1.23,4"})
        EXPECT_FALSE(Money::parse(bad).has_value()) << bad;
}

TEST(Money, RoundsHalfEvenToCents) {
    const struct {
        std::int64_t raw;
        std::int64_t cents;
    } cases[] = {{101250, 1012}, {101350, 1014}, {101251, 1013}, {-101250, -1012}, {-101350, -1014}, {49, 0}, {51, 1}};
    for (const auto& c : cases) EXPECT_EQ(Money::fromRaw(c.raw).centsHalfEven(), c.cents) << c.raw;
    EXPECT_EQ(Money::fromRaw(101250).roundAbnt2().raw(), 101200);
    EXPECT_EQ(Money::fromRaw(101299).truncate2().raw(), 101200);
}

TEST(Money, FineIsTruncatedWhileOtherProductsMayRound) {
    // 2% of 100,99 = 2,0198: the fine text truncates it to 2,01.
    const Money value = *Money::parse("100,99");
    const Money percent = *Money::parse("2");
    EXPECT_EQ(value.mulDiv(percent, 100).truncate2().formatBR(), "2,01");
    EXPECT_EQ(value.mulDiv(percent, 100, true).raw(), 20198);
}

TEST(Money, Formats) {
    EXPECT_EQ(Money::fromRaw(12345678900).formatBR(), "1.234.567,89");
    EXPECT_EQ(Money::fromRaw(-5000).formatBR(), "-0,50");
    EXPECT_EQ(Money::fromRaw(12345600).toDecimalString(), "1234.5600");
    EXPECT_EQ(Money::fromRaw(12345650).toDecimalString(2), "1234.56");
    EXPECT_EQ(Money::fromRaw(25000).toPlainBR(), "2,5");
    EXPECT_EQ(Money::fromRaw(20000).toPlainBR(), "2");
}

}  // namespace
