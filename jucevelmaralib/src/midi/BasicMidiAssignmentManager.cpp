#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

namespace Velmara::JuceVelmaraLib {

bool BasicMidiAssignmentManager::MatchesConfig(int channels, int controllersPerChannel) const
{
    return channels == MidiConfigRecord::kNbChannels &&
           controllersPerChannel == MidiConfigRecord::kNbControllersPerChannel;
}

}  // namespace Velmara::JuceVelmaraLib
