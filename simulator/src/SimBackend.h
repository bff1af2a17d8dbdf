#pragma once

#include <memory>
#include <string>

namespace Velmara::Simulator {

class Simulator;

// Makes the simulator the driver back end named "sim". Every load hands out the same simulator, so
// tests keep their hooks on it.
void RegisterSimulatorBackend(std::shared_ptr<Simulator> simulator);

// Registers "sim" with a simulator that, on first load, hosts the units of the units file:
// $TESSARO_SIM_UNITS when set, else "simulator/units.json" in the program data. With
// $TESSARO_SIM_LOG set, every request is also written to that file, one line each.
void RegisterDefaultSimulatorBackend();

}  // namespace Velmara::Simulator
