#include "agent/src/HttpConfig.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "basictools/stlutils/JsonBounds.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <optional>

namespace Velmara::Agent {
namespace {

constexpr const char* kHttpConfigCategory = "agent";

// The settings are one flat object: a larger or deeper file is no settings file, and refusing it
// before parsing keeps a hostile one from exhausting the stack or the start-up time.
constexpr std::size_t kMaxFileSize = 64 * 1024;
constexpr JsonBounds kBounds{8, kMaxFileSize};

struct ReadResult {
    std::optional<nlohmann::json> object;  // the file's top-level object
    bool refused = false;                  // over the bounds, logged
};

// The file's object, or nothing when it is missing, refused or not a JSON object. A refusal is
// logged when it differs from loggedRefusal (the one last logged), which then holds it.
ReadResult ReadObject(const std::filesystem::path& path, std::string& loggedRefusal)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    std::string text(kMaxFileSize + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    std::optional<std::string> refusal;
    if (text.size() > kMaxFileSize)
        refusal = "it is larger than " + std::to_string(kMaxFileSize) + " bytes";
    else
        refusal = FindJsonBoundExceeded(text, kBounds);
    if (refusal) {
        // Once: every read and write of the API's start meets the same file.
        if (*refusal != loggedRefusal)
            LOG_WARNING(kHttpConfigCategory, "HTTP settings ", path.string(), " refused: ", *refusal,
                        "; they are taken as unreadable until the file is replaced.");
        loggedRefusal = *refusal;
        return {std::nullopt, true};
    }
    loggedRefusal.clear();
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_object())
        return {};
    return {std::move(value), false};
}

// False, writing nothing, when the indented text would be over the size a read takes.
bool WriteObject(const std::filesystem::path& path, const nlohmann::json& object)
{
    const std::string text = object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMaxFileSize)
        return false;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return WriteFileAtomically(path, text);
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
    const ReadResult read = ReadObject(mPath, mLoggedRefusal);
    const std::optional<nlohmann::json>& object = read.object;
    if (!object) {
        if (!read.refused)
            LOG_WARNING(kHttpConfigCategory, "Config file ", mPath.string(),
                        " is missing or not a JSON object.");
        return 0;
    }
    const auto member = object->find(key);
    if (member == object->end()) {
        LOG_WARNING(kHttpConfigCategory, "Config value '", key, "' not found.");
        return 0;
    }
    if (member->is_boolean())
        return member->get<bool>() ? 1 : 0;
    if (member->is_number_integer() && *member >= std::numeric_limits<std::int32_t>::min() &&
        *member <= std::numeric_limits<std::int32_t>::max())
        return member->get<std::int32_t>();
    LOG_WARNING(kHttpConfigCategory, "Config value '", key, "' is not a number of 32 bits.");
    return 0;
}

template <typename Value>
bool HttpConfig::WriteMember(const std::string& key, Value value)
{
    std::lock_guard<std::mutex> lock(mMutex);
    std::optional<nlohmann::json> object = ReadObject(mPath, mLoggedRefusal).object;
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
