/*
 * Exercises one in-memory record of MIDI assignments: its name, its CC slots, its RPN and NRPN
 * slots, and the index that leads from a parameter back to the slots driving it. Each test builds
 * its own records, so none depends on another. Some check the slots and the index together,
 * because an assignment or a removal has to change both for lookups to agree.
 */
#include "jucevelmaralib/src/midi/MidiAssignmentConfig.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(MidiAssignmentConfigTest, ANewRecordIsEmptyAndReadOnly)
{
    const MidiAssignmentConfig record;
    EXPECT_EQ(record.GetName(), "");
    for (char byte : record.name)
        ASSERT_EQ(byte, '\0');
    EXPECT_TRUE(record.ccMap.empty());
    EXPECT_TRUE(record.paramIndex.empty());
    EXPECT_FALSE(record.modified);
    EXPECT_TRUE(record.readOnly);
    EXPECT_FALSE(record.factory);
}

TEST(MidiAssignmentConfigTest, ANameKeepsAtMost127CharactersAndReplacesALongerOne)
{
    MidiAssignmentConfig record;
    record.SetName(true, std::string(200, 'x'));
    EXPECT_EQ(record.GetName(), std::string(127, 'x'));
    EXPECT_TRUE(record.factory);
    record.SetName("Pads");
    EXPECT_EQ(record.GetName(), "Pads");
    // "Pads" fills four characters and puts its terminator at index 4, so from index 5 on no x of
    // the longer name may remain.
    EXPECT_EQ(std::memchr(record.name + 5, 'x', sizeof(record.name) - 5), nullptr);
}

TEST(MidiAssignmentConfigTest, AParameterMovedToAnotherControllerLeavesTheFirstUnlessItIsNonExclusive)
{
    MidiAssignmentConfig record;
    record.AssignCc(7, 0, 5, false, false);
    record.AssignCc(8, 0, 5, false, false);
    EXPECT_FALSE(record.HasCcAssignment(7, 0));
    EXPECT_EQ(record.GetCcParam(8, 0), 5);
    // The index has to drop controller 7 as well; a stale entry would make parameter 5 appear to
    // have two slots.
    EXPECT_EQ(record.paramIndex.count(5), 1u);

    MidiAssignmentConfig shared;
    shared.AssignCc(7, 0, 5, false, false);
    // The flag sits on the slot that would lose its parameter, so it must be set before controller
    // 8 is assigned.
    shared.SetCcNonExclusive(7, 0, true);
    shared.AssignCc(8, 0, 5, false, false);
    EXPECT_EQ(shared.GetCcParam(7, 0), 5);
    EXPECT_EQ(shared.GetCcParam(8, 0), 5);
    EXPECT_EQ(shared.paramIndex.count(5), 2u);
}

TEST(MidiAssignmentConfigTest, UnassigningKeepsEditableSlotsEmptyAndLeavesIgnoredOnes)
{
    MidiAssignmentConfig record;
    record.AssignCc(1, 0, 10, false, false);
    record.SetCcEditable(1, 0, true);
    record.AssignCc(2, 0, 11, true, false);
    record.AssignCc(3, 0, 12, false, false);

    record.UnassignCc(1, 0);
    record.UnassignCc(2, 0);
    record.UnassignCc(3, 0);
    // Controller 4 was never assigned, so this call must change nothing.
    record.UnassignCc(4, 0);
    EXPECT_TRUE(record.HasCcAssignment(1, 0));
    // The editable slot survives with -1, its mark for having no parameter.
    EXPECT_EQ(record.GetCcParam(1, 0), -1);
    EXPECT_EQ(record.GetCcParam(2, 0), 11);
    EXPECT_FALSE(record.HasCcAssignment(3, 0));
    EXPECT_EQ(record.paramIndex.count(10) + record.paramIndex.count(12), 0u);
}

