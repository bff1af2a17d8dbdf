// Fuzz target of the simulator's units file: any text is read or refused with SimUnitsError, and
// the units that are read can be hosted.
#include "simulator/src/SimUnitsFile.h"
#include "simulator/src/Simulator.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Velmara::Simulator;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const auto units = ParseUnits(std::string(reinterpret_cast<const char*>(data), size));
        Simulator simulator;
        HostUnits(simulator, units);
    } catch (const SimUnitsError&) {
        // A refused file is an expected outcome.
    }
    return 0;
}
