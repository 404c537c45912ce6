/*
 * Checks that DateBridge converts between QDate and boleto::Date without shifting the calendar day
 * either way, and that an unset date stays unset.
 */
#include <gtest/gtest.h>

#include "data/DateBridge.h"

namespace {

TEST(DateBridgeTest, SameCalendarDayBothWays) {
    const struct {
        QDate day;
        int year, month, dayOfMonth;
    } cases[] = {{QDate(1900, 1, 1), 1900, 1, 1}, {QDate(2000, 2, 29), 2000, 2, 29}, {QDate(2025, 2, 21), 2025, 2, 21}};
    for (const auto& c : cases) {
        const boleto::Date d = DateBridge::toBoleto(c.day);
        EXPECT_EQ(d, *boleto::Date::fromYmd(c.year, c.month, c.dayOfMonth));
        EXPECT_EQ(DateBridge::toQDate(d), c.day);
    }
    // Anchors the serial count: this day is serial 1, so the day after it is serial 2.
    EXPECT_EQ(DateBridge::toBoleto(QDate(1899, 12, 31)).serial(), 1);
}

TEST(DateBridgeTest, NotSetStaysNotSet) {
    EXPECT_TRUE(DateBridge::toBoleto(QDate()).isNull());
    EXPECT_FALSE(DateBridge::toQDate(boleto::Date()).isValid());
}

}  // namespace
