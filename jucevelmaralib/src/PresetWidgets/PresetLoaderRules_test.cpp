/*
 * Checks the preset loader rules on literal values, with no component, manager or files involved.
 * Rules with several directions and edge cases are run from a table whose cases are named in the
 * failure message; the others compare single calls with the result written out.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetLoaderRules.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using PresetLoaderRules::CharacteristicMenu;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(PresetLoaderRulesTest, CharacteristicEntriesTakeTheirOwnOrTheDefaultSubEntries)
{
    // "Bass" has no bracket and takes the default "Soft", while "Dark+Warm" keeps its own two. The
    // "+" survives parsing; MenuLabel alone replaces it.
    EXPECT_THAT(
        PresetLoaderRules::ParseCharacteristicMenus("Bass;Dark+Warm[Pad[Lead|Soft"),
        ElementsAre(CharacteristicMenu{"Bass", {"Soft"}}, CharacteristicMenu{"Dark+Warm", {"Pad", "Lead"}}));
    // Empty entries vanish, and without a "|" part there are no defaults to hand out.
    EXPECT_THAT(PresetLoaderRules::ParseCharacteristicMenus(";;Bass;;"),
                ElementsAre(CharacteristicMenu{"Bass", {}}));
    EXPECT_THAT(PresetLoaderRules::ParseCharacteristicMenus(""), IsEmpty());
    EXPECT_EQ(PresetLoaderRules::MenuLabel("Dark+Warm"), "Dark Warm");
}

TEST(PresetLoaderRulesTest, AStepPastAnEndWrapsOnlyWhenCircular)
{
    struct Case {
        std::size_t from;
        bool forward;
        bool circular;
        std::optional<std::size_t> to;
    };
    // Each case steps within three entries, so 2 is the last index.
    for (const Case& c :
         {Case{1, true, false, 2}, Case{2, true, false, std::nullopt}, Case{2, true, true, 0},
          Case{1, false, false, 0}, Case{0, false, false, std::nullopt}, Case{0, false, true, 2}})
        EXPECT_EQ(PresetLoaderRules::StepFrom(c.from, 3, c.forward, c.circular), c.to)
            << c.from << (c.forward ? " forward" : " back") << (c.circular ? " circular" : "");
    // With no entries even a circular step has nowhere to land.
    EXPECT_EQ(PresetLoaderRules::StepFrom(0, 0, true, true), std::nullopt);
}

TEST(PresetLoaderRulesTest, VoicesOfTheSamePresetShareAGroup)
{
    EXPECT_THAT(PresetLoaderRules::GroupVoices({"A", "B", "A"}, {true, true, true}, true),
                ElementsAre(0, 1, 0));
    // The third voice shares its name with the first but has no label, so it opens group 2.
    EXPECT_THAT(PresetLoaderRules::GroupVoices({"A", "B", "A"}, {true, true, false}, true),
                ElementsAre(0, 1, 2));
    EXPECT_THAT(PresetLoaderRules::GroupVoices({"A", "B"}, {true, true}, false), ElementsAre(0, 0));
}

TEST(PresetLoaderRulesTest, EachGroupIsLedByItsFirstVoiceInGroupOrder)
{
    // The leaders are found as voices 0, 1 and 4, for groups 2, 0 and 1, and then ordered by
    // group. Voice 3 has group -1 and is passed over.
    EXPECT_THAT(PresetLoaderRules::GroupLeaders({2, 0, 2, -1, 1, 0}), ElementsAre(1, 4, 0));
    // Group 1 is the gap between the numbers held, although a higher one is in use.
    EXPECT_EQ(PresetLoaderRules::FirstFreeGroup({0, 2, 0}), 1);
    EXPECT_EQ(PresetLoaderRules::FirstFreeGroup({}), 0);
}

TEST(PresetLoaderRulesTest, TheNextFreeGroupWrapsAroundAndSkipsTheBusyOnes)
{
    // The flags in free go by position, not by group number. As group 2 is left out, position 2
    // holds group 3, and a result that mixed up the two would show.
    struct Case {
        const char* what;
        std::vector<bool> free;
        int current;
        bool forward;
        std::optional<int> to;
    };
    // Groups 0, 1, 3 in order.
    for (const Case& c : {Case{"forward", {true, true, true}, 1, true, 3},
                          Case{"forward past the end", {true, true, true}, 3, true, 0},
                          Case{"backward past the start", {true, true, true}, 0, false, 3},
                          Case{"a busy group is passed", {true, false, true}, 0, true, 3},
                          Case{"only the current one free", {false, true, false}, 1, true, std::nullopt},
                          Case{"an unknown current one", {true, true, true}, 7, true, 0}})
        EXPECT_EQ(PresetLoaderRules::OtherFreeGroup({0, 1, 3}, c.free, c.current, c.forward), c.to) << c.what;
    // With no groups the search takes no step, so it never divides by the zero count.
    EXPECT_EQ(PresetLoaderRules::OtherFreeGroup({}, {}, 0, true), std::nullopt);
}

TEST(PresetLoaderRulesTest, AGroupSuffixReplacesTheOldSuffixWhateverItsLength)
{
    EXPECT_EQ(PresetLoaderRules::WithGroupSuffix("Pad", "", 2), "Pad (2)");
    // The suffix grows from one digit to two here and shrinks in the next check, so the cut must
    // follow the old suffix's length, not the new one's.
    EXPECT_EQ(PresetLoaderRules::WithGroupSuffix("Pad (9)", " (9)", 10), "Pad (10)");
    EXPECT_EQ(PresetLoaderRules::WithGroupSuffix("Pad (10)", " (10)", 3), "Pad (3)");
    // Renamed since: the old suffix is gone, nothing of the new name is cut.
    EXPECT_EQ(PresetLoaderRules::WithGroupSuffix("Bright", " (10)", 3), "Bright (3)");
}

TEST(PresetLoaderRulesTest, APathGivesItsPackAndItsPresetName)
{
    EXPECT_EQ(PresetLoaderRules::SplitPackAndName("My Bank/Lead.preset"),
              std::make_pair(std::string("My Bank"), std::string("Lead.preset")));
    // Only the last separator splits; the one inside the pack stays.
    EXPECT_EQ(PresetLoaderRules::SplitPackAndName("A\\B\\Lead"),
              std::make_pair(std::string("A\\B"), std::string("Lead")));
    EXPECT_EQ(PresetLoaderRules::SplitPackAndName("Lead"),
              std::make_pair(std::string(), std::string("Lead")));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
