/*
 * Finds configuration names that are not in use and fit the record's name buffer, asking the
 * caller's predicate about each candidate.
 */
#include "jucevelmaralib/src/midi/MidiConfigNames.h"

#include "jucevelmaralib/src/midi/MidiAssignmentConfig.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// One byte of the capacity is kept for the terminating zero.
constexpr std::size_t kMaxNameLength = MidiAssignmentConfig::kNameCapacity - 1;

std::string Fitted(const std::string& base, const std::string& suffix)
{
    // The base is shortened, never the suffix, or long names would repeat the same candidate.
    return base.substr(0, kMaxNameLength - suffix.size()) + suffix;
}

}  // namespace

std::string NumberedFreeName(const std::string& name, const NameTaken& taken)
{
    std::string candidate = name.substr(0, kMaxNameLength);
    for (int number = 1; taken(candidate); ++number)
        candidate = Fitted(name, "_" + std::to_string(number));
    return candidate;
}

std::string ImportedName(const std::string& name, const NameTaken& taken)
{
    std::string candidate = name.substr(0, kMaxNameLength);
    // With "Pads" and "Pads_1" taken, the result is "Pads_1_1".
    while (taken(candidate) && candidate.size() + 2 <= kMaxNameLength)
        candidate += "_1";
    return taken(candidate) ? NumberedFreeName(candidate, taken) : candidate;
}

}  // namespace Velmara::JuceVelmaraLib
