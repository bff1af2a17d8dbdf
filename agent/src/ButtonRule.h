#pragma once

#include "agent/src/GuiControl.h"

#include <functional>
#include <optional>
#include <string>

namespace Velmara::Agent {

// The preference that says what the button does while the control center is open: above 0.5 it
// closes it, else it brings it to the front on the unit.
inline constexpr const char* kButtonBehaviorPreference = "AButtonBehavior";

// What the control-center button of a unit does: without the control center, start it on the
// unit; with it, close it or switch it to the unit and raise it, as the preference says.
class ButtonRule {
public:
    // Reads a preference fresh from the preferences file; nothing when it is not set.
    using PreferenceReader = std::function<std::optional<std::string>(const std::string& key)>;

    ButtonRule(IGuiWindowControl& window, IGuiLauncher& launcher, PreferenceReader preferences);

    void Run(const USB::UniqueDeviceIdentifier& device);

private:
    bool ClosesWindow();

    IGuiWindowControl& mWindow;
    IGuiLauncher& mLauncher;
    PreferenceReader mPreferences;
};

// The first stored value of the preference, whatever its device, read from the preferences file
// of the control center.
std::optional<std::string> ReadControlCenterPreference(const std::string& key);

}  // namespace Velmara::Agent
