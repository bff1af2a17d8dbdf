/*
 * Renders log messages as text, either as an aligned line with optional ANSI colours or as a CSV
 * record. CLogPatternFormatter picks one of the two when constructed and forwards each format call
 * to it. Both read their clock while formatting and write the milliseconds since a fixed start
 * time, and both take the level name from the same style table. Clones are built from the stored
 * parameters, so a copy counts from the same start and produces the same layout.
 */
#include "basictools/log/LogFormatters.h"

#include <chrono>
#include <string>
#include <string_view>

namespace Velmara::SpdlogWrapper {

namespace {

struct LevelStyle {
    std::string_view lowerName;
    std::string_view upperName;
    std::string_view colour;
};

// Returns a reference to a static entry, so it stays valid after the call. Levels without an
// entry, such as trace, share the unknown style, whose empty colour means that no escape sequence
// is written.
const LevelStyle& StyleOf(spdlog::level::level_enum level)
{
    static const LevelStyle debug{"debug", "DEBUG", "\033[96m"};
    static const LevelStyle info{"info", "INFO", "\033[94m"};
    static const LevelStyle warning{"warning", "WARNING", "\033[38;5;208m"};
    static const LevelStyle error{"error", "ERROR", "\033[31m\033[1m"};
    static const LevelStyle critical{"critical", "CRITICAL", "\033[1m\033[41m"};
    static const LevelStyle unknown{"unknown", "UNKNOWN", ""};
    switch (level) {
        case spdlog::level::debug:
            return debug;
        case spdlog::level::info:
            return info;
        case spdlog::level::warn:
            return warning;
        case spdlog::level::err:
            return error;
        case spdlog::level::critical:
            return critical;
        default:
            return unknown;
    }
}

constexpr std::string_view kDim = "\033[2m";
constexpr std::string_view kReset = "\033[m";
constexpr std::string_view kCategoryColour = "\033[96m";
// One more than the eight letters of "CRITICAL", so at least one blank separates the longest name
// from the bar.
constexpr int kLevelNameWidth = 9;

std::int64_t ElapsedMilliseconds(std::int64_t startTime, TickClock clock)
{
    // One millisecond is 10000 ticks of 100 ns; the division drops the remainder, so 12345678
    // ticks give 1234.
    return (clock() - startTime) / 10000;
}

void Append(spdlog::memory_buf_t& dest, std::string_view text)
{
    dest.append(text.data(), text.data() + text.size());
}

// A zero or negative count writes nothing, which lets callers pass width minus length unchecked
// when the text is longer than its column.
void AppendBlanks(spdlog::memory_buf_t& dest, std::ptrdiff_t count)
{
    for (; count > 0; --count)
        dest.push_back(' ');
}

std::string_view ViewOf(spdlog::string_view_t text)
{
    return {text.data(), text.size()};
}

}  // namespace

std::int64_t CurrentTicks()
{
    using namespace std::chrono;
    // Nanoseconds divided by 100 give the 100 ns ticks that TickClock promises.
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count() / 100;
}

StandardFormatter::StandardFormatter(std::int64_t startTime, int categoryWidth, bool outputColors,
                                     TickClock clock)
    : mStartTime(startTime), mCategoryWidth(categoryWidth), mOutputColors(outputColors), mClock(clock)
{}

void StandardFormatter::format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest)
{
    const LevelStyle& style = StyleOf(msg.level);
    const std::string_view category = ViewOf(msg.logger_name);
    // Decides on both the colour and its reset, so a level without a colour gets neither.
    const bool colourLevel = mOutputColors && !style.colour.empty();

    if (mOutputColors)
        Append(dest, kDim);
    // Nine digits are a minimum, not a limit: 1234 becomes 000001234, while 1234567890 is written
    // in full.
    fmt::format_to(std::back_inserter(dest), "[{:09d}ms] \u27E8T{}\u27E9",
                   ElapsedMilliseconds(mStartTime, mClock), msg.thread_id);
    if (mOutputColors) {
        Append(dest, kReset);
        Append(dest, kCategoryColour);
    }
    Append(dest, " \u25B6 ");
    Append(dest, category);
    // The reset comes before the padding, so the blanks carry no colour, and the padding is
    // computed from the bare name without the escape sequences.
    if (mOutputColors)
        Append(dest, kReset);
    // With width 11, "usb" gets 8 blanks here and one more from the next step; a 14-letter
    // category gets only that one.
    AppendBlanks(dest,
                 static_cast<std::ptrdiff_t>(mCategoryWidth) - static_cast<std::ptrdiff_t>(category.size()));
    Append(dest, " ");
    if (colourLevel)
        Append(dest, style.colour);
    Append(dest, "\u25CF");
    if (colourLevel)
        Append(dest, kReset);
    Append(dest, " ");
    Append(dest, style.upperName);
    AppendBlanks(dest, kLevelNameWidth - static_cast<std::ptrdiff_t>(style.upperName.size()));
    Append(dest, "\u2502 ");
    Append(dest, ViewOf(msg.payload));
    Append(dest, "\n");
}

