#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib {
class IPresetManager;
}

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// A preset manager that lets the validator fix issues also implements this interface; a manager
// that does not (every one of this program) gets no "Fix" or "Fix All" buttons.
class IValidationFixPolicy {
public:
    virtual ~IValidationFixPolicy() = default;
    virtual bool AllowsValidationFixes() const = 0;
};

// False for a null manager or one without the policy.
bool AllowsValidationFixes(const IPresetManager* manager);

// The codes 0 to 16 can be fixed.
bool IsFixableCode(int code);
// "[HELP] " and what the automatic fix of the code does; empty for a code without help.
std::string ValidationFixHelp(int code);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
