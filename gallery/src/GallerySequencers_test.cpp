// The sequencers and envelopes page driven by mouse events through the window: a stroke across the
// step sequencer's steps with each of its tools, a gate painted around the trance-gate ring, the
// ribbon dragged and let go and an envelope point dragged; each gesture is read back from the
// page's parameters. A step's link and accent toggles, clicked with the X server's pointer, show on
// the screen. The histogram's tests are GalleryHistogram_test.cpp.
#include "gallery/src/testing/GalleryRealClicks.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/SmallEditors/EnvelopeEditor.h"
#include "jucevelmaralib/src/widgets/SmallEditors/StepSequencer.h"
#include "jucevelmaralib/src/widgets/SmallEditors/TranceGateSequencerEditor.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::EnvelopeEditor;
using JuceVelmaraLib::TranceGateSequencerEditor;

// Drives the page in two ways: Mouse, Drag and Click send events through the window, while
// RealClick and RealStroke move the X server's pointer and have to wait for its events. OpenPage
// comes first in a test, since the parameters and components are looked up on the page that is
// open.
class GallerySequencersTest : public GalleryTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Sequencers and envelopes");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    // The name has to be one of the open page's parameters, as FindId's result is dereferenced as
    // it is.
    std::uint32_t Id(const std::string& name) { return *Host().FindId(name); }
    float Value(const std::string& name) { return Host().GetNormalised(Id(name)); }
    // A click of the X server's pointer on the page's button of that title.
    void RealClick(const std::string& title) { EXPECT_TRUE(mReal.Click(PageComponent(title))); }
    // The first 16 bytes of "Gate Steps": 1 for a step that is on.
    std::vector<int> GateSteps()
    {
        const std::vector<std::uint8_t>& steps = Host().GetData(Id("Gate Steps"));
        // A block shorter than 16 bytes gives a shorter vector, which then differs from On's 16
        // entries, instead of a read past its end.
        return {steps.begin(), steps.begin() + std::min<std::ptrdiff_t>(16, std::ssize(steps))};
    }
    // Counts steps from 0, as the ring does, while the sequencer's step titles count from 1:
    // On({2, 3}) is 16 entries with ones at indices 2 and 3.
    static std::vector<int> On(std::initializer_list<int> steps)
    {
        std::vector<int> pattern(16, 0);
        for (const int step : steps)
            pattern[static_cast<std::size_t>(step)] = 1;
        return pattern;
    }

    // The page opened and the gate's steps 2 and 3 switched on by a stroke across them.
    TranceGateSequencerEditor& OpenGateWithSteps2And3On()
    {
        OpenPage();
        auto& gate = dynamic_cast<TranceGateSequencerEditor&>(PageComponent("Gate"));
        // The last argument is whether the button is down, so the four calls are a move, a press,
        // a drag to step 3 and a release.
        Mouse(gate, gate.StepCentre(2).toInt(), false);
        Mouse(gate, gate.StepCentre(2).toInt(), true);
        Mouse(gate, gate.StepCentre(3).toInt(), true);
        Mouse(gate, gate.StepCentre(3).toInt(), false);
        return gate;
    }

    // The sequencer's point over the middle of that step (from 1) at that level, on the screen.
    juce::Point<int> OnStep(int step, float level)
    {
        // Level 1 is the top edge and level 0 the bottom: in a sequencer 200 pixels high, level
        // 0.9 lies 20 pixels below the top. Screen coordinates are used because the server's
        // pointer moves on the screen, not in a component.
        const juce::Rectangle<int> sequencer = PageComponent("Sequencer").getScreenBounds();
        return {
            PageComponent("Step " + std::to_string(step)).getScreenBounds().getCentreX(),
            sequencer.getY() + juce::roundToInt((1.0f - level) * static_cast<float>(sequencer.getHeight()))};
    }
    // The X server's pointer pressed over the first point of the component, moved through the others
    // and released, the component seen to take each step.
    void RealStroke(juce::Component& target, std::initializer_list<juce::Point<int>> points)
    {
        mPointer.MoveTo(*points.begin());
        // The press must wait until the component has seen the pointer arrive, since the server's
        // events come later than the call. A failed ASSERT leaves only this helper, so the test
        // itself goes on.
        ASSERT_TRUE(mPointer.RunUntil([&] { return target.isMouseOver(true); })) << mPointer.State();
        mPointer.Press();
        ASSERT_TRUE(mPointer.RunUntil([&] { return target.isMouseButtonDown(true); })) << mPointer.State();
        // The first point comes round again, where the pointer already is. Waiting at each point
        // makes the component see the whole path, where moves sent in one go could reach it as a
        // single jump to the last point.
        for (const juce::Point<int>& point : points) {
            mPointer.MoveTo(point);
            ASSERT_TRUE(mPointer.RunUntil([&] {
                return target.getMouseXYRelative() + target.getScreenPosition() == point;
            })) << mPointer.State();
        }
        mPointer.Release();
        ASSERT_TRUE(mPointer.RunUntil([&] { return !target.isMouseButtonDown(true); })) << mPointer.State();
    }

    // The colour the display shows at the point of the component.
    std::optional<juce::Colour> Shown(const juce::Component& component, juce::Point<int> at) const
    {
        return JuceVelmaraLib::Testing::ShownAt(mScreen, component, at);
    }
    // Whether the display comes to show exactly the colour there.
    bool Shows(const juce::Component& component, juce::Point<int> at, juce::Colour colour) const
    {
        // An optional without a colour equals no colour, so a failed reading counts as not shown
        // yet and the wait goes on.
        return mPointer.RunUntil([&] { return Shown(component, at) == colour; });
    }

    GalleryRealClicks mReal;
    JuceVelmaraLib::Testing::ServerPointer mPointer;
    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GallerySequencersTest, AStrokeAcrossTheStepsSetsEachStepItPassesToThePointersHeight)
{
    OpenPage();
    juce::Component& sequencer = PageComponent("Sequencer");
    juce::Component& second = PageComponent("Step 2");
    juce::Component& sixth = PageComponent("Step 6");
    const int y = sequencer.getHeight() / 4;  // three quarters up
    // getBounds is relative to a component's parent, so these centres are sequencer coordinates as
    // long as the steps are its direct children.
    const juce::Point<int> from{second.getBounds().getCentreX(), y};
    const juce::Point<int> to{sixth.getBounds().getCentreX(), y};
    Drag(sequencer, from, to, juce::ModifierKeys::leftButtonModifier, 8);

    // Worked out from y because the quarter was cut to whole pixels: at a height of 201, y is 50
    // and the level 0.751, not 0.75.
    const float expected = 1.0f - static_cast<float>(y) / static_cast<float>(sequencer.getHeight());
    for (int step = 2; step <= 6; ++step)
        EXPECT_NEAR(Value("Step " + std::to_string(step)), expected, 0.02f) << step;
    EXPECT_NEAR(Value("Step 1"), 0.8f, 1e-6f) << "the steps not passed keep their values";
    EXPECT_NEAR(Value("Step 7"), 0.6f, 1e-6f);
    SaveWhenAsked("Sequencers and envelopes");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencersTest, PaintingAroundTheGateRingSwitchesTheStepsOn)
{
    OpenPage();
    auto& gate = dynamic_cast<TranceGateSequencerEditor&>(PageComponent("Gate"));
    ASSERT_EQ(gate.GetPattern().count, 16);
    Mouse(gate, gate.StepCentre(2).toInt(), false);
    Mouse(gate, gate.StepCentre(2).toInt(), true);
    for (int step = 3; step <= 5; ++step)
        Mouse(gate, gate.StepCentre(step).toInt(), true);
    Mouse(gate, gate.StepCentre(5).toInt(), false);

    const std::vector<std::uint8_t>& steps = Host().GetData(Id("Gate Steps"));
    ASSERT_EQ(steps.size(), 32u);
    for (int step = 0; step < 8; ++step)
        EXPECT_EQ(steps[static_cast<std::size_t>(step)], step >= 2 && step <= 5 ? 1 : 0) << step;
    // The plain value is the number of steps less two, so 14 stands for 16 steps, as 30 does for
    // 32 after a doubling.
    EXPECT_EQ(Host().GetPlain(Id("Gate Count")), 14.0) << "16 steps stay 16";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencersTest, EraseAllSetsEveryStepToTheResetValueAndRandomizeDrawsNewValues)
{
    OpenPage();
    RealClick("Sequencer Erase");
    for (int step = 1; step <= 16; ++step)
        EXPECT_NEAR(Value("Step " + std::to_string(step)), 0.5f, 1e-6f) << step;

    RealClick("Sequencer Randomize");
    std::set<float> values;
    for (int step = 1; step <= 16; ++step) {
        const float value = Value("Step " + std::to_string(step));
        EXPECT_GE(value, 0.0f) << step;
        EXPECT_LT(value, 1.0f) << step;
        values.insert(value);
    }
    // Sixteen draws may repeat a value by chance, so more than 8 different ones are enough; one
    // value written to every step would leave a single entry in the set.
    EXPECT_GT(values.size(), 8u) << "each step draws its own value";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencersTest, TheShiftButtonsMoveTheStepsUpToTheLengthOneStepRound)
{
    OpenPage();
    const int length = dynamic_cast<JuceVelmaraLib::StepSequencer&>(PageComponent("Sequencer")).GetLength();
    // With two steps a turn to the left and one to the right give the same result, and the test
    // could not tell the buttons apart.
    ASSERT_GT(length, 2);
    ASSERT_LT(length, 16) << "a step past the length to see it stay";
    const auto steps = [this] {
        std::vector<float> values;
        for (int step = 1; step <= 16; ++step)
            values.push_back(Value("Step " + std::to_string(step)));
        return values;
    };
    const std::vector<float> before = steps();
    std::vector<float> left = before;
    // Only the steps up to the length turn: with a length of 4, the values a b c d e become b c d
    // a e.
    std::rotate(left.begin(), left.begin() + 1, left.begin() + length);

    RealClick("Sequencer Shift Left");
    // Compared exactly, without a tolerance, because a shift only moves values and computes none.
    EXPECT_EQ(steps(), left);
    RealClick("Sequencer Shift Right");
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencersTest, TheToolButtonsChooseWhatAStrokeAcrossTheStepsDoes)
{
    OpenPage();
    juce::Component& sequencer = PageComponent("Sequencer");
    RealClick("Sequencer Line");
    // The line runs from the press at step 2, level 0.2, to the last point at step 6, level 0.6,
    // which is 0.1 a step. Step 4 must therefore end at 0.4, although the pointer passed it at
    // 0.9: each move draws the line anew from the press and replaces what the earlier one left.
    RealStroke(sequencer, {OnStep(2, 0.2f), OnStep(4, 0.9f), OnStep(6, 0.6f)});
    for (int step = 2; step <= 6; ++step)
        EXPECT_NEAR(Value("Step " + std::to_string(step)), 0.1f * static_cast<float>(step), 1e-4f)
            << "on the line from the press to the pointer, step " << step;
    EXPECT_NEAR(Value("Step 1"), 0.8f, 1e-6f) << "the steps not passed keep their values";
    EXPECT_NEAR(Value("Step 7"), 0.6f, 1e-6f);

    RealClick("Sequencer Erase Tool");
    // The stroke runs at level 0.9, away from the reset value 0.5, so a tool that still followed
    // the pointer's height would show.
    RealStroke(sequencer, {OnStep(8, 0.9f), OnStep(9, 0.9f), OnStep(10, 0.9f)});
    for (int step = 8; step <= 10; ++step)
        EXPECT_NEAR(Value("Step " + std::to_string(step)), 0.5f, 1e-6f) << "the reset value, step " << step;
    EXPECT_NEAR(Value("Step 11"), 0.55f, 1e-6f);

    RealClick("Sequencer Draw");
    // The three strokes cover separate steps, 2 to 6, 8 to 10 and 12 to 13, so the neighbours
    // checked after each still hold the page's first values.
    RealStroke(sequencer, {OnStep(12, 0.75f), OnStep(13, 0.75f)});
    EXPECT_NEAR(Value("Step 12"), 0.75f, 1e-4f);
    EXPECT_NEAR(Value("Step 13"), 0.75f, 1e-4f);
    EXPECT_NEAR(Value("Step 14"), 0.2f, 1e-6f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Steps 6 and 8 lie past the playing step's trail and inside the length, so that the display shows
// their own colours.
TEST_F(GallerySequencersTest, ALinkWidensItsStepUpToTheNextAndAnAccentColoursItsBar)
{
    OpenPage();
    const juce::Component& sequencer = PageComponent("Sequencer");
    const juce::Component& linked = PageComponent("Step 6");
    const juce::Component& next = PageComponent("Step 7");
    const juce::Component& accented = PageComponent("Step 8");
    const juce::Colour bar = PageColour("COLOR_ACCENT");
    const juce::Colour accent = PageColour("COLOR_SOLO");
    // A copy, not a reference: the link changes the component's bounds, and both later checks need
    // the old ones.
    const juce::Rectangle<int> recorded = linked.getBounds();
    ASSERT_LT(recorded.getRight(), next.getX()) << "a gap between the steps";
    // In the gap, just left of step 7, and in step 8's bar, both near the bottom (in the bars).
    const juce::Point<int> gap{next.getX() - 1, recorded.getBottom() - 4};
    const juce::Point<int> inBar{accented.getBounds().getCentreX(), accented.getBottom() - 4};
    // Waiting for the bar first makes sure the page has been drawn, since the gap's colour is then
    // read just once, without a wait.
    ASSERT_TRUE(Shows(sequencer, inBar, bar));
    const std::optional<juce::Colour> unlinked = Shown(sequencer, gap);
    ASSERT_TRUE(unlinked.has_value());
    ASSERT_NE(*unlinked, bar);

    RealClick("Sequencer Link 6");
    RealClick("Sequencer Accent 8");
    EXPECT_EQ(Value("Link 6"), 1.0f);
    EXPECT_EQ(Value("Accent 8"), 1.0f);
    // The left edge stays and only the right one moves: a step from 100 to 120 with the next at
    // 124 grows from 20 to 24 pixels.
    EXPECT_EQ(linked.getBounds(), recorded.withRight(next.getX())) << "up to step 7's left edge";
    EXPECT_TRUE(Shows(sequencer, gap, bar)) << "step 6's bar fills the gap";
    EXPECT_TRUE(Shows(sequencer, inBar, accent));
    EXPECT_TRUE(Shows(sequencer, {next.getBounds().getCentreX(), inBar.y}, bar)) << "step 7 unaccented";
    SaveWhenAsked("SequencerLinksAndAccents");

    // The buttons are toggles, so a second click has to take back the width and both colours.
    RealClick("Sequencer Link 6");
    RealClick("Sequencer Accent 8");
    EXPECT_EQ(Value("Link 6"), 0.0f);
    EXPECT_EQ(Value("Accent 8"), 0.0f);
    EXPECT_EQ(linked.getBounds(), recorded) << "back to its recorded width";
    EXPECT_TRUE(Shows(sequencer, gap, *unlinked));
    EXPECT_TRUE(Shows(sequencer, inBar, bar));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencersTest, TheRotateButtonsMoveTheGateStepsOneStepAroundTheRing)
{
    OpenGateWithSteps2And3On();
    ASSERT_EQ(GateSteps(), On({2, 3}));

    RealClick("Gate Rotate Left");
    EXPECT_EQ(GateSteps(), On({1, 2}));
    RealClick("Gate Rotate Right");
    RealClick("Gate Rotate Right");
    EXPECT_EQ(GateSteps(), On({3, 4}));
    // Four turns take steps 3 and 4 through {2, 3}, {1, 2} and {0, 1} to {15, 0}, the last one
    // crossing the ring's start.
    RealClick("Gate Rotate Left");
    RealClick("Gate Rotate Left");
    RealClick("Gate Rotate Left");
    RealClick("Gate Rotate Left");
    EXPECT_EQ(GateSteps(), On({0, 15})) << "the first step goes round to the last";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencersTest, DoubleRepeatsTheGatePatternAfterItselfOnce)
{
    TranceGateSequencerEditor& gate = OpenGateWithSteps2And3On();
    ASSERT_EQ(GateSteps(), On({2, 3}));

    RealClick("Gate Duplicate");
    EXPECT_EQ(gate.GetPattern().count, 32);
    EXPECT_EQ(Host().GetPlain(Id("Gate Count")), 30.0) << "32 steps";
    const std::vector<std::uint8_t>& steps = Host().GetData(Id("Gate Steps"));
    ASSERT_EQ(steps.size(), 32u);
    // Steps 2 and 3 come back 16 further on, so 2, 3, 18 and 19 are on and the other 28 are off.
    for (std::size_t step = 0; step < 32; ++step)
        EXPECT_EQ(steps[step], step % 16 == 2 || step % 16 == 3 ? 1 : 0) << step;

    // The block has 32 bytes, so there is no room for a second doubling to 64 steps.
    RealClick("Gate Duplicate");
    EXPECT_EQ(gate.GetPattern().count, 32) << "a pattern of more than 16 steps stays";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencersTest, AClickedPatternStepIsStoredInThePatternBlock)
{
    OpenPage();
    // The reference is held across the clicks and shows each new content without another GetData.
    // Byte 0 is the length and the steps follow from byte 1, so "Pattern Step 3" is pattern[3].
    const std::vector<std::uint8_t>& pattern = Host().GetData(Id("Pattern"));
    ASSERT_EQ(pattern.size(), 17u) << "the editor wrote its block at the first length";
    EXPECT_EQ(pattern[0], 8);
    Click(PageComponent("Pattern Step 3"));
    EXPECT_EQ(pattern[3], 1);
    Click(PageComponent("Pattern Step 3"));
    EXPECT_EQ(pattern[3], 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencersTest, TheRibbonFollowsTheDragAndSpringsBackOnRelease)
{
    OpenPage();
    juce::Component& ribbon = PageComponent("Ribbon");
    const juce::Point<int> middle = ribbon.getLocalBounds().getCentre();
    Mouse(ribbon, middle, false);
    Mouse(ribbon, middle, true);
    Mouse(ribbon, middle + juce::Point<int>(60, 0), true);
    // A travel of the width less one pixel is worth half the range: on a ribbon 301 pixels wide,
    // 60 pixels add 60 / 600 = 0.1 and give 0.6.
    EXPECT_NEAR(Value("Ribbon"), 0.5f + 60.0f / (2.0f * static_cast<float>(ribbon.getWidth() - 1)), 0.01f);
    // Released where the drag ended, not in the middle, so the return to 0.5 comes from the
    // release and not from the pointer's place.
    Mouse(ribbon, middle + juce::Point<int>(60, 0), false);
    EXPECT_FLOAT_EQ(Value("Ribbon"), 0.5f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySequencersTest, ADraggedEnvelopePointWritesItsLengthAndLevel)
{
    OpenPage();
    auto& envelope = dynamic_cast<EnvelopeEditor&>(PageComponent("Envelope"));
    const std::array<int, 2> p = EnvelopeEditor::kWindow.ToPixel(envelope.GetShape().Points()[1],
                                                                 envelope.getWidth(), envelope.getHeight());
    // The press lies two pixels below the point, but the expected values count only the 20 and 30
    // pixels travelled from there.
    const juce::Point<int> point{p[0], p[1] + 2};
    Drag(envelope, point, point + juce::Point<int>(20, 30), juce::ModifierKeys::leftButtonModifier, 4);
    // The editor's width spans 4.29 and its height 1.06. At 429 by 212 pixels, 20 to the right add
    // 0.2 to the length, from 0.3 to 0.5, and 30 down take 0.15 from the level, from 1.0 to 0.85.
    EXPECT_NEAR(Value("Env X1"), 0.3f + 20.0f * 4.29f / static_cast<float>(envelope.getWidth()), 0.01f);
    EXPECT_NEAR(Value("Env Y2"), 1.0f - 30.0f * 1.06f / static_cast<float>(envelope.getHeight()), 0.01f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
