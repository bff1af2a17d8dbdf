// The envelope editors page driven by mouse events through the window: points of the multi-segment
// editor dragged, added and removed, its segments bent (Ctrl for fine), the loop pins of the
// loopable editor moved and the ADSR editor's points dragged (Shift trading one time for the
// next); each gesture is read back from the page's parameters.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/ADSREnvelope.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/LoopableMultipointEnvelopEditor.h"

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ADSREnvelope;
using JuceVelmaraLib::BasicMultiPointEnvelopEditor;
using JuceVelmaraLib::LoopableMultipointEnvelopEditor;

const juce::ModifierKeys kLeft = juce::ModifierKeys::leftButtonModifier;
// The left button is part of both combinations, so a Ctrl or Shift gesture is still a left drag
// that differs by the modifier key alone.
const juce::ModifierKeys kCtrl(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier);
const juce::ModifierKeys kShift(juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);

// The y where the path first crosses the column x, or -1.
float PathYAt(const juce::Path& path, float x)
{
    // Flattening turns curves into straight pieces, so the crossing is found by linear
    // interpolation: a piece from (10, 50) to (20, 30) gives 50 - 20 * 4 / 10 = 42 at x = 14. The
    // min and max allow for pieces that run leftwards; vertical ones are passed over because they
    // would divide by zero.
    juce::PathFlatteningIterator it(path);
    while (it.next())
        if (std::min(it.x1, it.x2) <= x && x <= std::max(it.x1, it.x2) && it.x1 != it.x2)
            return it.y1 + (it.y2 - it.y1) * (x - it.x1) / (it.x2 - it.x1);
    // A y inside a component is never negative, so a caller can tell a miss by checking the result
    // before it clicks there.
    return -1.0f;
}

// A table row's test name.
struct CaseName {
    // A template, so that one functor serves the three case tables below. A case type needs a name
    // member, and googletest takes only letters, digits and underscores in it, with no name used
    // twice in a table.
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};

// The helpers look the page and its widgets up on every call instead of keeping references, so
// they follow a page that is opened again. A test has to call OpenPage before it reads a parameter
// or a widget.
class GalleryEnvelopeEditorsTest : public GalleryTest {
protected:
    void OpenPage()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Envelope editors");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    double Plain(const std::string& name) { return Host().GetPlain(*Host().FindId(name)); }
    BasicMultiPointEnvelopEditor& Mseg()
    {
        // A cast to a reference throws std::bad_cast for a component of another type, so a test
        // never gets a null editor.
        return dynamic_cast<BasicMultiPointEnvelopEditor&>(PageComponent("MSEG"));
    }
    LoopableMultipointEnvelopEditor& Loopable()
    {
        return dynamic_cast<LoopableMultipointEnvelopEditor&>(PageComponent("Loopable"));
    }
    ADSREnvelope& Adsr() { return dynamic_cast<ADSREnvelope&>(PageComponent("ADSR")); }
    // A press and a release of `buttons` at a point of the component.
    void ClickAt(juce::Component& component, juce::Point<int> at, juce::ModifierKeys buttons)
    {
        // The move, the press and the release share one point: there is no travel that could turn
        // the click into a drag.
        Mouse(component, at, false);
        Mouse(component, at, true, buttons);
        Mouse(component, at, false);
    }
    // The curve of the multi-segment editor's second segment after its handle was dragged `dy`
    // pixels in ten steps.
    double BendSecondSegment(int dy, juce::ModifierKeys buttons)
    {
        // Opening the page on every call lets one test compare several bends, since each is meant
        // to start from the same shipped curve instead of adding to the one before.
        OpenPage();
        BasicMultiPointEnvelopEditor& editor = Mseg();
        const juce::Point<int> handle = editor.GetSegment(1).getBounds().getCentre();
        Drag(editor, handle, handle + juce::Point<int>(0, dy), buttons, 10);
        return Plain("MSEG Curve2");
    }
};

