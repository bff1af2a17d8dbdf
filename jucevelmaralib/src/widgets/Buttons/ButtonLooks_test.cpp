/*
 * Checks how a toggle button looks and reacts in its on and off states, mostly by rendering it and
 * reading single pixels. Most tests build a button from XML through the fixture, change its state
 * or call a named slot, then compare the rendered pixel or the drawable's colour with a reference
 * colour. The effect tests go below that level: one parses bare XML nodes, the other assembles a
 * button and its effect stack by hand. The last tests send clicks with modifier keys and look at
 * the toggle state.
 */
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "jucevelmaralib/src/graphics/effects/ComponentFXStack.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/ButtonTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using Testing::Click;

// Alpha comes first in these values, as in the XML colour strings, so "ffff0000" in a test's
// markup is the same opaque red as kLookRed.
const juce::Colour kLookRed(0xffff0000);
const juce::Colour kLookGreen(0xff00ff00);
const juce::Colour kLookBlue(0xff0000ff);

// Renders the component afresh on each call, so a colour set just before is seen. A 20 x 20 button
// is sampled at (10, 10), a 40 x 20 one at (20, 10).
juce::Colour CentrePixel(DeclarativeUI::SmartComponent& component)
{
    return Testing::Render(component).getPixelAt(component.getWidth() / 2, component.getHeight() / 2);
}

class ButtonLooks : public Testing::ButtonsTest {};

TEST_F(ButtonLooks, TheBackgroundFollowsTheStateAndItsSlots)
{
    auto& button = BuildOne<Button>(
        R"(<button x="0" y="0" title="B" w="20" h="20" bg-color="ff0000ff" bg-active-color="ffff0000"/>)");
    EXPECT_EQ(CentrePixel(button), kLookBlue);
    button.SetToggleState(true);
    EXPECT_EQ(CentrePixel(button), kLookRed);
    button.SetToggleState(false);
    EXPECT_EQ(CentrePixel(button), kLookBlue);

    // The button is off here, so the new inactive colour shows at once, while the active colour
    // set next stays unseen until the toggle to on.
    CallSlot<void(const std::string&)>(button, "SetBackgroundColorInactive", std::string("ff00ff00"));
    EXPECT_EQ(CentrePixel(button), kLookGreen);
    CallSlot<void(const std::string&)>(button, "SetBackgroundColorActive", std::string("ff0000ff"));
    EXPECT_EQ(CentrePixel(button), kLookGreen) << "the active colour waits for the on state";
    button.SetToggleState(true);
    EXPECT_EQ(CentrePixel(button), kLookBlue);
}

TEST_F(ButtonLooks, CaptionAndBorderColoursFollowTheState)
{
    auto& button =
        BuildOne<Button>(R"(<button x="0" y="0" title="B" w="20" h="20" text="go" text-color="ff0000ff"
        text-color-active="ffff0000" border-color="ff0000ff" border-active-color="ff00ff00"
        text-color-hover="ff00ff00"/>)");
    button.SetToggleState(true);
    EXPECT_EQ(button.Text().GetTextColour(), kLookRed);
    EXPECT_EQ(button.Border().GetColour(), kLookGreen);
    // The hover drawable's caption is checked without any pointer: while on it takes
    // text-color-active in place of text-color-hover, and once off it goes back to the hover
    // colour.
    EXPECT_EQ(button.HoverDrawable().Text().GetTextColour(), kLookRed) << "on and custom: the active colour";
    button.SetToggleState(false);
    EXPECT_EQ(button.Text().GetTextColour(), kLookBlue);
    EXPECT_EQ(button.Border().GetColour(), kLookBlue);
    EXPECT_EQ(button.HoverDrawable().Text().GetTextColour(), kLookGreen);

    CallSlot<void(const std::string&)>(button, "SetTextColorInactive", std::string("ff00ff00"));
    EXPECT_EQ(button.Text().GetTextColour(), kLookGreen);
    // Set while the button is off, so the check comes after the toggle, when the active border
    // colour is in use.
    CallSlot<void(const std::string&)>(button, "SetBorderColorActive", std::string("ffff0000"));
    button.SetToggleState(true);
    EXPECT_EQ(button.Border().GetColour(), kLookRed);
}

