/*
 * Checks the envelope editor from the outside: a test sets model parameters, builds the editor
 * from an XML element, then drives it by mouse events, slots or attributes and reads back
 * parameter values, point positions or rendered pixels. The fixture's numbers underlie nearly
 * every expectation: without a plateau four time segments share 400 pixels, so a full segment
 * spans 100 pixels and a time of 0.5 spans 50. Parameter values must be set before the build when
 * a test expects them in the initial layout.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/ADSREnvelope.h"

#include "jucevelmaralib/src/widgets/EnvelopeEditors/testing/EnvelopeEditorsTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;
using Testing::MouseAt;

// Parameter ids in the test model, unrelated to the editor's Slot numbers; Bind ties an id to a
// role.
constexpr int kAttack = 1;
constexpr int kDecay = 2;
constexpr int kSustainLevel = 3;
constexpr int kRelease = 4;
constexpr int kDelay = 5;
constexpr int kPeak = 6;
constexpr int kEditedPoint = 7;
constexpr int kAttackCurve = 8;

// A 400 x 232 editor (64-pixel points: a level n sits n x 200 pixels above the bottom) with
// delay, attack, decay and release: four time segments.
class AdsrEnvelopeTest : public Testing::EnvelopeEditorsTest {
protected:
    // With these values the points start at x 0, 50, 100, 150 and 200. Peak 1.0 lies at y 232 -
    // 200 = 32 and sustain 0.5 at y 232 - 100 = 132.
    AdsrEnvelopeTest()
    {
        for (const int id : {kAttack, kDecay, kRelease, kDelay})
            model.Add(id, 0, 0.5f);
        model.Add(kSustainLevel, 0, 0.5f);
        model.Add(kPeak, 0, 1.0f);
        model.Add(kEditedPoint, 0, 0.0f);
        model.Add(kAttackCurve, 0, 0.0f);
    }
    static std::string Bind(const char* role, int id)
    {
        return std::string(R"(<multiple_params title=")") + role + R"(" param=")" + std::to_string(id) +
               R"("/>)";
    }
    // Index 1 makes the editor answer to envelope 0 in the "adsrenvelope_status" slot. Passing
    // params replaces the whole default binding list, which is how a test leaves out a role.
    static std::string Element(const std::string& attributes, const std::string& params = AllParams())
    {
        return R"(<adsrenvelope title="A" x="0" y="0" w="400" h="232" fg-color="ff4fa3e0" index="1" )" +
               attributes + ">" + params + "</adsrenvelope>";
    }
    // Neither a curve role nor "amplitudeStart" is bound here, so tests that need a bend handle
    // add the curve themselves, and the start point stays hidden.
    static std::string AllParams()
    {
        return Bind("attack", kAttack) + Bind("decay", kDecay) + Bind("sustain", kSustainLevel) +
               Bind("release", kRelease) + Bind("delay", kDelay) + Bind("peak", kPeak) +
               Bind("edited_point", kEditedPoint);
    }
    ADSREnvelope& BuildEditor(const std::string& attributes = {})
    {
        EXPECT_TRUE(BuildComponents(Element(attributes)));
        return Built<ADSREnvelope>("A");
    }
    // Presses at the centre of the 64-pixel point, (32, 32), and moves by (dx, dy) from there. No
    // release is sent, so callers see what the drag itself writes. A second call presses the point
    // at the place it has meanwhile moved to.
    static void Drag(ADSREnvelope& editor, int index, float dx, float dy, juce::ModifierKeys mods)
    {
        DraggablePoint& point = editor.GetPoint(index);
        point.mouseDown(MouseAt(point, 32.0f, 32.0f, mods));
        point.mouseDrag(MouseAt(point, 32.0f + dx, 32.0f + dy, 32.0f, 32.0f, mods));
    }
    float Value(int id) { return model.parameters.at(id).value; }
};

TEST_F(AdsrEnvelopeTest, AWrongBindingOrFeedbackKindFailsTheLoad)
{
    struct Case {
        const char* what;
        std::string element;
        const char* error;
    };
    // Both feedback cases borrow existing parameters, since only the combination of roles or the
    // kind of parameter matters. The peak serves as the continuous phase because it was added with
    // 0 as its second argument, unlike the 6-valued phase of the feedback disc test.
    const Case cases[] = {
        {"no decay", Element("", Bind("attack", kAttack)), "Missing required parameter"},
        {"a delay without attack", Element("", Bind("decay", kDecay) + Bind("delay", kDelay)),
         "Missing required parameter"},
        {"a point feedback", Element(R"(feedback-type="point")"), "[ADSR] Unknown feedback type point"},
        {"both feedbacks",
         Element("", Bind("decay", kDecay) + Bind("feedback_value", kPeak) +
                         Bind("feedback_phase_position", kSustainLevel)),
         "(A) can't use both feedback_value and feedback_phase_position"},
        {"a continuous feedback phase",
         Element("", Bind("decay", kDecay) + Bind("feedback_current_phase", kPeak)),
         "[ADSR] Feedback Current Phase must be discrete"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(BuildError(c.element), HasSubstr(c.error)) << c.what;
}

// Attack 0.2 draws 0.2 x 100 = 20 pixels as a time, but (1 - 0.2) x 100 = 80 as a rate. Ten pixels
// more make the lengths 0.3 and 0.9, which are stored as 0.3 and 1 - 0.9 = 0.1.
TEST_F(AdsrEnvelopeTest, WithRatesALongerSegmentIsAShorterTime)
{
    const struct {
        const char* attributes;
        int peakX;        // the attack's end: the delay's 50 pixels, then the attack's
        float afterDrag;  // the attack once its end is dragged 10 pixels right
    } cases[] = {
        {R"(using-rates="0")", 50 + 20, 0.3f},
        {R"(using-rates="1")", 50 + 80, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        // Set again for each case, because the previous drag has written to the same parameter.
        model.parameters[kAttack].value = 0.2f;
        ADSREnvelope& editor = BuildEditor(c.attributes);
        EXPECT_EQ(editor.GetPointCentre(2).x, c.peakX);
        Drag(editor, 2, 10.0f, 0.0f, juce::ModifierKeys::leftButtonModifier);
        EXPECT_NEAR(Value(kAttack), c.afterDrag, 1e-5f);
    }
}

// The plateau takes 400 x 1.0 / 4 = 100 pixels, and the remaining 300 leave 75 for each of the
// four segments. With every time at its maximum the last point lands exactly on the right edge:
// 225 + 100 + 75 = 400.
TEST_F(AdsrEnvelopeTest, ALinePlateauTakesItsShareAndEachTimeSegmentAtMostTheRest)
{
    for (const int id : {kAttack, kDecay, kRelease, kDelay})
        model.parameters[id].value = 1.0f;
    ADSREnvelope& editor = BuildEditor(R"(sustain-style="line" sustain-size="1.0")");
    EXPECT_EQ(editor.TimeSegments(), 4);
    EXPECT_FLOAT_EQ(editor.Layout().sustainWidth, 100.0f);
    EXPECT_EQ(editor.GetPointCentre(1).x, 75);
    EXPECT_EQ(editor.GetPointCentre(2).x, 150);
    EXPECT_EQ(editor.GetPointCentre(3).x, 225);
    EXPECT_EQ(editor.GetPointCentre(4).x, 400) << "the plateau, then the release";
    EXPECT_EQ(editor.GetPointCentre(3).y, 232 - 100) << "sustain 0.5";
}

// The peak moves from x 100 to 120 between fixed neighbours at 50 and 150. That makes the attack
// (120 - 50) / 100 = 0.7 and the decay (150 - 120) / 100 = 0.3, so their sum is unchanged.
TEST_F(AdsrEnvelopeTest, AShiftDragOfTheAttackPeakTradesAttackForDecay)
{
    ADSREnvelope& editor = BuildEditor(R"(shift-drag-enable="1")");
    ASSERT_EQ(editor.GetPointCentre(2).x, 100);
    ASSERT_EQ(editor.GetPointCentre(3).x, 150);
    const juce::ModifierKeys shift(juce::ModifierKeys::leftButtonModifier |
                                   juce::ModifierKeys::shiftModifier);
    Drag(editor, 2, 20.0f, 0.0f, shift);
    EXPECT_FLOAT_EQ(Value(kAttack), 0.7f);
    EXPECT_FLOAT_EQ(Value(kDecay), 0.3f);
    EXPECT_EQ(editor.GetPointCentre(2).x, 120);
    EXPECT_EQ(editor.GetPointCentre(3).x, 150) << "the sustain point stays";
    EXPECT_FLOAT_EQ(Value(kEditedPoint), 0.25f) << "point 2 is the first after the delay: 1 of 4";
}

// Without Shift only the attack changes, to 70 pixels, and the unchanged 50-pixel decay carries
// the sustain point to 50 + 70 + 50 = 170. The two vertical moves of 300 pixels exceed the
// 200-pixel level range, so both must end at a limit.
TEST_F(AdsrEnvelopeTest, APlainDragMovesTheFollowingPointsAndLimitsTheLevel)
{
    ADSREnvelope& editor = BuildEditor();
    Drag(editor, 2, 20.0f, 300.0f, juce::ModifierKeys::leftButtonModifier);
    EXPECT_FLOAT_EQ(Value(kAttack), 0.7f);
    EXPECT_FLOAT_EQ(Value(kDecay), 0.5f);
    EXPECT_FLOAT_EQ(Value(kPeak), 0.0f) << "below the bottom";
    EXPECT_EQ(editor.GetPointCentre(3).x, 170) << "the decay follows";
    Drag(editor, 2, 0.0f, -300.0f, juce::ModifierKeys::leftButtonModifier);
    EXPECT_FLOAT_EQ(Value(kPeak), 1.0f) << "above the top";
}

// Handles are created only for bound curve roles, hence the null check for the decay. The handle
// sits at x (50 + 100) / 2 = 75. The drag would bend by e - 1, about 1.72, which the parameter's
// range cuts to 1.
TEST_F(AdsrEnvelopeTest, WithCurveEditionTheBoundCurveHasAHandleThatBendsIt)
{
    EXPECT_TRUE(BuildComponents(
        Element(R"(allow-curve-edition="1")", AllParams() + Bind("att_curve", kAttackCurve))));
    ADSREnvelope& editor = Built<ADSREnvelope>("A");
    ASSERT_NE(editor.GetSegment(0), nullptr);
    EXPECT_EQ(editor.GetSegment(1), nullptr) << "no decay curve bound";
    BendableSegment& handle = *editor.GetSegment(0);
    EXPECT_EQ(handle.getBounds().getCentreX(), 75) << "midway between the delay's end and the peak";
    EXPECT_TRUE(editor.hitTest(handle.getBounds().getCentreX(), handle.getBounds().getCentreY()));

    // The release is part of this gesture, unlike in Drag, so the parameter is checked after the
    // whole press, drag and release.
    handle.mouseDown(MouseAt(handle, 25.0f, 25.0f));
    handle.mouseDrag(MouseAt(handle, 25.0f, 75.0f, 25.0f, 25.0f));  // 50 pixels down a rising segment
    handle.mouseUp(MouseAt(handle, 25.0f, 75.0f, 25.0f, 25.0f));
    EXPECT_FLOAT_EQ(handle.GetBend(), 1.0f) << "e - 1, limited to the top of the curve's range 0..1";
    EXPECT_FLOAT_EQ(Value(kAttackCurve), 1.0f);
}

TEST_F(AdsrEnvelopeTest, OnlyTheEditingStatusShowsThePointsAndTakesClicks)
{
    ADSREnvelope& editor = BuildEditor();
    const juce::Point<int> peak = editor.GetPointCentre(2);
    EXPECT_TRUE(editor.GetPoint(2).isVisible());
    EXPECT_TRUE(editor.hitTest(peak.x, peak.y));
    // The probe (140, 220) lies outside the 64-pixel squares of all the points: the sustain
    // point's ends at y 164 and the release point's begins at x 168.
    EXPECT_FALSE(editor.hitTest(peak.x + 40, 220)) << "between the points the mouse passes through";
    // Envelope 1 would belong to an editor with index 2, so this call must leave the status at 3.
    DeclarativeUI::Testing::CallSlot<void(int, int)>(editor, "adsrenvelope_status", 1, 1);
    EXPECT_EQ(editor.GetStatus(), 3) << "another envelope's number";
    for (const int status : {0, 1, 2}) {
        DeclarativeUI::Testing::CallSlot<void(int, int)>(editor, "adsrenvelope_status", 0, status);
        EXPECT_FALSE(editor.GetPoint(2).isVisible()) << status;
        EXPECT_FALSE(editor.hitTest(peak.x, peak.y)) << status;
    }
    DeclarativeUI::Testing::CallSlot<void(int, int)>(editor, "adsrenvelope_status", 0, 3);
    EXPECT_TRUE(editor.GetPoint(2).isVisible());
    EXPECT_FALSE(editor.GetPoint(0).isVisible()) << "no start level: no start point";
}

// The points sit at x 0, 50, 100, 150 and 200; the decay runs from (100, 32) to (150, 132).
TEST_F(AdsrEnvelopeTest, TheFeedbackDiscShowsWhereThePlayingVoiceIs)
{
    // Ids beyond those of the fixture, so that its parameters keep their meaning.
    constexpr int kPhase = 20;
    constexpr int kPosition = 21;
    model.Add(kPhase, 6, 0.0f);
    model.Add(kPosition, 0, 0.5f);
    EXPECT_TRUE(BuildComponents(Element(
        R"(draw-glow="0" fill-below="0")",
        AllParams() + Bind("feedback_current_phase", kPhase) + Bind("feedback_phase_position", kPosition))));
    ADSREnvelope& editor = Built<ADSREnvelope>("A");
    // The phase starts at 0, outside the range 1 to 5 that yields a marker. The transparent pixel
    // checked next also shows that nothing else paints the spot probed later.
    EXPECT_FALSE(editor.GetFeedbackMarker()) << "phase 0 plays nothing";
    EXPECT_EQ(Testing::Render(editor).getPixelAt(135, 82).getAlpha(), 0);

    struct Case {
        const char* what;
        int phase;
        float x;
        float y;
    };
    // Position 0.5 of the decay gives x 100 + 0.5 x 50 = 125 and y 32 + 0.5 x 100 = 82. The
    // sustain has no plateau here, so its marker stays on the sustain point.
    const Case cases[] = {{"the decay", 3, 125.0f, 82.0f}, {"the sustain", 4, 150.0f, 132.0f}};
    for (const Case& c : cases) {
        // The phase has six values, 0 to 5, so phase p is the normalised value p / 5.
        model.Set(kPhase, static_cast<float>(c.phase) / 5.0f);
        const std::optional<AdsrMarker> marker = editor.GetFeedbackMarker();
        ASSERT_TRUE(marker) << c.what;
        EXPECT_FLOAT_EQ(marker->x, c.x) << c.what;
        EXPECT_FLOAT_EQ(marker->y, c.y) << c.what;
    }
    // The loop ended in the sustain phase, so the decay is restored before rendering. The pixel
    // (135, 82) is 10 pixels from the disc's centre, within its radius of 12.8, and about 9 from
    // the decay line, beyond half the 4-pixel line thickness.
    model.Set(kPhase, 3.0f / 5.0f);
    EXPECT_EQ(Testing::Render(editor).getPixelAt(135, 82), juce::Colour(0xff4fa3e0u))
        << "inside the 25.6-pixel disc, off the curve";
}

TEST_F(AdsrEnvelopeTest, TheStyleSlotsRecolourAndHighlightThePoints)
{
    ADSREnvelope& editor = BuildEditor();
    DeclarativeUI::Testing::CallSlot<void(const std::string&)>(editor, "SetPointInnerDotColor",
                                                               std::string("ff00ff00"));
    EXPECT_EQ(editor.GetPoint(3).GetStyle().dotColour, juce::Colour(0xff00ff00u));
    // Text that is no colour turns the dot transparent instead of keeping the previous green.
    DeclarativeUI::Testing::CallSlot<void(const std::string&)>(editor, "SetPointInnerDotColor",
                                                               std::string("not a colour"));
    EXPECT_EQ(editor.GetPoint(3).GetStyle().dotColour, juce::Colour(0x00ffffffu));

    EXPECT_FALSE(editor.GetPoint(2).IsAnimating());
    DeclarativeUI::Testing::CallSlot<void(int)>(editor, "HighlightPoint_2", 1);
    EXPECT_TRUE(editor.GetPoint(2).IsAnimating()) << "grows as on hover";
    EXPECT_FALSE(editor.GetPoint(1).IsAnimating());
}

TEST_F(AdsrEnvelopeTest, HoveringAPointTellsItsIndexAndLeavingTellsMinusOne)
{
    ADSREnvelope& editor = BuildEditor();
    // The signal does not exist until requested, so this must come before the recorder connects.
    ASSERT_TRUE(editor.RegisterSignalOnDemand("PointHovered"));
    std::vector<std::string> journal;
    DeclarativeUI::Testing::RecordSignal<void(int)>(editor, "PointHovered", journal);
    DraggablePoint& point = editor.GetPoint(2);
    point.mouseEnter(MouseAt(point, 32.0f, 32.0f));
    point.mouseExit(MouseAt(point, 80.0f, 32.0f));
    EXPECT_THAT(journal, ::testing::ElementsAre("PointHovered(2)", "PointHovered(-1)"));
}

TEST_F(AdsrEnvelopeTest, TheLastPointPositionIsItsRightEdgeOverTheParentWidthInTheEditingStates)
{
    ADSREnvelope& editor = BuildEditor();
    const auto parentWidth = static_cast<float>(editor.getParentComponent()->getWidth());
    ASSERT_GT(parentWidth, 0.0f);
    // The last point is centred at x 200 and reaches 32 pixels further right, which gives 232.
    EXPECT_FLOAT_EQ(editor.GetPointExtraValue(), 232.0f / parentWidth) << "the release ends at 200";
    std::vector<double> sent;
    Testing::RecordLastPointPositions(editor, sent);
    DeclarativeUI::Testing::CallSlot<void()>(editor, "LastPtPositionAsked");
    // Status 1 suppresses the position: the slot sends nothing, so the count stays at 1, and the
    // direct query falls back to 0.
    editor.SetStatus(1);
    DeclarativeUI::Testing::CallSlot<void()>(editor, "LastPtPositionAsked");
    EXPECT_EQ(sent.size(), 1u) << "not while only displayed";
    EXPECT_FLOAT_EQ(editor.GetPointExtraValue(), 0.0f);
}

TEST_F(AdsrEnvelopeTest, TheSustainStyleAndSizeCanBeSetByName)
{
    ADSREnvelope& editor = BuildEditor();
    editor.SetAttributeValue("sustain-size", AttributeValue(1.0f));
    editor.SetAttributeValue("sustain-style", AttributeValue(2));
    EXPECT_EQ(editor.GetAttributeValue("sustain-style").ToInt(), 2);
    // The plateau is 100 pixels wide and a full segment 75, so the release at 0.5 is 37.5 pixels,
    // which counts as 37 here.
    EXPECT_EQ(editor.GetPointCentre(4).x - editor.GetPointCentre(3).x, 100 + 37)
        << "the plateau and the release";
}

// Half of the thickness 6 shifts each end by 3. The curve itself starts in the bottom left corner,
// (0, 232), as no start level is bound.
TEST_F(AdsrEnvelopeTest, TheTracedCurveIsMovedRightByHalfTheLineThickness)
{
    ADSREnvelope& editor = BuildEditor(R"(line-thickness="6")");
    const PointList vertices = editor.TracerVertices();
    ASSERT_FALSE(vertices.empty());
    EXPECT_EQ(vertices.front(), juce::Point<float>(3.0f, 232.0f));
    EXPECT_EQ(vertices.back(), editor.GetPointCentre(4).toFloat() + juce::Point<float>(3.0f, 0.0f));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
