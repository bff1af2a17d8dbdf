/*
 * Checks the allowance arithmetic on its own and then the constrainer built from markup on fake
 * parameters. The fixture sets the parameters, builds the action, and plays the model's part by
 * storing a value and calling UpdateViewFromModel. Results are read from the current polyphony,
 * the values written to parameter 3 and the recorded DisableItem signals. RecordSignal needs a
 * built constrainer, so it follows the build in each test that uses it.
 */
#include "jucevelmaralib/src/actions/UnisonPolyConstrainer/UnisonPolyConstrainer.h"
#include "jucevelmaralib/src/actions/UnisonPolyConstrainer/PolyAllowance.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::vector<int> kDefaultPolyVoices{1, 2, 3, 4, 5, 6, 7, 8, 16, 32};

struct AllowanceCase {
    int unison;
    int index;
    int value;
};

TEST(PolyAllowanceTest, TheAllowanceIsTheLargestEntryNotAboveTheTopDividedByUnison)
{
    // The division drops the remainder: 32 / 3 is 10, which falls between 8 and 16 and gives index
    // 7, the same as 32 / 4 = 8. With one voice the allowance is 32, and the last index is
    // returned.
    const AllowanceCase cases[] = {
        {.unison = 4, .index = 7, .value = 8},  {.unison = 3, .index = 7, .value = 8},
        {.unison = 2, .index = 8, .value = 16}, {.unison = 1, .index = 9, .value = 32},
        {.unison = 64, .index = 9, .value = 0},
    };
    for (const AllowanceCase& c : cases) {
        const PolyAllowance allowed = AllowedPoly(kDefaultPolyVoices, c.unison);
        EXPECT_EQ(allowed.index, c.index) << c.unison;
        EXPECT_EQ(allowed.value, c.value) << c.unison;
    }
}

TEST(PolyAllowanceTest, ListsAreReadSortedAndValuesFoundAmongAllButTheLast)
{
    EXPECT_THAT(ParsePolyVoices("4,1,2"), ElementsAre(1, 2, 4));
    // The unreadable piece becomes 0 and sorting moves it to the front.
    EXPECT_THAT(ParsePolyVoices("8,x"), ElementsAre(0, 8));
    EXPECT_EQ(PolyIndexOf(kDefaultPolyVoices, 16), 8);
    // 12 is not in the list, so the last index, 9, stands for it.
    EXPECT_EQ(PolyIndexOf(kDefaultPolyVoices, 12), 9);
    EXPECT_FLOAT_EQ(IndexValue(7, 10), 7.0f / 9.0f);
    EXPECT_FLOAT_EQ(IndexValue(0, 1), 0.0f);
}

