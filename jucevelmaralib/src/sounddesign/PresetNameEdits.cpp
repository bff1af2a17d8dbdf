/*
 * Holds the text and number rules of the batch edits as functions without state: each works on its
 * arguments and returns a new value, leaving the name passed in unchanged.
 */
#include "jucevelmaralib/src/sounddesign/PresetNameEdits.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

std::string ChangeNameAffix(const std::string& name, bool atStart, bool add, const std::string& text)
{
    if (add)
        return atStart ? text + name : name + text;
    std::string changed = name;
    // The text may sit anywhere in the name: removing "a" from "Pad" gives "Pd".
    if (const std::size_t found = changed.find(text); !text.empty() && found != std::string::npos)
        changed.erase(found, text.size());
    return changed;
}

std::string FormatNameCase(const std::string& name)
{
    std::string formatted = name;
    // Set by a word's first capital, not its first letter: in aBCD the a leaves it false, B is
    // kept, C and D are lowered.
    bool inWord = false;
    for (char& c : formatted) {
        if (c == ' ' || c == '_') {
            inWord = false;
        } else if (c >= 'A' && c <= 'Z') {
            if (inWord)
                c = static_cast<char>(c - 'A' + 'a');
            inWord = true;
        }
    }
    return formatted;
}

std::string FormatConversionCounts(const ConversionCounts& counts)
{
    // Made signed before subtracting, because listed is unsigned and would wrap below zero.
    const long long left = static_cast<long long>(counts.listed) - counts.created - counts.replaced;
    return "(Presets :" + std::to_string(counts.created) + " created, " + std::to_string(counts.replaced) +
           " replaced, " + std::to_string(left) + " left)";
}

float VariationValue(std::size_t index, std::size_t count)
{
    // The guard avoids dividing by zero for one variation and wrapping count - 1 for none.
    return count <= 1 ? 0.0f : static_cast<float>(index) / static_cast<float>(count - 1);
}

bool MatchesComparison(ParameterComparison code, float value, float reference)
{
    switch (code) {
        case ParameterComparison::Equal:
            return value == reference;
        case ParameterComparison::LessOrEqual:
            return value <= reference;
        case ParameterComparison::GreaterOrEqual:
            return value >= reference;
        case ParameterComparison::Less:
            return value < reference;
        case ParameterComparison::Greater:
            return value > reference;
        case ParameterComparison::Different:
            return value != reference;  // also true for a NaN value
    }
    // Reached by a code cast from a number outside the enum.
    return false;
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
