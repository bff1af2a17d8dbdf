#include "jucevelmaralib/src/sounddesign/ToolTabs.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

// A page holding one centred line of text.
class PendingTab : public juce::Component {
public:
    explicit PendingTab(const juce::String& text)
    {
        mText.setText(text, juce::dontSendNotification);
        mText.setJustificationType(juce::Justification::centred);
        mText.setColour(juce::Label::textColourId, juce::Colour(0xFFFFFFFF));
        addAndMakeVisible(mText);
    }
    void resized() override { mText.setBounds(getLocalBounds()); }

private:
    juce::Label mText;
};

}  // namespace

std::unique_ptr<juce::Component> MakeUtilitiesTab(SoundDesignerModeController&)
{
    return std::make_unique<PendingTab>("The batch edits come here.");
}

std::unique_ptr<juce::Component> MakeExportTab(SoundDesignerModeController&)
{
    return std::make_unique<PendingTab>("The exports and imports come here.");
}

std::unique_ptr<juce::Component> MakeRecoTab(SoundDesignerModeController&)
{
    return std::make_unique<PendingTab>("The recommendation run comes here.");
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
