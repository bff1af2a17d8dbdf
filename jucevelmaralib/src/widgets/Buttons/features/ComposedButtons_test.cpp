/*
 * Exercises the features that a composed button adds to an image button, first as plain
 * calculations and then in buttons built from XML. The free functions for stepping an index,
 * placing a knob and placing an icon beside its caption are checked with tables of numbers. The
 * built buttons are then clicked, disabled or sent mouse events, and their parameter writes,
 * pixels, bounds and hover state are compared. Another table collects the configurations that must
 * stop the build, with their error texts.
 */
#include "jucevelmaralib/src/widgets/Buttons/features/ButtonComposer.h"
#include "jucevelmaralib/src/widgets/Buttons/features/WithIcon.h"
#include "jucevelmaralib/src/widgets/Buttons/features/WithMouseOverGroup.h"
#include "jucevelmaralib/src/widgets/Buttons/features/WithParamIncrement.h"
#include "jucevelmaralib/src/widgets/Buttons/features/WithToggleSwitch.h"

#include "jucevelmaralib/src/widgets/Buttons/testing/ButtonTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::Click;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(StepDiscreteIndex, StepsWrapsClampsAndSkips)
{
    // An empty list allows every index.
    const std::vector<bool> all;
    const std::vector<bool> skipFirstTwo{false, false, true, true};
    const std::vector<bool> onlyFirst{true, false, false, false};
    struct Case {
        int index;
        int increment;
        bool wrap;
        const std::vector<bool>& allowed;
        int expected;
    };
    // All cases step among 4 indexes. From 3 by 1 with wrapping, the first two skipped: 0 and 1
    // are passed over and 2 is taken. From 2 by -1 without wrapping, 1 and 0 are both skipped and
    // the end is reached, so the index stays at 2. With only index 0 allowed the result is 0,
    // wrapping or not.
    for (const Case& c : {Case{3, 1, true, all, 0}, Case{3, 1, false, all, 3}, Case{0, -1, true, all, 3},
                          Case{0, -1, false, all, 0}, Case{1, 2, true, all, 3},
                          Case{3, 1, true, skipFirstTwo, 2}, Case{2, -1, false, skipFirstTwo, 2},
                          Case{0, 1, false, onlyFirst, 0}, Case{0, 1, true, onlyFirst, 0}}) {
        SCOPED_TRACE(std::to_string(c.index) + " by " + std::to_string(c.increment));
        EXPECT_EQ(StepDiscreteIndex(c.index, 4, c.increment, c.wrap, c.allowed), c.expected);
    }
    // With no values at all the result is 0, whatever the index was.
    EXPECT_EQ(StepDiscreteIndex(5, 0, 1, true, all), 0);
}

TEST(PlaceKnob, SitsAtTheChosenSideWithTheCentringMargin)
{
    struct Case {
        int sides;
        juce::Rectangle<float> expected;
    };
    // The margin is half of the smaller leftover, (20 - 16) / 2 = 2, and applies in both
    // directions. At the right the knob starts at 60 - 16 - 2 = 42; at the top it stays at x = 2
    // and is not centred over the width. AllSides puts it at the origin without a margin.
    for (const Case& c :
         {Case{SideLeft, {2, 2, 16, 16}}, Case{SideRight, {42, 2, 16, 16}}, Case{SideTop, {2, 2, 16, 16}},
          Case{SideBottom, {2, 2, 16, 16}}, Case{AllSides, {0, 0, 16, 16}}})
        EXPECT_EQ(PlaceKnob({60, 20}, {16, 16}, c.sides), c.expected) << c.sides;
    EXPECT_EQ(PlaceKnob({20, 60}, {16, 16}, SideBottom), juce::Rectangle<float>(2, 42, 16, 16));
}

class ComposedButtonsTest : public Testing::ButtonsTest {
protected:
    // Builds one element that is expected to fail and returns the builder's message; a build that
    // succeeds fails the test.
    std::string BuildError(const std::string& element)
    {
        Reset();
        EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile("<components>" + element + "</components>")));
        return builder->GetLastError();
    }
};

TEST_F(ComposedButtonsTest, AnIncrementButtonStepsOnReleaseAndWritesTheValueBackOnPress)
{
    struct Case {
        const char* attributes;
        float start;
        std::vector<float> writes;  // press, release
    };
    // Four values lie 1/3 apart, so 1.0 is index 3 and one step from it wraps to 0. Skipping 0 and
    // 1 leads from 3 to 2, written as 2/3; an increment of 5 from 0 gives 5 mod 4 = 1, written as
    // 1/3. With "trig-on-mouse-down" the step happens on the press, and the release writes the
    // same value again.
    for (const Case& c :
         {Case{"", 1.0f, {1.0f, 0.0f}}, Case{R"(wrap="0")", 1.0f, {1.0f, 1.0f}},
          Case{R"(skip-values="0,1")", 1.0f, {1.0f, 2.0f / 3.0f}},
          Case{R"(increment="-1")", 0.0f, {0.0f, 1.0f}}, Case{R"(increment="5")", 0.0f, {0.0f, 1.0f / 3.0f}},
          Case{R"(trig-on-mouse-down="1")", 0.0f, {1.0f / 3.0f, 1.0f / 3.0f}},
          Case{R"(monostable="0")", 1.0f, {1.0f, 0.0f}}}) {
        SCOPED_TRACE(c.attributes);
        model.Add(1, 4, c.start);
        auto& button = BuildOne<IButton>(
            std::string(R"(<ibutton x="0" y="0" title="B" param="1" w="40" h="20" type="increment" )") +
            c.attributes + "/>");
        // This holds for the case with monostable="0" too, because the feature reads its
        // attributes after the button's and has the last word.
        EXPECT_TRUE(button.IsMonostable());
        Click(button);
        // The writes are compared as floats with a tolerance, since thirds have no exact
        // representation.
        EXPECT_THAT(model.Writes(1), testing::Pointwise(testing::FloatEq(), c.writes));
        EXPECT_FALSE(button.GetToggleState());
    }
}

