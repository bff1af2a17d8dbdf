#pragma once

#include <vector>

namespace Velmara::JuceVelmaraLib {

// A patch cable of the pedal board: from slot `from` (into slot `to` for a link).
struct PedalCable {
    enum class Kind { kIn, kLink, kOut, kDirectOut, kNoStomp, kNoStompDirect };
    Kind kind = Kind::kIn;
    int from = 0;
    int to = 0;
    bool operator==(const PedalCable&) const = default;
};

// The slots in use: the pedal slot 0 when its choice is not 0, then each effect slot i (from 1)
// whose choice is not 0.
std::vector<int> ActivePedalSlots(int pedalChoice, const std::vector<int>& effectChoices);
// The cables to show: the input of the first active slot, a link from each active slot to the
// next, the output (through the routing when `routed`, else direct) of the last; with no active
// slot the no-stomp cable, routed or direct.
std::vector<PedalCable> VisiblePedalCables(const std::vector<int>& activeSlots, bool routed);

}  // namespace Velmara::JuceVelmaraLib
