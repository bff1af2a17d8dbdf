#include "tscc/src/Controller/core/CommandLine.h"

#include <regex>

namespace Velmara::Tessaro {

CommandLineOptions ParseCommandLine(const std::string& commandLine)
{
    static const std::regex settings("^.*--settings.*");
    static const std::regex serial("^.*--serial (\\S*).*");
    static const std::regex disableAutoUpdate("^.*--disable-auto-update.*");

    CommandLineOptions options;
    options.openSettings = std::regex_match(commandLine, settings);
    std::smatch match;
    if (std::regex_match(commandLine, match, serial) && match[1].matched)
        options.serial = match[1].str();
    options.disableAutoUpdate = std::regex_match(commandLine, disableAutoUpdate);
    return options;
}

}  // namespace Velmara::Tessaro
