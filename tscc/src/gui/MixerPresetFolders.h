#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

inline constexpr const char* kMixerPresetExtension = ".bvp";

// A software-mixer preset file found on disk.
struct MixerPresetEntry {
    std::string name;      // the file name without its last extension
    bool factory = false;  // the file lies in a folder named "Factory"
    std::filesystem::path path;
    bool operator==(const MixerPresetEntry&) const = default;
};

// Where the rack's mixer presets are: the factory ones below the program data, the user's below
// the user data folder, each in "preset/Factory" and "preset/User".
struct MixerPresetFolders {
    std::filesystem::path factoryRoot;  // <program data>/preset
    std::filesystem::path userRoot;     // <user data>/preset

    // The resources folder and the user data folder of this system; an empty user root when the
    // system names no user data folder.
    static MixerPresetFolders FromSystem();

    std::filesystem::path FactoryFile(const std::string& name) const;
    std::filesystem::path UserFolder() const;
    std::filesystem::path UserFile(const std::string& name) const;
    // Every preset file below the factory root, then below the user root, each root's in path
    // order. A missing root gives nothing; an unreadable folder is skipped.
    std::vector<MixerPresetEntry> List() const;
};

// Not empty, plain ASCII, none of < > : " / \ | ? *.
bool IsValidPresetName(const std::string& name);
// The file name of the path up to its last '.' (the whole name when it has none).
std::string PresetNameOfFile(const std::filesystem::path& path);

}  // namespace Velmara::Tessaro
