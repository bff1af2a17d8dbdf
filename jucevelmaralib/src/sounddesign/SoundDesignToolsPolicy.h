#pragma once

namespace Velmara::JuceVelmaraLib {
class IPresetManager;
}

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// A preset manager that keeps the sound-design window to its "Validation" tab also implements
// this interface; with a manager that does not (every one of this program) the window shows its
// "Utilities", "Export" and, for the hosts, "Reco" tabs too.
class ISoundDesignToolsPolicy {
public:
    virtual ~ISoundDesignToolsPolicy() = default;
    virtual bool HidesSoundDesignTools() const = 0;
};

// False for a null manager or one without the policy.
bool HidesSoundDesignTools(const IPresetManager* manager);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
