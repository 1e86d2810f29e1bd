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

// What the name box takes of a typed text: the characters that have a single-byte
// form, whatever comes between them.
TEST(Text, TheSingleByteFormOfWhatHasOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"Ab\xE6\x97\xA5\xE6\x9C\xAC" "cd", "Abcd"},          // two ideographs between
        {"\xE6\x97\xA5\xE6\x9C\xAC", ""},                      // nothing but them
        {"Zo\xC3\xAB \xE2\x82\xAC" "5", "Zo\xEB \x80" "5"},      // e-diaeresis and euro kept
        {"a\xF0\x9F\x90\x89" "b", "ab"},                        // a four-byte character
        {"a\xC3" "b\x9C" "c\xE6\x97", "abc"},                    // broken sequences
    };
    for (auto [utf8, bytes] : cases) EXPECT_EQ(tk::Cp1252Part(utf8), bytes) << utf8;
}

}  // namespace
