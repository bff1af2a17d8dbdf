#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

namespace Velmara::Updater {

// The window's content: a message line, a progress bar, and the "Launch Installer" and "Quit"
// buttons that take the bar's place after a failed install.
class UpdaterPanel : public juce::Component, private juce::Button::Listener {
public:
    using Action = std::function<void()>;

    UpdaterPanel(const juce::String& name, Action launch, Action quit);
    ~UpdaterPanel() override;

    // Told to the label asynchronously.
    void SetMessage(const std::string& text);
    // 0..1; below 0 or above 1 shows the busy bar.
    void SetProgress(double value) { mProgress = value; }
    void ShowInstallButtons();

    void resized() override;

    juce::Label& Message() { return mMessage; }
    juce::ProgressBar& Bar() { return mBar; }
    juce::TextButton& LaunchButton() { return mLaunch; }
    juce::TextButton& QuitButton() { return mQuit; }

private:
    void buttonClicked(juce::Button* button) override;

    double mProgress = 0.0;
    juce::Label mMessage{"message"};
    juce::ProgressBar mBar{mProgress};
    juce::TextButton mLaunch{"Launch Installer"};
    juce::TextButton mQuit{"Quit"};
    Action mLaunchAction;
    Action mQuitAction;
};

}  // namespace Velmara::Updater
