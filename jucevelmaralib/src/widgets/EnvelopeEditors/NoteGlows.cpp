/*
 * Keeps a countdown and a height for each note: Fire starts the countdown, Tick shortens it, and
 * the free functions turn what is left of it into a column's alpha.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteGlows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

bool NoteGlows::Fire(int note, float value, int height)
{
    if (value == 0.0f || note < 0 || note >= kNotes)
        return false;
    const auto slot = static_cast<std::size_t>(note);
    // The value loses its fraction before the product, so 1.9 at height 200 gives 200, not 380.
    mHeights[slot] = static_cast<int>(value) * height;
    mCounters[slot] = kTicks;
    return true;
}

bool NoteGlows::Tick()
{
    bool lit = false;
    for (int& counter : mCounters) {
        if (counter <= kTicks)
            counter = std::max(counter - 1, 0);
        lit = lit || counter > 0;
    }
    return lit;
}

int GlowColumnAlpha(int offset, int counter)
{
    // At offset 1 and counter 10 the reach is 4 x 10 = 40, so 1600 x 0.0001 = 0.16 and the alpha
    // is 41.
    const float reach = static_cast<float>((5 - std::abs(offset)) * counter);
    return UnitToAlpha(reach * reach * 0.0001f);
}

int UnitToAlpha(float alpha)
{
    if (alpha <= 0.0f)
        return 0;
    return alpha >= 1.0f ? 255 : static_cast<int>(std::round(alpha * 255.0f));
}

std::string OctaveLabel(int note)
{
    return "C" + std::to_string(note / 12 - 2);
}

}  // namespace Velmara::JuceVelmaraLib
