#pragma once

#include "basictools/core/ProgramVersion.h"
#include "tscc/src/platform/Processes.h"
#include "tscc/src/platform/TerminationSignals.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace Velmara::Agent {

class TessaroAgentController;

// The agent's application object: no window, only the controller and the message loop.
class WeldAgent final : public juce::JUCEApplication {
public:
    WeldAgent();
    ~WeldAgent() override;

    const juce::String getApplicationName() override { return "TessaroCenter Agent"; }
    const juce::String getApplicationVersion() override { return kProgramVersion; }
    // One instance per user is checked in main (JUCE's own lock is one per machine).
    bool moreThanOneInstanceAllowed() override { return true; }
    void initialise(const juce::String& commandLine) override;
    void shutdown() override;
    void anotherInstanceStarted(const juce::String&) override {}
    void systemRequestedQuit() override { quit(); }
    void suspended() override {}
    void resumed() override {}
    void unhandledException(const std::exception*, const juce::String&, int) override {}
    void memoryWarningReceived() override {}
    bool backButtonPressed() override { return false; }

private:
    Tessaro::Platform::LinuxProcesses mProcesses;
    std::unique_ptr<Tessaro::Platform::TerminationSignalWatcher> mSignals;
    std::unique_ptr<TessaroAgentController> mController;
};

}  // namespace Velmara::Agent
