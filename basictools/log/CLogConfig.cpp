/*
 * Turns a configuration path into one settings record. The file name selects a reader, the reader
 * fills the settings, and a user file found beside the main one is read the same way and merged
 * over them. The merge sees only values, so a user file that spells out a default looks the same
 * as one that omits it. The level and rotation helpers replace bad input with a fallback instead
 * of failing.
 */
#include "basictools/log/CLogConfig.h"

#include "basictools/log/CustomFormatConfigReader.h"
#include "basictools/log/TomlConfigReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <iostream>

namespace Velmara::CLogConfig {

namespace {

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool FileExists(const std::filesystem::path& path)
{
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

Settings ReadConfig(const std::string& path)
{
    return CreateReader(path)->Read(path, false);
}

std::shared_ptr<IConfigReader> CreateReader(const std::string& path)
{
    const std::size_t separator = path.find_last_of("/\\");
    const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    // The dot is searched in the whole path, so it may belong to a folder: "/etc.toml/log" has its
    // dot at 4 but its name starts at 10, which selects the line form.
    const std::size_t dot = path.rfind('.');
    const bool hiddenName = path.compare(nameStart, 1, ".") == 0;
    if (!hiddenName && dot != std::string::npos && dot > nameStart &&
        ToLower(std::string_view(path).substr(dot + 1)) == "toml")
        return std::make_shared<TomlConfigReader>();
    return std::make_shared<CustomFormatConfigReader>();
}

std::string FindUserConfig(const std::string& mainPath)
{
    if (mainPath.empty())
        return {};
    const std::filesystem::path main(mainPath);
    const std::filesystem::path folder = main.parent_path();
    const std::string extension = main.extension().string();
    std::vector<std::string> candidates;
    if (!extension.empty())
        candidates.push_back(extension);
    // For "log.cfg" the order is .cfg, .conf, .toml. A main file ending in .conf merely has that
    // name tried twice.
    candidates.insert(candidates.end(), {".conf", ".toml"});
    for (const std::string& candidate : candidates) {
        const std::filesystem::path userPath = folder / ("loguser" + candidate);
        if (FileExists(userPath))
            return userPath.string();
    }
    return {};
}

Settings MergeSettings(const Settings& base, const Settings& user)
{
    Settings merged = base;
    for (const auto& [category, level] : user.categories)
        merged.categories.insert_or_assign(category, level);
    if (!user.outputFile.empty())
        merged.outputFile = user.outputFile;
    // Zero counts as not set here and for the rotation time, so a user file cannot move an hour of
    // 5 back to 0.
    if (user.rotateCount != 0)
        merged.rotateCount = user.rotateCount;
    if (user.dailyRotationHour != 0)
        merged.dailyRotationHour = user.dailyRotationHour;
    if (user.dailyRotationMinute != 0)
        merged.dailyRotationMinute = user.dailyRotationMinute;
    // Options that default to true are joined with &&, those that default to false with ||, so
    // either file can leave the default and neither can restore it.
    merged.extendedFileName = merged.extendedFileName && user.extendedFileName;
    merged.outputColors = merged.outputColors && user.outputColors;
    merged.logInRelease = merged.logInRelease || user.logInRelease;
    merged.csvFormat = merged.csvFormat || user.csvFormat;
    merged.debugAll = merged.debugAll || user.debugAll;
    merged.asyncLogging = merged.asyncLogging || user.asyncLogging;
    merged.dailyFile = merged.dailyFile || user.dailyFile;
    return merged;
}

Settings ReadWithUserConfig(const std::string& path)
{
    Settings settings = ReadConfig(path);
    const std::string userPath = FindUserConfig(path);
    if (!userPath.empty())
        settings = MergeSettings(settings, ReadConfig(userPath));
    return settings;
}

ELogLevel ParseLevel(std::string_view name)
{
    // The position found is cast to ELogLevel, so this order must match the enumerators' values.
    static constexpr std::array<std::string_view, 7> names = {"debug", "info",   "notice", "warning",
                                                              "error", "except", "assert"};
    const std::string lower = ToLower(name);
    const auto found = std::find(names.begin(), names.end(), lower);
    if (found != names.end())
        return static_cast<ELogLevel>(found - names.begin());
    std::cout << "Log level " << name << " not existing."
              << "\n";
    return ELogLevel::error;
}

std::int32_t ClampRotationTime(std::int64_t value, std::int32_t limit)
{
    // The range is checked in 64 bits before narrowing. A value outside it becomes 0, not the
    // nearest bound: 24 with limit 23 gives 0.
    return value >= 0 && value <= limit ? static_cast<std::int32_t>(value) : 0;
}

}  // namespace Velmara::CLogConfig
