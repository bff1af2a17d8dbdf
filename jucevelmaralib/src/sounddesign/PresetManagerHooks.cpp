/*
 * Asks a preset manager at run time whether its object also implements one of the optional hook
 * interfaces; a hook found is the manager itself, so it must not outlive it.
 */
#include "jucevelmaralib/src/sounddesign/PresetManagerHooks.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

bool HidesSoundDesignTools(const IPresetManager* manager)
{
    // The cast gives null for a null manager too.
    const auto* policy = dynamic_cast<const ISoundDesignToolsPolicy*>(manager);
    return policy != nullptr && policy->HidesSoundDesignTools();
}

ISamplePresetValidation* FindSamplePresetValidation(IPresetManager* manager)
{
    return dynamic_cast<ISamplePresetValidation*>(manager);
}

IMacroRangeFixer* FindMacroRangeFixer(IPresetManager* manager)
{
    return dynamic_cast<IMacroRangeFixer*>(manager);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
