/*
 * Finds out by a cross-cast at run time whether a preset manager also hides the tools; casting
 * null gives null, so both cases answer false.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignToolsPolicy.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

bool HidesSoundDesignTools(const IPresetManager* manager)
{
    const auto* policy = dynamic_cast<const ISoundDesignToolsPolicy*>(manager);
    return policy != nullptr && policy->HidesSoundDesignTools();
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
