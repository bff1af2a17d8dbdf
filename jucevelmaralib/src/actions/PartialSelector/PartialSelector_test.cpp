/*
 * Checks the partial selector on two levels: the pure flag-to-state function through a table, and
 * the built component through its slots, signals, parameters and item appearance. The fixture
 * builds a selector from markup with its parameters and items, and the tests then write parameter
 * values directly and ask for a refresh or simulate the mouse. Results are read back as recorded
 * "index,status" strings, as item colours or as item image names. Blinking runs on a manual clock,
 * so time passes only where a test advances it.
 */
#include "jucevelmaralib/src/actions/PartialSelector/PartialSelector.h"
#include "jucevelmaralib/src/actions/PartialSelector/PartialStatus.h"

#include "jucevelmaralib/src/SmartComponent/SyntheticMouseEvent.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/actions/ComponentFlasher/ComponentFlasher.h"
#include "jucevelmaralib/src/actions/testing/UIActionsTestSupport.h"

#include "basictools/system/Resources.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

// One row of the table: the input flags, the two expected outputs, and a text that names the row
// when it fails.
struct StatusCase {
    const char* what;
    PartialFlags flags;
    int status;
    bool disabled;
};

TEST(PartialStatusTest, TheFirstMatchingStateWins)
{
    // Flags a row leaves out keep their defaults of false or 0. The group-2 row is also hovered
    // and still expects status 0, because a disabled item returns before the hover flag is looked
    // at. With both group flags at 1 the group-3 flag alone enables the item. In the last row the
    // item's own group-3 flag is 0 while another's is at one, which disables it even with its
    // group-2 flag at 0.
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

// These must match the colour attributes written in BuildSelector, which repeats the same values
// as text.
constexpr juce::uint32 kNormal = 0xFF101010;
constexpr juce::uint32 kSelected = 0xFF202020;
constexpr juce::uint32 kActive = 0xFF404040;

// Three partials: last active 1 (four items), on flags 2 to 4, group-2 flags 5 to 7; the items
// "PS_Item_1" to "PS_Item_3".
class PartialSelectorTest : public UIActionsTest {
protected:
    PartialSelectorTest() { RegisterUIActionComponents(builder->GetFactory()); }
    // Called here rather than left to the base class: the clock member is destroyed after this
    // body but before the base, so the components go while the clock still exists.
    ~PartialSelectorTest() override { DestroyComponents(); }

    // The extra attributes are appended to the opening tag, which lets a test switch on flashing
    // or image mode. Returns false when the build fails; the reason is then in the builder's last
    // error.
    bool BuildSelector(const std::string& attributes = "")
    {
        // One position for no partial plus one for each of the three, so partial i sits at value
        // (i + 1) / 3.
        Param(1).items = 4;
        std::string children;
        // The order of these children gives each parameter its role: 1 + 3 + 3 = 7 ids for three
        // partials. No group-3 parameters are bound.
        for (int id = 1; id <= 7; ++id)
            children += "<multiple_params param=\"" + std::to_string(id) + "\"/>";
        // Titles count from 1, while slots, signals and Blink count partials from 0: "PS_Item_1"
        // is index 0.
        for (int k = 1; k <= 3; ++k)
            children += "<smartcomponent title=\"PS_Item_" + std::to_string(k) + "\" x=\"" +
                        std::to_string(20 * k) + "\" y=\"0\" w=\"20\" h=\"20\"/>";
        return BuildComponents(
            R"(<partialselector title="PS" x="0" y="0" w="100" h="20" nb-partial="3" partial-default-color="FF101010"
                partial-selected-color="FF202020" partial-hover-color="FF303030" partial-active-color="FF404040" )" +
            attributes + ">" + children + "</partialselector>");
    }
    PartialSelector& Selector() { return Built<PartialSelector>("PS"); }
    // The images "parts/<k><suffix>.png" of the three items, for each suffix, in a resources folder.
    void WriteImages(std::initializer_list<const char*> suffixes)
    {
        // The markup gives the image path as the relative "parts", so the test's folder has to be
        // among the resource paths.
        Resources::GetInstance()->AddNewResourcesPath(folder.Path().string() + "/");
        // One transparent picture serves all files; the tests tell the images apart by name only.
        juce::Image image(juce::Image::ARGB, 20, 20, true);
        juce::MemoryOutputStream stream;
        juce::PNGImageFormat().writeImageToStream(image, stream);
        const std::string png(static_cast<const char*>(stream.getData()), stream.getDataSize());
        for (int k = 1; k <= 3; ++k)
            for (const char* suffix : suffixes)
                folder.WriteFile("parts/" + std::to_string(k) + suffix + ".png", png);
    }
    std::string ItemImage(int k)
    {
        return Component("PS_Item_" + std::to_string(k)).GetBackgroundImageName();
    }
    juce::Colour ItemColour(int k)
    {
        return Component("PS_Item_" + std::to_string(k)).Background().GetColour();
    }

    ManualWidgetClock clock;
};