TEST_F(ComposedButtonsTest, BadComposedButtonsStopTheBuild)
{
    // Parameter 1 has the discrete indexes 0 to 3, which makes 4 the first invalid one to skip;
    // parameter 2 is not discrete.
    model.Add(1, 4);
    model.Add(2);
    struct Case {
        const char* element;
        const char* error;
    };
    for (
        const Case& c :
        {Case{R"(<ibutton x="0" y="0" w="9" h="9" title="B" type="Icon"/>)",
              "IButton: Button unknown type='Icon'"},
         Case{R"(<ibutton x="0" y="0" w="9" h="9" title="B" type="increment"/>)",
              "[WithParamIncrement] B doesn't control any parameter."},
         Case{R"(<ibutton x="0" y="0" w="9" h="9" title="B" param="2" type="increment"/>)",
              "[WithParamIncrement] B doesn't control a discrete parameter."},
         Case{R"(<ibutton x="0" y="0" w="9" h="9" title="B" param="1" type="increment" skip-values="4"/>)",
              "[WithParamIncrement] B: invalid skipped value 4. Parameter only has 4 discrete values."},
         Case{
             R"(<ibutton x="0" y="0" w="9" h="9" title="B" param="1" type="increment" skip-values="0,1,2,3"/>)",
             "[WithParamIncrement] B: all its values are skipped, wtf bro ?"},
         Case{R"(<ibutton x="0" y="0" w="9" h="9" title="B" type="toggle-switch" switch-pos="q"/>)",
              "Unknown Corner flag"},
         Case{R"(<ibutton x="0" y="0" w="9" h="9" title="B" type="icon" icon-auto-position="1"/>)",
              "[WithIcon] Cannot use '1' as a valid icon-auto-position. Must either be 't', 'b', 'l' or "
              "'r'."}}) {
        SCOPED_TRACE(c.element);
        EXPECT_THAT(BuildError(c.element), HasSubstr(c.error));
    }
}

TEST_F(ComposedButtonsTest, AnIncrementButtonIgnoresParameterChanges)
{
    model.Add(1, 4);
    auto& button =
        BuildOne<IButton>(R"(<ibutton x="0" y="0" title="B" param="1" w="40" h="20" type="increment"/>)");
    // 1.0 is the default active value, so a plain bound button would become active here.
    model.Set(1, 1.0f);
    EXPECT_FALSE(button.GetToggleState());
    EXPECT_TRUE(model.Writes(1).empty());
}

// The colour at each point of the switch, painted alone.
std::vector<juce::uint32> Pixels(DeclarativeUI::SmartComponent& component,
                                 std::vector<juce::Point<int>> points)
{
    // The image starts transparent and only this component draws into it, so a colour of 0 means
    // that nothing was painted at that point.
    juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g(image);
    component.Draw(g);
    std::vector<juce::uint32> colours;
    for (const auto point : points)
        colours.push_back(image.getPixelAt(point.x, point.y).getARGB());
    return colours;
}

TEST_F(ComposedButtonsTest, AToggleSwitchDrawsItsKnobAtTheSideOfItsState)
{
    auto& button = BuildOne<IButton>(
        R"(<ibutton x="0" y="0" title="B" w="60" h="20" type="toggle-switch" switch-w="16" switch-h="16"
                    switch-bg-color="FFFF0000" switch-active-bg-color="FF00FF00"/>)");
    auto& feature = dynamic_cast<WithToggleSwitch&>(button);
    EXPECT_EQ(feature.GetKnob(WithToggleSwitch::normal).GetBounds().toNearestInt(),
              juce::Rectangle<int>(2, 2, 16, 16));
    EXPECT_EQ(feature.GetKnob(WithToggleSwitch::active).GetBounds().toNearestInt(),
              juce::Rectangle<int>(42, 2, 16, 16));
    // Two opposite corners inside each knob, then a point between the knobs. Only the knob of the
    // current state may be painted, so the click empties the left pair and fills the right one.
    const std::vector<juce::Point<int>> points{{3, 3}, {17, 17}, {43, 3}, {57, 17}, {30, 10}};
    EXPECT_THAT(Pixels(button, points), ElementsAre(0xFFFF0000, 0xFFFF0000, 0u, 0u, 0u));
    Click(button);
    EXPECT_THAT(Pixels(button, points), ElementsAre(0u, 0u, 0xFF00FF00, 0xFF00FF00, 0u));
}

