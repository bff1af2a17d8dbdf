/*
 * Checks how a mixer selects channel halves and carries a change on one channel over to others,
 * and how one mixer is copied into another. Clicks are simulated by pressing Select parameters
 * while modifier keys are held in a scope, and results are read back from the parameters. Level
 * and pan moves spread once channel 1 is made master and more than one entry is selected, so those
 * tests set up both first.
 */
#include "tscc/src/gui/mixers/testing/MixerChannelFixture.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include <gmock/gmock.h>

namespace Velmara::Tessaro::Testing {
namespace {

using ::testing::ElementsAre;

class MixerComponentTest : public MixerChannelTest {
protected:
    // One string per channel from 1 to count: "L", "R", "LR", or empty when nothing is selected.
    std::vector<std::string> SelectedHalves(int count)
    {
        std::vector<std::string> halves;
        for (int n = 1; n <= count; ++n)
            halves.push_back(Selected(n));
        return halves;
    }
    // Channel 1 half 0 is the master of the level and pan moves.
    void MakeChannelOneMaster()
    {
        CallSlot(1, "SetMaster", 1);
        CallSlot(1, "SetMasterUpdate", 1);
    }
};

TEST_F(MixerComponentTest, ShiftClickSelectsFromTheAnchorThroughTheClickedHalfInStripOrder)
{
    BuildChannels({false, false, false, false, false, false});
    Press(2, "Select.R");
    {
        // Shift is held for this block alone, so the first click above is a plain one that sets
        // the anchor.
        const HeldModifiers shift(juce::ModifierKeys::shiftModifier);
        Press(5, "Select.L");
    }
    EXPECT_THAT(SelectedHalves(6), ElementsAre("", "R", "LR", "LR", "L", ""));
    // Entries count halves, not channels: 2R, 3L, 3R, 4L, 4R and 5L.
    EXPECT_EQ(Mixer().Selection().size(), 6u);
}

TEST_F(MixerComponentTest, ShiftClickWithAnEmptySelectionSelectsTheClickedHalfAlone)
{
    BuildChannels({false, false, false});
    const HeldModifiers shift(juce::ModifierKeys::shiftModifier);
    // Without an anchor the range starts and ends at the clicked strip, and its flags (left off,
    // right on) narrow it to the right half.
    Press(2, "Select.R");
    EXPECT_THAT(SelectedHalves(3), ElementsAre("", "R", ""));
}

TEST_F(MixerComponentTest, APlainClickSelectsOneHalfAndCtrlTogglesMore)
{
    BuildChannels({false, true, false});
    Press(1, "Select.L");
    // A plain click replaces the selection, so 1L is gone afterwards.
    Press(3, "Select.R");
    EXPECT_THAT(SelectedHalves(3), ElementsAre("", "", "R"));

    const HeldModifiers ctrl(juce::ModifierKeys::ctrlModifier);
    Press(2, "Select.L");
    Press(1, "Select.L");
    EXPECT_THAT(SelectedHalves(3), ElementsAre("L", "LR", "R")) << "a stereo channel selects both";
    Press(2, "Select.L", 0.0f);
    EXPECT_THAT(SelectedHalves(3), ElementsAre("L", "", "R"));
    // The joined channel had one entry for both its halves, so removing it leaves those of 3R and
    // 1L.
    EXPECT_EQ(Mixer().Selection().size(), 2u);
}

TEST_F(MixerComponentTest, FollowersKeepTheirOffsetToTheMovedFaderClampedToTheRange)
{
    BuildChannels({false, false, false});
    MakeChannelOneMaster();
    Press(1, "Select.L");
    // The levels are set before these channels are selected, which gives them different distances
    // to the master.
    Press(2, "Level.L", 0.3f);
    Press(3, "Level.R", 0.9f);
    {
        const HeldModifiers ctrl(juce::ModifierKeys::ctrlModifier);
        Press(2, "Select.L");
        Press(3, "Select.R");
    }
    // The distances become 0.3 - 0.6 = -0.3 and 0.9 - 0.6 = 0.3.
    Press(1, "Level.L", 0.6f);
    EXPECT_EQ(Value(2, "Level.L"), 0.3f) << "the first move records the offsets";
    EXPECT_EQ(Value(3, "Level.R"), 0.9f);

    // The followers' targets are 0.5 and 1.1, and the second is cut to 1.0.
    Press(1, "Level.L", 0.8f);
    EXPECT_FLOAT_EQ(Value(2, "Level.L"), 0.5f);
    EXPECT_FLOAT_EQ(Value(3, "Level.R"), 1.0f);
    // The cut did not shorten the stored distance: channel 3 goes to 0.1 + 0.3 = 0.4, while
    // channel 2 would reach -0.2 and stops at 0.
    Press(1, "Level.L", 0.1f);
    EXPECT_FLOAT_EQ(Value(2, "Level.L"), 0.0f);
    EXPECT_FLOAT_EQ(Value(3, "Level.R"), 0.4f);
    EXPECT_EQ(Value(2, "Level.R"), 0.5f) << "an unselected half stays";
}

TEST_F(MixerComponentTest, AOneEntrySelectionRepeatsNothing)
{
    BuildChannels({false, false});
    MakeChannelOneMaster();
    // The master is the single entry, so not even its own other half follows.
    Press(1, "Select.L");
    Press(1, "Level.L", 0.9f);
    Press(1, "Level.L", 0.2f);
    EXPECT_EQ(Value(1, "Level.R"), 0.5f);
    EXPECT_EQ(Value(2, "Level.L"), 0.5f);
}

TEST_F(MixerComponentTest, APanMoveReachesChannelsOfTheMastersKindOnly)
{
    // Channels 1 and 3 are joined and 2 is split, so the selected channel 2 has to keep its pan.
    BuildChannels({true, false, true});
    MakeChannelOneMaster();
    Press(1, "Select.L");
    {
        const HeldModifiers ctrl(juce::ModifierKeys::ctrlModifier);
        Press(2, "Select.L");
        Press(3, "Select.L");
    }
    Press(1, "Pan.L", 0.25f);
    EXPECT_EQ(Value(3, "Pan.L"), 0.25f);
    EXPECT_EQ(Value(2, "Pan.L"), 0.0f);
}

TEST_F(MixerComponentTest, SelectAllAndResetSelectedResetTheSelectedFaders)
{
    BuildChannels({true, false});
    // Hides a half that SelectAll then has to leave out.
    Press(2, "Show.R", 0.0f);
    Press(1, "Level.L", 0.1f);
    Press(1, "Level.R", 0.1f);
    Press(2, "Level.L", 0.1f);
    DUI::Testing::CallBuiltSlot<void()>(*builder, "Mixer", "SelectAll");
    EXPECT_THAT(SelectedHalves(2), ElementsAre("LR", "L"));

    DUI::Testing::CallBuiltSlot<void()>(*builder, "Mixer", "ResetSelected");
    EXPECT_EQ(Value(1, "Level.L"), kLevelDefault);
    EXPECT_EQ(Value(1, "Level.R"), 0.1f) << "a stereo channel resets its first level only";
    EXPECT_EQ(Value(2, "Level.L"), kLevelDefault);
}

TEST_F(MixerComponentTest, StripPositionsCountAStereoChannelOnceAndEachShownHalf)
{
    BuildChannels({false, true, false});
    // Channel 1 now takes one position with its right half, channel 2 one as a joined strip and
    // channel 3 two, which gives the numbers 0 to 3 below.
    Press(1, "Show.L", 0.0f);
    EXPECT_EQ(Mixer().GetChannelIndex(Channel(2)), 1);
    EXPECT_EQ(Mixer().GetChannelSideIndex(Channel(1), 1), 0);
    EXPECT_EQ(Mixer().GetChannelSideIndex(Channel(3), 0), 2);
    EXPECT_EQ(Mixer().GetChannelSideIndex(Channel(3), 1), 3);
    EXPECT_EQ(Mixer().GetChannelIndex(Channel(1)), -1) << "a split channel has no stereo position";
}

TEST_F(MixerComponentTest, AFilteredFollowerReceivesTheLatestLevelOnTheMessageThread)
{
    for (int n = 1; n <= 2; ++n)
        AddChannelParams(n, false);
    // The notifier is switched on for channel 2 alone, the one that follows.
    ASSERT_TRUE(BuildMixer(R"(<mixer title="Mixer" x="0" y="0" w="400" h="300"/>)",
                           ChannelElement(1) + ChannelElement(2, "Mixer", {}, R"(filtered-notifier="true")")))
        << builder->GetLastError();
    for (int n = 1; n <= 2; ++n)
        Press(n, "IsInit");
    MakeChannelOneMaster();
    Press(1, "Select.L");
    {
        const HeldModifiers ctrl(juce::ModifierKeys::ctrlModifier);
        Press(2, "Select.L");
    }
    Press(1, "Level.L", 0.6f);  // records the follower's offset (-0.1)
    // Three moves in a row aim at 0.6, 0.7 and 0.8; the last is the value that has to arrive.
    for (const float level : {0.7f, 0.8f, 0.9f})
        Press(1, "Level.L", level);
    EXPECT_EQ(Value(2, "Level.L"), 0.5f) << "the write waits for the notifier";
    // The pushed value is written while messages are pumped. The limit 0.79 lies above the earlier
    // targets and leaves room for rounding below 0.8.
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] { return Value(2, "Level.L") > 0.79f; }));
    EXPECT_FLOAT_EQ(Value(2, "Level.L"), 0.8f);
}

