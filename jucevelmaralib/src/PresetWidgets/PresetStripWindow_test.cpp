/*
 * Runs the strip window through click sequences and checks its position, its scroll limits and its
 * slot mapping. The window is a plain aggregate, so each test writes the wanted state straight
 * into its fields.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetStripWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

// One starting window and the clicks applied to it in turn. firsts and moved need one entry per
// click, since the loop indexes them by click number.
struct ScrollCase {
    const char* what;
    PresetStripWindow window;
    std::string clicks;                 // 'L' and 'R'
    std::vector<std::uint32_t> firsts;  // after each click
    std::vector<bool> moved;
};

TEST(PresetStripWindowTest, ScrollsByItsStepAndStopsAtBothEnds)
{
    // With 3 slots and 5 presets the last full window starts at 2. That is why a step of 3 from 0
    // lands on 2, and why the third single step returns false.
    const std::vector<ScrollCase> cases = {
        {"step 1 walks to the end and stays",
         {.first = 0, .slots = 3, .presets = 5, .step = 1},
         "RRR",
         {1, 2, 2},
         {true, true, false}},
        {"a step past the end stops at the last full window",
         {.first = 0, .slots = 3, .presets = 5, .step = 3},
         "RL",
         {2, 0},
         {true, true}},
        {"a step past the start stops at 0",
         {.first = 1, .slots = 3, .presets = 5, .step = 2},
         "LL",
         {0, 0},
         {true, false}},
        {"more slots than presets never scroll",
         {.first = 0, .slots = 4, .presets = 3, .step = 1},
         "RL",
         {0, 0},
         {false, false}},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because the cases are const and scrolling changes first.
        PresetStripWindow window = c.window;
        for (std::size_t i = 0; i < c.clicks.size(); ++i) {
            // Any letter other than 'L' counts as a click to the right.
            const bool moved = c.clicks[i] == 'L' ? window.ScrollLeft() : window.ScrollRight();
            EXPECT_EQ(moved, c.moved[i]) << "click " << i;
            EXPECT_EQ(window.first, c.firsts[i]) << "click " << i;
        }
    }
}

TEST(PresetStripWindowTest, TheButtonsEnableWhereTheWindowCanMove)
{
    PresetStripWindow window{.first = 0, .slots = 3, .presets = 5, .step = 1};
    EXPECT_FALSE(window.CanScrollLeft());
    EXPECT_TRUE(window.CanScrollRight());
    // Presets 2, 3 and 4 are now shown: 2 + 3 is no longer below 5, so only the left side can
    // move.
    window.first = 2;
    EXPECT_TRUE(window.CanScrollLeft());
    EXPECT_FALSE(window.CanScrollRight()) << "window 2-4 shows the last preset";
}

TEST(PresetStripWindowTest, ShownPresetsTakeTheSlotsInOrder)
{
    const PresetStripWindow window{.first = 1, .slots = 3, .presets = 5, .step = 1};
    // Indexed by preset: 1 to 3 fill slots 0 to 2, while 0 lies before the window and 4 behind it.
    const std::vector<int> slots = {-1, 0, 1, 2, -1};
    for (int preset = 0; preset < 5; ++preset) {
        EXPECT_EQ(window.SlotOf(preset), slots[static_cast<std::size_t>(preset)]) << preset;
        EXPECT_EQ(window.Shows(preset), slots[static_cast<std::size_t>(preset)] != -1) << preset;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
