/*
 * Checks the sampler's geometry and redraw answers as plain numbers, with no component or graphics
 * context. The geometry tests build a SamplerMarks, pass it with a window to one of the free
 * functions and compare pixels. The redraw test instead sends one SamplerMarks through a chain of
 * setters, where each answer depends on the values stored by the calls before it.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SamplerMarks.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;

// At 100 pixels for the whole sample, a position times 100 is its x, so the expected values can be
// read straight from the fractions.
constexpr ViewWindow kWhole{0.0, 1.0, 100.0f, 50.0f};

// The trim start stays at 0, so the room for a forward fade equals the loop start; trimStop sets
// the room for a reversed one.
SamplerMarks Loop(float start, float stop, float fade, bool reverse = false, float trimStop = 1.0f)
{
    SamplerMarks marks;
    marks.loopMode = 1;
    marks.loopStart = start;
    marks.loopStop = stop;
    marks.loopFade = fade;
    marks.reverse = reverse;
    marks.trimStop = trimStop;
    return marks;
}

std::vector<float> Flat(const std::vector<Vertex2D>& vertices)
{
    std::vector<float> values;
    for (const Vertex2D& v : vertices) {
        values.push_back(v.x);
        values.push_back(v.y);
    }
    return values;
}

TEST(TrimBands, TheWindowInsideOutsideOrAcrossTheTrimRange)
{
    struct Case {
        const char* what;
        ViewWindow window;
        float trimStart;
        float trimStop;
        std::vector<TrimBand> bands;
    };
    const Case cases[] = {
        {"inside", kWhole, 0.0f, 1.0f, {{0, 100, true}}},
        {"across both ends", kWhole, 0.2f, 0.8f, {{0, 20, false}, {20, 80, true}, {80, 100, false}}},
        {"across the start", kWhole, 0.25f, 1.0f, {{0, 25, false}, {25, 100, true}}},
        {"across the stop", {0.5, 1.0, 100, 50}, 0.0f, 0.75f, {{0, 50, true}, {50, 100, false}}},
        {"before the trim start", {0.0, 0.5, 100, 50}, 0.6f, 1.0f, {{0, 100, false}}},
        {"after the trim stop", {0.5, 1.0, 100, 50}, 0.0f, 0.4f, {{0, 100, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SamplerMarks marks;
        marks.trimStart = c.trimStart;
        marks.trimStop = c.trimStop;
        const std::vector<TrimBand> bands = TrimBands(marks, c.window);
        ASSERT_EQ(bands.size(), c.bands.size());
        for (std::size_t i = 0; i < bands.size(); ++i) {
            // The marks are floats widened to double, so 0.2f is not exactly 0.2 and the edges
            // only come close to whole pixels.
            EXPECT_THAT(bands[i].left, FloatNear(c.bands[i].left, 1e-4f)) << i;
            EXPECT_THAT(bands[i].right, FloatNear(c.bands[i].right, 1e-4f)) << i;
            EXPECT_EQ(bands[i].kept, c.bands[i].kept) << i;
        }
    }
}

TEST(LoopDrawing, NoLoopModeNoRegionAndNoFadeNoRamps)
{
    SamplerMarks off = Loop(0.2f, 0.6f, 0.5f);
    off.loopMode = 0;
    EXPECT_FALSE(ComputeLoopDrawing(off, kWhole));
    const auto loop = ComputeLoopDrawing(Loop(0.2f, 0.6f, 0.0f), kWhole);
    ASSERT_TRUE(loop);
    EXPECT_THAT(*loop, FieldsAre(FloatNear(20, 1e-4f), FloatNear(40, 1e-4f), testing::IsEmpty()));
    EXPECT_FALSE(ComputeLoopDrawing(Loop(0.2f, 0.6f, 0.5f), {0.7, 1.0, 100, 50})) << "out of view";
}

TEST(LoopDrawing, TheRegionIsCutAtTheWindowsEdges)
{
    // 70 pixels for 0.3 to 1.0 is again 100 pixels per unit. The loop starts before the window, so
    // its left is 0, and the visible part from 0.3 to 0.6 is 30 wide.
    const auto loop = ComputeLoopDrawing(Loop(0.2f, 0.6f, 0.0f), {0.3, 1.0, 70, 50});
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->left, 0.0f);
    EXPECT_THAT(loop->width, FloatNear(30, 1e-4f));
}

TEST(LoopDrawing, TheRampsLieBeforeTheLoopEndsOrWithReverseAfterThemWithinTheRoom)
{
    struct Case {
        const char* what;
        SamplerMarks marks;
        std::vector<float> ramps;  // x, y of each vertex
    };
    // The first two cases end in the same ramps by different ways: half of the 0.4 long loop is
    // 0.2, and the whole 0.4 is cut to the 0.2 before the loop. In the last one the wanted 0.2 is
    // cut to the 0.1 between 0.6 and 0.7.
    const Case cases[] = {
        {"half the loop", Loop(0.2f, 0.6f, 0.5f), {0, 0, 20, 0, 20, 50, 40, 50, 60, 50, 60, 0}},
        {"limited by the trim start", Loop(0.2f, 0.6f, 1.0f), {0, 0, 20, 0, 20, 50, 40, 50, 60, 50, 60, 0}},
        {"reversed", Loop(0.2f, 0.6f, 0.5f, true), {20, 0, 20, 50, 40, 50, 60, 50, 60, 0, 80, 0}},
        {"reversed up to the trim stop",
         Loop(0.2f, 0.6f, 0.5f, true, 0.7f),
         {20, 0, 20, 50, 30, 50, 60, 50, 60, 0, 70, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto loop = ComputeLoopDrawing(c.marks, kWhole);
        ASSERT_TRUE(loop);
        EXPECT_THAT(Flat(loop->ramps), testing::Pointwise(FloatNear(1e-3f), c.ramps));
    }
    // The start ramp spans 0 to 0.2, before the window; the end ramp spans 0.4 to 0.6 and crosses
    // the window's start at 0.5.
    const auto one = ComputeLoopDrawing(Loop(0.2f, 0.6f, 0.5f), {0.5, 1.0, 100, 50});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->ramps.size(), 3u) << "only the end ramp shows";
}

TEST(Playhead, DrawnOnlyStrictlyInsideTheWindow)
{
    SamplerMarks marks;
    for (const float at : {0.0f, 1.0f}) {
        marks.playhead = at;
        EXPECT_FALSE(PlayheadLeft(marks, kWhole, 3)) << at;
    }
    marks.playhead = 0.5f;
    // 50 less half of 3; these values are exact in binary, so no tolerance is needed.
    EXPECT_EQ(PlayheadLeft(marks, kWhole, 3), 48.5f);
}

TEST(SamplerMarks, ARedrawOnlyWhenWhatChangedShowsOrShowed)
{
    // The order of the calls below matters, as all of them work on the same marks.
    const ViewWindow firstHalf{0.0, 0.5, 100, 50};
    SamplerMarks marks;
    EXPECT_TRUE(marks.SetPlayhead(0.4f, firstHalf));
    EXPECT_FALSE(marks.SetPlayhead(0.4f, firstHalf)) << "unchanged";
    EXPECT_TRUE(marks.SetPlayhead(0.8f, firstHalf)) << "it showed before";
    EXPECT_FALSE(marks.SetPlayhead(0.9f, firstHalf)) << "out of view both times";
    EXPECT_EQ(marks.playhead, 0.9f);
    // Moves from 1, out of view, to exactly 0.5: Shows counts the window's ends as inside, unlike
    // the playhead's drawing.
    EXPECT_TRUE(marks.SetTrimStop(0.5f, firstHalf)) << "at the window's end";

    EXPECT_FALSE(marks.SetLoopStart(0.1f, firstHalf)) << "not looping";
    EXPECT_EQ(marks.loopStart, 0.1f);
    EXPECT_FALSE(marks.SetLoopMode(1, firstHalf)) << "the loop (0.1 to 0) does not meet the window";
    // The refused redraw above still stored mode 1, so the loop is on here and its stop comes into
    // view at 0.3.
    EXPECT_TRUE(marks.SetLoopStop(0.3f, firstHalf));
    EXPECT_FALSE(marks.SetLoopMode(2, firstHalf)) << "from one mode to another";
    EXPECT_EQ(marks.loopMode, 2);
    EXPECT_TRUE(marks.SetLoopMode(0, firstHalf));
    EXPECT_FALSE(marks.SetLoopFade(0.5f, firstHalf)) << "not looping";
    // Set directly, without the setter, to have the loop on again for the fade.
    marks.loopMode = 1;
    // The fade goes from 0.5, stored while the loop was off, to 0.25; the loop's stop at 0.3 lies
    // inside the window.
    EXPECT_TRUE(marks.SetLoopFade(0.25f, firstHalf));
    EXPECT_FALSE(marks.SetLoopFade(0.25f, firstHalf));
    EXPECT_TRUE(marks.SetReverse(true));
    EXPECT_FALSE(marks.SetReverse(true));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
