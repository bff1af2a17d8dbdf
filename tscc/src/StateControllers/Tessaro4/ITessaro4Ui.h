#pragma once

#include <array>
#include <string>

namespace Velmara::Tessaro::TS4 {

// The device GUI's components whose showing state the 0xE504 controller reads on its job thread.
// The view publishes which of them are showing into a ShowingComponents, so that no thread but the
// GUI thread touches them.
inline constexpr const char* kSpeakersAOutputLevel = "Speakers A Output Level";
inline constexpr std::array<const char*, 1> kWatchedComponents = {kSpeakersAOutputLevel};

// The components of the device's user interface that the 0xE504 controller changes, on the GUI
// thread only; a missing component is ignored.
class ITessaro4Ui {
public:
    virtual ~ITessaro4Ui() = default;
    virtual void SetComponentEnabled(const std::string& name, bool enabled) = 0;
    // The settings window's two lowest flag bits: cleared while the firmware is outdated, set
    // again (and the window hidden and shown once more) when it is up to date.
    virtual void SetSettingsWindowFlags(bool set) = 0;
};

}  // namespace Velmara::Tessaro::TS4
