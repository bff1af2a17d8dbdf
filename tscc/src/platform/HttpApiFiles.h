#pragma once

#include <filesystem>
#include <optional>

namespace Velmara::Tessaro::Platform {

// The files of the local HTTP API: the two plug-in libraries where the agent loads them and the
// settings file in the user configuration folder. A path is empty when it cannot be named.
struct HttpApiFiles {
    std::filesystem::path serverLibrary;
    std::filesystem::path serviceLibrary;
    std::filesystem::path config;

    // True when the server library, the service library and the settings file all exist.
    bool AreInstalled() const;
};

// "httpapi/config.json" in the user configuration folder; nothing when the system names none.
std::optional<std::filesystem::path> FindHttpConfigPath();

// The plug-ins "server" and "httpweld" by the shared-library search (the program's folder, the
// install prefix, the system loader) and the settings path; a library not found is logged.
HttpApiFiles FindHttpApiFiles();

}  // namespace Velmara::Tessaro::Platform
