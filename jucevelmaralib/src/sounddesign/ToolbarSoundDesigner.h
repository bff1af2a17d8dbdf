#pragma once

#include "jucevelmaralib/src/sounddesign/SDLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class SoundDesignerModeController;

// The pack selector: a press refills it with the controller's pack names (item i + 1 for name i,
// an empty name skipped but counted), a separator, "Full Result List" and "From Selection", then
// shows the list.
class ComboBoxSoundDesigner : public juce::ComboBox {
public:
    explicit ComboBoxSoundDesigner(SoundDesignerModeController& controller) : mController(controller) {}

    void RefreshPackItems();
    void mouseDown(const juce::MouseEvent& event) override;

private:
    SoundDesignerModeController& mController;
};

// The toolbar of the sound-design window: the pack selector on the left half and the validate
// button on the right. Choosing a pack loads it and, on the Validation tab, validates it on the
// worker; the button validates again (Validation tab only). Message thread only.
class ToolbarSoundDesigner : public juce::Component,
                             public juce::Button::Listener,
                             public juce::ComboBox::Listener {
public:
    explicit ToolbarSoundDesigner(SoundDesignerModeController& controller);
    ~ToolbarSoundDesigner() override;

    void resized() override;
    void paint(juce::Graphics& g) override;
    void buttonClicked(juce::Button* button) override;
    void comboBoxChanged(juce::ComboBox* box) override;

    juce::TextButton& GetValidateButton() { return mValidateButton; }
    ComboBoxSoundDesigner& GetPackSelector() { return mPackSelector; }

private:
    void ValidateOnTheWorker();

    SDLookAndFeel mLookAndFeel;
    SoundDesignerModeController& mController;
    ComboBoxSoundDesigner mPackSelector;
    juce::TextButton mValidateButton{"Refresh Validation"};
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
