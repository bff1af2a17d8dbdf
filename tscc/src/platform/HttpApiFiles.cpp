#include "tscc/src/platform/HttpApiFiles.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"
#include "basictools/system/Resources.h"

#include <stdexcept>
#include <string>

namespace Velmara::Tessaro::Platform {
namespace {

// The full path of the plug-in library, empty when none is found.
std::filesystem::path FindPlugin(const std::string& name)
{
    try {
        return Resources::GetInstance()->GetDyLibFullPath(name);
    } catch (const std::runtime_error& error) {
        LOG_WARNING("agent", error.what());
        return {};
    }
}

bool IsFile(const std::filesystem::path& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

bool HttpApiFiles::AreInstalled() const
{
    return IsFile(serverLibrary) && IsFile(serviceLibrary) && IsFile(config);
}

std::optional<std::filesystem::path> FindHttpConfigPath()
{
    const std::optional<std::string> folder =
        Velmara::Platform::FindFolder(Velmara::Platform::Folder::UserConfig);
    if (!folder)
        return std::nullopt;
    return std::filesystem::path(*folder) / "httpapi" / "config.json";
}

HttpApiFiles FindHttpApiFiles()
{
    HttpApiFiles files;
    files.serverLibrary = FindPlugin("server");
    files.serviceLibrary = FindPlugin("httpweld");
    files.config = FindHttpConfigPath().value_or(std::filesystem::path());
    return files;
}

}  // namespace Velmara::Tessaro::Platform
