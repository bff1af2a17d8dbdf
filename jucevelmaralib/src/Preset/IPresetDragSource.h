#pragma once

#include "jucevelmaralib/src/Preset/DraggedPreset.h"

#include <functional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A mix-in of the components presets are dragged from; drop targets read what is dragged through
// it. A source may keep the presets read for a drag (its cache): the next TakeDraggedPresets hands
// them over instead of reading the files again.
class IPresetDragSource {
public:
    virtual ~IPresetDragSource() = default;

    // The file of the first dragged preset; empty when none is dragged (the default).
    virtual std::string GetFirstPresetPath() const { return {}; }
    // The dragged presets, read from their files; a file that cannot be read is left out.
    virtual std::vector<DraggedPreset> ReadDraggedPresets() const = 0;
    virtual int GetDraggedPresetCount() const = 0;

    // Names other callers use for the operations above.
    std::string GetDraggedPresetPath() const { return GetFirstPresetPath(); }
    std::string GetFirstDraggedPresetPath() const { return GetFirstPresetPath(); }
    std::vector<DraggedPreset> GetDraggedPresets() const { return ReadDraggedPresets(); }

    // While the cache is valid: its presets, leaving it empty and invalid; else ReadDraggedPresets.
    std::vector<DraggedPreset> TakeDraggedPresets();
    // What a drop target counts: the cache's size while it is valid, else GetDraggedPresetCount.
    int CountDraggedPresets() const;
    // Keeps the presets read for the drag; the cache is valid (also when empty) until taken or cleared.
    void CacheDraggedPresets(std::vector<DraggedPreset> presets);
    // Empties the cache and makes it invalid: a new drag starts.
    void ClearDraggedPresetCache();

    // An action a drop target leaves with the source while the drag is on (replacing one left
    // before); the source runs it once after the release.
    void SetPendingDropAction(std::function<void()> action) { mPendingDropAction = std::move(action); }
    // The action left, handed over: none is pending after.
    std::function<void()> TakePendingDropAction();

private:
    std::vector<DraggedPreset> mCache;
    bool mCacheValid = false;
    std::function<void()> mPendingDropAction;
};

}  // namespace Velmara::JuceVelmaraLib
