/*
 * Checks Date: serial numbers counted from 30/12/1899, with 1900-01-01 the earliest accepted day.
 * It also checks the rejection of days that do not exist, strict ISO parsing, and formatting that
 * writes zeros for an unset date.
 */
#include <gtest/gtest.h>

#include "boleto/Date.h"

using boleto::Date;

namespace {

TEST(Date, SerialsCountFrom18991230) {
    EXPECT_EQ(Date::fromYmd(1899, 12, 31), std::nullopt);  // before the supported range
    EXPECT_EQ(Date::fromYmd(1900, 1, 1)->serial(), 2);
    // 2000-07-03 is serial 36710, the date whose due-date factor is 1000.
    EXPECT_EQ(Date::fromYmd(1970, 1, 1)->serial(), 25569);
    EXPECT_EQ(Date::fromYmd(2000, 7, 3)->serial(), 36710);
    const Date d = *Date::fromYmd(2025, 2, 22);
    EXPECT_EQ(d.year(), 2025);
    EXPECT_EQ(d.month(), 2);
    EXPECT_EQ(d.day(), 22);
    // In ISO numbering Monday is 1, so 6 is Saturday.
    EXPECT_EQ(d.isoDayOfWeek(), 6);
}

TEST(Date, RejectsDaysThatDoNotExist) {
    EXPECT_FALSE(Date::fromYmd(2026, 2, 29));
    EXPECT_TRUE(Date::fromYmd(2024, 2, 29));
    EXPECT_FALSE(Date::fromYmd(2026, 13, 1));
    EXPECT_FALSE(Date::parseIso("2026-02-31"));
    // parseIso accepts only the yyyy-mm-dd form.
    EXPECT_FALSE(Date::parseIso("15/12/2026"));
    EXPECT_EQ(Date::parseIso("2026-12-15")->toIso(), "2026-12-15");
}

TEST(Date, FormatsAndWritesZerosWhenNotSet) {
    const Date d = *Date::fromYmd(2026, 3, 7);
    EXPECT_EQ(d.format("ddmmyy"), "070326");
    EXPECT_EQ(d.format("ddmmyyyy"), "07032026");
    EXPECT_EQ(d.format("dd/mm/yyyy"), "07/03/2026");
    EXPECT_EQ(Date().format("ddmmyy"), "000000");
    EXPECT_EQ(Date().format("dd/mm/yyyy"), "00/00/0000");
}

}  // namespace
