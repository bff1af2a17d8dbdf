/*
 * Builds small GUIs from XML, each with an overlay and one or two containers, and drives them
 * through a fake parameter store. The tests change switches and regions, simulate hovering and
 * clicks by calling the handlers directly, and then look at the visible results: label and border
 * colours, the edit button, the overlay's dimmed area, the emitted signal and the written region.
 * Faulty configurations are checked by the error text of a failed build. Since a switch change
 * ends the hover, tests that need both set the switches first.
 */
#include "jucevelmaralib/src/PresetWidgets/HighlightContainer.h"

#include "jucevelmaralib/src/PresetWidgets/testing/HighlightTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithHighlightedRegion.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using HighlightRules::TipRegion;

// The container's default highlight colour, as no test sets "highlight-color".
constexpr juce::uint32 kYellow = 0xFFFFFF00u;
// Must stay equal to the text-color that BuildCutoff gives the label, because tests expect the
// label to return to it.
constexpr juce::uint32 kLabelGrey = 0xFF808080u;

class HighlightContainerTest : public Testing::HighlightTest {
protected:
    // "Cutoff bg" around the knob "Cutoff", with the label "Cutoff Text" beside it.
    HighlightContainer& BuildCutoff(const std::string& attributes = {})
    {
        // The titles alone link the three parts: no "comp" or "label" is given, so the default
        // names must lead from "Cutoff bg" to the knob and to the label outside the container. A
        // failed build reports the builder's reason.
        EXPECT_TRUE(
            BuildTips(R"(<highlightcontainer title="Cutoff bg" x="0" y="0" w="100" h="100" )" + attributes +
                      ">" + Switches() + RegionParam() + Knob("Cutoff") + "</highlightcontainer>" +
                      R"(<smartcomponent title="Cutoff Text" x="100" y="0" w="60" h="20" text="Cutoff" )"
                      R"(text-color="FF808080"/>)"))
            << builder->GetLastError();
        return Container("Cutoff bg");
    }
    // A border-method container around a plain component.
    HighlightContainer& BuildBordered(
        const std::string& target = R"(<smartcomponent title="Mode" x="0" y="0" w="40" h="20"/>)")
    {
        // The target can be replaced by the caller but must be titled "Mode", the name derived
        // from "Mode bg". It may be a plain component because the border method doesn't ask for a
        // highlightable one.
        EXPECT_TRUE(BuildTips(R"(<highlightcontainer title="Mode bg" x="200" y="0" w="60" h="60" )"
                              R"(highlight-method="border">)" +
                              Switches() + RegionParam() + target + "</highlightcontainer>"))
            << builder->GetLastError();
        return Container("Mode bg");
    }
    // Calls the handlers directly, without JUCE's hit test, so even a button that isn't visible
    // can be clicked.
    static void Click(juce::Component& component)
    {
        component.mouseDown(Testing::LeftMouseEvent(component));
        component.mouseUp(Testing::LeftMouseEvent(component));
    }
    juce::Colour LabelColour() { return Component("Cutoff Text").Text().GetTextColour(); }
};

TEST_F(HighlightContainerTest, AContainerNamedXBgHighlightsXAndLabelsItWithXText)
{
    HighlightContainer& container = BuildCutoff();
    ASSERT_NE(container.GetTarget(), nullptr);
    EXPECT_EQ(container.GetTarget()->GetName(), "Cutoff");
    ASSERT_NE(container.GetLabel(), nullptr);
    EXPECT_EQ(container.GetLabel()->GetName(), "Cutoff Text");

    // The switch alone changes nothing; it takes the region set next to turn the label yellow, and
    // either one going away turns it back.
    parameters.Set(kOn, 1.0f);
    EXPECT_EQ(LabelColour(), juce::Colour(kLabelGrey)) << "no tip yet";
    parameters.SetRegionFromModel(kRegion, {0.2f, 0.6f});
    EXPECT_EQ(LabelColour(), juce::Colour(kYellow));
    parameters.Set(kOn, 0.0f);
    EXPECT_EQ(LabelColour(), juce::Colour(kLabelGrey)) << "tips off gives the label its colour back";
}