// Poly mode 1, unison voices 2 ("1" to "4"), polyphony 3 (ten items), unison switch 4.
class UnisonPolyConstrainerTest : public UIActionsTest {
protected:
    bool BuildConstrainer(const std::string& attributes = "",
                          std::vector<std::string> unisonItems = {"1", "2", "3", "4"},
                          int polyphonyItems = 10)
    {
        Param(1).value = 1.0f;
        // The count is taken before the texts are moved out on the next line. Both must be set
        // before the build, because the constructor compares them and parses the texts.
        Param(2).items = static_cast<int>(unisonItems.size());
        Param(2).itemNames = std::move(unisonItems);
        Param(3).items = polyphonyItems;
        Param(4).value = 1.0f;
        return BuildActions(R"(<unisonpolyconstrainer title="U" )" + attributes + R"(>
            <multiple_params param="1"/><multiple_params param="2"/><multiple_params param="3"/>
            <multiple_params param="4"/></unisonpolyconstrainer>)");
    }
    UnisonPolyConstrainer& Constrainer() { return Action<UnisonPolyConstrainer>("U"); }
    void Set(int id, float value)
    {
        Param(id).value = value;
        Constrainer().UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
    // Only fits ten polyphony items, whose normalised values are index / 9; a test with another
    // count has to call Set itself.
    void SetPolyphony(int index) { Set(3, static_cast<float>(index) / 9.0f); }
    // Likewise assumes four unison items, so index 3 gives 1.0 and selects "4".
    void SetUnisonItem(int index) { Set(2, static_cast<float>(index) / 3.0f); }
    std::vector<std::string> Disabled()
    {
        std::vector<std::string> disabled;
        // A recorded item reads "index,flag" with a flag of 0 or 1, so its last character tells
        // whether the entry is disabled and the text before the comma is its index.
        for (const std::string& item : items)
            if (item.back() == '1')
                disabled.push_back(item.substr(0, item.find(',')));
        return disabled;
    }

    std::vector<std::string> items;
};

TEST_F(UnisonPolyConstrainerTest, FourUnisonVoicesLowerSixteenToEightAndOneVoiceRestoresIt)
{
    ASSERT_TRUE(BuildConstrainer()) << builder->GetLastError();
    RecordSignal<int, int>(Constrainer(), "DisableItem", items);
    Set(1, 1.0f);
    SetPolyphony(8);
    EXPECT_EQ(Constrainer().GetCurrentPoly(), 16);
    // Drops the signals sent by the poly mode and polyphony changes, so that the ten counted below
    // come from the unison change alone.
    items.clear();
    SetUnisonItem(3);
    EXPECT_EQ(Constrainer().GetCurrentPoly(), 8);
    ASSERT_FALSE(Param(3).valuesSet.empty());
    EXPECT_FLOAT_EQ(Param(3).valuesSet.back().first, 7.0f / 9.0f);
    EXPECT_FALSE(Param(3).valuesSet.back().second) << "without notification";
    EXPECT_EQ(items.size(), 10u);
    EXPECT_THAT(Disabled(), ElementsAre("8", "9"));

    items.clear();
    SetUnisonItem(0);
    EXPECT_EQ(Constrainer().GetCurrentPoly(), 16);
    // Sixteen is entry 8 of ten, hence 8 / 9. The restored value is written first, and Constrain
    // then sends a 0 for each item.
    EXPECT_FLOAT_EQ(Param(3).valuesSet.back().first, 8.0f / 9.0f);
    EXPECT_TRUE(Disabled().empty());
}

TEST_F(UnisonPolyConstrainerTest, OutOfPolyModeOnlyUnisonChangesConstrain)
{
    ASSERT_TRUE(BuildConstrainer()) << builder->GetLastError();
    RecordSignal<int, int>(Constrainer(), "DisableItem", items);
    Set(1, 0.0f);
    SetPolyphony(9);
    EXPECT_TRUE(items.empty());
    // Item 2 is "3" voices. The change constrains although poly mode is off, whereas the polyphony
    // change before it sent nothing.
    SetUnisonItem(2);
    EXPECT_EQ(Constrainer().GetCurrentPoly(), 8) << "32 / 3 voices allows 8";
    EXPECT_THAT(Disabled(), ElementsAre("8", "9"));
}

TEST_F(UnisonPolyConstrainerTest, TheSwitchAndAnInvertedModeFollowTheirOwnRules)
{
    // The list is sorted to 2, 4, 8, and three polyphony items match its three entries.
    ASSERT_TRUE(BuildConstrainer(R"(invert-poly-mode="true" poly-voices="8,2,4")", {"1", "2", "3", "4"}, 3))
        << builder->GetLastError();
    RecordSignal<int, int>(Constrainer(), "DisableItem", items);
    Set(1, 1.0f);
    // Normalised 1.0 is the last of the three items, so the polyphony becomes 8.
    Set(3, 1.0f);
    EXPECT_TRUE(items.empty()) << "above 0.5 is out of poly mode when inverted";
    Set(1, 0.0f);
    SetUnisonItem(1);
    EXPECT_EQ(Constrainer().GetCurrentPoly(), 4) << "8 / 2 voices";
    Set(4, 0.0f);
    EXPECT_EQ(Constrainer().GetCurrentPoly(), 8) << "unison off puts it back";
}

// A preset manager that holds the voice counts while told to.
class HoldingPresetManager : public IPresetManager {
public:
    HoldingPresetManager() : IPresetManager(0) {}
    bool HoldsVoiceCounts() override { return held; }
    bool held = false;
};

TEST_F(UnisonPolyConstrainerTest, WhileThePresetManagerHoldsTheVoiceCountsNothingIsLoweredOrRestored)
{
    HoldingPresetManager presets;
    // The builder is replaced before the build because Create takes the preset manager from its
    // builder. The raw pointer for states is taken while fresh still owns the object, as ownership
    // leaves with the return.
    ReplaceBuilder([this, &presets](SmartComponent* newRoot) {
        auto fresh =
            std::make_unique<StateBuilder>(newRoot, &presets, BasicMidiAssignmentManager::GetInstance());
        states = fresh.get();
        RegisterButtonsComponents(fresh->GetFactory());
        return fresh;
    });
    RegisterActions();
    ASSERT_TRUE(BuildConstrainer()) << builder->GetLastError();
    RecordSignal<int, int>(Constrainer(), "DisableItem", items);
    SetPolyphony(8);
    presets.held = true;
    // The count of 4 is still stored while held; only the lowering and the signals are left out.
    SetUnisonItem(3);
    EXPECT_EQ(Constrainer().GetCurrentPoly(), 16) << "a preset's sixteen voices with four unison voices";
    EXPECT_TRUE(items.empty());

    presets.held = false;
    // Releasing the hold triggers nothing by itself, so a new report is needed. It lowers 16 to 8
    // and remembers 16.
    SetUnisonItem(2);
    EXPECT_EQ(Constrainer().GetCurrentPoly(), 8) << "held no more: three unison voices allow 8";
    presets.held = true;
    SetUnisonItem(0);
    EXPECT_EQ(Constrainer().GetCurrentPoly(), 8) << "unison off while held restores nothing";
    presets.held = false;
    // The same item is reported again: the 16 remembered before the hold is still there and is now
    // put back.
    SetUnisonItem(0);
    EXPECT_EQ(Constrainer().GetCurrentPoly(), 16);
}

// The message needs to be only a part of the builder's last error, which may carry a prefix such
// as the action's tag.
struct UnisonErrorCase {
    const char* what;
    std::vector<std::string> items;
    const char* attributes;
    const char* message;
};

TEST_F(UnisonPolyConstrainerTest, BadParametersFailTheBuild)
{
    const UnisonErrorCase cases[] = {
        {"not discrete", {}, "", "Unison voices parameter must be discrete."},
        {"not a number", {"1", "two"}, "", "Error converting unison voices parameter list to number"},
        {"no voices", {"0", "2"}, "", "Unison voices must be at least 1"},
        {"more items than values",
         {"1", "2"},
         R"(poly-voices="1,2")",
         "The polyphony parameter has more items than poly-voices has values."},
    };
    for (const UnisonErrorCase& c : cases) {
        Restart();
        EXPECT_FALSE(BuildConstrainer(c.attributes, c.items)) << c.what;
        EXPECT_THAT(builder->GetLastError(), HasSubstr(c.message)) << c.what;
    }
    Restart();
    // A discrete unison parameter alone is not enough: the count check comes first and fails for
    // the single id.
    Param(2).items = 3;
    EXPECT_FALSE(BuildActions(
        R"(<unisonpolyconstrainer title="U"><multiple_params param="2"/></unisonpolyconstrainer>)"));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("Expected 4 parameters, got 1."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
