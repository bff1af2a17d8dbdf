/*
 * Checks the matrix arithmetic, assignment rules, removal menu and hover state through plain
 * calls, with no GUI involved. Sources and destinations count from zero, and -1 or an empty
 * optional stands for none. The removal tests share one numbering: the ids that BuildRemovalMenu
 * gives its items are those ChooseRemoval takes back, so a change to the menu layout must be made
 * on both sides. The hover test is the one with running state, and its steps depend on their
 * order.
 */
#include "jucevelmaralib/src/actions/ModulationManager/ModulationMatrix.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(ModulationMatrix, ACellLiesAtBasePlusDestinationTimesSourcesPlusSource)
{
    // Three sources by two destinations make six cells. Source 2 on destination 1 lies at 100 + 1
    // * 3 + 2 = 105, the last one, so with base 100 the valid ids run from 100 to 105 and both
    // neighbours, 99 and 106, give no cell. A base of -1 gives no cell in either direction.
    const ModulationMatrix matrix{3, 2};
    EXPECT_EQ(matrix.CellId(100, 2, 1), 105);
    EXPECT_EQ(matrix.CellId(100, 0, 0), 100);
    EXPECT_EQ(matrix.CellId(-1, 0, 0), -1);
    EXPECT_EQ(matrix.CellOf(100, 105), (std::pair{2, 1}));
    EXPECT_EQ(matrix.CellOf(100, 99), std::nullopt);
    EXPECT_EQ(matrix.CellOf(100, 106), std::nullopt);
    EXPECT_EQ(matrix.CellOf(-1, 3), std::nullopt);
}

TEST(ModulationMatrix, AnAddressOutsideTheMatrixIsLoggedAndGivesNoCell)
{
    struct Case {
        int source;
        int destination;
        const char* message;
    };
    // With three sources and two destinations, 3 and 2 are the first indices past the end, and -1
    // is the first before the start. Each case breaks one index only, so the message shows which
    // of the two was refused.
    const Case cases[] = {
        {-1, 0, "out of range src index"},
        {3, 0, "out of range src index"},
        {0, 2, "out of range dest index"},
        {0, -1, "out of range dest index"},
    };
    const ModulationMatrix matrix{3, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source << "," << c.destination);
        // A fresh capture for each case, since ElementsAre with a single matcher demands exactly
        // one line. One shared by the loop would also hold the lines of earlier cases.
        Velmara::Testing::LogCapture log({"param"});
        EXPECT_EQ(matrix.CellId(100, c.source, c.destination), -1);
        EXPECT_THAT(log.LinesWith("ModulationManager:"), ElementsAre(HasSubstr(c.message)));
    }
}

