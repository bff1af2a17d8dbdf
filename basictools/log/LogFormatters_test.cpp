/*
 * Checks the exact bytes the formatters write. A fake clock reads the global gNow, which each test
 * sets before formatting, so elapsed times are fixed numbers. The Format helper builds a message
 * with a given thread id and returns the formatted buffer as a string. Parameterised cases cover
 * the standard and the CSV line, and a last test checks that the wrapper matches the chosen format
 * and that its clone behaves alike.
 */
#include "basictools/log/LogFormatters.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::SpdlogWrapper {
namespace {

// Only the distance between gNow and this start shows up in the output.
constexpr std::int64_t kStart = 17'000'000'000'000'000;
std::int64_t gNow = kStart;

// TickClock is a plain function pointer and cannot carry captured state, so the time has to come
// from a global.
std::int64_t FakeClock()
{
    return gNow;
}

// 10'000 ticks of 100 ns make one millisecond: 1234 ms is kStart plus 12'340'000, which the
// formatter divides back to 1234.
std::int64_t AtMilliseconds(std::int64_t milliseconds)
{
    return kStart + milliseconds * 10'000;
}

// Plays the part of a sink: it fills a message, formats it into an empty buffer and copies the
// bytes out. The message only views category and text, which outlive the call.
std::string Format(spdlog::formatter& formatter, std::string_view category, spdlog::level::level_enum level,
                   std::string_view text, std::size_t thread)
{
    spdlog::details::log_msg msg(spdlog::string_view_t(category.data(), category.size()), level,
                                 spdlog::string_view_t(text.data(), text.size()));
    // Overrides the id of the running thread, which would differ from run to run.
    msg.thread_id = thread;
    spdlog::memory_buf_t buffer;
    formatter.format(msg, buffer);
    return {buffer.data(), buffer.size()};
}

// One line of the standard format; name becomes the suffix of the test's name, so it has to be
// unique and free of blanks or punctuation.
struct StandardCase {
    const char* name;
    std::int64_t milliseconds;
    std::size_t thread;
    const char* category;
    int width;
    spdlog::level::level_enum level;
    bool colours;
    const char* expected;
};

class StandardLine : public ::testing::TestWithParam<StandardCase> {};

TEST_P(StandardLine, IsWrittenByteForByte)
{
    const StandardCase& c = GetParam();
    // Has to precede Format, because the formatter reads the clock while formatting and not when
    // it is constructed.
    gNow = AtMilliseconds(c.milliseconds);
    StandardFormatter formatter(kStart, c.width, c.colours, &FakeClock);
    EXPECT_EQ(Format(formatter, c.category, c.level, "the text", c.thread), c.expected);
}

// The marks are U+27E8/U+27E9 around the thread, U+25B6 before the category, U+25CF as level
// mark and U+2502 before the text, each three bytes of UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Formats, StandardLine,
    ::testing::Values(
        StandardCase{"WarningPaddedToWidth", 1234, 4242, "usb", 11, spdlog::level::warn, false,
                     "[000001234ms] \xE2\x9F\xA8T4242\xE2\x9F\xA9 \xE2\x96\xB6 usb         "
                     "\xE2\x97\x8F WARNING  \xE2\x94\x82 the text\n"},
        StandardCase{"LongCategoryIsNotCut", 0, 7, "update_manager", 11, spdlog::level::info, false,
                     "[000000000ms] \xE2\x9F\xA8T7\xE2\x9F\xA9 \xE2\x96\xB6 update_manager "
                     "\xE2\x97\x8F INFO     \xE2\x94\x82 the text\n"},
        StandardCase{"ElapsedBeyondNineDigits", 1234567890, 1, "gui", 4, spdlog::level::critical, false,
                     "[1234567890ms] \xE2\x9F\xA8T1\xE2\x9F\xA9 \xE2\x96\xB6 gui  "
                     "\xE2\x97\x8F CRITICAL \xE2\x94\x82 the text\n"},
        StandardCase{"UnknownLevel", 5, 2, "usb", 3, spdlog::level::trace, false,
                     "[000000005ms] \xE2\x9F\xA8T2\xE2\x9F\xA9 \xE2\x96\xB6 usb "
                     "\xE2\x97\x8F UNKNOWN  \xE2\x94\x82 the text\n"},
        StandardCase{"Colours", 12, 3, "usb", 5, spdlog::level::err, true,
                     "\033[2m[000000012ms] \xE2\x9F\xA8T3\xE2\x9F\xA9\033[m\033[96m "
                     "\xE2\x96\xB6 usb\033[m   \033[31m\033[1m\xE2\x97\x8F\033[m ERROR    "
                     "\xE2\x94\x82 the text\n"},
        StandardCase{"UncolouredLevelHasNoSequence", 12, 3, "usb", 3, spdlog::level::trace, true,
                     "\033[2m[000000012ms] \xE2\x9F\xA8T3\xE2\x9F\xA9\033[m\033[96m "
                     "\xE2\x96\xB6 usb\033[m \xE2\x97\x8F UNKNOWN  \xE2\x94\x82 the text\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CsvCase {
    const char* name;
    spdlog::level::level_enum level;
    const char* text;
    const char* expected;
};

// Separate from StandardLine because a CSV record has no width or colours to vary; time, thread
// and category are the same for all cases.
class CsvLine : public ::testing::TestWithParam<CsvCase> {};

// The category "a,b" holds a comma on purpose: it appears unquoted in the expected lines, which
// pins down that quoting applies to the message alone.
TEST_P(CsvLine, QuotesOnlyTheMessage)
{
    const CsvCase& c = GetParam();
    gNow = AtMilliseconds(1234);
    CsvFormatter formatter(kStart, &FakeClock);
    EXPECT_EQ(Format(formatter, "a,b", c.level, c.text, 4242), c.expected);
}

// The cases cover a plain message, doubled quotes, a comma and line feed left unchanged inside the
// quotes, and an empty message, which still yields a pair of quotes.
INSTANTIATE_TEST_SUITE_P(
    Formats, CsvLine,
    ::testing::Values(CsvCase{"Plain", spdlog::level::warn, "hello", "1234,4242,a,b,warning,\"hello\"\n"},
                      CsvCase{"QuotesDoubled", spdlog::level::debug, "say \"hi\"",
                              "1234,4242,a,b,debug,\"say \"\"hi\"\"\"\n"},
                      CsvCase{"CommaAndLineFeedKept", spdlog::level::err, "x,y\nz",
                              "1234,4242,a,b,error,\"x,y\nz\"\n"},
                      CsvCase{"Critical", spdlog::level::critical, "", "1234,4242,a,b,critical,\"\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatternFormatter, WrapsTheChosenFormatAndClonesAlike)
{
    // The time stands still for the whole test, so original and clone must give identical lines
    // although they are formatted one after the other.
    gNow = AtMilliseconds(99);
    for (const bool csv : {false, true}) {
        const auto formatter = MakeFormatter(kStart, csv, 6, false, &FakeClock);
        const auto clone = formatter->clone();
        const std::string line = Format(*formatter, "usb", spdlog::level::info, "m", 9);
        EXPECT_EQ(Format(*clone, "usb", spdlog::level::info, "m", 9), line);
        if (csv) {
            EXPECT_EQ(line, "99,9,usb,info,\"m\"\n");
        } else {
            // The standard layout is compared with a directly built StandardFormatter, as its
            // exact bytes are already covered by the StandardLine cases.
            StandardFormatter standard(kStart, 6, false, &FakeClock);
            EXPECT_EQ(line, Format(standard, "usb", spdlog::level::info, "m", 9));
        }
    }
}

}  // namespace
}  // namespace Velmara::SpdlogWrapper
