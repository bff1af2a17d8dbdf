#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velmara::Updater {

// What the caller asks of the updater:
//   updater --product-sku SKU [--server URL] [--affinity AFFINITY] [-- PROGRAM [ARGUMENT ...]]
struct UpdaterCommandLine {
    std::string productKey;
    std::string serverAddress;  // empty: the update settings' server
    std::string affinity;       // empty: none
    // The caller's command line, program first, as given (empty: no relaunch).
    std::vector<std::string> relaunchCommand;
};

// The arguments after the program's own path. Options are whole, case-sensitive words; a value is
// taken whatever it holds; a value given twice keeps the last; unknown words before "--" are
// ignored; everything after "--" is the relaunch command. Nothing when the product key is missing
// or empty, or an option lacks its value.
std::optional<UpdaterCommandLine> ParseUpdaterCommandLine(const std::vector<std::string>& arguments);

// The two usage lines, each ended by a line end.
const char* UpdaterUsage();

}  // namespace Velmara::Updater