TEST_F(PartialSelectorTest, EachItemShowsTheStateOfItsPartial)
{
    // With four items, 2/3 is position 2, which is the partial of index 1. Parameter 7 is the
    // group-2 flag of the third partial and disables it.
    Param(1).value = 2.0f / 3.0f;
    Param(7).value = 1.0f;
    ASSERT_TRUE(BuildSelector()) << builder->GetLastError();
    EXPECT_FLOAT_EQ(Param(3).value, 1.0f) << "the loaded GUI selects the last active partial";
    // Written after the build, since loading itself writes on flags, as the check above shows.
    Param(2).value = 1.0f;
    // The recorder has to be connected before the slot runs, as it collects only what is emitted
    // from then on.
    std::vector<std::string> statuses;
    RecordSignal<int, int>(Selector(), "PartialSelect_ItemStatus", statuses);
    CallSlot<void()>("PS", "PartialSelect_SendAllStatus");
    // The second partial is both on (parameter 3) and last active, and 3 wins over 1. The third
    // reports status 0 because it is disabled.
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
    // Starting from a cleared selection, the on flag found below at parameter 4 comes from
    // selecting index 2.
    Selector().ClearSelection();
    Selector().Select(2, false);
    CallSlot<void(const std::string&, int)>("PS", "PartialSelect_LastActive", std::string(), 2);
    EXPECT_THAT(last, ElementsAre("2"));
    EXPECT_FLOAT_EQ(Param(1).value, 1.0f) << "(2 + 1) / 3";
    EXPECT_FLOAT_EQ(Param(4).value, 1.0f);
    EXPECT_FLOAT_EQ(Param(2).value, 0.0f);
    // The valid indexes are 0 to 2. Index 3 would ask for (3 + 1) / 3, beyond the parameter's
    // range, so no second signal may appear.
    CallSlot<void(const std::string&, int)>("PS", "PartialSelect_LastActive", std::string(), 3);
    EXPECT_THAT(last, ElementsAre("2")) << "past the partials";
}

TEST_F(PartialSelectorTest, OnlyIndexesOfTheItemsBlink)
{
    ASSERT_TRUE(BuildSelector()) << builder->GetLastError();
    // One below the range, the first index past it, and one far past it.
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
    // An assertion rather than an expectation, because the next lines dereference the flasher.
    ASSERT_NE(Selector().GetFlasher(), nullptr);
    EXPECT_EQ(Selector().GetFlasher()->GetTiming().GetFadeInTicks(), 2u);
    EXPECT_EQ(Selector().GetFlasher()->GetTiming().GetFadeOutTicks(), 4u);
    Selector().Blink(0);
    // The colour is checked at 300 on the clock, when the fade-in is complete. The further 800
    // cover the fade-out, after which the item must have its normal colour back.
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
    const juce::MouseEvent event = SyntheticMouseEvent(item);
    // The listener methods are called directly, so no real pointer is involved. The third item has
    // index 2, hence "2,2" for hovered and "2,0" once the mouse has left.
    Selector().MouseEntered(&item, event);
    Selector().MouseExited(&item, event);
    EXPECT_THAT(statuses, ElementsAre("2,2", "2,0"));
}

// No suffix is given for the hovered state, so a hovered item falls back to the default image.
constexpr const char* kImageMode =
    R"(partial-img-path="parts" partial-default-img="_off" partial-selected-img="_on" )"
    R"(partial-disabled-img="_dis" partial-active-img="_act")";

TEST_F(PartialSelectorTest, InImageModeEachItemShowsTheImageOfItsState)
{
    WriteImages({"_off", "_on", "_dis", "_act"});
    Param(1).value = 2.0f / 3.0f;  // the second partial is the last active one
    Param(7).value = 1.0f;         // the third is disabled
    ASSERT_TRUE(BuildSelector(kImageMode)) << builder->GetLastError();
    Param(2).value = 1.0f;
    CallSlot<void()>("PS", "PartialSelect_SendAllStatus");
    EXPECT_THAT(ItemImage(1), EndsWith("parts/1_on.png"));
    EXPECT_THAT(ItemImage(2), EndsWith("parts/2_act.png"));
    EXPECT_THAT(ItemImage(3), EndsWith("parts/3_dis.png"));
    EXPECT_EQ(ItemColour(1), juce::Colour()) << "no colour in image mode";

    // With its group-2 flag back at 0 the third partial is enabled again, so entering it gives the
    // hovered state instead of the disabled one.
    Param(7).value = 0.0f;
    Selector().MouseEntered(&Component("PS_Item_3"), SyntheticMouseEvent(Component("PS_Item_3")));
    EXPECT_THAT(ItemImage(3), EndsWith("parts/3_off.png")) << "hovered";
}

