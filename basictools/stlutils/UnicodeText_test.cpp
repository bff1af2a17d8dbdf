#include "basictools/stlutils/UnicodeText.h"

#include <gtest/gtest.h>
#include <utf8.h>

#include <ostream>

namespace {

struct Utf16Case {
    const char* name;
    std::u16string units;
    std::string expected;
};

void PrintTo(const Utf16Case& entry, std::ostream* out)
{
    *out << entry.name;
}

class Utf16ToUtf8Test : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16ToUtf8Test, ConvertsAndReplacesUnpairedSurrogates)
{
    EXPECT_EQ(stlutils::Utf16ToUtf8(GetParam().units), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Units, Utf16ToUtf8Test,
    testing::Values(
        Utf16Case{"Ascii", u"TS2-000123", "TS2-000123"},
        Utf16Case{"TwoAndThreeBytes", u"\u00e9\u20ac", "\xc3\xa9\xe2\x82\xac"},
        Utf16Case{"SurrogatePair", {0xD83C, 0xDFB5, u'x'}, "\xf0\x9f\x8e\xb5x"},
        Utf16Case{"HighAtTheEnd", {u'a', 0xD83C}, "a?"}, Utf16Case{"HighBeforeALetter", {0xD83C, u'b'}, "?b"},
        Utf16Case{"LoneLow", {0xDFB5, u'c'}, "?c"}, Utf16Case{"LowBeforeHigh", {0xDFB5, 0xD83C}, "??"},
        Utf16Case{"TwoHighsThenLow", {0xD83C, 0xD83C, 0xDFB5}, "?\xf0\x9f\x8e\xb5"},
        Utf16Case{"NulStays", {u'a', 0, u'b'}, std::string("a\0b", 3)}, Utf16Case{"Empty", u"", ""}),
    [](const testing::TestParamInfo<Utf16Case>& info) { return info.param.name; });

TEST(WideToUtf8Test, ConvertsCodePointsAndReplacesTheRest)
{
    EXPECT_EQ(stlutils::WideToUtf8(L"/tmp/\u00e9.bin"), "/tmp/\xc3\xa9.bin");
    EXPECT_EQ(stlutils::WideToUtf8(std::wstring{0x1F3B5, 0x10FFFF}), "\xf0\x9f\x8e\xb5\xf4\x8f\xbf\xbf");
    EXPECT_EQ(stlutils::WideToUtf8(std::wstring{L'a', 0xD800, 0xDFFF, 0x110000, -1, L'z'}), "a????z");
}

TEST(Utf8ToWideTest, ConvertsCodePointsAndReplacesInvalidSequences)
{
    EXPECT_EQ(stlutils::Utf8ToWide("/tmp/\xc3\xa9.bin"), L"/tmp/\u00e9.bin");
    EXPECT_EQ(stlutils::Utf8ToWide("\xf0\x9f\x8e\xb5"), std::wstring{0x1F3B5});
    EXPECT_EQ(stlutils::Utf8ToWide("a\xc3z\xff"), L"a?z?");
    EXPECT_EQ(stlutils::WideToUtf8(stlutils::Utf8ToWide("B\xc3\xa4ss 1")), "B\xc3\xa4ss 1");
}

TEST(ValidUtf8Test, TellsAndReplacesInvalidSequences)
{
    EXPECT_TRUE(stlutils::IsValidUtf8("/tmp/\xc3\xa9.wav"));
    EXPECT_FALSE(stlutils::IsValidUtf8("/tmp/\xc3.wav"));
    EXPECT_EQ(stlutils::ToValidUtf8("/tmp/\xc3.wav\xff"), "/tmp/?.wav?");
}

TEST(Utf8ToUtf16Test, ConvertsValidTextAndThrowsOnInvalid)
{
    EXPECT_EQ(stlutils::Utf8ToUtf16("Clock \xc3\xa9 \xf0\x9f\x8e\xb5"),
              (std::u16string{u'C', u'l', u'o', u'c', u'k', u' ', 0xE9, u' ', 0xD83C, 0xDFB5}));
    EXPECT_THROW(stlutils::Utf8ToUtf16("bad \xff"), utf8::exception);
}

}  // namespace
