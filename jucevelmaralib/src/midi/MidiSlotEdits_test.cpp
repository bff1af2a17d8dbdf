/*
 * Checks the text parser, the rounding of range bounds and the moving of a slot, the last two on a
 * fresh manager's user configuration.
 */
#include "jucevelmaralib/src/midi/MidiSlotEdits.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(MidiSlotEditsTest, ACcBoxTextNamesAControllerOf0To127)
{
    struct Case {
        const char* text;
        int controller;
    };
    // Covers a value above the range, no digits, a letter that ends the number, a length that
    // would overflow an int and a sign that stops parsing at once.
    const Case cases[] = {{"200", 127}, {"", 0}, {"12", 12}, {"7a", 7}, {"99999999999", 127}, {"-3", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ParseControllerText(c.text), c.controller) << c.text;
}

TEST(MidiSlotEditsTest, ARangeBoundIsStoredInSteps)
{
    MidiConfigManager manager;
    manager.GetCurrentMidiConfig(false)->AssignCc(7, 0, 5, false, false);
    // 0.5 times 127 is 63.5, stored as step 64.
    EXPECT_FLOAT_EQ(SetMidiSlotBound(manager, {7, 0}, 1, 0.5f, false), 64.0f / 127.0f);
    // 1.7 clamps to 1, and the minimum may end above the maximum, 127 against 64.
    EXPECT_FLOAT_EQ(SetMidiSlotBound(manager, {7, 0}, 0, 1.7f, false), 1.0f);
    EXPECT_EQ(manager.GetCurrentMidiConfig(false)->FindCc(7, 0)->max, 64);
    EXPECT_EQ(manager.GetCurrentMidiConfig(false)->FindCc(7, 0)->min, 127);
}

TEST(MidiSlotEditsTest, MovingASlotTakesItsRangeAndFreesTheParameterOnTheTarget)
{
    MidiConfigManager manager;
    MidiAssignmentConfig& record = *manager.GetCurrentMidiConfig(false);
    record.AssignCc(7, 0, 5, false, false);
    record.SetCcRange(7, 0, 0.25f, 0.75f);
    record.AssignCc(9, 3, 6, false, false);

    MoveMidiSlot(manager, {7, 0}, {9, 3}, false);
    EXPECT_FALSE(record.HasCcAssignment(7, 0));
    EXPECT_EQ(record.GetCcParam(9, 3), 5);
    EXPECT_EQ(record.FindCc(9, 3)->min, 32);
    EXPECT_TRUE(manager.GetParamCcAssignments(6, false, false).empty());

    // Cleared by hand, so that a write during the move onto itself would show.
    record.modified = false;
    MoveMidiSlot(manager, {9, 3}, {9, 3}, false);
    EXPECT_FALSE(record.modified);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
