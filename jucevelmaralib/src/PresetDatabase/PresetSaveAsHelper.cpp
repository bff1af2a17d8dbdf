/*
 * Turns the preset held by the pop-up into the identity that gets written, working on a copy so
 * the held one stays unchanged. The sound-design mode is asked at each call, not remembered from
 * construction.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetSaveAsHelper.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"

namespace Velmara::JuceVelmaraLib {

PresetSaveAsHelper::PresetSaveAsHelper(std::function<bool()> soundDesignMode, WallClock clock)
    : mSoundDesignMode(std::move(soundDesignMode)), mClock(std::move(clock))
{}

PresetDataId PresetSaveAsHelper::MakePresetIdToSave() const
{
    PresetDataId id = mPreset;
    const auto since1970 = mClock().time_since_epoch();
    // Whole seconds, rounded down: 2,218,000,000,500 ms becomes 2,218,000,000.
    id.timestamp = static_cast<std::uint64_t>(std::chrono::floor<std::chrono::seconds>(since1970).count());
    if (mSoundDesignMode()) {
        LOG_NOTICE("preset", "Sound Design Mode : save into Factory");
        id.isFactory = true;
        return id;
    }
    // Must run before isFactory is cleared, because the first version is filled only for a factory
    // identity.
    StampHostVersions(id, CurrentProductId(), true);
    id.isFactory = false;
    // Asks the held preset, as the copy's flag is already false here.
    if (mPreset.isFactory) {
        id.originalFactory = true;
        id.originalPackName = mPreset.bank;
        id.originalPresetName = mPreset.name;
    }
    return id;
}

void StampHostVersions(PresetDataId& id, std::int32_t product, bool stampLast)
{
    if (product != kPresetHostProduct)
        return;
    // A product without a known version yields an empty string, which then also overwrites the
    // last version when stampLast is set.
    const std::string version = InstrumentRegistry::GetInstrumentVersion(product).value_or("");
    if (id.isFactory && id.sbVersionFirst.empty())
        id.sbVersionFirst = version;
    if (stampLast)
        id.sbVersionLast = version;
}

}  // namespace Velmara::JuceVelmaraLib
