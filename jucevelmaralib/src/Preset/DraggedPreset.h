#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <filesystem>
#include <string>

namespace Velmara::JuceVelmaraLib {

// A preset dragged into a playlist: its data and its file, the path kept wide.
struct DraggedPreset {
    DraggedPreset(PresetData presetData, const std::string& utf8Path);

    // The file's path, its native form UTF-8.
    std::filesystem::path GetPath() const;

    PresetData data;
    std::wstring path;
};

}  // namespace Velmara::JuceVelmaraLib
