#pragma once

#include "simulator/src/SimUnit.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"

#include <string>
#include <vector>

namespace Velmara::Simulator {

class Simulator;

// The units file cannot be used; the message says why.
class SimUnitsError : public USB::DriverBackendError {
public:
    using USB::DriverBackendError::DriverBackendError;
};

// A unit of the units file and whether it starts plugged.
struct SimUnitEntry {
    SimUnit unit;
    bool plugged = true;
};

// Reads the units file: {"units": [{"model", "serial", "plugged", "release", "product",
// "sampleRate", "sampleRates", "clockSources": [{"name", "valid"}], "clockSource",
// "streamFormats": [in, out], "memory": [{"entity", "address", "bytes"}],
// "stateParams": [{"type", "index", "sub", "value"}], "screen": {"width", "height", "format"},
// "panelEvents": [{"afterMs", "state", "index", "sub", and "value", "text", "lose": true or
// "overflow": true}], "meters": [{"channel", "signal": "constant" or "noise", "dBFS", "spreadDb"} or
// {"channel", "signal": "sweep", "from", "to", "periodMs"}]}]} (panel events: rack units; meters:
// the units of TS2, TSLoft, TSOctavo and TSRack16, a channel being an index of the model's meter
// block; see docs/simulator.md).
// Fields left out take the model's defaults. Sizes, counts and values are bounded (a screen at
// most 1024 x 1024, byte fields 0 ... 255, a file at most 4 MiB); a value outside its bound, of
// the wrong type or missing throws SimUnitsError naming the file, when given, and the field
// ("units[0].screen.width"); an unknown model or a rate the model or the unit lacks also names the
// unit's serial and the allowed values; a serial an earlier unit has names that unit.
std::vector<SimUnitEntry> ParseUnits(const std::string& json, const std::string& fileName = {});
std::vector<SimUnitEntry> LoadUnitsFile(const std::string& path);

// Adds the units to the simulator and plugs those that start plugged; returns how many were added.
std::size_t HostUnits(Simulator& simulator, const std::vector<SimUnitEntry>& units);

// The front panel's test picture of a screen: colour bars in RGB565.
std::vector<std::uint8_t> TestPicture(std::uint16_t width, std::uint16_t height);

}  // namespace Velmara::Simulator
