#pragma once

// Test support: a preset drag source the test sets up.

#include "jucevelmaralib/src/Preset/IPresetDragSource.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// Answers with the count, first path and presets the test gives it, and counts its reads.
class FakePresetDragSource : public IPresetDragSource {
public:
    std::string GetFirstPresetPath() const override { return path; }
    std::vector<DraggedPreset> ReadDraggedPresets() const override
    {
        ++reads;
        return presets;
    }
    int GetDraggedPresetCount() const override { return count; }

    int count = 1;
    std::string path;
    std::vector<DraggedPreset> presets;
    mutable int reads = 0;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
