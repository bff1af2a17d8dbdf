#pragma once

#include "jucevelmaralib/src/sounddesign/SDLookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class IWidgetTimer;
}

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class SoundDesignerModeController;

// The bottom bar of the sound-design window: the controller's status message on a colour of its
// kind, and while a task runs a progress bar under the message and a "CANCEL" button. The
// controller's ShowTaskProgress starts its 3 ms widget timer, which copies the message, hands a
// finished task to the observers and, once the task is over, fades the colour to black in about
// 100 ticks and stops. Message thread only; registers itself with the controller (which outlives
// it) and unregisters when destroyed.
class BottomInfoBar : public juce::Component, public juce::Button::Listener {
public:
    static constexpr int kTimerIntervalMs = 3;

    explicit BottomInfoBar(SoundDesignerModeController& controller);
    ~BottomInfoBar() override;

    // Without change notification.
    void SetMessage(juce::Colour colour, const std::string& text);
    // A kind outside 0 to 4 changes nothing.
    void SetMessageByKind(int kind, const std::string& text);
    // Shows CANCEL beside a 75 % message, resets the fade and (re)starts the timer. Called on
    // another thread it is posted to the message thread (and dropped if the bar is gone by then).
    void ShowTaskProgress();
    // A help text in goldenrod over the current message, and the message back.
    void ShowHelp(const std::string& text);
    void HideHelp();

    void resized() override;
    void paint(juce::Graphics& g) override;
    void buttonClicked(juce::Button* button) override;

    // For tests.
    void Tick();
    const juce::Label& GetLabel() const { return mLabel; }
    const juce::TextButton& GetCancelButton() const { return mCancelButton; }
    juce::Colour GetMessageColour() const { return mMessageColour; }
    float GetFade() const { return mFade; }
    bool IsTimerRunning() const;

private:
    void FadeOut();
    bool IsRunning() const;

    juce::Colour mSavedColour{0xFF000000};
    juce::String mSavedText;
    bool mShowsHelp = false;
    SDLookAndFeel mLookAndFeel;
    float mFade = 0.0f;
    juce::Label mLabel;
    SoundDesignerModeController& mController;
    juce::Colour mMessageColour{0xFF000000};
    juce::TextButton mCancelButton{"CANCEL"};
    juce::Colour mProgressColour{0xFF03BCFA};
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
    juce::Component::SafePointer<BottomInfoBar> mSelf{this};  // made here: copied by other threads
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
