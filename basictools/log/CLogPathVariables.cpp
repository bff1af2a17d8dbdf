/*
 * Replaces a variable in a configured path with a real folder and settles where the log file goes.
 * ResolveOutputFile expands the text first, through ExpandPathVariables and ValueOf, and only then
 * looks for separators to tell a path from a bare name.
 */
#include "basictools/log/CLogConfig.h"

#include "basictools/platform/KnownFolders.h"
#include "basictools/system/PathTools.h"

#include <optional>
#include <utility>

namespace Velmara::CLogConfig {

namespace {

// The variable is compared whole, with its braces and in exact case. False means that the name is
// unknown or its folder was not found.
bool ValueOf(const std::string& variable, const std::string& configFolder, std::string& value)
{
    static const std::pair<const char*, int> knownFolders[] = {
        {"${DESKTOP_DIR}", PathTools::kDesktop},
        {"${DOWNLOADS_DIR}", PathTools::kDownloads},
        {"${USER_DIR}", PathTools::kProfile},
    };
    if (variable == "${CONF_DIR}") {
        value = configFolder;
        return true;
    }
    if (variable == "${USER_DATA_DIR}") {
        const std::optional<std::string> folder = Platform::FindFolder(Platform::Folder::UserData);
        if (folder)
            value = *folder;
        return folder.has_value();
    }
    for (const auto& [name, index] : knownFolders) {
        if (variable == name)
            return PathTools::GetKnownFolderPath(index, value);
    }
    return false;
}

}  // namespace

// Replaces the first variable only. With the folder "/etc/app", "${CONF_DIR}/a.log" has its braces
// closed at 10, so 11 characters are replaced, giving "/etc/app/a.log". Text without a complete
// variable counts as success; on false the text is unchanged.
bool ExpandPathVariables(std::string& text, const std::string& configFolder)
{
    const std::size_t start = text.find("${");
    if (start == std::string::npos)
        return true;
    const std::size_t end = text.find('}', start);
    if (end == std::string::npos)
        return true;
    const std::string variable = text.substr(start, end - start + 1);
    std::string value;
    if (!ValueOf(variable, configFolder, value))
        return false;
    text.replace(start, variable.size(), value);
    return true;
}

std::string ResolveOutputFile(std::string value, const std::string& configPath)
{
    (void)ExpandPathVariables(value, PathTools::GetParentFolder(configPath));
    if (value.find_first_of("/\\") != std::string::npos)
        return value;
    // A bare name goes to the Desktop; without a Desktop it stays as it is.
    std::string desktop;
    if (!PathTools::GetKnownFolderPathFromId(PathTools::KnownFolderId::Desktop, desktop))
        return value;
    return desktop + "/" + value;
}

}  // namespace Velmara::CLogConfig
