#pragma once

#include "simulator/bus/RoomWait.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Velmara::Simulator {

class Simulator;

// Makes the simulator the driver back end named "sim". Every load hands out the same simulator, so
// tests keep their hooks on it.
void RegisterSimulatorBackend(std::shared_ptr<Simulator> simulator);

// The programs' units file: $TESSARO_SIM_UNITS when set, else "simulator/units.json" in the program
// data.
std::string ProgramUnitsFile();
// Hosts the units of the file; with $TESSARO_SIM_LOG set, every request is also written to that
// file, one line each. Returns how many units it hosts; throws SimUnitsError for a bad file.
std::size_t HostProgramUnits(Simulator& simulator, const std::string& unitsFile);

// Registers "sim" with a simulator of this process that, on first load, hosts the programs' units.
void RegisterDefaultSimulatorBackend();

// When the shared bus's program is started: when the first load finds no bus answering, or right
// away (the first load then waits for that start before it starts one itself).
enum class BusStart { WhenNoneAnswers, Ahead };

// Registers "sim" as the login's shared bus of simulated units (SimBusClient), started from
// busProgram when no bus answers; a wait for room on a full bus is told to roomWait. The loads of
// one process share one connection while it is used.
void RegisterSharedSimulatorBackend(const std::string& busProgram, BusStart start = BusStart::WhenNoneAnswers,
                                    Bus::RoomWait roomWait = {});

}  // namespace Velmara::Simulator
