#pragma once

#include "basictools/log/CLog.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::CLogConfig {

// What a logging configuration file sets; a default-constructed record holds the defaults.
struct Settings {
    std::map<std::string, ELogLevel, std::less<>> categories;
    std::string outputFile;
    std::int32_t rotateCount = 0;
    bool extendedFileName = true;
    bool logInRelease = false;
    bool outputColors = true;
    bool csvFormat = false;
    bool debugAll = false;
    bool asyncLogging = false;
    bool dailyFile = false;
    std::int32_t dailyRotationHour = 0;
    std::int32_t dailyRotationMinute = 0;
};

}  // namespace Velmara::CLogConfig

namespace Velmara {

// Reader of one configuration file form. Reading never fails as a whole: whatever cannot be
// read keeps its default.
class IConfigReader {
public:
    virtual ~IConfigReader() = default;
    virtual CLogConfig::Settings Read(const std::string& path, bool verbose) = 0;
    virtual std::vector<std::string> GetExtensions() const = 0;
    virtual std::string GetName() const = 0;
};

}  // namespace Velmara

namespace Velmara::CLogConfig {

// Reads the file with the reader its name selects (TOML for ".toml", else the line form).
Settings ReadConfig(const std::string& path);
std::shared_ptr<IConfigReader> CreateReader(const std::string& path);
// "loguser" with the main file's extension, else ".conf", else ".toml", beside the main file.
std::string FindUserConfig(const std::string& mainPath);
// The user file can only move settings away from their defaults.
Settings MergeSettings(const Settings& base, const Settings& user);
// The file's settings with the user file beside it merged over them.
Settings ReadWithUserConfig(const std::string& path);
// Case-insensitive level name; an unknown name is reported and reads as error.
ELogLevel ParseLevel(std::string_view name);
// Replaces the first "${...}" variable of the text; false (text unchanged) when it is unknown.
bool ExpandPathVariables(std::string& text, const std::string& configFolder);
// The output file as a reader stores it: path variables expanded, a bare name on the Desktop.
std::string ResolveOutputFile(std::string value, const std::string& configPath);
// Keeps a daily rotation hour or minute inside 0 ... limit, else 0.
std::int32_t ClampRotationTime(std::int64_t value, std::int32_t limit);

}  // namespace Velmara::CLogConfig
