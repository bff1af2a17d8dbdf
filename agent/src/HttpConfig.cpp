#include "agent/src/HttpConfig.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>

namespace Velmara::Agent {
namespace {

constexpr const char* kHttpConfigCategory = "agent";

// The file's top-level object, or nothing when it cannot be read as one.
std::optional<nlohmann::json> ReadObject(const std::filesystem::path& path)
{
    std::ifstream file(path);
    if (!file)
        return std::nullopt;
    nlohmann::json value = nlohmann::json::parse(file, nullptr, false);
    if (value.is_discarded() || !value.is_object())
        return std::nullopt;
    return value;
}

bool WriteObject(const std::filesystem::path& path, const nlohmann::json& object)
{
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return WriteFileAtomically(path, object.dump(2));
}

}  // namespace

HttpConfig::HttpConfig(std::filesystem::path path) : mPath(std::move(path)) {}

bool HttpConfig::CreateWithDefaults()
{
    std::lock_guard<std::mutex> lock(mMutex);
    // What a crash during an earlier write left beside the file.
    RemoveStaleTemporaries(mPath);
    std::error_code error;
    if (std::filesystem::exists(mPath, error))
        return true;
    const nlohmann::json defaults = {{"enabled", true}, {"port", kDefaultHttpPort}};
    if (!WriteObject(mPath, defaults)) {
        LOG_WARNING(kHttpConfigCategory, "Could not write the HTTP settings ", mPath.string(), ".");
        return false;
    }
    LOG_INFO(kHttpConfigCategory, "HTTP settings created with the defaults: ", mPath.string());
    return true;
}

std::int32_t HttpConfig::ReadInt(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    const std::optional<nlohmann::json> object = ReadObject(mPath);
    if (!object) {
        LOG_WARNING(kHttpConfigCategory, "Config file ", mPath.string(), " is missing or not a JSON object.");
        return 0;
    }
    const auto member = object->find(key);
    if (member == object->end()) {
        LOG_WARNING(kHttpConfigCategory, "Config value '", key, "' not found.");
        return 0;
    }
    if (member->is_boolean())
        return member->get<bool>() ? 1 : 0;
    if (member->is_number_integer())
        return member->get<std::int32_t>();
    LOG_WARNING(kHttpConfigCategory, "Config value '", key, "' is not a number.");
    return 0;
}

template <typename Value>
bool HttpConfig::WriteMember(const std::string& key, Value value)
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::optional<nlohmann::json> object = ReadObject(mPath);
    if (!object)
        return false;
    (*object)[key] = value;
    return WriteObject(mPath, *object);
}

bool HttpConfig::WritePort(std::int32_t port)
{
    if (WriteMember("port", port))
        return true;
    LOG_WARNING(kHttpConfigCategory, "Set config port failed.");
    return false;
}

bool HttpConfig::WriteEnabled(bool enabled)
{
    if (WriteMember("enabled", enabled))
        return true;
    LOG_WARNING(kHttpConfigCategory, "Set config enabled failed.");
    return false;
}

}  // namespace Velmara::Agent
