/*
 * Does the integer arithmetic and list lookups behind the polyphony limit, free of any parameter
 * or view state.
 */
#include "jucevelmaralib/src/actions/UnisonPolyConstrainer/PolyAllowance.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace Velmara::JuceVelmaraLib {

PolyAllowance AllowedPoly(const std::vector<int>& polyVoices, int unisonVoices)
{
    const int allowed = polyVoices.back() / std::max(unisonVoices, 1);
    const auto last = static_cast<int>(polyVoices.size()) - 1;
    // With the default list and 3 unison voices, 32 / 3 gives 10; 8 <= 10 < 16 holds at index 7,
    // so the result is {7, 8}.
    for (int i = 0; i < last; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (polyVoices[at] <= allowed && allowed < polyVoices[at + 1])
            return {i, polyVoices[at]};
    }
    return {last, allowed};
}

int PolyIndexOf(const std::vector<int>& polyVoices, int value)
{
    const auto last = static_cast<int>(polyVoices.size()) - 1;
    // The search stops before the last entry, so a miss yields exactly the last index.
    const auto found = std::find(polyVoices.begin(), polyVoices.begin() + last, value);
    return static_cast<int>(found - polyVoices.begin());
}

float IndexValue(int index, int count)
{
    return count <= 1 ? 0.0f : static_cast<float>(index) / static_cast<float>(count - 1);
}

std::vector<int> ParsePolyVoices(const std::string& text)
{
    std::vector<int> voices;
    std::istringstream pieces(text);
    for (std::string piece; std::getline(pieces, piece, ',');)
        voices.push_back(static_cast<int>(std::strtol(piece.c_str(), nullptr, 10)));
    // AllowedPoly takes back() as the largest value and compares neighbours, so the order matters.
    std::sort(voices.begin(), voices.end());
    return voices;
}

}  // namespace Velmara::JuceVelmaraLib
