#include <gtest/gtest.h>

#include <climits>

#include "toolkit/text.h"

namespace {

TEST(Text, NumericValueOfACaption) {
    const std::pair<const char*, double> cases[] = {
        {"88%", 88},  {"  -3x", -3}, {"x3", 0},  {"", 0},     {"2.5", 2.5}, {"1000", 1000},
        {"-", 0},     {"+7", 7},     {".5", 0.5}, {"12 34", 12},
    };
    for (auto [text, value] : cases) EXPECT_DOUBLE_EQ(tk::Val(text), value) << text;
    EXPECT_EQ(tk::ValInt("-2.5"), -3);   // toward minus infinity
    EXPECT_EQ(tk::ValInt("99999999999999999999999"), LLONG_MAX);
    EXPECT_EQ(tk::ValInt("-99999999999999999999999"), LLONG_MIN);
}

TEST(Text, SingleByteCodePageRoundTrip) {
    std::string out;
    ASSERT_TRUE(tk::Utf8ToCp1252("Caf\xC3\xA9 \xE2\x82\xAC", out));   // e-acute, euro sign
    EXPECT_EQ(out, "Caf\xE9 \x80");
    EXPECT_EQ(tk::Cp1252ToUtf8(out), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_FALSE(tk::Utf8ToCp1252("\xE2\x98\x83", out));   // no single-byte form
    EXPECT_FALSE(tk::Utf8ToCp1252("\xC3", out));           // cut short
}

}  // namespace
