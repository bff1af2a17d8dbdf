#include "agent/app/WeldAgent.h"
#include "basictools/platform/KnownFolders.h"
#include "simulator/src/ProgramBackends.h"
#include "tscc/src/platform/SingleInstanceLock.h"
#include "tscc/src/platform/TerminationSignals.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr const char* kProgramName = "TessaroAgent";

juce::JUCEApplicationBase* CreateApplication()
{
    return new Velmara::Agent::WeldAgent();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (const auto missing = Velmara::Platform::MissingProgramData(kProgramName)) {
        std::cerr << *missing << std::endl;
        return EXIT_FAILURE;
    }
    // One instance per user; a second start ends at once.
    const Velmara::Tessaro::Platform::SingleInstanceLock instance(kProgramName);
    if (!instance.IsOnlyInstance()) {
        std::cerr << "Another instance of " << kProgramName << " is running - quitting..." << std::endl;
        return EXIT_FAILURE;
    }
    // Before any thread starts: avahi's compatibility library warns on every use unless told not to,
    // and termination requests go to the application's watcher.
    ::setenv("AVAHI_COMPAT_NOWARN", "1", 0);
    Velmara::Tessaro::Platform::BlockTerminationSignals();
    Velmara::Simulator::RegisterProgramDriverBackends();
    juce::JUCEApplicationBase::createInstance = &CreateApplication;
    return juce::JUCEApplicationBase::main(argc, const_cast<const char**>(argv));
}
