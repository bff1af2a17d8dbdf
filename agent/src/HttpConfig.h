#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

namespace Velmara::Agent {

// The port the API is served on until the user picks another one in the settings file.
inline constexpr std::int32_t kDefaultHttpPort = 8765;

// The HTTP API's settings file: a JSON object with "enabled" (whether the agent serves and
// advertises the API) and "port" (the port to bind; -1 for any free port). Every write reads the
// whole file, changes one member, keeps the others and replaces the file atomically (members in
// alphabetical order, two spaces of indentation). Reads and writes are serialised. A file over
// 64 KiB or nesting deeper than a few levels is refused unparsed (logged once) and read as an
// unreadable one.
class HttpConfig {
public:
    explicit HttpConfig(std::filesystem::path path);

    // Writes the defaults ("enabled" true, kDefaultHttpPort) when no file exists yet; false when
    // it cannot be written. Removes the temporaries an interrupted write left (start-up only).
    bool CreateWithDefaults();
    // The member as an integer (true reads as 1). A missing file, text that is not JSON, a missing
    // member or one that is not a number or boolean logs a warning and reads as 0.
    std::int32_t ReadInt(const std::string& key) const;
    // False, with a warning, when the file is missing, not a JSON object, refused, would be over
    // the size bound once rewritten, or cannot be replaced; the file is then left as it was.
    bool WritePort(std::int32_t port);
    bool WriteEnabled(bool enabled);

    const std::filesystem::path& GetPath() const { return mPath; }

private:
    template <typename Value>
    bool WriteMember(const std::string& key, Value value);

    const std::filesystem::path mPath;
    mutable std::mutex mMutex;
    mutable std::string mLoggedRefusal;  // why the file was last refused, logged once; by mMutex
};

}  // namespace Velmara::Agent
