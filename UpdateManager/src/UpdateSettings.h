#pragma once

#include "UpdateManager/src/HttpClient.h"

#include <filesystem>
#include <string>

namespace Velmara::UpdateManager {

// Where updates come from: settings of the user, never compiled in. Read from "update.json" in the
// user configuration folder:
//   {"server": "https://...", "affinity_header": "X-...", "affinity": "...", "headers": {"Name": "value"}}
// Every member is optional; with no server the update checks are off.
struct UpdateSettings {
    std::string serverAddress;
    std::string affinityHeader;
    std::string affinity;
    HttpHeaders requestHeaders;

    // The headers of a resources request: the request headers, and the affinity under its header
    // name when both are set.
    HttpHeaders Headers() const;
};

// The settings file's path in the user configuration folder (empty when there is none).
std::filesystem::path UpdateSettingsPath();
// The settings of the file; defaults when it is missing. A file that cannot be read is logged and
// gives the defaults too.
UpdateSettings LoadUpdateSettings(const std::filesystem::path& path = UpdateSettingsPath());

}  // namespace Velmara::UpdateManager
