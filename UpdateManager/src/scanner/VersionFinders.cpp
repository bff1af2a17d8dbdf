#include "UpdateManager/src/scanner/VersionFinders.h"

#include "UpdateManager/src/LogCategories.h"
#include "UpdateManager/src/ProductDescription.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"
#include "basictools/system/PathTools.h"

#include <boost/algorithm/string/predicate.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <system_error>

namespace Velmara::UpdateManager {

namespace fs = std::filesystem;

namespace {

bool ExistsWithoutError(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error) && !error;
}

}  // namespace

bool FileVersionFinder::FindVersion(std::string& version, bool& itemFound)
{
    itemFound = ExistsWithoutError(mPath);
    if (!itemFound || !PathTools::GetFileVersion(mPath.string(), version))
        return false;
    LOG_DEBUG(kUpdateManagerCategory, "FileVersion: Found version ", version, " for item ", mPath.string());
    return true;
}

bool JsonVersionFinder::FindVersion(std::string& version, bool& itemFound)
{
    itemFound = ExistsWithoutError(mPath);
    if (!itemFound)
        return false;
    try {
        std::ifstream file(mPath);
        const nlohmann::json document = nlohmann::json::parse(file);
        version = document.at("version").get<std::string>();
    } catch (const nlohmann::json::exception& error) {
        LOG_WARNING(kUpdateManagerCategory, "Bad json syntax in file '", mPath.string(), "': ", error.what());
        return false;
    }
    if (version.empty())
        return false;
    LOG_DEBUG(kUpdateManagerCategory, "JsonVersion: Found version ", version, " for item ", mPath.string());
    return true;
}

RegKeyVersionFinder::RegKeyVersionFinder(const std::string& keyAndValue, std::string filePath,
                                         std::string subFolder)
    : mFilePath(std::move(filePath)), mSubFolder(std::move(subFolder))
{
    const std::size_t split = keyAndValue.find_last_of("/\\");
    mKeyPath = split == std::string::npos ? keyAndValue : keyAndValue.substr(0, split);
    mValueName = split == std::string::npos ? keyAndValue : keyAndValue.substr(split + 1);
}

fs::path RegistryFilePath()
{
    const auto folder = Platform::FindFolder(Platform::Folder::UserConfig);
    return folder ? fs::path(*folder) / "registry.json" : fs::path();
}

std::optional<std::string> ReadRegistryString(const std::string& keyPath, const std::string& valueName)
{
    std::ifstream file(RegistryFilePath());
    if (!file)
        return std::nullopt;
    try {
        const nlohmann::json registry = nlohmann::json::parse(file);
        for (const auto& [key, values] : registry.items()) {
            if (!boost::algorithm::iequals(key, keyPath) || !values.is_object() ||
                !values.contains(valueName))
                continue;
            const nlohmann::json& value = values.at(valueName);
            return value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
        }
    } catch (const nlohmann::json::exception& error) {
        LOG_WARNING(kUpdateManagerCategory, "Cannot read the registry file: ", error.what());
    }
    return std::nullopt;
}

bool RegKeyVersionFinder::FindVersion(std::string& version, bool& itemFound)
{
    itemFound = false;
    static constexpr std::array<const char*, 3> roots = {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                                         "HKEY_CLASSES_ROOT"};
    if (std::none_of(roots.begin(), roots.end(),
                     [&](const char* root) { return boost::algorithm::istarts_with(mKeyPath, root); })) {
        LOG_ERROR("external",
                  "Reg Key is none of {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT}\n"
                  " The registrykey could not be resolved.");
        return false;
    }
    const std::optional<std::string> folder = ReadRegistryString(mKeyPath, mValueName);
    if (!folder)
        return false;
    fs::path path = *folder;
    if (!mSubFolder.empty())
        path /= mSubFolder;
    path /= mFilePath;
    if (!ExistsWithoutError(path))
        return false;
    itemFound = true;
    if (!PathTools::GetFileVersion(path.string(), version))
        return false;
    LOG_DEBUG(kUpdateManagerCategory, "RegKeyVersion: Found version ", version, " for item ", mKeyPath, "/",
              mValueName);
    return true;
}

bool VersionFinderSet::FindVersion(std::string& version, bool& itemFound)
{
    itemFound = false;
    version = UnknownVersion;
    for (const auto& finder : mFinders) {
        bool found = false;
        if (finder->FindVersion(version, found)) {
            itemFound = itemFound || found;
            return true;
        }
        itemFound = itemFound || found;
    }
    if (!itemFound)
        version = NotInstalled;
    LOG_DEBUG(kUpdateManagerCategory, "VersionFinderSet: Didn't find any version number.");
    return false;
}

}  // namespace Velmara::UpdateManager
