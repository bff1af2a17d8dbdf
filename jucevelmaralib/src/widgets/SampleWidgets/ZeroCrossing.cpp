/*
 * Looks for the place nearest to a position where the audio passes through zero, so that a marker
 * can be put there. SnapToZeroCrossing turns the fraction into a frame and tries pairs of
 * neighbouring frames outwards from it; PairCrossing picks the mono or stereo test, and both rest
 * on the linear interpolation in ChannelCrossing. Positions are counted in frames inside and
 * divided by the usable frame count at the end.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/ZeroCrossing.h"

#include "jucevelmaralib/src/samplememory/SampleData.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace {

// Frames that every channel in use holds.
unsigned UsableFrames(const SampleData& sample)
{
    // The stated count is cut to what the vectors really hold, so later indexing stays inside
    // them: 100 frames with 80 and 60 values in stereo give 60.
    std::size_t frames = std::min<std::size_t>(sample.frames, sample.first.size());
    if (sample.channels == 2)
        frames = std::min(frames, sample.second.size());
    return static_cast<unsigned>(frames);
}

// Reads s[g + 1], so g + 1 must be a valid index.
std::optional<float> ChannelCrossing(const std::vector<float>& s, unsigned g)
{
    const float a = s[g];
    const float b = s[g + 1];
    if (a * b > 0.0f)
        return std::nullopt;
    // Two equal values get here as zeros, where the formula would divide 0 by 0; the crossing is
    // then g itself. Otherwise 0.25 and -0.25 at g = 1 give 1 + 0.25 / 0.5 = 1.5.
    return a == b ? static_cast<float>(g) : static_cast<float>(g) + a / (a - b);
}

// The channel's value at a frame position, between its neighbouring frames (the last frame
// standing in beyond the end).
float ChannelValueAt(const std::vector<float>& s, unsigned frames, float position)
{
    // Needs at least one frame, since frames - 1 is unsigned. With 3 frames, position 2 reads
    // frame 2 for both neighbours and returns its value.
    const auto below = static_cast<unsigned>(position);
    const float a = s[std::min(below, frames - 1)];
    const float b = s[std::min(below + 1, frames - 1)];
    return a + (b - a) * (position - static_cast<float>(below));
}

std::optional<float> PairCrossing(const SampleData& sample, unsigned g)
{
    return sample.channels == 2 ? FindStereoZeroCrossing(sample, g) : ChannelCrossing(sample.first, g);
}

}  // namespace

std::optional<float> FindStereoZeroCrossing(const SampleData& sample, unsigned g)
{
    const unsigned frames = UsableFrames(sample);
    const std::optional<float> first = ChannelCrossing(sample.first, g);
    const std::optional<float> second = ChannelCrossing(sample.second, g);
    // When both cross, their points may differ: 1 to -1 crosses at 0.5 and 1 to -3 at 0.25, and
    // 0.5 is returned.
    if (first)
        return second || std::fabs(ChannelValueAt(sample.second, frames, *first)) < 0.001f ? first
                                                                                           : std::nullopt;
    if (second && std::fabs(ChannelValueAt(sample.first, frames, *second)) < 0.001f)
        return second;
    return std::nullopt;
}

float SnapToZeroCrossing(const SampleData* sample, float position)
{
    const float p = std::clamp(position, 0.0f, 1.0f);
    if (sample == nullptr || sample->channels == 0)
        return p;
    const unsigned n = UsableFrames(*sample);
    // A single frame forms no pair, and n - 1 below would wrap for n = 0.
    if (n < 2)
        return p;
    // A position of 1 starts from the last frame, not one past it.
    const unsigned i = std::min(static_cast<unsigned>(p * static_cast<float>(n)), n - 1);
    // Goes on while either side has pairs left. With n = 4 and i = 2 the order is (2, 3), (1, 2),
    // (0, 1). Nearest therefore counts in pairs, not in interpolated distance.
    for (unsigned step = 0; i + step + 1 < n || step < i; ++step) {
        if (i + step + 1 < n)
            if (const std::optional<float> found = PairCrossing(*sample, i + step))
                return *found / static_cast<float>(n);
        if (step < i)
            if (const std::optional<float> found = PairCrossing(*sample, i - step - 1))
                return *found / static_cast<float>(n);
    }
    return p;
}

}  // namespace Velmara::JuceVelmaraLib
