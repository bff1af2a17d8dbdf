#pragma once

#include "jucevelmaralib/src/sounddesign/ToolTabSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class SoundDesignerModeController;

// The "Reco" tab: the recommendation data run for the chosen pack or all packs, into the export
// folder, which "Select Folder" changes (shared with the Export tab). Message thread only.
class TabReco : public ToolButtonPage {
public:
    explicit TabReco(SoundDesignerModeController& controller);

    void resized() override;

private:
    // Starts the run of the button at that index on the worker.
    void OnButton(size_t index) override;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