TEST(ModulationMatrix, ASelectorValuePicksItsItemLessOne)
{
    struct Case {
        float value;
        int items;
        int selected;
    };
    // The expected values follow value * items, cut to a whole number, held to the last item, less
    // one. So 0.5 of 4 gives 2 and selects 1, 1.0 gives 4, held to 3, and selects 2, while 0.2499
    // gives 0.9996, cut to 0, which selects -1. No items or a negative value also selects -1.
    const Case cases[] = {
        {0.5f, 4, 1},  {0.0f, 4, -1}, {1.0f, 4, 2},   {0.2499f, 4, -1},
        {0.25f, 4, 0}, {0.7f, 0, -1}, {-0.3f, 4, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectedIndex(c.value, c.items), c.selected) << c.value << " of " << c.items;
    // The way back spreads the items evenly from 0 to 1: index 1 is item 2 of 0 to 3, hence 2/3.
    // Index 2 becomes 1.0, which reads back as 2. With one item the divisor items - 1 would be
    // zero, and the expected value is 0.
    EXPECT_FLOAT_EQ(SelectingValue(1, 4), 2.0f / 3.0f);
    EXPECT_EQ(SelectedIndex(SelectingValue(2, 4), 4), 2);
    EXPECT_EQ(SelectingValue(0, 1), 0.0f);
}

TEST(ModulationMatrix, DestinationGroupsArePaddedToThreeAndRefusedBeyond)
{
    // A zero fills the places the text leaves open, so an empty text is valid and gives three
    // zeros. Only a fourth number makes the whole text invalid.
    EXPECT_EQ(ParseDestinationGroups("1,2"), (DestinationGroups{1, 2, 0}));
    EXPECT_EQ(ParseDestinationGroups(""), (DestinationGroups{0, 0, 0}));
    EXPECT_EQ(ParseDestinationGroups("4, 5,6"), (DestinationGroups{4, 5, 6}));
    EXPECT_EQ(ParseDestinationGroups("1,2,3,4"), std::nullopt);
}

TEST(ModulationMatrix, LocksAndGroupsOnlyRestrictSourcesNotAssignedYet)
{
    AssignmentRules rules(3);
    EXPECT_TRUE(rules.CanAssign(1, false, {5, 0, 0}));
    // Source 0 may now go to destinations of group 2 only. One matching group is enough: {1, 2, 0}
    // passes and {1, 3, 0} fails, unless the source is already assigned there, which the second
    // argument says.
    rules.allowedGroups[0] = {2};
    rules.restrictionsActive = true;
    EXPECT_TRUE(rules.CanAssign(0, false, {1, 2, 0}));
    EXPECT_FALSE(rules.CanAssign(0, false, {1, 3, 0}));
    EXPECT_TRUE(rules.CanAssign(0, true, {1, 3, 0}));
    // Lock returns whether it changed anything: repeating the same lock gives false, as does an
    // index outside the three sources.
    EXPECT_TRUE(rules.Lock(1, true));
    EXPECT_FALSE(rules.Lock(1, true));
    EXPECT_FALSE(rules.CanAssign(1, false, {1, 2, 0}));
    EXPECT_TRUE(rules.CanAssign(1, true, {1, 2, 0}));
    // Source 2 has no allowed groups listed and is not locked, so even active restrictions let it
    // go anywhere.
    EXPECT_TRUE(rules.CanAssign(2, false, {9, 9, 9}));
    EXPECT_FALSE(rules.Lock(3, true));
    EXPECT_FALSE(rules.Lock(-1, true));
}

TEST(ModulationMatrix, ASideChainWithAnAmountCountsItsSourceAsAssigned)
{
    // Source 0 modulates; source 2 is its side-chain (index 3).
    EXPECT_THAT(AssignedSources({{true, 3, 0.4f}, {false, 0, 0.0f}, {false, 0, 0.0f}}),
                ElementsAre(true, false, true));
    // The same side-chain index with an amount of 0 no longer counts, so source 2 drops out while
    // source 0 stays.
    EXPECT_THAT(AssignedSources({{true, 3, 0.0f}, {false, 0, 0.0f}, {false, 0, 0.0f}}),
                ElementsAre(true, false, false));
    // An index beyond the sources names none.
    EXPECT_THAT(AssignedSources({{false, 4, 1.0f}, {false, 0, 0.0f}, {false, 0, 0.0f}}),
                ElementsAre(false, false, false));
}

// Flattens a menu to one text per item, id first, so that order, numbering and wording are
// compared together. The enabled flag is not part of the text and needs its own check.
std::vector<std::string> Texts(const std::vector<RemovalMenuItem>& menu)
{
    std::vector<std::string> texts;
    for (const RemovalMenuItem& item : menu)
        texts.push_back(
            item.kind == RemovalMenuItem::Kind::Separator ? "-" : std::to_string(item.id) + " " + item.text);
    return texts;
}

TEST(ModulationMatrix, TheRemovalMenuOffersRemoveAllOnlyForSeveralSources)
{
    // Names are shifted by one against the sources because "None" comes first: source 0 is "LFO"
    // and source 2 is "Random". Ids run on across the separator, so the mute items start at the
    // number of sources plus one.
    const std::vector<std::string> names{"None", "LFO", "Env", "Random"};
    EXPECT_THAT(Texts(BuildRemovalMenu({0, 2}, names)),
                ElementsAre("0 Modulators", "1 Remove LFO", "2 Remove Random", "-", "3 Mute All",
                            "4 Unmute All", "5 Remove All"));
    EXPECT_THAT(Texts(BuildRemovalMenu({1}, names)),
                ElementsAre("0 Modulators", "1 Remove Env", "-", "2 Mute All", "3 Unmute All"));
    const std::vector<RemovalMenuItem> empty = BuildRemovalMenu({}, names);
    ASSERT_THAT(Texts(empty), ElementsAre("1 No modulation assigned"));
    EXPECT_FALSE(empty[0].enabled);
}

TEST(ModulationMatrix, AChosenRemovalItemActsOnItsSources)
{
    using Kind = RemovalChoice::Kind;
    struct Case {
        std::vector<int> assigned;
        int chosen;
        Kind kind;
        std::vector<int> sources;
    };
    // With sources 0 and 2, ids 1 and 2 remove one each, 3 mutes, 4 unmutes and 5 removes both.
    // With one source the ids end at 3, so 4 does nothing. The heading's id 0 and the disabled
    // item 1 of an empty menu do nothing either.
    const Case cases[] = {
        {{0, 2}, 2, Kind::Remove, {2}},    {{0, 2}, 3, Kind::Mute, {0, 2}}, {{0, 2}, 4, Kind::Unmute, {0, 2}},
        {{0, 2}, 5, Kind::Remove, {0, 2}}, {{0, 2}, 6, Kind::Nothing, {}},  {{1}, 3, Kind::Unmute, {1}},
        {{1}, 4, Kind::Nothing, {}},       {{0, 2}, 0, Kind::Nothing, {}},  {{}, 1, Kind::Nothing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.assigned.size() << " sources, item " << c.chosen);
        const RemovalChoice choice = ChooseRemoval(c.assigned, c.chosen);
        EXPECT_EQ(choice.kind, c.kind);
        EXPECT_EQ(choice.sources, c.sources);
    }
}

TEST(ModulationMatrix, HoveringStartsTheTimerOfWhatItChanges)
{
    using Widget = ModulationHover::Widget;
    ModulationHover hover;
    EXPECT_EQ(hover.Enter(Widget::Source, 1), (ModulationHover::Timers{true, false, false}));
    EXPECT_EQ(hover.FocusedSource(), 1);
    EXPECT_EQ(hover.Exit(Widget::Source), (ModulationHover::Timers{true, false, false}));
    // The first exit already cleared the hovered source, so a second one changes nothing and
    // starts no timer.
    EXPECT_EQ(hover.Exit(Widget::Source), (ModulationHover::Timers{}));
    // An amount widget previews only on a current destination.
    EXPECT_EQ(hover.Enter(Widget::Amount, 2), (ModulationHover::Timers{}));
    EXPECT_EQ(hover.Enter(Widget::Destination, 1), (ModulationHover::Timers{false, true, false}));
    EXPECT_EQ(hover.ShownDestination(), 1);
    // From here on a destination is current, which reverses two answers: entering a destination
    // starts no timer, and entering an amount widget does.
    hover.currentDestination = 0;
    EXPECT_EQ(hover.Enter(Widget::Destination, 1), (ModulationHover::Timers{}));
    EXPECT_EQ(hover.Enter(Widget::Amount, 2), (ModulationHover::Timers{false, false, true}));
    EXPECT_EQ(hover.hoveredDestination, 0);
    // Entering the amount widget had set both the source and the destination, so leaving it starts
    // the timers of both.
    EXPECT_EQ(hover.Exit(Widget::Amount), (ModulationHover::Timers{true, true, false}));
    EXPECT_EQ(hover.hoveredSource, -1);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
