#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class SoundDesignerModeController;

// The pages of the "Utilities", "Export" and "Reco" tabs over the window's controller.
std::unique_ptr<juce::Component> MakeUtilitiesTab(SoundDesignerModeController& controller);
std::unique_ptr<juce::Component> MakeExportTab(SoundDesignerModeController& controller);
std::unique_ptr<juce::Component> MakeRecoTab(SoundDesignerModeController& controller);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