TEST_F(GalleryEnvelopeEditorsTest, ADraggedPointWritesItsParametersAndRedrawsTheCurve)
{
    OpenPage();
    // The expected position below is written from this value, so a page that starts elsewhere
    // stops the test here.
    ASSERT_NEAR(Plain("MSEG X3"), 0.45, 1e-6);
    BasicMultiPointEnvelopEditor& editor = Mseg();
    ASSERT_EQ(editor.GetPointCount(), 4);
    const juce::Image before = editor.createComponentSnapshot(editor.getLocalBounds());

    // In the editor's pixels: the point follows the pointer.
    const juce::Point<int> centre = editor.GetPointCentre(2);
    Drag(editor, centre, centre + juce::Point<int>(40, -40), kLeft, 4);

    const double width = editor.getWidth();
    // X is a share of the editor's whole width. In an editor 400 pixels wide the drag would add
    // 0.1, giving 0.55 with a tolerance of 0.005, which is two pixels.
    EXPECT_NEAR(Plain("MSEG X3"), 0.45 + 40.0 / width, 2.0 / width) << "40 pixels to the right";
    EXPECT_GT(Plain("MSEG Y3"), 0.6) << "and up";
    const juce::Image after = editor.createComponentSnapshot(editor.getLocalBounds());
    EXPECT_GT(DifferentPixels(before, after), 100) << "the curve follows";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEnvelopeEditorsTest, DraggingASegmentHandleUpBendsTheSegmentUpAndFollowsThePointer)
{
    OpenPage();
    BasicMultiPointEnvelopEditor& editor = Mseg();
    const double curve = Plain("MSEG Curve2");
    const juce::Point<int> handle = editor.GetSegment(1).getBounds().getCentre();
    Drag(editor, handle, handle + juce::Point<int>(0, -30), kLeft, 3);

    // The parameter may move either way here; that the bend goes upwards is checked on the
    // handle's position, where a smaller y is higher.
    EXPECT_GT(std::abs(Plain("MSEG Curve2") - curve), 0.02) << "the curve parameter moved";
    EXPECT_LT(editor.GetSegment(1).getBounds().getCentreY(), handle.y - 5)
        << "the handle rose on the bent curve";
    EXPECT_NEAR(Plain("MSEG Y2"), 0.9, 1e-6) << "the points stay";
    EXPECT_NEAR(Plain("MSEG Y3"), 0.55, 1e-6);
    EXPECT_NEAR(Plain("MSEG Curve1"), 0.35, 1e-6) << "the other segments keep their curves";
    EXPECT_NEAR(Plain("MSEG Curve3"), 0.5, 1e-6);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEnvelopeEditorsTest, WithCtrlASegmentHandleBendsATenthAsFar)
{
    const double start = 0.62;
    const double plain = BendSecondSegment(20, kLeft);
    const double fine = BendSecondSegment(20, kCtrl);
    const double fineTenTimesFarther = BendSecondSegment(200, kCtrl);
    // Without a real bend in the plain drag, the comparison below would also pass with nothing
    // moving at all.
    ASSERT_GT(std::abs(plain - start), 0.02);
    // If the plain drag ended at 0.72, the fine one should gain 0.01, give or take 0.0025. The
    // tolerance is a quarter of the expected tenth, so neither an ignored Ctrl nor a handle that
    // stays put gets through.
    EXPECT_NEAR(fine - start, (plain - start) / 10.0, std::abs(plain - start) / 40.0) << "a tenth as far";
    EXPECT_NEAR(fineTenTimesFarther, plain, 1e-3) << "ten times the travel, the same bend";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEnvelopeEditorsTest, AClickOnTheCurveAddsAPointThereAndARightClickRemovesIt)
{
    OpenPage();
    BasicMultiPointEnvelopEditor& editor = Mseg();
    // This is the index of the last point, counted from zero, so it stays one below the number of
    // points: 3 for four points.
    ASSERT_NEAR(Plain("EnvelopLastActivePointIndex"), 3.0, 1e-6);
    // Between the second point (x 0.2) and the third (x 0.45), clear of the segment's handle.
    const int x = static_cast<int>(0.27 * editor.getWidth());
    const int y = static_cast<int>(std::round(PathYAt(editor.GetCurvePath(), static_cast<float>(x))));
    ASSERT_GT(y, 0) << "the curve crosses the column";
    ClickAt(editor, {x, y}, kLeft);

    // The points are ordered by x, so the added one now has index 2 and the former point 2 has
    // index 3.
    const int size = editor.GetPoint(2).getWidth();
    EXPECT_NEAR(Plain("EnvelopLastActivePointIndex"), 4.0, 1e-6) << "one point more";
    EXPECT_NEAR(Plain("MSEG X3"), x / static_cast<double>(editor.getWidth()), 1.0 / editor.getWidth());
    // A point stays whole inside the editor, so its centre travels the height less one point size,
    // with 1 at the top. With a height of 210, a size of 10 and y = 55, this is 1 - 50 / 200 =
    // 0.75.
    EXPECT_NEAR(Plain("MSEG Y3"), 1.0 - (y - size / 2) / static_cast<double>(editor.getHeight() - size),
                1.5 / editor.getHeight());
    EXPECT_NEAR(Plain("MSEG X4"), 0.45, 1e-6) << "the third point moved on to the fourth slot";
    EXPECT_NEAR(Plain("MSEG Y4"), 0.55, 1e-6);

    ClickAt(editor, editor.GetPointCentre(2), juce::ModifierKeys::rightButtonModifier);
    EXPECT_NEAR(Plain("EnvelopLastActivePointIndex"), 3.0, 1e-6) << "removed again";
    EXPECT_NEAR(Plain("MSEG X3"), 0.45, 1e-6) << "the third point back in its slot";
    EXPECT_NEAR(Plain("MSEG Y3"), 0.55, 1e-6);
    EXPECT_EQ(editor.GetPointCount(), 4);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEnvelopeEditorsTest, ARightClickOnAnEndPointLeavesIt)
{
    OpenPage();
    BasicMultiPointEnvelopEditor& editor = Mseg();
    // Both ends are tried on the same open page; index 3 is still the last point in the second
    // round only if the first click removed nothing.
    for (int end : {0, 3}) {
        SCOPED_TRACE(end);
        ClickAt(editor, editor.GetPointCentre(end), juce::ModifierKeys::rightButtonModifier);
        EXPECT_NEAR(Plain("EnvelopLastActivePointIndex"), 3.0, 1e-6);
        EXPECT_EQ(editor.GetPointCount(), 4);
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

struct PinCase {
    const char* name;
    const char* what;
    // 0 is the pin at the loop's start, 1 the one at its end.
    int pin;
    int toPoint;
    const char* parameter;
    double expected;
};

// WithParamInterface adds the parameter to a fixture that already derives from a test class;
// TestWithParam would bring in a second test base.
class GalleryLoopPinTest : public GalleryEnvelopeEditorsTest,
                           public ::testing::WithParamInterface<PinCase> {};

// The loop runs from point 1 to point 3 of five.
const PinCase kPinCases[] = {
    {"StartOntoPoint2", "start onto point 2", 0, 2, "Loop Loop Start", 2.0},
    {"StartOntoPoint0", "start onto point 0", 0, 0, "Loop Loop Start", 0.0},
    {"StartPastTheEnd", "start past the end stops one point before it", 0, 4, "Loop Loop Start", 2.0},
    {"EndOntoPoint2", "end onto point 2", 1, 2, "Loop Sustain Point", 2.0},
    {"EndOntoTheStart", "end onto the start stops one point after it", 1, 0, "Loop Sustain Point", 2.0},
};

// The boundaries keep at least one point between them: with the end on 3, a start dragged to point
// 4 stops at 2, and with the start on 1, an end dragged to point 0 stops at 2.
TEST_P(GalleryLoopPinTest, ADraggedPinTakesTheLoopBoundaryToThePointNearestIt)
{
    const PinCase& c = GetParam();
    OpenPage();
    LoopableMultipointEnvelopEditor& editor = Loopable();
    ASSERT_TRUE(editor.GetPin(c.pin).isVisible());
    const juce::Point<int> grab = editor.GetPin(c.pin).getBounds().getCentre();
    // A pin touches its point with one edge, so its centre is off to the side. The offset carries
    // that distance over to the target: with the point at x = 100 and the pin grabbed at 106, a
    // target point at 180 means a release at 186. Taking the grab's y for the points keeps the
    // drag level.
    const juce::Point<int> pinOffset = grab - editor.GetPointCentre(c.pin == 0 ? 1 : 3).withY(grab.y);
    const juce::Point<int> target = editor.GetPointCentre(c.toPoint).withY(grab.y) + pinOffset;
    Drag(editor, grab, target, kLeft, 4);

    EXPECT_NEAR(Plain(c.parameter), c.expected, 1e-6) << c.what;
    const int boundary = static_cast<int>(c.expected);
    const juce::Rectangle<int> pin = editor.GetPin(c.pin).getBounds();
    // The start pin has its left edge on its point and the end pin its right edge. In the cases
    // that stop short, this also shows that the pin rests on the boundary and not where the
    // pointer let go.
    EXPECT_EQ(c.pin == 0 ? pin.getX() : pin.getRight(), editor.GetPointCentre(boundary).x)
        << "the pin on its point";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(LoopPins, GalleryLoopPinTest, ::testing::ValuesIn(kPinCases), CaseName());

struct AdsrDragCase {
    const char* name;
    const char* what;
    int point;
    // The time parameter belongs to the segment that ends at the point, so dragging the point left
    // shortens it.
    const char* time;
    const char* level;
};

class GalleryAdsrDragTest : public GalleryEnvelopeEditorsTest,
                            public ::testing::WithParamInterface<AdsrDragCase> {};

const AdsrDragCase kAdsrDragCases[] = {
    {"AttackPeak", "the attack peak", 2, "ADSR Attack", "ADSR Peak"},
    {"SustainPoint", "the sustain point", 3, "ADSR Decay", "ADSR Sustain"},
};

TEST_P(GalleryAdsrDragTest, ADraggedPointSetsTheTimeOfItsSegmentAndItsLevel)
{
    const AdsrDragCase& c = GetParam();
    OpenPage();
    ADSREnvelope& editor = Adsr();
    const double time = Plain(c.time);
    const double level = Plain(c.level);
    const juce::Point<int> centre = editor.GetPointCentre(c.point);
    Drag(editor, centre, centre + juce::Point<int>(-30, 40), kLeft, 3);

    // The span is the number of pixels for a time of 1: with a span of 150, the 30 pixels would
    // take 0.2 off the time.
    const double span = editor.Layout().segmentSpan;
    // Unlike in the multi-segment editor, only half a point's height is taken off the range;
    // dividing by 2.0 keeps the half pixel of an odd height.
    const double room = editor.getHeight() - editor.GetPoint(c.point).getHeight() / 2.0;
    EXPECT_NEAR(Plain(c.time), time - 30.0 / span, 1.5 / span) << c.what << ": 30 pixels shorter";
    EXPECT_NEAR(Plain(c.level), level - 40.0 / room, 1.5 / room) << c.what << ": 40 pixels lower";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(AdsrPoints, GalleryAdsrDragTest, ::testing::ValuesIn(kAdsrDragCases), CaseName());

struct ShiftCase {
    const char* name;
    const char* what;
    juce::ModifierKeys buttons;
    double decayGain;  // pixels of decay gained per pixel of attack lost
};

class GalleryAdsrShiftTest : public GalleryEnvelopeEditorsTest,
                             public ::testing::WithParamInterface<ShiftCase> {};

const ShiftCase kShiftCases[] = {
    {"Plain", "plain: the decay moves along", kLeft, 0.0},
    {"Shift", "Shift: the decay takes up what the attack gives", kShift, 1.0},
};

// With Shift the attack and the decay keep their sum, so the sustain point stays where it is.
// Without it the decay keeps its length and the sustain point moves 30 pixels left along with the
// peak.
TEST_P(GalleryAdsrShiftTest, DraggingTheAttackPeakLeftShortensTheAttack)
{
    const ShiftCase& c = GetParam();
    OpenPage();
    ADSREnvelope& editor = Adsr();
    const double attack = Plain("ADSR Attack");
    const double decay = Plain("ADSR Decay");
    // Read before the drag, as the plain gesture moves this point too.
    const juce::Point<int> sustain = editor.GetPointCentre(3);
    const juce::Point<int> centre = editor.GetPointCentre(2);
    Drag(editor, centre, centre - juce::Point<int>(30, 0), c.buttons, 3);

    const double span = editor.Layout().segmentSpan;
    EXPECT_NEAR(Plain("ADSR Attack"), attack - 30.0 / span, 1.5 / span) << c.what;
    EXPECT_NEAR(Plain("ADSR Decay"), decay + c.decayGain * 30.0 / span, 1.5 / span) << c.what;
    EXPECT_NEAR(Plain("ADSR Peak"), 1.0, 1e-6) << "a sideways drag keeps the level";
    EXPECT_EQ(editor.GetPointCentre(3).x, sustain.x - (c.decayGain > 0.0 ? 0 : 30)) << c.what;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(AdsrModifiers, GalleryAdsrShiftTest, ::testing::ValuesIn(kShiftCases), CaseName());

}  // namespace
}  // namespace Velmara::Gallery::Testing
