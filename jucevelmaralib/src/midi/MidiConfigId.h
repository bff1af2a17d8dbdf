#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

// A configuration's identifier in its list: two are equal when name and factory flag are.
struct MidiConfigId {
    std::string name;
    bool factory = false;

    bool operator==(const MidiConfigId&) const = default;
};

// The always-present empty factory configuration, and the name a factory "Default" takes.
inline const MidiConfigId kEmptyMidiConfigId{"Empty", true};
inline const MidiConfigId kGenericMidiConfigId{"Generic", true};

// A parameter's identifier from its name, -1 when unknown.
using ParamIdResolver = std::function<int(const std::string& name)>;

// The MIDI controller models a default configuration can be remembered for; a row's text is the
// "midicontrollername" of the configuration files.
inline constexpr std::array<std::string_view, 16> kMidiControllerNames{
    "Generic MIDI Controller", "Generic 9 Knobs",   "Generic 9 Knobs + 9 Faders",
    "Velmara Strata 25",       "Velmara Strata 37", "Velmara Strata 49",
    "Velmara Strata 61",       "Velmara Strata 88", "Velmara Dial 8",
    "Velmara Dial 16",         "Velmara Pad 16",    "Velmara Pad 64",
    "Velmara Strip 9",         "Velmara Strip 18",  "Factory",
    "Velmara Loop 4",
};

// The names a factory configuration may bear; a controller whose name holds one of them gets
// that factory configuration when it has no default of its own.
inline constexpr std::array<std::string_view, 3> kFactoryMidiConfigLayouts{"Generic", "Velmara Strata",
                                                                           "Velmara Dial"};

}  // namespace Velmara::JuceVelmaraLib
