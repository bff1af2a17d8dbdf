#pragma once

#include "jucevelmaralib/src/sounddesign/SDLookAndFeel.h"
#include "jucevelmaralib/src/sounddesign/ToolTabSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class SoundDesignerModeController;

// The "Reco" tab: the recommendation data run for the chosen pack or all packs, into the export
// folder, which "Select Folder" changes (shared with the Export tab). Message thread only.
class TabReco : public juce::Component, public juce::Button::Listener {
public:
    explicit TabReco(SoundDesignerModeController& controller);
    ~TabReco() override;

    void SetFileChooserPresenter(std::unique_ptr<IFileChooserPresenter> presenter);
    // The button with that text; throws std::out_of_range for another.
    juce::TextButton& GetButton(const juce::String& text);
    juce::Label& GetFolderLabel() { return mFolder.GetLabel(); }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void buttonClicked(juce::Button* button) override;

private:
    void Generate(size_t index);

    SDLookAndFeel mLookAndFeel;
    std::vector<std::unique_ptr<juce::TextButton>> mButtons;
    ExportFolderRow mFolder;
    std::unique_ptr<IFileChooserPresenter> mChooser;
    SoundDesignerModeController& mController;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
