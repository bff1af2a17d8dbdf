#include "simulator/src/SimBackend.h"
#include "tscc/src/Application/TessaroApplication.h"
#include "tscc/src/platform/SingleInstanceLock.h"
#include "tscc/src/platform/TerminationSignals.h"

#include <iostream>

namespace {

juce::JUCEApplicationBase* CreateApplication()
{
    return new Velmara::Tessaro::TessaroApplication();
}

}  // namespace

int main(int argc, char* argv[])
{
    // One instance per user; a second start ends at once.
    const Velmara::Tessaro::Platform::SingleInstanceLock instance("TessaroCenter");
    if (!instance.IsOnlyInstance()) {
        std::cout << "Another instance is running - quitting..." << std::endl;
        return 0;
    }
    // Before any thread starts: termination requests go to the application's watcher.
    Velmara::Tessaro::Platform::BlockTerminationSignals();
    // The driver registry may name the simulated units ("sim").
    Velmara::Simulator::RegisterDefaultSimulatorBackend();
    juce::JUCEApplicationBase::createInstance = &CreateApplication;
    return juce::JUCEApplicationBase::main(argc, const_cast<const char**>(argv));
}