TEST_F(HighlightContainerTest, ALabelIsColouredFromTheStartWhenItsTipIsDisplayed)
{
    // The values are stored before anything is built, so no later parameter change can colour the
    // label: the container has to do it when it finds the label.
    parameters.values[kOn].value = 1.0f;
    parameters.SetRegion(kRegion, {0.1f, 0.3f});
    BuildCutoff();
    EXPECT_EQ(LabelColour(), juce::Colour(kYellow));
}

TEST_F(HighlightContainerTest, EitherBoundSetIsATipForTheContainerAndTheOverlay)
{
    HighlightContainer& container = BuildCutoff();
    // The container covers 0 to 100 in both directions, so this is (50, 50), while the point (300,
    // 250) checked below lies well outside it.
    const juce::Point<int> inside = container.getBounds().getCentre();
    struct Case {
        TipRegion region;
        bool tip;
    };
    // A bound of -1 means unset. One set bound is enough for a tip, and the middle case has
    // neither. It also stands between the two tips so that the hole must close and open again.
    for (const Case& c :
         {Case{{0.3f, -1.0f}, true}, Case{{-1.0f, -1.0f}, false}, Case{{-1.0f, 0.5f}, true}}) {
        SCOPED_TRACE(std::to_string(c.region.start) + ", " + std::to_string(c.region.end));
        parameters.SetRegionFromModel(kRegion, c.region);
        EXPECT_EQ(container.HasTip(), c.tip);
        EXPECT_EQ(TheOverlay().GetDimmedArea().containsPoint(inside), !c.tip);
        EXPECT_TRUE(TheOverlay().GetDimmedArea().containsPoint({300, 250})) << "the rest stays dimmed";
    }
}

TEST_F(HighlightContainerTest, AnInvisibleTippedContainerLeavesNoHoleAndAShowingLedAlwaysDoes)
{
    ASSERT_TRUE(BuildTips(R"(<highlightcontainer title="Cutoff bg" x="0" y="0" w="100" h="100">)" +
                              Switches() + RegionParam() + Knob("Cutoff") + "</highlightcontainer>" +
                              R"(<smartcomponent title="Lamp" x="300" y="200" w="20" h="20"/>)",
                          Overlay(R"(leds="Lamp")")))
        << builder->GetLastError();
    HighlightContainer& container = Container("Cutoff bg");
    parameters.SetRegionFromModel(kRegion, {0.2f, 0.4f});
    EXPECT_FALSE(TheOverlay().GetDimmedArea().containsPoint({50, 50}));
    // The lamp spans 300 to 320 by 200 to 220, so this point is its centre. It is left undimmed
    // although no tip belongs to it.
    EXPECT_FALSE(TheOverlay().GetDimmedArea().containsPoint({310, 210})) << "the LED";
    // Both are hidden without any parameter change, so the dimmed area has to follow visibility
    // itself.
    container.setVisible(false);
    Component("Lamp").setVisible(false);
    EXPECT_TRUE(TheOverlay().GetDimmedArea().containsPoint({50, 50}));
    EXPECT_TRUE(TheOverlay().GetDimmedArea().containsPoint({310, 210}));
}

TEST_F(HighlightContainerTest, ATiplessContainerIsDimmedEvenWithItsEditButtonShowing)
{
    HighlightContainer& container = BuildCutoff();
    parameters.Set(kEdit, 1.0f);
    parameters.Set(kOn, 1.0f);
    // Comes after both switches are set, since either change would clear the hover and hide the
    // button again.
    container.MouseEntered(&container, Testing::LeftMouseEvent(container));
    ASSERT_TRUE(container.GetEditButton().isVisible());
    // A visible edit button isn't a tip: the region is still unset, so the overlay leaves no hole
    // here.
    EXPECT_TRUE(TheOverlay().GetDimmedArea().containsPoint({50, 50}));
}

