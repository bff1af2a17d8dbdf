#pragma once

#include <spdlog/formatter.h>

#include <cstdint>
#include <memory>

namespace Velmara::SpdlogWrapper {

// Time in 100-nanosecond ticks since 1970-01-01 UTC.
using TickClock = std::int64_t (*)();
std::int64_t CurrentTicks();

// "[000001234ms] ⟨T4242⟩ ▶ usb         ● WARNING  │ text": elapsed milliseconds, thread, category
// padded to the category width, level mark and name, message. Optional ANSI colours.
class StandardFormatter final : public spdlog::formatter {
public:
    StandardFormatter(std::int64_t startTime, int categoryWidth, bool outputColors,
                      TickClock clock = &CurrentTicks);

    void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override;
    std::unique_ptr<spdlog::formatter> clone() const override;

private:
    std::int64_t mStartTime;
    int mCategoryWidth;
    bool mOutputColors;
    TickClock mClock;
};

// "1234,4242,usb,warning,\"text with \"\"quotes\"\"\"": only the message is quoted.
class CsvFormatter final : public spdlog::formatter {
public:
    explicit CsvFormatter(std::int64_t startTime, TickClock clock = &CurrentTicks);

    void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override;
    std::unique_ptr<spdlog::formatter> clone() const override;

private:
    std::int64_t mStartTime;
    TickClock mClock;
};

// The formatter the back end hands to sinks: wraps the standard or the CSV formatter.
class CLogPatternFormatter final : public spdlog::formatter {
public:
    CLogPatternFormatter(std::int64_t startTime, bool csvFormat, int categoryWidth, bool outputColors,
                         TickClock clock = &CurrentTicks);

    void format(const spdlog::details::log_msg& msg, spdlog::memory_buf_t& dest) override;
    std::unique_ptr<spdlog::formatter> clone() const override;

private:
    std::unique_ptr<spdlog::formatter> mInner;
    bool mCsvFormat;
    std::int64_t mStartTime;
    int mCategoryWidth;
    bool mOutputColors;
    TickClock mClock;
};

std::unique_ptr<CLogPatternFormatter> MakeFormatter(std::int64_t startTime, bool csvFormat, int categoryWidth,
                                                    bool outputColors, TickClock clock = &CurrentTicks);

}  // namespace Velmara::SpdlogWrapper
