/*
 * Hides the three concrete page classes behind juce::Component, so the code that fills the tabs
 * needs neither their headers nor their types. Each call builds a new page over the controller it
 * is given, and the caller owns the result.
 */
#include "jucevelmaralib/src/sounddesign/ToolTabs.h"

#include "jucevelmaralib/src/sounddesign/TabExport.h"
#include "jucevelmaralib/src/sounddesign/TabReco.h"
#include "jucevelmaralib/src/sounddesign/TabUtils.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

std::unique_ptr<juce::Component> MakeUtilitiesTab(SoundDesignerModeController& controller)
{
    return std::make_unique<TabUtils>(controller);
}

std::unique_ptr<juce::Component> MakeExportTab(SoundDesignerModeController& controller)
{
    return std::make_unique<TabExport>(controller);
}

std::unique_ptr<juce::Component> MakeRecoTab(SoundDesignerModeController& controller)
{
    return std::make_unique<TabReco>(controller);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