// "DisplayHoverImage" holds the hovered look without the pointer; a simulated click, which hovers
// the button while it runs, leaves the held look on.
TEST_F(ButtonLooks, DisplayHoverImageHoldsTheHoveredLook)
{
    auto& button = BuildOne<Button>(R"(<button x="0" y="0" title="B" w="20" h="20" monostable="1"
        bg-color="ff0000ff" hover-bg-color="ffff0000"/>)");
    EXPECT_EQ(CentrePixel(button), kLookBlue);
    CallSlot<void(int)>(button, "DisplayHoverImage", 1);
    EXPECT_TRUE(button.IsHovered());
    EXPECT_EQ(CentrePixel(button), kLookRed);
    // The simulated click hovers the button for its duration. Were the hover dropped at its end,
    // the next pixel would be the blue of bg-color.
    CallSlot<void()>(button, "SimulateMouseClick");
    EXPECT_EQ(CentrePixel(button), kLookRed);
    CallSlot<void(int)>(button, "DisplayHoverImage", 0);
    EXPECT_FALSE(button.IsHovered());
    EXPECT_EQ(CentrePixel(button), kLookBlue);
}

TEST_F(ButtonLooks, TransparentWhiteIsRefusedAsAStateColour)
{
    // An explicit 00ffffff cannot be told from the default, so the build has to fail and name both
    // the attribute and the component in its last error.
    Reset();
    EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile(
        R"(<components><button x="0" y="0" w="20" h="20" title="B" text-color-active="00ffffff"/></components>)")));
    EXPECT_THAT(builder->GetLastError(),
                testing::HasSubstr("Cannot use transparentwhite colour for attribute text-color-active on "
                                   "component Bas it is the default value"));
}

TEST_F(ButtonLooks, EffectStatesAreReadPerEffect)
{
    struct Case {
        const char* attributes;
        std::pair<bool, bool> states;
    };
    // In each pair the first flag is for the off state and the second for the on state. The on
    // flag follows the off flag unless it has its own attribute: fx1-on-state-off="1" overrides
    // fx1-on="0" and gives {true, true}, whereas fx1-on-state-on="0" alone gives {true, false}.
    for (const Case& c : {Case{R"(fx1="drop" fx1-on="0")", {false, false}},
                          Case{R"(fx1="drop" fx1-on="0" fx1-on-state-off="1")", {true, true}},
                          Case{R"(fx1="drop" fx1-on-state-on="0")", {true, false}},
                          Case{R"(fx1="drop" fx1-on-state-off="0")", {false, false}}}) {
        DeclarativeUI::Test::XmlFixture xml(std::string("<button ") + c.attributes + "/>");
        const ButtonToggleAttributes read = Button::GetToggleAttribute(xml.Root(), xml.shared);
        EXPECT_THAT(read.fxStates, testing::ElementsAre(c.states)) << c.attributes;
    }
    // The list is read from fx1 upwards, so an fx2 without an fx1 yields no entry at all.
    DeclarativeUI::Test::XmlFixture none(R"(<button fx2="drop"/>)");
    EXPECT_TRUE(Button::GetToggleAttribute(none.Root(), none.shared).fxStates.empty())
        << "fx1 starts the list";
}

TEST_F(ButtonLooks, TheStateSwitchesTheEffects)
{
    Button button("B", true);
    button.setSize(20, 20);
    auto stack = std::make_unique<ComponentFXStack>();
    for (int i = 0; i < 2; ++i)
        stack->Append(
            std::make_unique<ComponentDropShadow>(button, ShadowEffect{true, kLookBlue, 2.0f, 1, 1}, false));
    // The button takes over the stack on the next line, so this plain pointer is taken first to
    // inspect the effects afterwards. It is usable as long as the button keeps that stack.
    ComponentFXStack* effects = stack.get();
    button.SetEffects(std::move(stack));
    ButtonToggleAttributes attributes;
    // Pairs are {off, on}, so the two effects swap when the button toggles. The third pair has no
    // matching effect: the stack holds two, and a longer list has to be tolerated.
    attributes.fxStates = {{true, false}, {false, true}, {true, true}};
    button.SetToggleAttributes(attributes);

    button.SetToggleState(true);
    EXPECT_FALSE(effects->GetEffect(0).IsEnabled());
    EXPECT_TRUE(effects->GetEffect(1).IsEnabled());
    button.SetToggleState(false);
    EXPECT_TRUE(effects->GetEffect(0).IsEnabled());
    EXPECT_FALSE(effects->GetEffect(1).IsEnabled());
}