TEST_F(HighlightContainerTest, TheOverlayAndTheContainersFindEachOtherOnlyAsTheyShould)
{
    const std::string container = R"(<highlightcontainer title="Cutoff bg" x="0" y="0" w="100" h="100">)" +
                                  Switches() + RegionParam() + Knob("Cutoff") + "</highlightcontainer>";
    struct Case {
        const char* what;
        std::string overlay;
        std::string error;
    };
    // Each case fails at another point: the overlay rejects its own name, the container finds no
    // overlay, the container finds a component of the wrong type, and the overlay can't find a
    // listed LED. For the last one it is enough that the message names the LED.
    const Case cases[] = {
        {"an overlay of another name", R"(<highlight_overlay title="Tips Layer" x="0" y="0" w="10" h="10"/>)",
         "highlight_overlay: must be named Highlight Overlay"},
        {"no overlay", "", "highlightcontainer: can't find component \"Highlight Overlay\""},
        {"an overlay of another type",
         R"(<smartcomponent title="Highlight Overlay" x="0" y="0" w="10" h="10"/>)",
         "highlightcontainer: component \"Highlight Overlay\" doesn't have the right type."},
        {"a missing LED", Overlay(R"(leds="Lamp")"), "Lamp"},
    };
    // BuildError gives the message of a build that is meant to fail; searching in it, rather than
    // comparing, leaves room for text around the expected part.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(BuildError(container, c.overlay).find(c.error), std::string::npos)
            << builder->GetLastError();
    }
}

TEST_F(HighlightContainerTest, TheEditButtonShowsInEditModeOnATipOrWhileHovered)
{
    HighlightContainer& container = BuildCutoff();
    Button& edit = container.GetEditButton();
    EXPECT_EQ(edit.GetName(), "Cutoff bg Edit");
    // None of the four "enable-" attributes is given, so each side falls back to its default.
    EXPECT_EQ(edit.getBounds(), juce::Rectangle<int>(6, 6, 24, 34));
    parameters.Set(kEdit, 1.0f);
    parameters.Set(kOn, 1.0f);
    EXPECT_FALSE(edit.isVisible()) << "no tip, not hovered";
    // The event comes from the knob and not from the container, which shows that hovering over a
    // child counts.
    container.MouseEntered(container.GetTarget(), Testing::LeftMouseEvent(*container.GetTarget()));
    EXPECT_TRUE(container.IsHovered());
    EXPECT_TRUE(edit.isVisible());
    // One change has two effects: the hover is cleared, and without edit mode the button goes
    // away.
    parameters.Set(kEdit, 0.0f);
    EXPECT_FALSE(container.IsHovered()) << "a switch change ends the hover";
    EXPECT_FALSE(edit.isVisible());
}

TEST_F(HighlightContainerTest, TheEditButtonOfAKnobCreatesItsDefaultRangeAndRemovesIt)
{
    // Set before the build; the range created below starts at this value and ends 0.25 above it,
    // 0.4 to 0.65.
    parameters.values[9].value = 0.4f;
    HighlightContainer& container = BuildCutoff();
    parameters.Set(kEdit, 1.0f);
    parameters.Set(kOn, 1.0f);
    container.MouseEntered(&container, Testing::LeftMouseEvent(container));
    Click(container.GetEditButton());
    const TipRegion created = parameters.Region(kRegion);
    EXPECT_NEAR(created.start, 0.4f, 1e-5);
    EXPECT_NEAR(created.end, 0.65f, 1e-5);
    // The state isn't just left over from the click: the region update sets it again from whether
    // there is a tip.
    EXPECT_TRUE(container.GetEditButton().GetToggleState());
    auto& knob = dynamic_cast<WithHighlightedRegion&>(*container.GetTarget());
    EXPECT_NEAR(knob.GetRegionEnd(), 0.65f, 1e-5) << "the knob shows the range it was given";

    // The button is on after the first click, so this one flips it off, and off means that the
    // region is reset to unset bounds.
    Click(container.GetEditButton());
    EXPECT_EQ(parameters.Region(kRegion), TipRegion{});
    EXPECT_FALSE(container.GetEditButton().GetToggleState());
}

TEST_F(HighlightContainerTest, TheEditButtonOfOtherMethodsCreatesTheWholeRange)
{
    HighlightContainer& container = BuildBordered();
    parameters.Set(kEdit, 1.0f);
    container.MouseEntered(&container, Testing::LeftMouseEvent(container));
    // The tips switch was never set here; creating the range depends on the click alone. There is
    // no knob to choose a range, so the whole of 0 to 1 is written.
    Click(container.GetEditButton());
    EXPECT_EQ(parameters.Region(kRegion), (TipRegion{0.0f, 1.0f}));
}

