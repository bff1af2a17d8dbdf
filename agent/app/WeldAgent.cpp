/*
 * Ties the agent's life to the JUCE message loop. Start-up sets up logging, then the signal
 * watcher, then the controller; shutdown releases the log last.
 */
#include "agent/app/WeldAgent.h"

#include "agent/src/AgentServices.h"
#include "agent/src/TessaroAgentController.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LoggingConfiguration.h"
#include "tscc/src/Controller/core/CommandLine.h"

#include <cstdlib>
#include <exception>

namespace Velmara::Agent {

// Defined here because unique_ptr needs the controller's complete type to delete it, and the
// header only declares it.
WeldAgent::WeldAgent() = default;
WeldAgent::~WeldAgent() = default;

void WeldAgent::initialise(const juce::String& commandLine)
{
    Velmara::LoadLoggingConfiguration("TessaroAgent");
    LOG_NOTICE("init", "Agent Initialise.");
    // The quit is posted, so it runs on the message thread whichever thread reports the signal.
    mSignals = std::make_unique<Tessaro::Platform::TerminationSignalWatcher>(
        [] { juce::MessageManager::callAsync([] { juce::JUCEApplication::quit(); }); });
    try {
        mController = std::make_unique<TessaroAgentController>(mProcesses, CreateProgramServices(mProcesses));
        mController->Initialise(Tessaro::ParseCommandLine(commandLine.toStdString()), true, false);
        LOG_NOTICE("init", "Agent Initialise done.");
    } catch (const std::exception& error) {
        LOG_ERROR("init", "Agent start-up failed: ", error.what());
        // Quitting alone would leave the exit code at 0, as after a normal run.
        setApplicationReturnValue(EXIT_FAILURE);
        systemRequestedQuit();
    }
}

void WeldAgent::shutdown()
{
    LOG_INFO("exit", "Agent shutdown.");
    mSignals.reset();
    // Every thread that logs belongs to the controller: it goes before the log.
    mController.reset();
    CLog::GetInstance()->Flush();
    CLog::DestroyInstance();
}

}  // namespace Velmara::Agent
