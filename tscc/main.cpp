#include "basictools/platform/KnownFolders.h"
#include "basictools/platform/XDisplay.h"
#include "simulator/src/ProgramBackends.h"
#include "tscc/src/Application/TessaroApplication.h"
#include "tscc/src/Application/WaitNotice.h"
#include "tscc/src/Controller/core/CommandLine.h"
#include "tscc/src/platform/SingleInstanceLock.h"
#include "tscc/src/platform/TerminationSignals.h"

#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

constexpr const char* kProgramName = "TessaroCenter";

juce::JUCEApplicationBase* CreateApplication()
{
    return new Velmara::Tessaro::TessaroApplication();
}

// The wait for room on a full bus of simulated units, on the screen.
Velmara::Simulator::Bus::RoomWait RoomWaitOnScreen()
{
    auto notice = std::make_shared<Velmara::Tessaro::WaitNotice>();
    return {[notice](const std::string& text) { notice->Begin(text); }, [notice] { notice->End(); },
            &Velmara::Tessaro::WaitNotice::Pause};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (Velmara::Tessaro::AsksForHelp(argc, argv)) {
        std::cout << Velmara::Tessaro::CommandLineHelp(kProgramName);
        return EXIT_SUCCESS;
    }
    if (const auto missing = Velmara::Platform::MissingProgramData(kProgramName)) {
        std::cerr << *missing << std::endl;
        return EXIT_FAILURE;
    }
    // Before JUCE opens the display.
    if (!Velmara::Platform::HasXDisplay()) {
        std::cerr << kProgramName << ": no X display (DISPLAY is not set); start it with scripts/run.sh, "
                  << "or set DISPLAY (for example DISPLAY=:0)." << std::endl;
        return EXIT_FAILURE;
    }
    // One instance per user; a second start ends at once.
    const Velmara::Tessaro::Platform::SingleInstanceLock instance(kProgramName);
    if (!instance.IsOnlyInstance()) {
        std::cerr << "Another instance is running - quitting..." << std::endl;
        return EXIT_FAILURE;
    }
    // Before any thread starts: termination requests go to the application's watcher.
    Velmara::Tessaro::Platform::BlockTerminationSignals();
    // Real units over libusb unless the driver registry names the simulated units ("sim"), whose
    // bus starts now, beside the window's set-up.
    Velmara::Simulator::RegisterProgramDriverBackends(true, RoomWaitOnScreen());
    juce::JUCEApplicationBase::createInstance = &CreateApplication;
    return juce::JUCEApplicationBase::main(argc, const_cast<const char**>(argv));
}
