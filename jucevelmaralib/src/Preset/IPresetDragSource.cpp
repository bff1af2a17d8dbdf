/*
 * Lets a drop target take over the presets already read for a drag. The flag mCacheValid, not the
 * size of mCache, chooses between cache and source, so a cached empty list still counts as zero
 * dragged presets.
 */
#include "jucevelmaralib/src/Preset/IPresetDragSource.h"

#include <utility>

namespace Velmara::JuceVelmaraLib {

std::vector<DraggedPreset> IPresetDragSource::TakeDraggedPresets()
{
    if (!mCacheValid)
        return ReadDraggedPresets();
    mCacheValid = false;
    return std::exchange(mCache, {});
}

int IPresetDragSource::CountDraggedPresets() const
{
    return mCacheValid ? static_cast<int>(mCache.size()) : GetDraggedPresetCount();
}

void IPresetDragSource::CacheDraggedPresets(std::vector<DraggedPreset> presets)
{
    mCache = std::move(presets);
    mCacheValid = true;
}

std::function<void()> IPresetDragSource::TakePendingDropAction()
{
    // A moved-from std::function may still hold a target, so the exchange puts an empty one in its
    // place.
    return std::exchange(mPendingDropAction, {});
}

void IPresetDragSource::ClearDraggedPresetCache()
{
    mCache.clear();
    mCacheValid = false;
}

}  // namespace Velmara::JuceVelmaraLib
