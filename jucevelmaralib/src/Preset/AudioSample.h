#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace Velmara::JuceVelmaraLib {

class ISamplesManager {
public:
    virtual ~ISamplesManager() = default;

    // An audio sample named in a preset's text values, kept there in the portable binary form.
    struct AudioSample {
        std::array<char, 256> name{};  // NUL-terminated
        std::uint32_t nameLength = 0;
        std::int32_t first = -1;
        std::int32_t second = -1;

        // At most 255 characters, up to the first NUL.
        void SetName(const std::string& text);
        std::string GetName() const;

        std::string ToString() const;
        // A new record for an empty text or one starting with a zero byte; a damaged text gives a new
        // record and an error on "parameters".
        static AudioSample FromString(const std::string& text);

        bool operator==(const AudioSample&) const = default;
    };

    // The user data folder's "Samples/<name>", created when missing.
    static std::filesystem::path GetSamplesFolder(const std::string& name);
};

}  // namespace Velmara::JuceVelmaraLib
