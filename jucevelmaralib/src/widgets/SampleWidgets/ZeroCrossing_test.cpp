/*
 * Checks the snapping of a position to a zero crossing with samples of two to four frames, small
 * enough to follow by hand. Most of it is one table run through SnapToZeroCrossing, covering
 * search order, limits and the stereo rule; the rest covers absent audio and the stereo test at
 * the last frame.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/ZeroCrossing.h"

#include "jucevelmaralib/src/samplememory/SampleData.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

// An empty second channel makes the sample mono.
SampleData Sample(std::vector<float> first, std::vector<float> second = {})
{
    SampleData sample;
    sample.channels = second.empty() ? 1 : 2;
    // Both the channel count and the frame count must be read before the vectors are moved from
    // below.
    sample.frames = static_cast<unsigned>(first.size());
    sample.first = std::move(first);
    sample.second = std::move(second);
    return sample;
}

TEST(SnapToZeroCrossing, FindsTheNearestCrossing)
{
    // The expected values are frame positions divided by the frame count. First row: 0.4 * 3 falls
    // in frame 1, whose pair crosses at 1.5, hence 1.5 / 3. In the forward-first row 0.5 * 4
    // starts at frame 2, where (2, 3) crosses at 2.5 before (1, 2) at 1.5 is tried. For a position
    // of 1 over two frames the start is frame 1, with no pair ahead, so the search goes back to
    // (0, 1).
    const struct {
        const char* what;
        SampleData sample;
        float position;
        float snapped;
    } cases[] = {
        {"inside the second frame, between 0.25 and -0.25", Sample({0.5f, 0.25f, -0.25f}), 0.4f, 1.5f / 3.0f},
        {"no crossing leaves the position", Sample({0.5f, 0.4f, 0.3f}), 0.4f, 0.4f},
        {"backward when forward finds none", Sample({-0.5f, 0.5f, 0.6f, 0.7f}), 0.6f, 0.5f / 4.0f},
        {"forward first when both ways cross one pair away", Sample({1.0f, 1.0f, -1.0f, 1.0f}), 0.5f,
         2.5f / 4.0f},
        {"a zero frame crosses where it lies", Sample({0.5f, 0.0f, 0.5f}), 0.1f, 1.0f / 3.0f},
        {"a position of 1 searches from the last frame", Sample({0.5f, -0.5f}), 1.0f, 0.5f / 2.0f},
        {"a position beyond the sample is limited first", Sample({0.5f, 0.4f}), 1.5f, 1.0f},
        {"stereo: both channels cross, the first one's point", Sample({1.0f, -1.0f}, {1.0f, -3.0f}), 0.1f,
         0.25f},
        {"stereo: one crosses where the other is near 0", Sample({1.0f, -1.0f}, {0.0005f, 0.0005f}), 0.1f,
         0.25f},
        {"stereo: one crosses where the other is loud", Sample({1.0f, -1.0f}, {0.5f, 0.5f}), 0.1f, 0.1f},
        {"stereo: only the second crosses, the first near 0", Sample({0.0005f, 0.0005f}, {1.0f, -1.0f}), 0.1f,
         0.25f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(SnapToZeroCrossing(&c.sample, c.position), c.snapped) << c.what;
}

TEST(SnapToZeroCrossing, WithoutAudioThePositionIsOnlyLimited)
{
    // A default SampleData stands for a sample that isn't loaded; like the null pointer it yields
    // the position, limited to 0 .. 1.
    const SampleData empty;
    EXPECT_FLOAT_EQ(SnapToZeroCrossing(nullptr, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(SnapToZeroCrossing(&empty, 0.3f), 0.3f);
}

TEST(FindStereoZeroCrossing, AtTheLastFrameTheOtherChannelIsReadThere)
{
    // The first channel reaches 0 on the last frame; the second, quiet there, is read at that frame.
    const SampleData sample = Sample({1.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.0005f});
    // The pair (1, 2) crosses at 1 + 1 / 1 = 2 in the first channel. Reading the second there
    // needs a neighbour at frame 3, which doesn't exist, so frame 2 stands in; its 0.0005 is below
    // the 0.001 limit.
    ASSERT_TRUE(FindStereoZeroCrossing(sample, 1).has_value());
    EXPECT_FLOAT_EQ(*FindStereoZeroCrossing(sample, 1), 2.0f);
    // Neither channel changes sign, so there is no point at which to compare them.
    EXPECT_FALSE(FindStereoZeroCrossing(Sample({1.0f, 0.5f}, {1.0f, 0.5f}), 0).has_value());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
