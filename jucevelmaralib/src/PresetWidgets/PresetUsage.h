#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Velmara::JuceVelmaraLib {

struct PresetDataId;

// What a usage report about one preset carries (IPresetManager::ReportUsageEvent): its file, name,
// type and instrument.
nlohmann::json PresetUsage(const PresetDataId& id, const std::string& path);

}  // namespace Velmara::JuceVelmaraLib
