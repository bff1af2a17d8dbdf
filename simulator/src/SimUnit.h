#pragma once

#include "simulator/src/SimMeterSignal.h"
#include "velmarausblib/src/driverapi/IDriverApi.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Velmara::Simulator {

// Address of a stored value. Class (and audio-control) requests and vendor requests each have their
// own space; a read (request code with bit 7 set) reads what the write of the same code without
// bit 7 stored: MEM (3) both ways, 0x90 + n reads what 0x10 + n wrote, 0xA2 what 0x22 wrote.
struct MemoryKey {
    std::uint32_t kind = USB::DriverRequestKind::Class;
    std::uint8_t request = 3;
    std::uint16_t wIndex = 0;  // class requests: entity << 8 | interface
    std::uint16_t wValue = 0;  // MEM: the address; audio control: selector << 8 | channel

    bool operator<(const MemoryKey& other) const
    {
        return std::tie(kind, request, wIndex, wValue) <
               std::tie(other.kind, other.request, other.wIndex, other.wValue);
    }
};

struct SimClockSource {
    std::u16string name;
    bool valid = true;
};

// What a model's behaviour keeps of a unit beside its memory (the rack's records and update queues);
// made by the behaviour on first use.
struct SimModelState {
    virtual ~SimModelState() = default;
};

struct SimScreen {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint8_t format = 0;
    std::vector<std::uint8_t> pixels;  // RGB565, little-endian, width x height x 2 bytes
};

// A change a unit makes by itself (rack units), afterMs after the first request it answers: a
// front-panel value or text, lost updates, or a burst of changes that overflows the update queue
// and ends with the value.
struct SimPanelEvent {
    enum class Kind { Value, Text, LoseUpdates, Overflow };
    std::int64_t afterMs = 0;
    Kind kind = Kind::Value;
    std::uint8_t state = 0;
    std::uint16_t index = 0;
    std::uint16_t sub = 0;
    std::uint16_t value = 0;
    std::string text;
};

// One physical unit: what its front panel, memory and settings hold. A rack unit shows up as two
// USB devices that share one SimUnit.
struct SimUnit {
    std::string model;
    std::string serial;
    std::string manufacturer = "Velmara";
    std::string product;
    std::uint32_t release = 0x0100;
    std::uint32_t flags = 0;

    std::vector<SimClockSource> clockSources{
        {u"VELMARA Internal", true}, {u"VELMARA S/PDIF", false}, {u"VELMARA ADAT", false}};
    std::size_t clockSource = 0;
    std::vector<std::uint32_t> sampleRates{44100, 48000, 88200, 96000, 176400, 192000};
    std::uint32_t sampleRate = 48000;
    std::uint16_t streamFormats[2] = {1, 1};  // by direction
    std::uint32_t streamFormatSelectionMode = 0;

    std::map<MemoryKey, std::vector<std::uint8_t>> memory;
    std::deque<USB::DriverNotification> notifications;
    SimScreen screen;
    // Set by a model's behaviour when a request makes the unit restart: once the request is
    // answered the unit drops off the bus and comes back (unplugged, then plugged).
    bool reenumerate = false;
    std::vector<SimPanelEvent> panelEvents;  // in time order
    // The units file's "meters": one signal per listed channel, the others silent. Without a list
    // every meter swings between silence and half scale.
    std::optional<std::vector<SimMeterSignal>> meterSignals;
    std::shared_ptr<SimModelState> modelState;
};

}  // namespace Velmara::Simulator
