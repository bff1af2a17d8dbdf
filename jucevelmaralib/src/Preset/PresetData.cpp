/*
 * Turns a preset identity into one line of log text and compares whole presets, with a small
 * tolerance on parameter values. WritePresetFile uses both: it compares what it is about to save
 * with the record it was given and logs the text on a mismatch. A difference that the comparison
 * lets pass can therefore reach the disk.
 */
#include "jucevelmaralib/src/Preset/PresetData.h"

#include "basictools/log/CLog.h"

#include <cmath>
#include <utility>

namespace Velmara::JuceVelmaraLib {

PresetDataId::PresetDataId(std::string bank_, std::string name_, std::string type_,
                           std::string soundDesigner_)
    : name(std::move(name_)),
      bank(std::move(bank_)),
      soundDesigner(std::move(soundDesigner_)),
      type(std::move(type_))
{}

std::string PresetDataId::ToString() const
{
    std::string text = "p : " + name + " sd : " + soundDesigner + " pk : " + bank + " i : " + " " +
                       std::to_string(variationIndex) + " t : " + type + " st : " + subtype +
                       " m : " + (mode != 0 ? "Multi" : "Single") + " c : [";
    for (const auto& [kind, names] : characteristics) {
        text += " [" + kind;
        for (const std::string& characteristic : names)
            text += ", " + characteristic;
        text += "] ";
    }
    return text + "] (" + (isFactory ? "Factory" : "User") + ")";
}

bool PresetData::operator==(const PresetData& other) const
{
    if (!(id == other.id) || parameters.size() != other.parameters.size() ||
        stringValues != other.stringValues || parts != other.parts || partParts != other.partParts)
        return false;
    // The sizes already match, so one end check serves both iterators, and the maps' sorted order
    // lines up equal names.
    for (auto mine = parameters.begin(), theirs = other.parameters.begin(); mine != parameters.end();
         ++mine, ++theirs) {
        // Tested as not-less-than so that a NaN difference counts as unequal. 0.1 against 0.100005
        // passes, 0.1 against 0.1001 does not.
        const float difference = std::fabs(mine->second - theirs->second);
        if (mine->first != theirs->first || !(static_cast<double>(difference) < 1e-5)) {
            LOG_INFO("preset", "Preset are different ", mine->first, " : ", mine->second,
                     " =/= ", theirs->first, " : ", theirs->second);
            return false;
        }
    }
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
