#pragma once

#include <cstddef>
#include <string>

// The text rules of the sound-design batch edits, filters and variation conversion.
namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// With add, text goes before (atStart) or after the name; without, the first occurrence of text is
// removed (atStart plays no part) and a name without it stays as it is.
std::string ChangeNameAffix(const std::string& name, bool atStart, bool add, const std::string& text);

// Each word (after a blank or an underscore) keeps its first capital and lower-cases the capitals
// after it: ACID BASS_ONE -> Acid Bass_One, aBCD -> aBcd. Only A-Z change; other bytes are copied.
std::string FormatNameCase(const std::string& name);

// The tally of a variation conversion; left is what the list holds beyond created and replaced.
struct ConversionCounts {
    int created = 0;
    int replaced = 0;
    std::size_t listed = 0;
};
// "(Presets :<created> created, <replaced> replaced, <left> left)".
std::string FormatConversionCounts(const ConversionCounts& counts);

// The normalised parameter value of variation index among count variations: index / (count - 1),
// 0 for a single variation.
float VariationValue(std::size_t index, std::size_t count);

// How the parameter filter compares a preset's value V with the reference x.
enum class ParameterComparison : int {
    Equal = 0,
    LessOrEqual = 1,
    GreaterOrEqual = 2,
    Less = 3,
    Greater = 4,
    Different = 5,
};
// Whether V compares to x by the code; a NaN V only matches Different, another code matches nothing.
bool MatchesComparison(ParameterComparison code, float value, float reference);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
