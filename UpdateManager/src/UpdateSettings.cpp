#include "UpdateManager/src/UpdateSettings.h"

#include "basictools/log/CLog.h"
#include "basictools/log/LogText.h"
#include "basictools/platform/KnownFolders.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Velmara::UpdateManager {

HttpHeaders UpdateSettings::Headers() const
{
    HttpHeaders headers = requestHeaders;
    if (!affinityHeader.empty() && !affinity.empty())
        headers[affinityHeader] = affinity;
    return headers;
}

std::filesystem::path UpdateSettingsPath()
{
    const auto folder = Platform::FindFolder(Platform::Folder::UserConfig);
    return folder ? std::filesystem::path(*folder) / "update.json" : std::filesystem::path();
}

UpdateSettings LoadUpdateSettings(const std::filesystem::path& path)
{
    UpdateSettings settings;
    std::ifstream file(path);
    if (path.empty() || !file)
        return settings;
    try {
        const nlohmann::json document = nlohmann::json::parse(file);
        settings.serverAddress = document.value("server", "");
        settings.affinityHeader = document.value("affinity_header", "");
        settings.affinity = document.value("affinity", "");
        if (document.contains("headers"))
            for (const auto& [name, value] : document.at("headers").items())
                settings.requestHeaders[name] = value.get<std::string>();
    } catch (const nlohmann::json::exception& error) {
        LOG_ERROR("update_manager", "Cannot read the update settings ", QuotedPath(path.string()), ": ",
                  error.what());
        return {};
    }
    return settings;
}

}  // namespace Velmara::UpdateManager