TEST_F(PartialSelectorTest, TheImageSuffixesDefaultToTheDefaultOneWhichIsRequired)
{
    // Only the default images exist, while the three items are put in three different states: on,
    // last active and disabled. Each must still resolve to its own "_off" file.
    WriteImages({"_off"});
    Param(1).value = 2.0f / 3.0f;
    Param(7).value = 1.0f;
    ASSERT_TRUE(BuildSelector(R"(partial-img-path="parts" partial-default-img="_off")"))
        << builder->GetLastError();
    Param(2).value = 1.0f;
    CallSlot<void()>("PS", "PartialSelect_SendAllStatus");
    for (int k = 1; k <= 3; ++k)
        EXPECT_THAT(ItemImage(k), EndsWith("parts/" + std::to_string(k) + "_off.png")) << k;

    // The second build starts afresh, so the components are registered again as the fixture's
    // constructor did for the first. A selected suffix alone does not stand in for the default
    // one.
    Reset();
    RegisterUIActionComponents(builder->GetFactory());
    EXPECT_FALSE(BuildSelector(R"(partial-img-path="parts" partial-selected-img="_on")"));
    EXPECT_THAT(builder->GetLastError(),
                ::testing::HasSubstr("Partial Editor - Missing default image suffix"));
}

TEST_F(PartialSelectorTest, ABlinkingItemInImageModeAlternatesItsDisabledAndActiveImages)
{
    WriteImages({"_off", "_on", "_dis", "_act"});
    ASSERT_TRUE(BuildSelector(kImageMode)) << builder->GetLastError();
    Selector().Blink(0);
    std::vector<std::string> shown;
    // Four ticks alternate the two images twice. The fifth ends the blink and brings back the
    // image of the item's actual state, here the default one.
    for (int tick = 0; tick < 5; ++tick) {
        clock.Advance(200);
        const std::string image = ItemImage(1);
        shown.push_back(image.substr(image.rfind('/') + 1));
    }
    EXPECT_THAT(shown, ElementsAre("1_dis.png", "1_act.png", "1_dis.png", "1_act.png", "1_off.png"));
    EXPECT_FALSE(Selector().IsBlinking());
}

TEST_F(PartialSelectorTest, WithAlphasTheItemsShowTheirOwnColours)
{
    // With two partials there are three positions, so value 1 is position 2, the partial of index
    // 1. Parameters 2 and 3 are the on flags.
    Param(1).items = 3;
    Param(1).value = 1.0f;  // the second partial is the last active one
    ASSERT_TRUE(BuildComponents(
        R"(<partialselector title="PS" x="0" y="0" w="100" h="20" nb-partial="2" uses-alphas="1" )"
        R"(partial-default-color="FF101010" partial-active-color="FF404040">)"
        R"(<multiple_params param="1"/><multiple_params param="2"/><multiple_params param="3"/>)"
        R"(<smartcomponent title="PS_Item_1" x="0" y="0" w="20" h="20" fg-color="80FF0000" bg-color="FF00FF00"/>)"
        R"(<smartcomponent title="PS_Item_2" x="20" y="0" w="20" h="20" fg-color="80FF0000" bg-color="FF0000FF"/>)"
        R"(</partialselector>)"))
        << builder->GetLastError();
    Param(2).value = 1.0f;
    CallSlot<void()>("PS", "PartialSelect_SendAllStatus");
    SmartComponent& on = Component("PS_Item_1");
    SmartComponent& last = Component("PS_Item_2");
    EXPECT_EQ(on.Background().GetColour(), juce::Colour(0xFF00FF00u))
        << "an item that is on: its own background";
    // Fully transparent and without a gradient, so the foreground of an item that is merely on
    // adds nothing over its background.
    EXPECT_EQ(on.Foreground().GetColour(), juce::Colour(0x00FFFFFFu));
    EXPECT_FALSE(on.Foreground().GetUseGradient());
    EXPECT_EQ(last.Background().GetColour(), juce::Colour(0xFF101010u))
        << "the last active: the default colour";
    EXPECT_EQ(last.Foreground().GetColour(), juce::Colour(0x80FF0000u));
    EXPECT_TRUE(last.Foreground().GetUseGradient());
    ASSERT_EQ(last.Background().GetGradient().stops.size(), 1u);
    // The stop keeps the red of the item's foreground and scales its alpha: 0x80 is 128, and 0.75
    // * 128 = 96, which is 0x60.
    EXPECT_EQ(last.Background().GetGradient().stops[0].colour, juce::Colour(0x60FF0000u))
        << "0.75 of its alpha";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
