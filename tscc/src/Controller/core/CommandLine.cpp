/*
 * Reads the control center's options out of one line of text and builds the usage text from the
 * same option table. ParseCommandLine matches the line against one pattern per option, while
 * AsksForHelp looks at the separate arguments.
 */
#include "tscc/src/Controller/core/CommandLine.h"

#include <algorithm>
#include <regex>

namespace Velmara::Tessaro {
namespace {

// Matches a whole line holding the option; the tail follows the option's name.
std::regex LineWith(const CommandLineOption& option, const std::string& tail = "")
{
    // regex_match must cover the whole line, hence the ".*" at both ends.
    return std::regex("^.*" + std::string(option.name) + tail + ".*");
}

std::string Synopsis(const CommandLineOption& option)
{
    std::string text(option.name);
    if (!option.argument.empty())
        text += " " + std::string(option.argument);
    return text;
}

}  // namespace

CommandLineOptions ParseCommandLine(const std::string& commandLine)
{
    // The patterns are static, so they are compiled only at the first call.
    static const std::regex settings = LineWith(kSettingsOption);
    static const std::regex serial = LineWith(kSerialOption, " (\\S*)");
    static const std::regex disableAutoUpdate = LineWith(kDisableAutoUpdateOption);

    CommandLineOptions options;
    options.openSettings = std::regex_match(commandLine, settings);
    std::smatch match;
    // The leading ".*" is greedy, so "--serial A1 --serial B2" gives B2. A line ending in
    // "--serial" lacks the blank the pattern needs, and the serial stays empty.
    if (std::regex_match(commandLine, match, serial) && match[1].matched)
        options.serial = match[1].str();
    options.disableAutoUpdate = std::regex_match(commandLine, disableAutoUpdate);
    options.noOpenGL = Velmara::Platform::HasNoOpenGLSwitch(commandLine);
    return options;
}

bool AsksForHelp(int argc, const char* const argv[])
{
    // With argc 0 the range is empty; otherwise it starts after the program's name.
    return std::any_of(argv + std::min(argc, 1), argv + argc,
                       [](const char* argument) { return argument == kHelpOption.name; });
}

std::string CommandLineHelp(std::string_view programName)
{
    std::size_t width = 0;
    for (const CommandLineOption& option : kCommandLineOptions)
        width = std::max(width, Synopsis(option).size());
    std::string text = "Usage: " + std::string(programName) + " [options]\n";
    for (const CommandLineOption& option : kCommandLineOptions) {
        const std::string synopsis = Synopsis(option);
        // The meanings line up in one column: if the longest synopsis has 21 characters,
        // "--settings" with 10 gets 13 blanks.
        text += "  " + synopsis + std::string(width - synopsis.size() + 2, ' ') +
                std::string(option.meaning) + "\n";
    }
    return text;
}

}  // namespace Velmara::Tessaro
