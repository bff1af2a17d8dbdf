#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Velmara::JuceVelmaraLib {

// A continuous controller's slot: the parameter it drives (-1 when kept without one), its range in
// steps of 1/127 and its behaviour flags.
struct MidiCcAssignment {
    std::int32_t paramId = -1;
    bool relative = false;
    std::uint8_t min = 0;
    std::uint8_t max = 127;
    std::int32_t takeover = 0;
    bool ignore = false;
    bool editable = false;
    bool onlyIfChanged = false;
    bool nonExclusive = false;
};

// An RPN or NRPN slot: the parameter it drives (-1 when kept without one) and its range in steps
// of 1/16383.
struct MidiRpnAssignment {
    bool sendRpnByAction = false;
    std::int32_t paramId = -1;
    std::uint16_t min = 0;
    std::uint16_t max = 16383;
    bool editable = false;
    bool nonExclusive = false;
};

enum class MidiControlKind : std::int32_t { Cc = 0, Rpn = 1, Nrpn = 2 };

// One control assigned to a parameter.
struct MidiControlRef {
    std::int32_t number = 0;
    std::int32_t channel = 0;
    MidiControlKind kind = MidiControlKind::Cc;
};

// One MIDI controller configuration: its name, its assignment tables and its flags. A record made
// in memory is read-only until its owner clears the flag.
struct MidiConfigRecord {
    static constexpr int kNbChannels = 16;
    static constexpr int kNbControllersPerChannel = 130;
    static constexpr std::size_t kNameCapacity = 128;

    // At most 127 characters are kept.
    void SetName(std::string_view text);
    std::string GetName() const { return name; }

    char name[kNameCapacity] = {};
    // CC slots keyed channel * 130 + controller; RPN and NRPN slots keyed channel * 16384 + number.
    std::unordered_map<int, MidiCcAssignment> ccMap;
    std::unordered_map<int, MidiRpnAssignment> rpnMap;
    std::unordered_map<int, MidiRpnAssignment> nrpnMap;
    // Every control assigned to a parameter, by parameter id.
    std::unordered_multimap<int, MidiControlRef> paramIndex;
    bool modified = false;
    bool readOnly = true;
    bool factory = false;
    bool editable = false;
};

}  // namespace Velmara::JuceVelmaraLib