TEST(MidiAssignmentConfigTest, RangesAreStoredInStepsAndClampedToTheUnitRange)
{
    MidiAssignmentConfig record;
    record.AssignCc(7, 0, 5, false, false);
    record.SetCcRange(7, 0, 0.25f, 0.75f);
    // 0.25 * 127 = 31.75 is rounded to 32, and 0.75 * 127 = 95.25 to 95.
    EXPECT_EQ(record.FindCc(7, 0)->min, 32);
    EXPECT_EQ(record.FindCc(7, 0)->max, 95);
    EXPECT_FLOAT_EQ(record.GetCcMin(7, 0), 32.0f / 127.0f);

    record.AssignRpn(12, 0, 6, false, true);
    record.SetRpnRange(12, 0, 0.25f, 0.75f, true);
    // RPN and NRPN ranges run to 16383, so the same fractions give 4095.75, rounded to 4096, and
    // 12287.25, rounded to 12287.
    EXPECT_EQ(record.FindRpn(12, 0, true)->min, 4096);
    EXPECT_EQ(record.FindRpn(12, 0, true)->max, 12287);

    // 1.7 and -0.5 would wrap around a byte.
    record.SetCcRange(7, 0, -0.5f, 1.7f);
    EXPECT_EQ(record.FindCc(7, 0)->min, 0);
    EXPECT_EQ(record.FindCc(7, 0)->max, 127);
    // Controller 9 has no slot, so the getter answers with the upper end of the full range.
    EXPECT_FLOAT_EQ(record.GetCcMax(9, 0), 1.0f);
}

TEST(MidiAssignmentConfigTest, RpnAndNrpnOfOneNumberAreDistinctSlotsThatShareTheExclusivityRule)
{
    MidiAssignmentConfig record;
    record.AssignRpn(3, 0, 5, false, false);
    record.AssignRpn(3, 0, 5, false, true);
    int param = 0;
    // The two slots share number 3 but not their place; the RPN lost parameter 5 because the NRPN
    // took it.
    EXPECT_FALSE(record.GetRpnParam(3, 0, param));
    ASSERT_TRUE(record.GetNrpnParam(3, 0, param));
    EXPECT_EQ(param, 5);

    record.SetRpnNonExclusive(3, 0, true, true);
    record.AssignRpn(3, 0, 5, true, false);
    EXPECT_TRUE(record.GetRpnParam(3, 0, param));
    EXPECT_TRUE(record.GetNrpnParam(3, 0, param));
    EXPECT_TRUE(record.FindRpn(3, 0, false)->sendRpnByAction);
}

TEST(MidiAssignmentConfigTest, EditableSlotsTakeTheSourcesValuesAndAMissingOneIsReset)
{
    MidiAssignmentConfig target;
    for (int controller : {1, 2}) {
        target.AssignCc(controller, 0, 20 + controller, false, false);
        target.SetCcEditable(controller, 0, true);
        target.SetCcRelative(controller, 0, true);
        // These values differ from a new slot's, which makes the reset of controller 2 below
        // visible.
        target.SetCcRange(controller, 0, 0.5f, 0.5f);
    }
    target.AssignCc(3, 0, 23, false, false);
    MidiAssignmentConfig source;
    source.AssignCc(1, 0, 40, false, false);
    source.SetCcRange(1, 0, 0.25f, 0.75f);
    source.AssignCc(3, 0, 41, false, false);

    target.ApplyEditableAssignmentsFrom(source);
    EXPECT_EQ(target.GetCcParam(1, 0), 40);
    EXPECT_EQ(target.FindCc(1, 0)->min, 32);
    EXPECT_FALSE(target.IsCcRelative(1, 0));
    EXPECT_EQ(target.GetCcParam(2, 0), -1);
    EXPECT_FLOAT_EQ(target.GetCcMin(2, 0), 0.0f);
    EXPECT_FLOAT_EQ(target.GetCcMax(2, 0), 1.0f);
    EXPECT_FALSE(target.IsCcRelative(2, 0));
    // Controller 3 is not editable, so the source's 41 is ignored.
    EXPECT_EQ(target.GetCcParam(3, 0), 23);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
