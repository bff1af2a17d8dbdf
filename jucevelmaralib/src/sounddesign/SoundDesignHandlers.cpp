/*
 * Runs a handler and turns whatever it throws into a logged error and a status message, so a
 * failed handler doesn't unwind into its caller.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignHandlers.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include <exception>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {
void ShowError(SoundDesignerModeController& controller, const std::string& text)
{
    LOG_ERROR("gui", "Sound design: ", text);
    // The text is set first, so the refresh that follows shows it.
    controller.SetMessage(text, MessageKind::Error);
    controller.ShowTaskProgress();
}
}  // namespace

void RunHandler(SoundDesignerModeController& controller, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowError(controller, error.what());
    } catch (...) {
        ShowError(controller, "Unknown error");
    }
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
