/*
 * Builds a channel from its GUI element, sends it parameter changes and checks both the resulting
 * values and the list of writes the channel made in answer. The recorded writes carry a name, a
 * value and a time, so order and pacing can be checked as well as the outcome. Changes count once
 * IsInit has been pressed, which is why tests that build the element by hand press it themselves.
 * A fake clock decides when a temporary pause ends.
 */
#include "tscc/src/gui/mixers/testing/MixerChannelFixture.h"

#include <gmock/gmock.h>

namespace Velmara::Tessaro::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(MixerChannelParamsTest, TitlesBelongToTheFirstRoleTheyBeginWith)
{
    // "ShowStereo" also begins with "Show", so it has to be matched first or id 1 would land in
    // the show list. Aux titles count from 1 and the arrays from 0, so "Aux2Level" goes to
    // auxLevel[1]. "IsInitX" still matches by its beginning, while "Unknown" fits no role and its
    // id 9 is dropped.
    const MixerChannelParams params = MixerChannelParams::Classify(
        {1, 2, 3, 4, 5, 6, 7, 8, 9},
        {"ShowStereo", "Show", "ShowR", "Aux2Level", "Level", "Aux3Mute", "LevelL", "IsInitX", "Unknown"});
    EXPECT_EQ(params.showStereo, 1);
    EXPECT_THAT(params.show, ElementsAre(2, 3));
    EXPECT_THAT(params.auxLevel[1], ElementsAre(4));
    EXPECT_THAT(params.level, ElementsAre(5, 7));
    EXPECT_THAT(params.auxMute[2], ElementsAre(6));
    EXPECT_EQ(params.isInit, 8);
}

// A parameter with a title, and a title of the channel renamed so that its role has none.
struct Incomplete {
    // Empty when the case adds no parameter.
    std::string extraTitle;
    // Empty when nothing is renamed; otherwise it must be a title present in the element, because
    // the replace throws on a failed find.
    std::string droppedTitle;
};

// GoogleTest finds this by argument-dependent lookup and prints the case readably when it fails.
void PrintTo(const Incomplete& incomplete, std::ostream* out)
{
    *out << "extra \"" << incomplete.extraTitle << "\", dropped \"" << incomplete.droppedTitle << "\"";
}

// MixerChannelTest is a plain fixture, so the parameter comes in through WithParamInterface.
class IncompleteChannelTest : public MixerChannelTest, public ::testing::WithParamInterface<Incomplete> {};

// A third Level fails the count check; without a Select or the ShowStereo the channel would read
// its first parameter in their place.
TEST_P(IncompleteChannelTest, IsRefusedWithTheMissingParametersError)
{
    const Incomplete& incomplete = GetParam();
    const std::vector<std::string> extra = incomplete.extraTitle.empty() ? std::vector<std::string>{}
                                                                         : std::vector{incomplete.extraTitle};
    AddChannelParams(1, false, static_cast<int>(extra.size()));
    std::string element = ChannelElement(1, "Mixer", extra);
    if (!incomplete.droppedTitle.empty()) {
        // Matching the whole attribute keeps a longer title from being hit. Renaming rather than
        // removing leaves the number of titles equal to the number of parameters, so the missing
        // role is what the channel refuses.
        const std::string dropped = "title=\"" + incomplete.droppedTitle + "\"";
        element.replace(element.find(dropped), dropped.size(), "title=\"Dropped\"");
    }
    // The exception of the constructor does not reach the test: the build returns false and keeps
    // its text as the last error.
    EXPECT_FALSE(BuildMixer(R"(<mixer title="Mixer" x="0" y="0" w="400" h="300"/>)", element));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("Missing parameters for mixer channel"));
}

INSTANTIATE_TEST_SUITE_P(Roles, IncompleteChannelTest,
                         ::testing::Values(Incomplete{"Level", ""}, Incomplete{"", "SelectR"},
                                           Incomplete{"", "ShowStereo"}));