TEST(PlaceIconAndCaption, CentresTheBlockAlongTheSide)
{
    using R = juce::Rectangle<float>;
    // The caption is 40 x 10, the icon 10 x 10 and the padding 10, so side by side they need 60.
    // In a width of 100 the block starts at (100 - 60) / 2 = 20, with the caption at 20 + 10 + 10
    // = 40. Stacked they need 30 and start at 35. In a width of 30 the block starts at 0 and the
    // caption is cut to the 10 that remain. Across the block, both take the full extent of the
    // area.
    const struct {
        int side;
        juce::Point<float> area;
        R icon;
        R caption;
    } cases[] = {
        {SideLeft, {100, 20}, R(20, 0, 10, 20), R(40, 0, 40, 20)},
        {SideRight, {100, 20}, R(70, 0, 10, 20), R(20, 0, 40, 20)},
        {SideTop, {100, 100}, R(0, 35, 100, 10), R(0, 55, 100, 10)},
        {SideBottom, {100, 100}, R(0, 55, 100, 10), R(0, 35, 100, 10)},
        {SideLeft, {30, 20}, R(0, 0, 10, 20), R(20, 0, 10, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        const IconPlacement placed = PlaceIconAndCaption(c.area, {40, 10}, {10, 10}, 10, c.side);
        EXPECT_EQ(placed.icon, c.icon);
        EXPECT_EQ(placed.caption, c.caption);
    }
}

TEST_F(ComposedButtonsTest, AnIconButtonShowsTheIconOfItsStateInTheCaptionColour)
{
    auto& button = BuildOne<IButton>(
        R"(<ibutton x="0" y="0" title="B" w="100" h="20" type="icon" text="Go" text-color="FF0000FF"
                    active-text-color="FF00FF00" icon-text="+" icon-active-text="-"/>)");
    auto& feature = dynamic_cast<WithIcon&>(button);
    // The element has no hover icon attributes, so none count as read.
    EXPECT_FALSE(feature.HoverIconsRead());
    EXPECT_EQ(&feature.CurrentIcon(), &feature.GetIcon(WithIcon::normal));
    EXPECT_EQ(feature.CurrentIcon().GetDisplayText(), "+");
    // The icon takes over the caption's colour in this step, which Draw runs before painting. The
    // test draws nothing and so calls it by hand, again after each state change whose colour it
    // checks.
    feature.BeforeFeatureDraw();
    EXPECT_EQ(feature.CurrentIcon().GetTextColour(), juce::Colour(0xFF0000FF));
    EXPECT_EQ(button.Text().GetBounds().getX(), feature.CurrentIcon().GetBounds().getRight() + 10)
        << "the caption right of the icon after the padding";
    button.SetToggleState(true);
    EXPECT_EQ(&feature.CurrentIcon(), &feature.GetIcon(WithIcon::active));
    EXPECT_EQ(feature.CurrentIcon().GetDisplayText(), "-");
    feature.BeforeFeatureDraw();
    EXPECT_EQ(feature.CurrentIcon().GetTextColour(), juce::Colour(0xFF00FF00));
    // The button is still active, so disabling it selects the icon for disabled and active,
    // although the element sets no attribute for it.
    button.setEnabled(false);
    EXPECT_EQ(&feature.CurrentIcon(), &feature.GetIcon(WithIcon::disableActive));
}

TEST_F(ComposedButtonsTest, AMouseGroupButtonStaysHoveredOverItsChildren)
{
    auto& button = BuildOne<IButton>(
        R"(<ibutton x="0" y="0" title="B" w="60" h="20" type="mousegroup"><smartcomponent title="C" x="0" y="0" w="20" h="20"/></ibutton>)");
    auto& feature = dynamic_cast<WithMouseOverGroup&>(button);
    auto& caption = Component("C");
    auto* listener = feature.GetListener();
    ASSERT_NE(listener, nullptr);
    // The events are handed straight to the feature's listener, so the hover state tested is the
    // one the group reports.
    const auto event = [](juce::Component& on) { return Testing::LeftMouseEvent(on); };
    listener->GetMouseListener().mouseEnter(event(button));
    // The listener collects mouse events and applies them later; the test delivers the update
    // itself instead of waiting for it.
    listener->DeliverPendingUpdate();
    EXPECT_TRUE(button.IsHovered());
    // Moving from the button onto its child sends an exit and then an enter. Both are in before
    // the update is delivered, so the group stays hovered.
    listener->GetMouseListener().mouseExit(event(button));
    listener->GetMouseListener().mouseEnter(event(caption));
    listener->DeliverPendingUpdate();
    EXPECT_TRUE(button.IsHovered());
    // This time no enter follows the exit, so the delivered update ends the hover.
    listener->GetMouseListener().mouseExit(event(caption));
    listener->DeliverPendingUpdate();
    EXPECT_FALSE(button.IsHovered());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
