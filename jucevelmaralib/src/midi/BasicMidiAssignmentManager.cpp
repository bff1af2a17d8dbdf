#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

bool BasicMidiAssignmentManager::CheckMidiAssignmentLimits(int channels, int controllersPerChannel) const
{
    return channels == MidiAssignmentConfig::kNbChannels &&
           controllersPerChannel == MidiAssignmentConfig::kNbControllersPerChannel;
}

DeclarativeUI::MidiAssignment BasicMidiAssignmentManager::GetAssignment(
    int paramId, const IParameterController&, const DeclarativeUI::MidiAssignment& shown) const
{
    const auto controllers = GetParamCcAssignments(paramId, false, false);
    if (controllers.empty())
        return {};
    // A parameter that also has a shared (non-exclusive) controller shows its own one.
    const MidiAssignmentConfig& current = *GetCurrentMidiConfig(false);
    const auto own = std::find_if(controllers.begin(), controllers.end(), [&current](const auto& slot) {
        return !current.IsCcNonExclusive(slot.first, slot.second);
    });
    if (own == controllers.end())
        return {.channel = shown.channel, .controllerNumber = shown.controllerNumber};
    return {.channel = own->second, .controllerNumber = own->first};
}

}  // namespace Velmara::JuceVelmaraLib