TEST_F(MixerChannelTest, SwitchingToStereoResetsTheHalvesFiveMillisecondsApart)
{
    // Each flag stands for one channel: true starts it joined as stereo, false split into two mono
    // halves.
    BuildChannels({false});
    Press(1, "ShowStereo");

    std::vector<std::pair<std::string, float>> written;
    const std::vector<ParamWrite> writes = params.WritesTo("Ch1.");
    // The reset covers seven roles with two halves each, hence 14 writes. The size check lets a
    // shorter list fail in the comparison instead of being read past its end.
    for (std::size_t i = 0; i < writes.size() && i < 14; ++i)
        written.emplace_back(writes[i].name, writes[i].value);
    // The joined channel pans its halves to the two ends, 0 and 1, and hides both mono strips.
    // Both halves end muted, so their meters are written as 0.
    EXPECT_THAT(written, ElementsAre(std::pair("Ch1.Show.L", 0.0f), std::pair("Ch1.Show.R", 0.0f),
                                     std::pair("Ch1.Mute.L", 1.0f), std::pair("Ch1.Mute.R", 1.0f),
                                     std::pair("Ch1.Solo.L", 0.0f), std::pair("Ch1.Solo.R", 0.0f),
                                     std::pair("Ch1.Level.L", kLevelDefault),
                                     std::pair("Ch1.Level.R", kLevelDefault), std::pair("Ch1.Pan.L", 0.0f),
                                     std::pair("Ch1.Pan.R", 1.0f), std::pair("Ch1.Select.L", 0.0f),
                                     std::pair("Ch1.Select.R", 0.0f), std::pair("Ch1.VuMeterEnabled.L", 0.0f),
                                     std::pair("Ch1.VuMeterEnabled.R", 0.0f)));
    // Runs over all writes, including those after the first 14, and compares each with the one
    // before it.
    for (std::size_t i = 1; i < writes.size(); ++i)
        EXPECT_EQ(writes[i].timeMs - writes[i - 1].timeMs, 5u) << writes[i].name;
}

TEST_F(MixerChannelTest, ShowingOneMonoHalfResetsItAndSilencesTheHiddenOne)
{
    BuildChannels({true});
    // Solo and Group of the right half are set first, so that the zeros checked at the end prove a
    // reset and not a starting value.
    Press(1, "Solo.R");
    Press(1, "Group.R");
    params.writes.clear();
    Press(1, "Show.L");

    EXPECT_EQ(Value(1, "ShowStereo"), 0.0f);
    EXPECT_EQ(Value(1, "Mute.L"), 1.0f);
    EXPECT_EQ(Value(1, "Level.L"), kLevelDefault);
    // A mono half sits in the middle of the pan range, unlike the 0 and 1 of a stereo pair.
    EXPECT_EQ(Value(1, "Pan.L"), 0.5f);
    EXPECT_EQ(Value(1, "Mute.R"), 1.0f);
    EXPECT_EQ(Value(1, "Solo.R"), 0.0f);
    EXPECT_EQ(Value(1, "Group.R"), 0.0f);
}

TEST_F(MixerChannelTest, OneSoloDisablesTheMetersOfEveryUnsoloedHalf)
{
    BuildChannels({false, true});
    Press(1, "Solo.L");
    EXPECT_EQ(Value(1, "VuMeterEnabled.L"), 1.0f);
    EXPECT_EQ(Value(1, "VuMeterEnabled.R"), 0.0f);
    EXPECT_EQ(Value(2, "VuMeterEnabled.L"), 0.0f);
    EXPECT_EQ(Value(2, "VuMeterEnabled.R"), 0.0f);

    // With the last solo gone the meters depend on mute alone, so the right half of channel 1
    // lights up again.
    Press(1, "Solo.L", 0.0f);
    Press(2, "Mute.L");
    EXPECT_EQ(Value(1, "VuMeterEnabled.R"), 1.0f);
    EXPECT_EQ(Value(2, "VuMeterEnabled.L"), 0.0f) << "a muted channel stays dark";
}

TEST_F(MixerChannelTest, ChangesAreIgnoredUntilInitialisedAndWhileInactive)
{
    // Built step by step so that the test decides when IsInit is pressed.
    AddChannelParams(1, false);
    ASSERT_TRUE(BuildMixer(R"(<mixer title="Mixer" x="0" y="0" w="400" h="300"/>)", ChannelElement(1)));
    Press(1, "ShowStereo");
    EXPECT_EQ(Value(1, "Mute.L"), 0.0f);

    Press(1, "ShowStereo", 0.0f);
    Press(1, "IsInit");
    DUI::Testing::CallBuiltSlot<void()>(*builder, "Ch1", "SetInactive");
    Press(1, "ShowStereo");
    EXPECT_EQ(Value(1, "Mute.L"), 0.0f);

    DUI::Testing::CallBuiltSlot<void()>(*builder, "Ch1", "SetActive");
    // This counts as a switch because the 1 pressed while inactive was still remembered as the
    // last value seen; ignored changes keep that record up to date.
    Press(1, "ShowStereo", 0.0f);
    EXPECT_EQ(Value(1, "Mute.L"), 1.0f);
}