// Passing on start time and clock keeps the elapsed times of copy and original in step.
std::unique_ptr<spdlog::formatter> StandardFormatter::clone() const
{
    return std::make_unique<StandardFormatter>(mStartTime, mCategoryWidth, mOutputColors, mClock);
}

CsvFormatter::CsvFormatter(std::int64_t startTime, TickClock clock) : mStartTime(startTime), mClock(clock) {}

void CsvFormatter::format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest)
{
    fmt::format_to(std::back_inserter(dest), "{},{},", ElapsedMilliseconds(mStartTime, mClock),
                   msg.thread_id);
    Append(dest, ViewOf(msg.logger_name));
    Append(dest, ",");
    Append(dest, StyleOf(msg.level).lowerName);
    Append(dest, ",\"");
    // A quote inside the message is doubled, so that it does not end the field: say "hi" becomes
    // "say ""hi""". Commas and line feeds stay as they are, since the field is quoted.
    for (char c : ViewOf(msg.payload)) {
        if (c == '"')
            dest.push_back('"');
        dest.push_back(c);
    }
    Append(dest, "\"\n");
}

std::unique_ptr<spdlog::formatter> CsvFormatter::clone() const
{
    return std::make_unique<CsvFormatter>(mStartTime, mClock);
}

CLogPatternFormatter::CLogPatternFormatter(std::int64_t startTime, bool csvFormat, int categoryWidth,
                                           bool outputColors, TickClock clock)
    : mCsvFormat(csvFormat),
      mStartTime(startTime),
      mCategoryWidth(categoryWidth),
      mOutputColors(outputColors),
      mClock(clock)
{
    // The category width and colours matter only to the standard format; the CSV formatter takes
    // neither.
    if (csvFormat)
        mInner = std::make_unique<CsvFormatter>(startTime, clock);
    else
        mInner = std::make_unique<StandardFormatter>(startTime, categoryWidth, outputColors, clock);
}

void CLogPatternFormatter::format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest)
{
    mInner->format(msg, dest);
}

// mInner is a unique_ptr and cannot be copied, so the clone is made anew from the parameters. This
// is why they are kept next to mInner, and a new parameter has to be added here too.
std::unique_ptr<spdlog::formatter> CLogPatternFormatter::clone() const
{
    return MakeFormatter(mStartTime, mCsvFormat, mCategoryWidth, mOutputColors, mClock);
}

std::unique_ptr<CLogPatternFormatter> MakeFormatter(std::int64_t startTime, bool csvFormat, int categoryWidth,
                                                    bool outputColors, TickClock clock)
{
    return std::make_unique<CLogPatternFormatter>(startTime, csvFormat, categoryWidth, outputColors, clock);
}

}  // namespace Velmara::SpdlogWrapper
