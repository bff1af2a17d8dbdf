// The updater: downloads and installs one product's update, then starts its caller again.

#include "UpdateManager/src/ProcessLaunch.h"
#include "basictools/log/CLog.h"
#include "basictools/log/LoggingConfiguration.h"
#include "basictools/platform/KnownFolders.h"
#include "basictools/platform/XDisplay.h"
#include "updater/src/Relaunch.h"
#include "updater/src/UpdaterApplication.h"
#include "updater/src/UpdaterCommandLine.h"

#include <cstdlib>
#include <iostream>
#include <optional>

namespace {

using namespace Velmara::Updater;

std::optional<UpdaterCommandLine> gCommandLine;
RelaunchPlan gPlan;

juce::JUCEApplicationBase* CreateApplication()
{
    return new JUCEUpdaterApplication(*gCommandLine, gPlan);
}

}  // namespace

int main(int argc, char* argv[])
{
    gCommandLine = ParseUpdaterCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!gCommandLine) {
        std::cout << UpdaterUsage() << std::flush;
        return EXIT_FAILURE;
    }
    // The self-update runs a copy out of the user's data folder, which has no program data of its
    // own: it uses that of the program it updates.
    if (!gCommandLine->relaunchCommand.empty())
        Velmara::Platform::LookForProgramDataAs(gCommandLine->relaunchCommand.front());
    // Its own log series beside the control center's.
    Velmara::LoadLoggingConfiguration(JUCEUpdaterApplication::kName);
    gPlan.command = gCommandLine->relaunchCommand;
    int result = EXIT_SUCCESS;
    if (Velmara::Platform::HasXDisplay()) {
        juce::JUCEApplicationBase::createInstance = &CreateApplication;
        result = juce::JUCEApplicationBase::main(argc, const_cast<const char**>(argv));
    } else {
        // No window can show the update: the caller comes back as after a failed update.
        std::cerr << "updater: no X display (DISPLAY is not set); the update is not done." << std::endl;
        gPlan.Conclude(true, false);
    }
    if (result == EXIT_SUCCESS)
        result = Relaunch(gPlan, Velmara::UpdateManager::SystemExec());
    CLog::DestroyInstance();
    return result;
}