// The program tells every view of every value again when it loads a device's GUI.
TEST_F(MixerChannelTest, AValueToldAgainIsNoSwitchAndWritesNothing)
{
    BuildChannels({false, true});
    for (const char* role : {"ShowStereo", "Show.L", "Show.R", "Mute.L", "Solo.R"}) {
        Press(1, role, Value(1, role));
        Press(2, role, Value(2, role));
    }
    EXPECT_THAT(params.writes, ::testing::IsEmpty());

    // The press itself is not among the recorded writes, so the one entry is the channel's own
    // answer to the mute.
    Press(1, "Mute.L");
    ASSERT_EQ(params.writes.size(), 1u) << "the meters that keep their state are not written";
    EXPECT_EQ(params.writes[0].name, "Ch1.VuMeterEnabled.L");
    EXPECT_EQ(params.writes[0].value, 0.0f);
    Press(2, "ShowStereo", 0.0f);
    EXPECT_EQ(Value(2, "Mute.L"), 1.0f) << "a real switch still resets the halves";
}

TEST_F(MixerChannelTest, ATemporarilyDisabledChannelIgnoresChangesForTheDuration)
{
    BuildChannels({false});
    Channel(1).TemporarilyDisable(500);
    // At 499 of 500 ms the pause still holds; the next millisecond ends it.
    clock.Advance(499);
    Press(1, "ShowStereo");
    EXPECT_EQ(Value(1, "Mute.L"), 0.0f);

    clock.Advance(1);
    Press(1, "ShowStereo", 0.0f);
    EXPECT_EQ(Value(1, "Mute.L"), 1.0f);
}

TEST_F(MixerChannelTest, WithAltASoloReachesEveryShownHalfOfEveryChannel)
{
    BuildChannels({false, true, false});
    // Hidden before Alt goes down, so that the solo is the one change made with the key held.
    Press(3, "Show.R", 0.0f);
    const HeldModifiers alt(juce::ModifierKeys::altModifier);
    Press(1, "Solo.L");

    EXPECT_EQ(Value(1, "Solo.R"), 1.0f);
    EXPECT_EQ(Value(2, "Solo.L"), 1.0f);
    EXPECT_EQ(Value(2, "Solo.R"), 1.0f);
    EXPECT_EQ(Value(3, "Solo.L"), 1.0f);
    EXPECT_EQ(Value(3, "Solo.R"), 0.0f) << "hidden half";
}

TEST_F(MixerChannelTest, CopiesItsMixIntoAnotherChannel)
{
    // A split source and a joined target, so the copy has to change the target's display as well
    // as its mix.
    BuildChannels({false, true});
    Press(1, "Level.L", 0.2f);
    Press(1, "Pan.R", 0.9f);
    Press(1, "Group.L", 1.0f);
    Press(1, "Aux1Level.L", 0.4f);
    Channel(1).CopyTo(Channel(2));

    EXPECT_EQ(Value(2, "ShowStereo"), 0.0f);
    EXPECT_EQ(Value(2, "Show.L"), 1.0f);
    EXPECT_EQ(Value(2, "Level.L"), 0.2f);
    EXPECT_EQ(Value(2, "Pan.R"), 0.9f);
    EXPECT_EQ(Value(2, "Group.L"), 1.0f);
    EXPECT_EQ(Value(2, "Aux1Level.L"), 0.0f) << "aux sends are not copied";
}

TEST_F(MixerChannelTest, WithoutAMixerTheChannelWorksAlone)
{
    AddChannelParams(1, false);
    // The name "Nowhere" matches no mixer; the build still succeeds and the channel runs with a
    // null mixer, leaving just a log line.
    ASSERT_TRUE(BuildMixer("", ChannelElement(1, "Nowhere"))) << builder->GetLastError();
    EXPECT_FALSE(Lines("No Mixer for MixerChannel Ch1").empty());
    Press(1, "IsInit");
    Press(1, "ShowStereo");
    EXPECT_EQ(Value(1, "Mute.L"), 1.0f);
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
