#include "updater/src/UpdaterApplication.h"

namespace Velmara::Updater {

JUCEUpdaterApplication::JUCEUpdaterApplication(UpdaterCommandLine commandLine, RelaunchPlan& plan)
    : mCommandLine(std::move(commandLine)), mPlan(plan)
{}

JUCEUpdaterApplication::~JUCEUpdaterApplication()
{
    mWindow.reset();
    mLookAndFeel.reset();
}

void JUCEUpdaterApplication::initialise(const juce::String&)
{
    mLookAndFeel = std::make_unique<UpdaterLookAndFeel>();
    juce::LookAndFeel::setDefaultLookAndFeel(mLookAndFeel.get());
    mWindow = std::make_unique<UpdaterWindow>(
        mCommandLine.productKey, MakeUpdaterManager(mCommandLine.serverAddress, mCommandLine.affinity),
        [] { juce::JUCEApplication::quit(); });
    if (!mWindow->Start()) {
        setApplicationReturnValue(1);
        quit();
    }
}

void JUCEUpdaterApplication::shutdown()
{
    if (mWindow)
        mPlan.Conclude(mWindow->RelaunchRequested(), mWindow->UpdateSucceeded());
    mWindow.reset();
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
}

}  // namespace Velmara::Updater
