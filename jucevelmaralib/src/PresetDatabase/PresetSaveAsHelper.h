#pragma once

#include "basictools/system/WallClock.h"
#include "jucevelmaralib/src/Preset/PresetData.h"

#include <functional>

namespace Velmara::JuceVelmaraLib {

// The part of the "save as" pop-up that makes the identity to write; the pop-up derives from it
// and implements the checks and confirmations (each true when the save may go on).
class PresetSaveAsHelper {
public:
    // soundDesignMode answers whether saves go into the factory banks.
    PresetSaveAsHelper(std::function<bool()> soundDesignMode, WallClock clock = RealWallClock());
    virtual ~PresetSaveAsHelper() = default;

    // The stored identity stamped with the current time. In the sound-design mode it stays a
    // factory preset (logged on "preset" at notice); otherwise it becomes a user preset, and one
    // made from a factory preset records that preset's bank and name as its origin.
    virtual PresetDataId MakePresetIdToSave() const;
    virtual bool CheckSaveRequest() = 0;
    virtual bool CheckExistingPresetUpdate() = 0;
    virtual bool ConfirmFactoryOverwrite() = 0;
    virtual bool ConfirmOverwrite() = 0;
    virtual void SubmitSave() = 0;

    PresetDataId& PresetToSave() { return mPreset; }

private:
    std::function<bool()> mSoundDesignMode;
    WallClock mClock;
    PresetDataId mPreset;
};

// Stamps the multi-part host's version on the identity when the product is the host: the first
// version of a factory preset that has none, and the last one when stampLast is set.
void StampHostVersions(PresetDataId& id, std::int32_t product, bool stampLast);

}  // namespace Velmara::JuceVelmaraLib
