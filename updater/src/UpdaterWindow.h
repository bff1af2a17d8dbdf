#pragma once

#include "updater/src/UpdaterFlow.h"
#include "updater/src/UpdaterManager.h"
#include "updater/src/UpdaterPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <string>

namespace Velmara::Updater {

// The "Auto Update" window: one update of one product (UpdaterFlow) shown in its panel.
class UpdaterWindow : public juce::DocumentWindow, private juce::Timer, private IUpdaterView {
public:
    static constexpr int Width = 500;
    static constexpr int Height = 120;
    static constexpr int TitleBarHeight = 46;
    static constexpr int TickMs = 50;

    // Constructed hidden. quit is the close-button action (the application's quit).
    UpdaterWindow(const std::string& productKey, std::unique_ptr<IUpdaterManager> manager,
                  std::function<void()> quit, UpdaterFlow::Pause pause = {});
    ~UpdaterWindow() override;

    // Starts the update and shows the window; false when there is nothing to update (the window
    // stays hidden).
    bool Start();
    // Stops the timer and the notifications.
    void Stop();
    void LaunchInstaller() { mFlow.LaunchInstaller(); }

    bool RelaunchRequested() const { return mFlow.RelaunchRequested(); }
    bool UpdateSucceeded() const { return mFlow.UpdateSucceeded(); }
    UpdaterPanel& Panel() { return mPanel; }

    void closeButtonPressed() override;

private:
    void timerCallback() override;

    void SetMessage(const std::string& text) override { mPanel.SetMessage(text); }
    void SetProgress(double value) override { mPanel.SetProgress(value); }
    void ShowInstallButtons() override { mPanel.ShowInstallButtons(); }
    void SetAlwaysOnTop(bool onTop) override { setAlwaysOnTop(onTop); }
    void Quit() override { closeButtonPressed(); }

    UpdaterPanel mPanel;
    std::unique_ptr<IUpdaterManager> mManager;
    std::function<void()> mQuit;
    UpdaterFlow mFlow;
};

}  // namespace Velmara::Updater
