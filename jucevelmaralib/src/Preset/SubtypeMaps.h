#pragma once

#include <optional>
#include <string_view>

namespace Velmara::JuceVelmaraLib::SubtypeMaps {

// The subtype that an older characteristic name gives for a preset of the type ("Bass", "Lead",
// "Pad", "Sound Effects" or "Strings"); exact, case-sensitive match; nothing for any other name.
std::optional<std::string_view> Find(std::string_view type, std::string_view characteristic);

}  // namespace Velmara::JuceVelmaraLib::SubtypeMaps
