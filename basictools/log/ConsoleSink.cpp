/*
 * Splits a message at its line breaks and passes each line to an inner sink as a record of its
 * own, while flushing and formatting go straight to that sink.
 */
#include "basictools/log/ConsoleSink.h"

#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace Velmara {

ConsoleSink::ConsoleSink() : ConsoleSink(std::make_shared<spdlog::sinks::stdout_color_sink_mt>()) {}

ConsoleSink::ConsoleSink(std::shared_ptr<spdlog::sinks::sink> lines) : mLines(std::move(lines)) {}

void ConsoleSink::log(const spdlog::details::log_msg& msg)
{
    std::string_view text(msg.payload.data(), msg.payload.size());
    spdlog::details::log_msg line = msg;
    std::lock_guard lock(mMutex);
    // The body runs at least once, so an empty message still gives one empty line. Both minimums
    // stop at the end of the text: "response:\n" leaves nothing after its break and gives one
    // line.
    do {
        const std::size_t end = std::min(text.find('\n'), text.size());
        line.payload = spdlog::string_view_t(text.data(), end);
        mLines->log(line);
        text.remove_prefix(std::min(end + 1, text.size()));
    } while (!text.empty());
}

void ConsoleSink::flush()
{
    mLines->flush();
}

void ConsoleSink::set_pattern(const std::string& pattern)
{
    mLines->set_pattern(pattern);
}

void ConsoleSink::set_formatter(std::unique_ptr<spdlog::formatter> formatter)
{
    mLines->set_formatter(std::move(formatter));
}

}  // namespace Velmara
