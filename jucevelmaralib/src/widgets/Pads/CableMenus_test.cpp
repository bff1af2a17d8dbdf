#include "jucevelmaralib/src/widgets/Pads/CableMenus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// One line per entry: "[x] " before a ticked text, "(off) " before a disabled one, "#id" after it;
// a group's entries follow it, indented.
std::vector<std::string> Lines(const CableMenu& menu)
{
    const auto line = [](const std::string& text, bool enabled, bool ticked) {
        return std::string(ticked ? "[x] " : "") + (enabled ? "" : "(off) ") + text;
    };
    std::vector<std::string> lines{menu.header};
    for (const CableMenu::Group& group : menu.groups) {
        lines.push_back(line(group.title, group.enabled, group.ticked));
        for (const CableMenu::Entry& e : group.entries)
            lines.push_back("  " + line(e.text, e.enabled, e.ticked) + " #" + std::to_string(e.id));
    }
    for (const CableMenu::Entry& e : menu.actions)
        lines.push_back(line(e.text, e.enabled, e.ticked) + " #" + std::to_string(e.id));
    return lines;
}

// Three inputs over None, LFO, ENV, OSC: input 1 on LFO, input 2 on ENV, input 3 on LFO.
class CableMenusTest : public ::testing::Test {
protected:
    CableMenusTest()
    {
        const std::vector<std::string> items{"None", "LFO", "ENV", "OSC"};
        state = {{items, items, items}, {"Cutoff", "Pitch", "Pan"}, {1, 2, 1}, 0};
        inputGroups = {MakeInputSubMenu("Filter", "0", "Patch", 4, 3),
                       MakeInputSubMenu("Voice", "1_2", "Patch", 4, 3)};
        outputGroups = {MakeOutputSubMenu("Mod", "1_2", "Patch", 4, 3),
                        MakeOutputSubMenu("Osc", "3", "Patch", 4, 3)};
    }

    CablePatchState state;
    std::vector<CableSubMenu> inputGroups;
    std::vector<CableSubMenu> outputGroups;
};

TEST_F(CableMenusTest, AnOutputListsTheInputsAndRemovesAllItsConnections)
{
    EXPECT_THAT(Lines(OutputCableMenu(state, inputGroups, 1)),
                ElementsAre("LFO", "Filter", "  Cutoff #10", "Voice", "  Pitch #11", "  Pan #12",
                            "Remove Connections #2"));
    EXPECT_THAT(OutputCableMenuChoice(state, 1, kRemoveConnectionId), ElementsAre(Pair(0, 0), Pair(2, 0)));
    EXPECT_THAT(OutputCableMenuChoice(state, 3, kFirstChoiceId + 1), ElementsAre(Pair(1, 3)));
    EXPECT_THAT(Lines(OutputCableMenu(state, inputGroups, 3)).back(), "  Pan #12")
        << "nothing on OSC to remove";
    EXPECT_TRUE(OutputCableMenuChoice(state, 3, kFirstChoiceId + 3).empty()) << "no fourth input";
}

TEST_F(CableMenusTest, AnInputTicksItsConnectionAndTheGroupHoldingIt)
{
    EXPECT_THAT(Lines(InputCableMenu(state, outputGroups, 1, {0, -1})),
                ElementsAre("Pitch", "[x] Mod", "  LFO #11", "  [x] ENV #12", "Osc", "  OSC #13",
                            "Remove Connection #2"));
    state.connections[1] = 0;
    EXPECT_THAT(Lines(InputCableMenu(state, outputGroups, 1, {0, 3})),
                ElementsAre("Pitch", "Mod", "  LFO #11", "  ENV #12", "Osc", "  OSC #13",
                            "Bypass Default Connection #1"));
}

TEST(CableMenuChoice, ForAnInput)
{
    const CableInputIndices indices{0, 3};
    EXPECT_EQ(InputCableMenuChoice(kRemoveConnectionId, indices), 0);
    EXPECT_EQ(InputCableMenuChoice(kBypassConnectionId, indices), 3);
    EXPECT_EQ(InputCableMenuChoice(kFirstChoiceId + 2, indices), 2);
    EXPECT_EQ(InputCableMenuChoice(0, indices), std::nullopt) << "dismissed";
}

TEST_F(CableMenusTest, ItemsAreCountedAcrossTheGroups)
{
    const struct {
        int index;
        std::vector<bool> enabled;  // Filter's item, then Voice's two
    } cases[] = {
        {0, {false, true, true}}, {1, {true, false, true}}, {2, {true, true, false}},
        {3, {true, true, true}},  {-1, {true, true, true}},
    };
    for (const auto& c : cases) {
        std::vector<CableSubMenu> groups = inputGroups;
        SetCableMenuItemEnabled(groups, c.index, false);
        EXPECT_EQ((std::vector<bool>{groups[0].items[0].enabled, groups[1].items[0].enabled,
                                     groups[1].items[1].enabled}),
                  c.enabled)
            << "item " << c.index;
    }
    SetCableSubMenuEnabled(outputGroups, 2, false);
    SetCableSubMenuEnabled(outputGroups, -1, false);
    EXPECT_TRUE(outputGroups[0].enabled && outputGroups[1].enabled);
    SetCableSubMenuEnabled(outputGroups, 1, false);
    EXPECT_THAT(Lines(InputCableMenu(state, outputGroups, 0, {0, -1}))[4], "(off) Osc");
}

TEST(CableSubMenuOrder, OutputIndicesMayNotOutnumberTheItems)
{
    EXPECT_THAT(
        [] { MakeOutputSubMenu("G", "0_1_2", "Patch", 2, 5); },
        ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr("out of order for indexParam 2")));
    EXPECT_THAT(
        [] { MakeOutputSubMenu("G", "0_1_1", "Patch", 2, 5); },
        ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr("out of order for indexDisplay 2")));
    EXPECT_THAT([] { MakeInputSubMenu("G", "", "Patch", 4, 3); },
                ::testing::ThrowsMessage<std::exception>(::testing::HasSubstr("not well formed")));
    EXPECT_EQ(MakeInputSubMenu("G", "2_0", "Patch", 4, 3).items[0].index, 2);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
