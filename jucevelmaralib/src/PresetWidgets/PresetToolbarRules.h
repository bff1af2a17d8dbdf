#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Velmara::JuceVelmaraLib {

struct PresetData;
struct PresetDataId;

namespace PresetToolbarRules {

// The width in whole pixels a text takes on the preset button.
using TextWidth = std::function<int(const std::string&)>;

// The preset name shown in `available` pixels: name + marker when it fits, else the longest
// prefix of at most size - 2 characters followed by "..." and the marker that fits, else
// "..." + marker. An empty name stays empty; a one-character name is shown as it is, without the
// marker.
std::string FitPresetName(const std::string& name, const std::string& marker, int available,
                          const TextWidth& width);

// 32-bit FNV-1a of the bytes.
std::uint32_t Fnv1a32(std::string_view bytes);

// "<type>\<n>\" with n in 1..count, the same for one name whatever else is listed; "" when the
// type has no numbered folders.
std::string BackgroundFolder(const std::string& type, const std::string& name,
                             const std::unordered_map<std::string, unsigned>& counts);

// For every folder directly in `folder`: the number of folders directly in it, under the folder's
// name unless counts already has that name. A missing folder adds nothing.
void CountTypeFolders(const std::filesystem::path& folder, std::unordered_map<std::string, unsigned>& counts);

// The record a toolbar shows: for part index n > 0 the preset's part n when it has that many
// part records, else the preset's own.
const PresetDataId& DisplayedPreset(const PresetData& preset, int partIndex);

}  // namespace PresetToolbarRules
}  // namespace Velmara::JuceVelmaraLib
