/*
 * Checks the countdown, the heights, the column alphas and the labels on plain numbers; the test
 * calls Tick itself, so no clock or component is needed.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteGlows.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(NoteGlowsTest, AGlowIsAsHighAsTheWholeValueAndFadesInTwentyTicks)
{
    NoteGlows glows;
    EXPECT_FALSE(glows.Fire(3, 0.0f, 200)) << "0 lights nothing";
    EXPECT_FALSE(glows.Fire(128, 1.0f, 200)) << "no such note";
    ASSERT_TRUE(glows.Fire(3, 0.5f, 200));
    EXPECT_EQ(glows.GetHeight(3), 0) << "only the fading part";
    ASSERT_TRUE(glows.Fire(5, 1.0f, 200));
    EXPECT_EQ(glows.GetHeight(5), 200);
    // Nineteen ticks take both lit notes from 20 to 1, and the twentieth, below, puts them out.
    for (int tick = 1; tick < NoteGlows::kTicks; ++tick)
        ASSERT_TRUE(glows.Tick()) << tick;
    EXPECT_EQ(glows.GetCounter(5), 1);
    EXPECT_FALSE(glows.Tick());
    EXPECT_EQ(glows.GetCounter(3), 0);
    EXPECT_FALSE(glows.Tick()) << "no counter goes below 0";
}

TEST(NoteGlowsTest, TheColumnsFadeAwayFromTheNoteAndWithTheCounter)
{
    struct Case {
        int offset;
        int counter;
        int alpha;
    };
    // Offset 4 at counter 20 has a reach of 20, so 400 x 0.0001 = 0.04 and 10.2 rounds to 10;
    // offset -2 at 10 has 30, so 0.09 and 22.95 round to 23.
    const Case cases[] = {{0, 20, 255}, {4, 20, 10}, {-2, 10, 23}, {0, 1, 1}, {3, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GlowColumnAlpha(c.offset, c.counter), c.alpha) << c.offset << " at " << c.counter;
}

TEST(NoteGlowsTest, OctaveLabelsStartAtCMinusTwo)
{
    const std::pair<int, const char*> cases[] = {{0, "C-2"}, {12, "C-1"}, {24, "C0"}, {120, "C8"}};
    for (const auto& [note, label] : cases)
        EXPECT_EQ(OctaveLabel(note), label);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
