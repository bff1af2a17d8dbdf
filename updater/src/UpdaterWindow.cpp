#include "updater/src/UpdaterWindow.h"

namespace Velmara::Updater {

UpdaterWindow::UpdaterWindow(const std::string& productKey, std::unique_ptr<IUpdaterManager> manager,
                             std::function<void()> quit, UpdaterFlow::Pause pause)
    : juce::DocumentWindow("Auto Update", juce::Colour(0xffd3d3d3), juce::DocumentWindow::closeButton, true),
      mPanel(
          "main", [this] { LaunchInstaller(); }, [this] { closeButtonPressed(); }),
      mManager(std::move(manager)),
      mQuit(std::move(quit)),
      mFlow(*mManager, *this, productKey, std::move(pause))
{}

UpdaterWindow::~UpdaterWindow()
{
    Stop();
    clearContentComponent();
}

bool UpdaterWindow::Start()
{
    mPanel.setBounds(0, 0, Width, Height);
    setBackgroundColour(juce::Colour(0xfff7f7f7));
    if (!mFlow.Start())
        return false;
    setUsingNativeTitleBar(false);
    setTitleBarHeight(TitleBarHeight);
    centreWithSize(Width, Height);
    setTitleBarTextCentred(true);
    setVisible(true);
    setContentNonOwned(&mPanel, true);
    toFront(true);
    setAlwaysOnTop(true);
    startTimer(TickMs);
    return true;
}

void UpdaterWindow::Stop()
{
    stopTimer();
    mFlow.Stop();
}

void UpdaterWindow::closeButtonPressed()
{
    if (mQuit)
        mQuit();
}

void UpdaterWindow::timerCallback()
{
    mFlow.Tick();
}

}  // namespace Velmara::Updater
