/*
 * Checks how the console sink cuts messages into lines by giving it a recording sink to write
 * through. Each case sends one message with a fixed category, level and thread and compares the
 * full list of records, so a missing, extra or reordered line fails as well as a lost header.
 */
#include "basictools/log/ConsoleSink.h"

#include <spdlog/sinks/base_sink.h>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara {
namespace {

// Keeps the records it is given: "<category> <level> <thread>|<text>".
class RecordingSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> records;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        records.push_back(std::string(msg.logger_name.data(), msg.logger_name.size()) + " " +
                          std::to_string(msg.level) + " " + std::to_string(msg.thread_id) + "|" +
                          std::string(msg.payload.data(), msg.payload.size()));
    }
    // The base class requires this method; the records are kept in memory, so there is nothing to
    // flush.
    void flush_() override {}
};

// A message's named values follow it one a line ("[LOG] ## name = value"): on the console each
// line is a log line of its own, with the message's category, level and thread.
struct ConsoleCase {
    const char* name;
    const char* text;
    std::vector<std::string> lines;
};

class ConsoleLines : public ::testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleLines, EachLineOfAMessageIsARecordOfItsOwn)
{
    const ConsoleCase& c = GetParam();
    auto recording = std::make_shared<RecordingSink>();
    ConsoleSink console(recording);
    spdlog::details::log_msg msg("download", spdlog::level::info, c.text);
    // The real thread number differs from run to run, so a fixed one is set to make the expected
    // text known.
    msg.thread_id = 42;
    console.log(msg);
    std::vector<std::string> expected;
    // The 2 is the number of spdlog's info level, and 42 is the thread set above.
    for (const std::string& line : c.lines)
        expected.push_back("download 2 42|" + line);
    EXPECT_EQ(recording->records, expected);
}

// A break at the start or in the middle yields an empty line, so "a\n\nb" gives three records,
// while a break at the end adds none. Empty text still gives one empty record.
INSTANTIATE_TEST_SUITE_P(
    Messages, ConsoleLines,
    ::testing::Values(ConsoleCase{"NamedValues",
                                  "Download done\n[LOG] ## mStatus = 4\n[LOG] ## mSize = 938",
                                  {"Download done", "[LOG] ## mStatus = 4", "[LOG] ## mSize = 938"}},
                      ConsoleCase{
                          "StartingWithALineBreak", "\n[LOG] ## mType = 3", {"", "[LOG] ## mType = 3"}},
                      ConsoleCase{"EndingWithALineBreak", "response:\n", {"response:"}},
                      ConsoleCase{"AnEmptyLineInside", "a\n\nb", {"a", "", "b"}},
                      ConsoleCase{"OneLine", "the text", {"the text"}}, ConsoleCase{"Empty", "", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmara
