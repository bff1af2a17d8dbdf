#include "jucevelmaralib/src/actions/PartialSelector/PartialSelector.h"
#include "jucevelmaralib/src/actions/PartialSelector/PartialStatus.h"

#include "jucevelmaralib/src/SmartComponent/SyntheticMouseEvent.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/actions/ComponentFlasher/ComponentFlasher.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;

struct StatusCase {
    const char* what;
    PartialFlags flags;
    int status;
    bool disabled;
};

TEST(PartialStatusTest, TheFirstMatchingStateWins)
{
    const StatusCase cases[] = {
        {"last beats on", {.last = true, .on = true}, 3, false},
        {"on beats hover", {.on = true, .hovered = true}, 1, false},
        {"hovered", {.hovered = true}, 2, false},
        {"idle", {}, 0, false},
        {"a group-2 flag disables", {.group2 = 1.0f, .hovered = true}, 0, true},
        {"a group-3 flag enables", {.group2 = 1.0f, .group3 = 1.0f}, 0, false},
        {"any group-3 flag at one disables the others", {.anyGroup3AtOne = true}, 0, true},
    };
    for (const StatusCase& c : cases) {
        const PartialStatus status = StatusOf(c.flags);
        EXPECT_EQ(status.status, c.status) << c.what;
        EXPECT_EQ(status.disabled, c.disabled) << c.what;
    }
}

constexpr juce::uint32 kNormal = 0xFF101010;
constexpr juce::uint32 kSelected = 0xFF202020;
constexpr juce::uint32 kActive = 0xFF404040;

// Three partials: last active 1 (four items), on flags 2 to 4, group-2 flags 5 to 7; the items
// "PS_Item_1" to "PS_Item_3".
class PartialSelectorTest : public UIActionsTest {
protected:
    PartialSelectorTest() { RegisterUIActionComponents(builder->GetFactory()); }
    ~PartialSelectorTest() override { DestroyComponents(); }

    bool BuildSelector(const std::string& attributes = "")
    {
        Param(1).items = 4;
        std::string children;
        for (int id = 1; id <= 7; ++id)
            children += "<multiple_params param=\"" + std::to_string(id) + "\"/>";
        for (int k = 1; k <= 3; ++k)
            children += "<smartcomponent title=\"PS_Item_" + std::to_string(k) + "\" x=\"" +
                        std::to_string(20 * k) + "\" y=\"0\" w=\"20\" h=\"20\"/>";
        return BuildComponents(
            R"(<partialselector title="PS" x="0" y="0" w="100" h="20" nb-partial="3" partial-default-color="FF101010"
                partial-selected-color="FF202020" partial-hover-color="FF303030" partial-active-color="FF404040" )" +
            attributes + ">" + children + "</partialselector>");
    }
    PartialSelector& Selector() { return Built<PartialSelector>("PS"); }
    juce::Colour ItemColour(int k)
    {
        return Component("PS_Item_" + std::to_string(k)).Background().GetColour();
    }

    ManualWidgetClock clock;
};

TEST_F(PartialSelectorTest, EachItemShowsTheStateOfItsPartial)
{
    Param(1).value = 2.0f / 3.0f;
    Param(7).value = 1.0f;
    ASSERT_TRUE(BuildSelector()) << builder->GetLastError();
    EXPECT_FLOAT_EQ(Param(3).value, 1.0f) << "the loaded GUI selects the last active partial";
    Param(2).value = 1.0f;
    std::vector<std::string> statuses;
    RecordSignal<int, int>(Selector(), "PartialSelect_ItemStatus", statuses);
    CallSlot<void()>("PS", "PartialSelect_SendAllStatus");
    EXPECT_THAT(statuses, ElementsAre("0,1", "1,3", "2,0"));
    EXPECT_EQ(ItemColour(1), juce::Colour(kSelected));
    EXPECT_EQ(ItemColour(2), juce::Colour(kActive));
    EXPECT_EQ(ItemColour(3), juce::Colour(kNormal));
}

TEST_F(PartialSelectorTest, SettingTheLastActivePartialWritesItAndTheSelection)
{
    ASSERT_TRUE(BuildSelector()) << builder->GetLastError();
    std::vector<std::string> last;
    RecordSignal<int>(Selector(), "PartialSelect_LastActiveSignal", last);
    Selector().ClearSelection();
    Selector().Select(2, false);
    CallSlot<void(const std::string&, int)>("PS", "PartialSelect_LastActive", std::string(), 2);
    EXPECT_THAT(last, ElementsAre("2"));
    EXPECT_FLOAT_EQ(Param(1).value, 1.0f) << "(2 + 1) / 3";
    EXPECT_FLOAT_EQ(Param(4).value, 1.0f);
    EXPECT_FLOAT_EQ(Param(2).value, 0.0f);
    CallSlot<void(const std::string&, int)>("PS", "PartialSelect_LastActive", std::string(), 3);
    EXPECT_THAT(last, ElementsAre("2")) << "past the partials";
}

TEST_F(PartialSelectorTest, OnlyIndexesOfTheItemsBlink)
{
    ASSERT_TRUE(BuildSelector()) << builder->GetLastError();
    for (int index : {-1, 3, 12}) {
        CallSlot<void(int)>("PS", "PartialSelect_Blink", index);
        EXPECT_FALSE(Selector().IsBlinking()) << index;
    }
    CallSlot<void(int)>("PS", "PartialSelect_Blink", 2);
    EXPECT_TRUE(Selector().IsBlinking());
}

TEST_F(PartialSelectorTest, ABlinkingItemIsFlashedWhiteAndRestoredAfterItsTime)
{
    ASSERT_TRUE(BuildSelector(R"(flash-partial="1")")) << builder->GetLastError();
    ASSERT_NE(Selector().GetFlasher(), nullptr);
    EXPECT_EQ(Selector().GetFlasher()->GetTiming().GetFadeInTicks(), 2u);
    EXPECT_EQ(Selector().GetFlasher()->GetTiming().GetFadeOutTicks(), 4u);
    Selector().Blink(0);
    clock.Advance(200);
    clock.Advance(100);
    EXPECT_EQ(ItemColour(1), juce::Colours::white) << "the fade-in reached full white";
    clock.Advance(800);
    EXPECT_FALSE(Selector().IsBlinking());
    EXPECT_EQ(ItemColour(1), juce::Colour(kNormal));
}

TEST_F(PartialSelectorTest, AHoveredItemShowsItsHoverState)
{
    ASSERT_TRUE(BuildSelector()) << builder->GetLastError();
    std::vector<std::string> statuses;
    RecordSignal<int, int>(Selector(), "PartialSelect_ItemStatus", statuses);
    SmartComponent& item = Component("PS_Item_3");
    const juce::MouseEvent event = SyntheticMouseEvent();
    Selector().MouseEntered(&item, event);
    Selector().MouseExited(&item, event);
    EXPECT_THAT(statuses, ElementsAre("2,2", "2,0"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
