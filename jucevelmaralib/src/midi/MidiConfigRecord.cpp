/*
 * Stores a configuration's name in its fixed buffer, cutting what does not fit.
 */
#include "jucevelmaralib/src/midi/MidiConfigRecord.h"

#include <algorithm>
#include <cstring>

namespace Velmara::JuceVelmaraLib {

void MidiConfigRecord::SetName(std::string_view text)
{
    const std::size_t length = std::min(text.size(), kNameCapacity - 1);
    // Clearing first also terminates the name and removes the tail of a longer old one.
    std::memset(name, 0, kNameCapacity);
    std::memcpy(name, text.data(), length);
}

}  // namespace Velmara::JuceVelmaraLib
