/*
 * Checks conversion between UTF-8 and Windows-1252. Portuguese text and typographic signs
 * round-trip at one byte per character. Anything that cannot be held becomes "?", one for each
 * stray byte of a broken sequence.
 */
#include <gtest/gtest.h>

#include "boleto/Cp1252.h"

namespace {

TEST(Cp1252, RoundTripsPortugueseText) {
    const std::string utf8 = "Nº AÇÃO çã € “x”";
    const std::string bytes = boleto::utf8ToCp1252(utf8);
    EXPECT_EQ(bytes, "N\xBA A\xC7\xC3O \xE7\xE3 \x80 \x93x\x94");
    EXPECT_EQ(boleto::cp1252ToUtf8(bytes), utf8);
}

TEST(Cp1252, MarksWhatItCannotHold) {
    EXPECT_EQ(boleto::utf8ToCp1252("a\xE2\x82"), "a??");       // each stray byte of a cut sequence
    EXPECT_EQ(boleto::utf8ToCp1252("\xF0\x9F\x98\x80"), "?");  // emoji
    EXPECT_EQ(boleto::utf8ToCp1252("\xC3\x28"), "?(");
    EXPECT_TRUE(boleto::isValidUtf8("ação"));
    EXPECT_FALSE(boleto::isValidUtf8("a\xE7\xE3o"));
}

}  // namespace
