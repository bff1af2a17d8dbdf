#pragma once

#include "velmarausblib/src/protocol/TessaroExProtocol.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

// The tables that bind the 0xE50E unit's parameters to its parameter image.
namespace Velmara::Tessaro::TSEX {

// Word addresses of the image that the writes and reads treat apart.
namespace Word {
constexpr std::int32_t LeftGains = 32;
constexpr std::int32_t RightGains = 56;
constexpr std::int32_t OutputLevel = 85;
constexpr std::int32_t ClockSource = 98;
constexpr std::int32_t DeviceMode = USB::Protocol::TessaroEx::DeviceModeAddress;
constexpr std::int32_t DeviceName = USB::Protocol::TessaroEx::DeviceNameAddress;
constexpr std::int32_t AnalogPairSource = 122;
constexpr std::int32_t AdatPairSource = 126;
constexpr std::int32_t LoopbackSource = 130;
}  // namespace Word

// The lowest gain of the gain words, in dB; the writes send silence at or below it.
constexpr float GainFloorDb = -64.0f;

// A parameter (or, with id -1, a special update) bound to a word of the image.
struct ImageBinding {
    std::int32_t id = -1;
    std::int32_t channel = -1;  // expands the name; the sub-index when sub is -1
    std::int32_t address = 0;   // word address, 3 to 132
    std::int32_t sub = -1;      // bit or array element; -1 uses the channel
};

// Where a parameter's value is written.
struct ImageWrite {
    std::int32_t sub = -1;  // -1 uses the channel
    std::int32_t channel = 0;
    std::int32_t address = 0;
    std::int32_t unit = USB::Protocol::TessaroEx::WriteEntity;

    std::int32_t SubIndex() const { return sub == -1 ? channel : sub; }
};

struct BindingTables {
    std::vector<ImageBinding> inputs;  // words 3 to 30 (image part 0) and the device mode
    std::vector<ImageBinding> mixer;   // the rest
    std::map<std::int32_t, ImageWrite> direct;
    std::map<std::int32_t, std::vector<ImageWrite>> grouped;
};

// The id of the parameter a name template expands to with (channel, type); throws the parameter
// set's std::out_of_range for a name the model does not have.
using ParamIdOf = std::function<std::int32_t(std::string_view nameTemplate, int channel, int type)>;

BindingTables BuildBindingTables(const ParamIdOf& idOf);

}  // namespace Velmara::Tessaro::TSEX
