#pragma once

#include <functional>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class SoundDesignerModeController;

// The index of the "Validation" tab in the controller's current tab.
inline constexpr int kValidationTab = 0;

// Runs a handler of the window's tabs and bars on the message thread: an exception ends it with its
// text as the status message (kind 0), which the bottom bar then shows.
void RunHandler(SoundDesignerModeController& controller, const std::function<void()>& handler);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