TEST_F(HighlightContainerTest, ATargetWithoutBorderGetsAnInvisibleOneUntilTheTipIsDisplayed)
{
    HighlightContainer& container = BuildBordered();
    DeclarativeUI::SmartComponent& target = *container.GetTarget();
    // The markup asks for no border, so its presence, its thickness of 2 and its fully transparent
    // colour all come from the container.
    EXPECT_TRUE(target.HasBorder());
    EXPECT_EQ(target.Border().GetThickness(), 2.0f);
    EXPECT_EQ(target.Border().GetColour(), juce::Colour(0x00FFFFFFu));
    parameters.Set(kOn, 1.0f);
    parameters.SetRegionFromModel(kRegion, {0.0f, 1.0f});
    EXPECT_EQ(target.Border().GetColour(), juce::Colour(kYellow));
    // The tip is still there, only no longer displayed, and that suffices for the border to become
    // transparent again.
    parameters.Set(kOn, 0.0f);
    EXPECT_EQ(target.Border().GetColour(), juce::Colour(0x00FFFFFFu));
}

TEST_F(HighlightContainerTest, ATargetWithItsOwnBorderGetsItsColourBack)
{
    HighlightContainer& container = BuildBordered(
        R"(<smartcomponent title="Mode" x="0" y="0" w="40" h="20" border="true" border-thickness="1" border-color="FF0000FF"/>)");
    // Here the border belongs to the target, so blue is the colour to return to and the thickness
    // of 1 must survive the highlight.
    parameters.Set(kOn, 1.0f);
    parameters.SetRegionFromModel(kRegion, {0.0f, 1.0f});
    EXPECT_EQ(container.GetTarget()->Border().GetColour(), juce::Colour(kYellow));
    // A default region has both bounds unset, so this removes the tip while the switch stays on.
    parameters.SetRegionFromModel(kRegion, {});
    EXPECT_EQ(container.GetTarget()->Border().GetColour(), juce::Colour(0xFF0000FFu));
    EXPECT_EQ(container.GetTarget()->Border().GetThickness(), 1.0f);
}

TEST_F(HighlightContainerTest, HasHighlightFollowsTheShownTipAndRemoveHighlightAlwaysWrites)
{
    HighlightContainer& container = BuildCutoff();
    std::vector<std::string> told;
    DeclarativeUI::Testing::RecordSignal<void(int)>(container, "HasHighlight", told);

    // Counted as a difference, because the build may have written the region already.
    const int writesBefore = parameters.dataWrites[kRegion];
    DeclarativeUI::Testing::CallSlot<void()>(container, "RemoveHighlight");
    EXPECT_EQ(parameters.dataWrites[kRegion], writesBefore + 1) << "written though there was no tip";
    // Nothing was shown before and nothing is shown after, so the write must not cause a signal.
    EXPECT_TRUE(told.empty());

    parameters.SetRegionFromModel(kRegion, {0.2f, 0.4f});
    // The tips switch stays off throughout: the hover switch alone is enough to show the tip.
    // Setting the region before it sends nothing, hence the single entry below.
    parameters.Set(kHover, 1.0f);
    EXPECT_EQ(told, std::vector<std::string>{"HasHighlight(1)"});
    EXPECT_EQ(container.Background().GetColour(), juce::Colour(0x90000000u)) << "hovered over a tip";
    EXPECT_EQ(container.GetRoundedCorners(), 0);
    DeclarativeUI::Testing::CallSlot<void()>(container, "RemoveHighlight");
    // Removal goes through the same parameter update as any other region change, which sends the 0
    // and restores the rounded corners.
    EXPECT_EQ(told, (std::vector<std::string>{"HasHighlight(1)", "HasHighlight(0)"}));
    EXPECT_EQ(container.GetRoundedCorners(), 15);
    EXPECT_EQ(parameters.Region(kRegion), TipRegion{});
}

TEST_F(HighlightContainerTest, HoverOnlyIgnoresTipsOnOutsideEditMode)
{
    // The tip exists from the start, so only the switches decide what the label shows.
    parameters.SetRegion(kRegion, {0.2f, 0.4f});
    BuildCutoff(R"(hover-only="true")");
    parameters.Set(kOn, 1.0f);
    EXPECT_EQ(LabelColour(), juce::Colour(kLabelGrey));
    // For a container without "hover-only" an edit change doesn't reapply the highlight; this one
    // must do so, or the label would stay grey.
    parameters.Set(kEdit, 1.0f);
    EXPECT_EQ(LabelColour(), juce::Colour(kYellow));
}

