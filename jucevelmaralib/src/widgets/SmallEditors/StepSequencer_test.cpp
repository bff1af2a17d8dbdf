/*
 * Drives a step sequencer built from XML through the mouse handlers of its child sliders, its
 * named slots and changes to the model, then checks the parameters, widths, colours and pixels
 * that result. Element fills the model and returns the markup, so it has to run before a sequencer
 * is built on those parameters. DragAcross presses and drags without letting go, and Release ends
 * the press on the same slider. In between, a test can look at the state that holds only while the
 * button is down. OpenGestures then shows whether each gesture begun was also ended.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/StepSequencer.h"
#include "jucevelmaralib/src/widgets/SmallEditors/testing/SmallEditorsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSliderComponents.h"
#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/Sliders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using Testing::MouseAt;

constexpr int kSteps = 8;
// Step i is bound to parameter 101 + i, well above the sequencer's own ids 1 to 19, so the two
// groups cannot overlap.
constexpr int kFirstStepId = 101;

// Eight vertical bars 20 x 100 at x = 25 i over parameters 101..108; the sequencer's own: 1 the
// length, 2 the playing step, 3..10 the links, 11..18 the accents, 19 the horizontal grid.
class StepSequencerTest : public Testing::SmallEditorsTest {
protected:
    StepSequencerTest()
    {
        // The steps are written as knob or softbar elements, so both slider families must be
        // registered before a test builds its markup.
        registerMore = [](DeclarativeUI::ComponentFactory& factory) {
            RegisterClassicSliderComponents(factory);
            RegisterSliderComponents(factory);
        };
    }

    // A pitch of 25 with a width of 20 leaves a gap of 5 pixels after each bar: step 3 covers x =
    // 75 to 94. The extra text goes unchanged into each step element.
    static std::string Steps(int count, const std::string& extra)
    {
        std::string steps;
        for (int i = 0; i < count; ++i)
            steps += R"(<knob title="S)" + std::to_string(i) + R"(" x=")" + std::to_string(25 * i) +
                     R"(" y="0" w="20" h="100" style="kVerticalBar" param=")" +
                     std::to_string(kFirstStepId + i) + "\" " + extra + "/>";
        return steps;
    }
    // The parameters without links and accents, with accents only, and with both.
    static std::string Plain() { return ParamList(1, 2) + ParamList(19, 19); }
    // Leaving out ids 3 to 10 moves the first accent, id 11, up to index 2 of the list.
    static std::string AccentsOnly() { return ParamList(1, 2) + ParamList(11, 19); }
    // Adds the parameters to the model as a side effect. The number of sliders and "max-step" are
    // separate arguments so that a test can make them disagree.
    std::string Element(const std::string& attributes, const std::string& parameters = ParamList(1, 19),
                        int steps = kSteps, int maxStep = kSteps, const std::string& stepAttributes = "")
    {
        // A normalized length of 1 makes all eight steps active, as 1 + 1 x 7 = 8, and the playing
        // step starts at the first.
        model.Add(1, 0, 1.0f);
        model.Add(2, 0, 0.0f);
        for (int id = 3; id <= 18; ++id)
            model.Add(id, 0, 0.0f);
        // With these four choices a value of 0.6 selects the third, "16", which the grid tests
        // rely on.
        model.AddTexts(19, {"1", "4", "16", "32"});
        for (int i = 0; i < kSteps; ++i)
            model.Add(kFirstStepId + i, 0, 0.5f);
        return R"(<step-sequencer title="Q" x="0" y="0" w="200" h="100" min-step="1" max-step=")" +
               std::to_string(maxStep) + "\" " + attributes + ">" + parameters +
               Steps(steps, stepAttributes) + "</step-sequencer>";
    }
    StepSequencer& BuildSequencer(const std::string& attributes = "", const std::string& parameters = Plain())
    {
        return BuildOne<StepSequencer>(Element(attributes, parameters), "Q");
    }
    Slider& StepSlider(int i) { return dynamic_cast<Slider&>(Component("S" + std::to_string(i))); }
    float StepParameter(int i) { return model.parameters[kFirstStepId + i].value; }
    // Presses step `from` at height y and drags to (x, y2) in sequencer pixels.
    void DragAcross(int from, float y, float x2, float y2,
                    juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        Slider& pressed = StepSlider(from);
        pressed.mouseDown(MouseAt(pressed, 10.0f, y, mods));
        // Mouse positions are relative to the pressed slider even when the pointer is over another
        // one, so its x is subtracted: for step 1 at x = 25, a target of 60 becomes 35. The height
        // needs no such change because the steps start at y = 0.
        pressed.mouseDrag(MouseAt(pressed, x2 - static_cast<float>(pressed.getX()), y2, 10.0f, y, mods));
    }
    void Release(int step, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        Slider& pressed = StepSlider(step);
        pressed.mouseUp(MouseAt(pressed, 10.0f, 50.0f, mods));
    }
    // Sums over all parameters, because a drag also touches steps other than the pressed one and a
    // gesture left open there must show up too.
    int OpenGestures()
    {
        int open = 0;
        for (const auto& [id, parameter] : model.parameters)
            open += parameter.openGestures;
        return open;
    }
};

TEST_F(StepSequencerTest, DrawingAcrossTheStepsSetsEachToThePointerHeightWhileTheSlidersOwnDragIsOff)
{
    // Plain() has no link or accent parameters, so both features must be off or construction
    // throws.
    BuildSequencer(R"(link="0" accent="0")");
    DragAcross(1, 80.0f, 60.0f, 30.0f);  // press step 1 at 0.2, then over step 2 at 0.7
    // The height maps to 1 - y / 100, so 80 gives 0.2 and 30 gives 0.7. Step 1 keeps its own value
    // after the pointer has moved on to step 2.
    EXPECT_NEAR(StepParameter(1), 0.2f, 1e-4f);
    EXPECT_NEAR(StepParameter(2), 0.7f, 1e-4f);
    EXPECT_FLOAT_EQ(StepParameter(0), 0.5f);
    EXPECT_FLOAT_EQ(StepParameter(3), 0.5f);
    // The steps must all ignore their own drag, not just the pressed one, or a slider would move
    // its value against the sequencer's drawing.
    for (int i = 0; i < kSteps; ++i)
        EXPECT_TRUE(StepSlider(i).IsDragIgnored()) << i;
    EXPECT_FALSE(StepSlider(1).IsUnboundedDrag());
    Release(1);
    EXPECT_EQ(OpenGestures(), 0);
}

TEST_F(StepSequencerTest, TheLineToolDrawsARampFromThePressedStep)
{
    BuildSequencer(R"(link="0" accent="0")");
    CallSlot<void(int)>(Component("Q"), "SelectCurrentTool", 1);
    DragAcross(2, 80.0f, 160.0f, 40.0f);  // step 2 at 0.2 to step 6 at 0.6
    // The line rises by (0.6 - 0.2) / 4 = 0.1 per step. Steps 0, 1 and 7 lie outside it and keep
    // 0.5; step 5 gets 0.5 from the line itself.
    const float ramp[] = {0.5f, 0.5f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.5f};
    for (int i = 0; i < kSteps; ++i)
        EXPECT_NEAR(StepParameter(i), ramp[i], 1e-4f) << i;
    Release(2);
    EXPECT_EQ(OpenGestures(), 0);
}

TEST_F(StepSequencerTest, TheEraseToolWritesTheResetValue)
{
    BuildSequencer(R"(link="0" accent="0" reset-value="0.25")");
    CallSlot<void(int)>(Component("Q"), "SelectCurrentTool", 2);
    CallSlot<void(int)>(Component("Q"), "SelectCurrentTool", 7);  // ignored
    // A height of 10 would draw 0.9, so reading 0.25 shows that the eraser ignores the height. x =
    // 35 lies in step 1, and step 2 is not reached.
    DragAcross(0, 10.0f, 35.0f, 10.0f);
    EXPECT_FLOAT_EQ(StepParameter(0), 0.25f);
    EXPECT_FLOAT_EQ(StepParameter(1), 0.25f);
    EXPECT_FLOAT_EQ(StepParameter(2), 0.5f);
}

TEST_F(StepSequencerTest, ARightPressWithTheDrawToolLeavesThePressToTheStep)
{
    StepSequencer& sequencer = BuildSequencer(R"(link="0" accent="0")");
    Slider& step = StepSlider(3);
    step.mouseDown(MouseAt(step, 10.0f, 20.0f, juce::ModifierKeys::rightButtonModifier));
    // Tool 3 is active only while the right button is held; the pressed slider gets its own drag
    // back for that time, unbounded.
    EXPECT_EQ(sequencer.GetActiveTool(), 3);
    EXPECT_FALSE(step.IsDragIgnored());
    EXPECT_TRUE(step.IsUnboundedDrag());
    // The pointer ends at 75 + 200 = 275, past the last step, so a sequencer still drawing would
    // have crossed step 4 on the way.
    step.mouseDrag(MouseAt(step, 200.0f, 20.0f, 10.0f, 20.0f, juce::ModifierKeys::rightButtonModifier));
    EXPECT_FLOAT_EQ(StepParameter(4), 0.5f) << "the sequencer draws nothing";
    Release(3, juce::ModifierKeys::rightButtonModifier);
    EXPECT_EQ(sequencer.GetActiveTool(), 0);
    EXPECT_TRUE(step.IsDragIgnored());
}

TEST_F(StepSequencerTest, ShiftingRotatesOnlyTheActiveSteps)
{
    StepSequencer& sequencer = BuildSequencer(R"(link="0" accent="0")");
    model.Set(1, 2.0f / 7.0f);  // 1 + 2/7 x 7 = 3 steps
    ASSERT_EQ(sequencer.GetLength(), 3);
    const float values[] = {0.1f, 0.2f, 0.3f, 0.4f};
    for (int i = 0; i < 4; ++i)
        model.Set(kFirstStepId + i, values[i]);
    CallSlot<void()>(sequencer, "ShiftRight");
    // The last active value, 0.3, wraps round to step 0. Step 3 lies past the length of 3 and
    // keeps 0.4.
    const float shifted[] = {0.3f, 0.1f, 0.2f, 0.4f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(StepParameter(i), shifted[i], 1e-4f) << i;
    CallSlot<void()>(sequencer, "ShiftLeft");
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(StepParameter(i), values[i], 1e-4f) << i;
}

TEST_F(StepSequencerTest, TheStepsPastTheLengthAreCoveredByTheInactiveOverlay)
{
    // The gradient is off and the current colour is transparent, so the overlay of inactive steps
    // is the only thing left to colour the sampled pixels.
    StepSequencer& sequencer =
        BuildOne<StepSequencer>(Element(R"(link="0" accent="0" draw-gradient="0" current-color="00000000")",
                                        Plain(), kSteps, kSteps, R"(disable-color="ff00ff00")"),
                                "Q");
    model.Set(1, 2.0f / 7.0f);
    // The image starts cleared, so an alpha of 0 later means that nothing was drawn there.
    juce::Image image(juce::Image::ARGB, 200, 100, true);
    {
        juce::Graphics g(image);
        sequencer.DrawOverlay(g);
    }
    EXPECT_EQ(image.getPixelAt(60, 20).getAlpha(), 0) << "step 2 is active";
    EXPECT_EQ(image.getPixelAt(85, 20), juce::Colour(0xff00ff00)) << "step 3";
    EXPECT_EQ(image.getPixelAt(190, 90), juce::Colour(0xff00ff00)) << "step 7";
}

TEST_F(StepSequencerTest, AGridOfSixteenDrawsEveryFourthLineInFullAndTheOthersFaint)
{
    StepSequencer& sequencer = BuildSequencer(R"(link="0" accent="0" grid-color="ff0000ff")");
    model.Set(19, 0.6f);
    ASSERT_EQ(sequencer.GetHorizontalGrid(), 16);
    const juce::Image image = Paint(sequencer);
    for (int i = 0; i <= 16; ++i) {
        const int x = i * 198 / 16 + 1;
        EXPECT_EQ(image.getPixelAt(x, 50).getAlpha(), i % 4 == 0 ? 255 : 89) << i;
    }
}

TEST_F(StepSequencerTest, ALinkWidensTheStepToTheNextAndItsRemovalRestoresIt)
{
    BuildSequencer("", ParamList(1, 19));
    model.Set(3 + 2, 1.0f);  // the link of step 2
    // The linked step 2 starts at x = 50, so 25 pixels take it up to step 3 at x = 75 and close
    // the gap.
    EXPECT_EQ(StepSlider(2).getWidth(), 25);
    model.Set(3 + 2, 0.0f);
    EXPECT_EQ(StepSlider(2).getWidth(), 20);
}

TEST_F(StepSequencerTest, WithAccentsOnlyTheAccentsFollowThePlayingStepAndTheGridFollowsThem)
{
    StepSequencer& sequencer = BuildOne<StepSequencer>(
        Element(R"(link="0" accent-color="ffff0000" current-color="ff00ff00")", AccentsOnly()), "Q");
    // The list is 1, 2, 11 to 19: the accents take indices 2 to 9 and the grid choice index 10.
    // Positions follow from which features are on, not from fixed offsets.
    EXPECT_EQ(sequencer.GetIndices().firstAccent, 2);
    model.Set(11 + 4, 1.0f);  // the accent of step 4
    model.Set(19, 0.6f);
    EXPECT_EQ(sequencer.GetHorizontalGrid(), 16);
    EXPECT_EQ(StepSlider(4).Foreground().GetColour(), juce::Colour(0xffff0000));
    EXPECT_EQ(StepSlider(0).Foreground().GetColour(), juce::Colour(0xff00ff00)) << "the playing step";
}

TEST_F(StepSequencerTest, ReversedISliderStepsAreDrawnAndShiftedAsTheyShow)
{
    std::string steps;
    for (int i = 0; i < 4; ++i)
        steps += R"(<softbar title="S)" + std::to_string(i) + R"(" x=")" + std::to_string(25 * i) +
                 R"(" y="0" w="20" h="100" reverse="1" param=")" + std::to_string(kFirstStepId + i) +
                 R"("/>)";
    // Called only to fill the model; its eight-step markup is dropped because this test writes its
    // own with four softbars.
    static_cast<void>(Element("", Plain()));  // the parameters
    BuildOne<StepSequencer>(
        R"(<step-sequencer title="Q" x="0" y="0" w="100" h="100" min-step="1" max-step="4" )"
        R"(link="0" accent="0">)" +
            Plain() + steps + "</step-sequencer>",
        "Q");
    auto& first = dynamic_cast<ISlider&>(Component("S0"));
    EXPECT_TRUE(first.IsDragIgnored());
    first.mouseDown(MouseAt(first, 10.0f, 80.0f));
    first.mouseDrag(MouseAt(first, 35.0f, 30.0f, 10.0f, 80.0f));
    first.mouseUp(MouseAt(first, 35.0f, 30.0f));
    // A reversed slider shows one minus its parameter: a pointer at height 80 shows 0.2 and so
    // stores 0.8.
    EXPECT_NEAR(StepParameter(0), 0.8f, 1e-4f) << "the slider shows 0.2";
    EXPECT_NEAR(StepParameter(1), 0.3f, 1e-4f) << "the slider shows 0.7";
    EXPECT_EQ(OpenGestures(), 0);
    CallSlot<void()>(Component("Q"), "ShiftLeft");
    // Step 0 takes the 0.3 of step 1, and its own 0.8 wraps round to step 3. The parameters move
    // without being flipped again.
    EXPECT_NEAR(StepParameter(0), 0.3f, 1e-4f);
    EXPECT_NEAR(StepParameter(3), 0.8f, 1e-4f);
}

TEST_F(StepSequencerTest, AWrongConfigurationFailsWithItsReason)
{
    struct Case {
        std::string element;
        const char* error;
    };
    // ParamList(1, 9) leaves seven ids after the length and the playing step, one short of the
    // eight links or, with links off, the eight accents. The last case has seven sliders for eight
    // steps.
    for (const Case& c :
         {Case{Element(R"(link="0" accent="0")", Plain(), 1, 1),
               "Invalid number of steps, must be at least 2"},
          Case{Element("", ParamList(1, 9)), "[StepSequencer] Not enough link parameters given"},
          Case{Element(R"(link="0")", ParamList(1, 9)), "[StepSequencer] Not enough accent parameters given"},
          Case{Element(R"(link="0" accent="0")", Plain(), 7),
               "Incompatible number of steps and sliders in sequencer"}}) {
        SCOPED_TRACE(c.error);
        EXPECT_THAT(BuildError(c.element), testing::HasSubstr(c.error));
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
