#pragma once

#include <rapidxml.hpp>

#include <cstdint>
#include <functional>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Switches of the control-node walker, chosen by the caller.
enum ControlNodeFlags : std::uint8_t {
    kNoControlNodeFlags = 0,
    // Loop variables and replace aliases with numeric values are also numeric constants.
    NumericLoopVariables = 1,
    // A titled <for> or <array> is timed on the "timing" log channel.
    TimingLogs = 2,
    // "array", "replace" and "group" children are refused.
    RejectArrayAndReplace = 4,
};

inline ControlNodeFlags operator|(ControlNodeFlags a, ControlNodeFlags b)
{
    return static_cast<ControlNodeFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// Receives every ordinary child element that a walk over an element's children reaches.
using ChildNodeCallback = std::function<void(rapidxml::xml_node<char>*)>;

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
