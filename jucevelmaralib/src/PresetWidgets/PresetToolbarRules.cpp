/*
 * Works out what a preset toolbar shows: the name cut to the button's width, a background folder
 * and the record to display. CountTypeFolders fills the counts that BackgroundFolder later reads,
 * and hashing the name gives a preset the same folder as long as its type's count stays the same.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetToolbarRules.h"

#include "jucevelmaralib/src/Preset/PresetData.h"

namespace Velmara::JuceVelmaraLib::PresetToolbarRules {

std::string FitPresetName(const std::string& name, const std::string& marker, int available,
                          const TextWidth& width)
{
    if (name.empty())
        return {};
    // The marker is not measured here, so a name that just fits may run over by the marker's
    // width.
    if (width(name) <= available)
        return name + marker;
    // Without this return a one-character name would never enter the loop and would come out
    // empty.
    if (name.size() < 2)
        return name;
    std::string candidate;
    // k starts at size - 2 and ends at 0: "Organ" tries "Org..." first. If nothing fits, the last
    // candidate, "..." plus marker, is returned although it is too wide.
    for (std::size_t k = name.size() - 1; k-- > 0;) {
        candidate = name.substr(0, k) + "..." + marker;
        if (width(candidate) <= available)
            break;
    }
    return candidate;
}

std::uint32_t Fnv1a32(std::string_view bytes)
{
    std::uint32_t hash = 2166136261u;
    for (const char byte : bytes) {
        // The cast stops bytes above 127 from being sign-extended into the upper bits of the hash.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return hash;
}

std::string BackgroundFolder(const std::string& type, const std::string& name,
                             const std::unordered_map<std::string, unsigned>& counts)
{
    const auto found = counts.find(type);
    // The zero check also protects the modulo below.
    if (found == counts.end() || found->second == 0)
        return {};
    const std::uint32_t folder = Fnv1a32(name) % found->second + 1;
    return type + "\\" + std::to_string(folder) + "\\";
}

namespace ToolbarRulesParts {

unsigned CountFolders(const std::filesystem::path& folder)
{
    std::error_code error;
    unsigned count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_directory(error))
            ++count;
    return count;
}

}  // namespace ToolbarRulesParts

void CountTypeFolders(const std::filesystem::path& folder, std::unordered_map<std::string, unsigned>& counts)
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_directory(error))
            counts.try_emplace(entry.path().filename().string(),
                               ToolbarRulesParts::CountFolders(entry.path()));
}

const PresetDataId& DisplayedPreset(const PresetData& preset, int partIndex)
{
    // Parts are numbered from 1 but stored from 0. The returned reference points into preset and
    // lives no longer than it does.
    if (partIndex > 0 && preset.parts.size() >= static_cast<std::size_t>(partIndex))
        return preset.parts[static_cast<std::size_t>(partIndex) - 1];
    return preset.id;
}

}  // namespace Velmara::JuceVelmaraLib::PresetToolbarRules
