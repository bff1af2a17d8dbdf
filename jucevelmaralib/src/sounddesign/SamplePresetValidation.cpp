/*
 * Finds a preset manager's optional sample check by a run-time cast; the result is the manager
 * object itself, not a copy.
 */
#include "jucevelmaralib/src/sounddesign/SamplePresetValidation.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

ISamplePresetValidation* FindSamplePresetValidation(IPresetManager* manager)
{
    return dynamic_cast<ISamplePresetValidation*>(manager);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