// A 40 x 20 switch with a 16 x 16 knob: margin 2, left while off, right while on.
TEST_F(ButtonLooks, TheSwitchKnobSlidesWithTheStateInItsStateColour)
{
    auto& button = BuildOne<Button>(R"(<button x="0" y="0" title="B" w="40" h="20" switch="1" switch-w="16"
        switch-h="16" switch-color="ffff0000" switch-inactive-color="ff0000ff"/>)");
    juce::Image off = Testing::Render(button);
    // The knob spans x 2 to 18 while off and 22 to 38 while on, since 40 - 16 - 2 = 22. Pixels 10
    // and 30 therefore lie inside one position each, and alpha 0 at the other shows that nothing
    // is left behind there.
    EXPECT_EQ(off.getPixelAt(10, 10), kLookBlue);
    EXPECT_EQ(off.getPixelAt(30, 10).getAlpha(), 0);
    button.SetToggleState(true);
    juce::Image on = Testing::Render(button);
    EXPECT_EQ(on.getPixelAt(30, 10), kLookRed);
    EXPECT_EQ(on.getPixelAt(10, 10).getAlpha(), 0);

    CallSlot<void(const std::string&)>(button, "SetSwitchColor", std::string("ff00ff00"));
    // x 20 falls in the gap between the two knob positions, so the centre stays transparent in
    // either state.
    EXPECT_EQ(CentrePixel(button).getAlpha(), 0);
    EXPECT_EQ(Testing::Render(button).getPixelAt(30, 10), kLookGreen);

    // An 8 x 8 knob keeps the margin of the narrow side (6) from the sides it is put against.
    struct Case {
        int mask;
        juce::Rectangle<float> component;
        juce::Rectangle<float> knob;
    };
    ButtonSwitchAttributes knob;
    knob.width = 8.0f;
    knob.height = 8.0f;
    // The margin is min((40 - 8) / 2, (20 - 8) / 2) = 6, which puts the right-hand knob at 40 - 8
    // - 6 = 26. The upright 20 x 40 case gives the same 26 downwards for the bottom side. Mask 3
    // joins two sides, matches no single position and falls back to the origin.
    for (const Case& c : {Case{1, {0, 0, 40, 20}, {6, 6, 8, 8}}, Case{4, {0, 0, 40, 20}, {6, 6, 8, 8}},
                          Case{8, {0, 0, 40, 20}, {26, 6, 8, 8}}, Case{2, {0, 0, 20, 40}, {6, 26, 8, 8}},
                          Case{3, {0, 0, 40, 20}, {0, 0, 8, 8}}}) {
        knob.positionOn = c.mask;
        EXPECT_EQ(knob.KnobBounds(true, c.component, 1.0f), c.knob) << c.mask;
    }
    EXPECT_EQ(knob.KnobBounds(true, {0, 0, 40, 20}, 2.0f).getWidth(), 16.0f) << "the size follows the scale";
}

TEST_F(ButtonLooks, AReservedKeyKeepsTheClickFromToggling)
{
    auto& button = BuildOne<Button>(R"(<button x="0" y="0" title="B" w="20" h="20"/>)");
    // This first click turns the button on, so the reserved clicks below have a state they could
    // wrongly undo.
    Click(button, true, juce::ModifierKeys::altModifier);
    EXPECT_TRUE(button.GetToggleState()) << "Alt toggles while the button is not reserved";
    button.SetAltReserved(true);
    button.SetShiftReserved(true);
    for (const int key : {juce::ModifierKeys::altModifier, juce::ModifierKeys::shiftModifier}) {
        Click(button, true, key);
        EXPECT_TRUE(button.GetToggleState()) << key;
    }
    // A click without modifiers still toggles although both keys are reserved.
    Click(button);
    EXPECT_FALSE(button.GetToggleState());
}

TEST_F(ButtonLooks, AnAltClickPicksTheButtonForTheDebugWindowWithoutTogglingIt)
{
    auto& button = BuildOne<Button>(R"(<button x="0" y="0" title="B" w="20" h="20"/>)");
    DeclarativeUI::SmartComponent::SetDebugEditMode(true);
    Click(button, true, juce::ModifierKeys::altModifier);
    // Both results are stored before the mode is switched off, because debug edit mode is static
    // and would carry over into other tests. The button starts off, so the plain click ends at on
    // just when the Alt click changed nothing.
    const bool toggledByAlt = button.GetToggleState();
    Click(button);
    const bool toggledByPlainClick = button.GetToggleState();
    DeclarativeUI::SmartComponent::SetDebugEditMode(false);
    EXPECT_FALSE(toggledByAlt);
    EXPECT_TRUE(toggledByPlainClick);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
