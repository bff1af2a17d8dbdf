/*
 * Converts a dragged preset's UTF-8 path to wide text on construction, and back when GetPath
 * builds a filesystem path.
 */
#include "jucevelmaralib/src/Preset/DraggedPreset.h"

#include "basictools/stlutils/UnicodeText.h"

#include <utility>

namespace Velmara::JuceVelmaraLib {

DraggedPreset::DraggedPreset(PresetData presetData, const std::string& utf8Path)
    : data(std::move(presetData)), path(stlutils::Utf8ToWide(utf8Path))
{}

std::filesystem::path DraggedPreset::GetPath() const
{
    return stlutils::WideToUtf8(path);
}

}  // namespace Velmara::JuceVelmaraLib