// Two mixers of unequal length: A with the split channels 1 and 2, B with the joined channel 3.
class CopyMixTest : public MixerChannelTest {
protected:
    void BuildTwoMixers()
    {
        for (int n = 1; n <= 3; ++n)
            AddChannelParams(n, n == 3);
        ASSERT_TRUE(BuildMixer(R"(<mixer title="A" x="0" y="0" w="200" h="300"/>
                                  <mixer title="B" x="200" y="0" w="200" h="300"/>)",
                               ChannelElement(1, "A") + ChannelElement(2, "A") + ChannelElement(3, "B")))
            << builder->GetLastError();
        // Without this the channels would ignore the changes the tests make.
        for (int n = 1; n <= 3; ++n)
            Press(n, "IsInit");
    }
    void CopyMixer(const std::string& target)
    {
        DUI::Testing::CallBuiltSlot<void(const std::string&)>(*builder, "A", "CopyMixer", target);
    }
};

TEST_F(CopyMixTest, CopiesTheCommonPrefixOfChannelsOnlyWhenEnabled)
{
    BuildTwoMixers();
    // Differs from the starting 0.5, so a copied level can be told from an untouched one.
    Press(1, "Level.R", 0.2f);
    CopyMixer("B");
    EXPECT_EQ(Value(3, "Level.R"), 0.5f) << "copying is off by default";

    DUI::Testing::CallBuiltSlot<void(int)>(*builder, "A", "EnableCopyMix", 1);
    // B has one channel, so channel 1 is copied into 3 and channel 2 has no partner. Channel 3
    // takes over the split display too.
    CopyMixer("B");
    EXPECT_EQ(Value(3, "Level.R"), 0.2f);
    EXPECT_EQ(Value(3, "ShowStereo"), 0.0f);
    EXPECT_EQ(Value(3, "Show.L"), 1.0f);

    Press(3, "ShowStereo");
    EXPECT_EQ(Value(3, "Mute.L"), 0.0f) << "read-backs are ignored for 500 ms";
    clock.Advance(500);
    // The ignored press left 1 as the last value seen, so this 0 is a real switch and mutes the
    // half.
    Press(3, "ShowStereo", 0.0f);
    EXPECT_EQ(Value(3, "Mute.L"), 1.0f);
}

TEST_F(CopyMixTest, AnUnknownTargetIsLoggedAndChangesNothing)
{
    BuildTwoMixers();
    // Copying has to be enabled, or CopyMix would return before the look-up and log nothing.
    DUI::Testing::CallBuiltSlot<void(int)>(*builder, "A", "EnableCopyMix", 1);
    CopyMixer("C");
    EXPECT_FALSE(Lines("Cannot find CopyMix target Mixer: C").empty());
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
