/*
 * Checks the rules behind highlighted tips as plain functions: literal values go in and the
 * results are compared, with no component built. The first tests cover how a tip region is stored
 * and how names and method words are read. Of the two table tests, one goes from the switches to
 * what is visible, the other from a menu choice to the new switches. No test leaves state behind
 * for another.
 */
#include "jucevelmaralib/src/PresetWidgets/HighlightRules.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::HighlightRules {
namespace {

using DeclarativeUI::Test::ErrorOf;

TEST(HighlightRegion, EitherBoundOtherThanMinusOneMakesATip)
{
    EXPECT_TRUE((TipRegion{0.3f, -1.0f}.IsTip()));
    // Zero is a valid bound; -1 is the value that stands for unset.
    EXPECT_TRUE((TipRegion{-1.0f, 0.0f}.IsTip()));
    EXPECT_FALSE((TipRegion{-1.0f, -1.0f}.IsTip()));
}

TEST(HighlightRegion, BytesRoundTripAndAWrongSizeIsNoTip)
{
    const auto bytes = RegionToBytes({0.25f, 0.75f});
    EXPECT_EQ(RegionFromBytes(bytes.data(), kRegionBytes), (TipRegion{0.25f, 0.75f}));
    // Size and pointer are checked separately: four bytes hold just one of the two floats, and a
    // null pointer is refused even with the right size.
    EXPECT_FALSE(RegionFromBytes(bytes.data(), 4).IsTip());
    EXPECT_FALSE(RegionFromBytes(nullptr, kRegionBytes).IsTip());
}

TEST(HighlightNames, TheTargetDropsEveryBgAndTheLabelAddsText)
{
    EXPECT_EQ(DefaultTargetName("Cutoff bg"), "Cutoff");
    // Each " bg" goes together with its leading space, so a single space is left between "Env" and
    // "Amount".
    EXPECT_EQ(DefaultTargetName("Env bg Amount bg"), "Env Amount");
    EXPECT_EQ(DefaultTargetName("Cutoff"), "Cutoff");
    EXPECT_EQ(DefaultLabelName("Cutoff"), "Cutoff Text");
}

TEST(HighlightMethods, EmptyIsTheDefaultAndAnyOtherSpellingThrows)
{
    EXPECT_EQ(ParseMethod("C", ""), Method::knob);
    EXPECT_EQ(ParseMethod("C", "border"), Method::border);
    EXPECT_EQ(ParseMethod("C", "none"), Method::none);
    EXPECT_EQ(ParseLabelMethod("C", ""), LabelMethod::textColour);
    EXPECT_EQ(ParseLabelMethod("C", "open-close"), LabelMethod::openClose);
    // Case matters in the spelling. The message starts with the component name passed as first
    // argument and ends with the refused word.
    EXPECT_EQ(ErrorOf([] { ParseMethod("C", "Knob"); }), "C: highlight-method unknown: Knob");
    EXPECT_EQ(ErrorOf([] { ParseLabelMethod("C", "text-color"); }),
              "C: highlight-method unknown: text-color");
}

TEST(HighlightSwitches, ActiveDisplayedShownAndEditButtonFollowTheSwitches)
{
    // Switches is filled by position: tips on, edit mode, hover amount and the hover-only flag,
    // which is false when left out.
    struct Case {
        const char* what;
        Switches s;
        bool tip, hovered;
        bool active, displayed, shown, editButton, background;
    };
    // The rows with hover 0.3 and 1 put the limit for an active tip between those amounts, while
    // being shown and the background already hold at 0.3.
    const Case cases[] = {
        {"tips on, not editing", {1, 0, 0}, true, false, true, true, false, false, false},
        {"tips on, editing", {1, 1, 0}, true, false, true, true, true, true, false},
        {"hover preview", {0, 0, 1}, true, false, true, true, true, false, true},
        {"a small hover counts as shown, not active",
         {0, 0, 0.3f},
         true,
         false,
         false,
         false,
         true,
         false,
         true},
        {"no tip: nothing but the hovered edit button",
         {1, 1, 0},
         false,
         true,
         true,
         false,
         false,
         true,
         false},
        {"no tip, not hovered", {1, 1, 0}, false, false, true, false, false, false, false},
        {"hover-only outside edit mode ignores tips on",
         {1, 0, 0, true},
         true,
         false,
         false,
         false,
         false,
         false,
         false},
        {"hover-only in edit mode takes tips on",
         {1, 1, 0, true},
         true,
         false,
         true,
         true,
         true,
         true,
         false},
        {"everything off", {0, 0, 0}, true, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Activity depends on the switches alone, so a row without a tip can be active and still
        // not displayed.
        EXPECT_EQ(IsTipActive(c.s), c.active);
        EXPECT_EQ(IsTipDisplayed(c.s, c.tip), c.displayed);
        EXPECT_EQ(IsTipShown(c.s, c.tip), c.shown);
        EXPECT_EQ(IsEditButtonVisible(c.s, c.tip, c.hovered), c.editButton);
        EXPECT_EQ(ShowsHighlightedBackground(c.s, c.tip), c.background);
    }
}

TEST(HighlightEditButton, UnsetBoundsTakeTheDefaultsOneByOne)
{
    EXPECT_EQ(ResolveEditButtonBounds({}), (Bounds{6, 6, 24, 34}));
    // Zero is a set value and stays, while the -1 in y and h falls back to 6 and 34.
    EXPECT_EQ(ResolveEditButtonBounds({.x = 0, .y = -1, .w = 10, .h = -1}), (Bounds{0, 6, 10, 34}));
}

TEST(HighlightEditButton, TheRestingColourHasHalfTheAlpha)
{
    // Alpha 0xFF is 255 and half of it 127.5, which rounds up to 128, or 0x80; the three colour
    // bytes stay as they are.
    EXPECT_EQ(HalveAlpha(0xFFFFFF00u), 0x80FFFF00u);
    EXPECT_EQ(HalveAlpha(0x01123456u), 0x01123456u);  // 0.5 rounds up
    EXPECT_EQ(HalveAlpha(0x00ABCDEFu), 0x00ABCDEFu);
}

TEST(HighlightHover, TheInsetShrinksTheAreaOnEverySide)
{
    EXPECT_TRUE(IsInside(0, 0, 10, 10, 0));
    EXPECT_FALSE(IsInside(0, 5, 10, 10, 1));
    // The far edge is exclusive: width 10 less inset 1 gives 9, so 9 is refused and 8 accepted.
    EXPECT_FALSE(IsInside(9, 5, 10, 10, 1));
    EXPECT_TRUE(IsInside(8, 8, 10, 10, 1));
    EXPECT_FALSE(IsInside(10, 5, 10, 10, 0));
}

TEST(HighlightTipsMenu, TheTicksFollowTheSwitches)
{
    const std::vector<MenuItem> menu = BuildTipsMenu({1, 0, 0});
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_EQ(menu[0], (MenuItem{MenuItem::Kind::header, 0, "Sound Design Tips", false}));
    EXPECT_EQ(menu[1], (MenuItem{MenuItem::Kind::item, MenuIds::kShowTips, "Show Tips", true}));
    EXPECT_EQ(menu[2], (MenuItem{MenuItem::Kind::item, MenuIds::kEditTips, "(Advanced) Edit Tips", false}));
    EXPECT_EQ(menu[3].kind, MenuItem::Kind::separator);
    EXPECT_EQ(menu[4], (MenuItem{MenuItem::Kind::item, MenuIds::kRemoveAll, "Remove All", false}));
    EXPECT_TRUE(BuildTipsMenu({0, 1, 0})[2].ticked);
}

TEST(HighlightTipsMenu, EachChoiceSetsItsSwitches)
{
    struct Case {
        const char* what;
        int choice;
        Switches before;
        float on, edit;
    };
    // Show Tips flips just the on switch. Edit Tips flips the edit switch and, when that starts
    // editing, switches tips on too; leaving edit mode keeps them on.
    const Case cases[] = {
        {"Show Tips switches tips on", MenuIds::kShowTips, {0, 0, 0}, 1, 0},
        {"Show Tips switches them off even in edit mode", MenuIds::kShowTips, {1, 1, 0}, 0, 1},
        {"Edit Tips with tips off switches both on", MenuIds::kEditTips, {0, 0, 0}, 1, 1},
        {"Edit Tips again leaves tips on", MenuIds::kEditTips, {1, 1, 0}, 1, 0},
        {"Remove All changes no switch", MenuIds::kRemoveAll, {1, 0, 0}, 1, 0},
        {"no choice", 0, {0, 1, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Switches after = ApplyMenuChoice(c.choice, c.before);
        EXPECT_EQ(after.on, c.on);
        EXPECT_EQ(after.edit, c.edit);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::HighlightRules
