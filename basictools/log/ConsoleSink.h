#pragma once

#include <spdlog/sinks/sink.h>

#include <memory>
#include <mutex>
#include <string>

namespace Velmara {

// The console's sink: each line of a message is written as a log line of its own, with the
// message's header (time, thread, category, level), so that a message's named values (one a line,
// "[LOG] ## name = value") never show among the other output of the terminal without it. A line
// break that ends the message adds no line. The file and custom outputs keep a message whole.
class ConsoleSink final : public spdlog::sinks::sink {
public:
    // Writes through the sink given (standard output with colours unless told).
    ConsoleSink();
    explicit ConsoleSink(std::shared_ptr<spdlog::sinks::sink> lines);

    void log(const spdlog::details::log_msg& msg) override;
    void flush() override;
    void set_pattern(const std::string& pattern) override;
    void set_formatter(std::unique_ptr<spdlog::formatter> formatter) override;

private:
    std::mutex mMutex;  // keeps the lines of one message together
    std::shared_ptr<spdlog::sinks::sink> mLines;
};

}  // namespace Velmara
