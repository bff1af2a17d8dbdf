#pragma once

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The largest polyphony a unison setting allows: the largest value of the ascending list divided
// by the unison voices (at least 1), as the list's index and value. The index is that of the
// largest entry not above the allowance; past the list's second to last entry it is the last
// index, and then the value is the allowance itself.
struct PolyAllowance {
    int index = 0;
    int value = 0;
};
PolyAllowance AllowedPoly(const std::vector<int>& polyVoices, int unisonVoices);

// The index of the first of all but the last entries that holds the value; the last index when none.
int PolyIndexOf(const std::vector<int>& polyVoices, int value);

// The normalised value of an index among that many items: index / (count - 1), 0 for one item.
float IndexValue(int index, int count);

// "4,1,2" gives 1, 2, 4; a piece that is not a number reads as 0.
std::vector<int> ParsePolyVoices(const std::string& text);

}  // namespace Velmara::JuceVelmaraLib
