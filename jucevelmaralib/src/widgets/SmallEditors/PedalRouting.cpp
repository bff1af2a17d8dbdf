/*
 * Works out which pedal slots are in use and, from that ordered list, which cables join them.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/PedalRouting.h"

namespace Velmara::JuceVelmaraLib {

std::vector<int> ActivePedalSlots(int pedalChoice, const std::vector<int>& effectChoices)
{
    std::vector<int> active;
    if (pedalChoice != 0)
        active.push_back(0);
    // Effect i takes slot i + 1, as slot 0 is the pedal's: choices {0, 3, 2, 0} add slots 2 and 3.
    for (std::size_t i = 0; i < effectChoices.size(); ++i)
        if (effectChoices[i] != 0)
            active.push_back(static_cast<int>(i) + 1);
    return active;
}

std::vector<PedalCable> VisiblePedalCables(const std::vector<int>& activeSlots, bool routed)
{
    using Kind = PedalCable::Kind;
    // Must come first, because front() and back() below need at least one slot.
    if (activeSlots.empty())
        return {{routed ? Kind::kNoStomp : Kind::kNoStompDirect}};
    std::vector<PedalCable> cables{{Kind::kIn, activeSlots.front()}};
    for (std::size_t i = 0; i + 1 < activeSlots.size(); ++i)
        cables.push_back({Kind::kLink, activeSlots[i], activeSlots[i + 1]});
    cables.push_back({routed ? Kind::kOut : Kind::kDirectOut, activeSlots.back()});
    return cables;
}

}  // namespace Velmara::JuceVelmaraLib
