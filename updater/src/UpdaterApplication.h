#pragma once

#include "basictools/core/ProgramVersion.h"
#include "updater/src/Relaunch.h"
#include "updater/src/UpdaterCommandLine.h"
#include "updater/src/UpdaterLookAndFeel.h"
#include "updater/src/UpdaterWindow.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Velmara::Updater {

// The updater program: its look, its one window, and at shutdown the relaunch plan the entry
// point carries out once JUCE has ended.
class JUCEUpdaterApplication : public juce::JUCEApplication {
public:
    // The application's name, which also names its log files.
    static constexpr const char* kName = "Updater";

    JUCEUpdaterApplication(UpdaterCommandLine commandLine, RelaunchPlan& plan);
    ~JUCEUpdaterApplication() override;

    const juce::String getApplicationName() override { return kName; }
    const juce::String getApplicationVersion() override { return kProgramVersion; }
    bool moreThanOneInstanceAllowed() override { return true; }
    // Ends with exit code 1 when there is nothing to update.
    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String&) override {}
    void systemRequestedQuit() override { quit(); }
    void suspended() override {}
    void resumed() override {}

private:
    const UpdaterCommandLine mCommandLine;
    RelaunchPlan& mPlan;
    std::unique_ptr<UpdaterLookAndFeel> mLookAndFeel;
    std::unique_ptr<UpdaterWindow> mWindow;
};

}  // namespace Velmara::Updater