TEST_F(HighlightContainerTest, LabelMethodsToggleOrShowTheLabel)
{
    // Both containers share the switches but have regions of their own, kRegion and kRegion + 1,
    // so one change of the tips switch drives both. The method "none" allows plain targets, and "A
    // Text" has to be a button because only a button can be toggled.
    ASSERT_TRUE(
        BuildTips(R"(<highlightcontainer title="A bg" x="0" y="0" w="100" h="100" highlight-method="none" )"
                  R"(label-highlight-method="toggle">)" +
                  Switches() + RegionParam() + R"(<smartcomponent title="A" x="0" y="0" w="10" h="10"/>)" +
                  "</highlightcontainer>" +
                  R"(<highlightcontainer title="B bg" x="100" y="0" w="100" h="100" highlight-method="none" )"
                  R"(label-highlight-method="open-close">)" +
                  Switches() + RegionParam(kRegion + 1) +
                  R"(<smartcomponent title="B" x="0" y="0" w="10" h="10"/>)" + "</highlightcontainer>" +
                  R"(<button title="A Text" x="0" y="200" w="40" h="20"/>)"
                  R"(<smartcomponent title="B Text" x="100" y="200" w="40" h="20"/>)"))
        << builder->GetLastError();
    parameters.SetRegionFromModel(kRegion, {0.0f, 1.0f});
    parameters.SetRegionFromModel(kRegion + 1, {0.0f, 1.0f});
    parameters.Set(kOn, 1.0f);
    EXPECT_TRUE(dynamic_cast<Button&>(Component("A Text")).GetToggleState());
    EXPECT_TRUE(Component("B Text").isVisible());
    // Both tips remain set, so this checks that the labels follow the display and not the mere
    // presence of a region.
    parameters.Set(kOn, 0.0f);
    EXPECT_FALSE(dynamic_cast<Button&>(Component("A Text")).GetToggleState());
    EXPECT_FALSE(Component("B Text").isVisible());
}

TEST_F(HighlightContainerTest, ConfigurationFaultsStopTheBuildWithTheirReason)
{
    const std::string knob = Knob("Cutoff");
    const std::string plain = R"(<smartcomponent title="Cutoff" x="0" y="0" w="10" h="10"/>)";
    // Puts the attributes and the body into an otherwise valid container, so that each case
    // differs from a working one in just the part it tests.
    const auto container = [](const std::string& attributes, const std::string& body) {
        return R"(<highlightcontainer title="Cutoff bg" x="0" y="0" w="100" h="100" )" + attributes + ">" +
               body + "</highlightcontainer>";
    };
    struct Case {
        const char* what;
        std::string components;
        std::string error;
    };
    // The case without an edit parameter lacks hover too, and the message names edit because roles
    // are checked in order. "Knob" fails since method names are case-sensitive, and a bad label
    // method is reported with the same wording as a bad highlight method. The last case relies on
    // the knob method being the default.
    const Case cases[] = {
        {"no region", container("", Switches() + knob),
         "Cutoff bg: Missing required parameter highlighted-region."},
        {"no edit parameter",
         container("", R"(<multiple_params title="highlight-on" param="1"/>)" + RegionParam() + knob),
         "Cutoff bg: Missing required parameter highlight-edit."},
        {"a method in another case",
         container(R"(highlight-method="Knob")", Switches() + RegionParam() + knob),
         "Cutoff bg: highlight-method unknown: Knob"},
        {"an unknown label method",
         container(R"(label-highlight-method="blink")", Switches() + RegionParam() + knob),
         "Cutoff bg: highlight-method unknown: blink"},
        {"no target", container(R"(comp="Resonance")", Switches() + RegionParam() + knob),
         "HighlightContainer: can't find component 'Resonance'"},
        {"a knob method on a plain component", container("", Switches() + RegionParam() + plain),
         "HighlightContainer: comp 'Cutoff' is not highlightable."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(BuildError(c.components).find(c.error), std::string::npos) << builder->GetLastError();
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
