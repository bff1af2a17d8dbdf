/*
 * Builds sample markers from markup over a parameter model, then drives them with pointer events,
 * slot calls and parameter changes and checks the values, positions, hit areas and pixels that
 * follow. The fixture registers the parameters and spreads the markers over the whole sample.
 * Tests that need other places call Place before BuildMarker, so the marker is built over those
 * values. With a width of 200, a pointer x divided by 200 is the position it stands for.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleMarker.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/PointerEvents.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetBuilds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::CallSlot;
using ::testing::HasSubstr;
using Testing::PointerAt;

// These ids have to agree with the param numbers written out in the markup strings below.
constexpr int kStart = 10;
constexpr int kEnd = 11;
constexpr int kLoopStart = 12;
constexpr int kLoopEnd = 13;
constexpr int kLoopActive = 14;
constexpr int kSnap = 17;

// The snap parameter is left out, so only the test that adds it through moreParams binds it.
constexpr const char* kMarkerParams =
    R"(<multiple_params title="Sample Start" param="10"/><multiple_params title="Sample End" param="11"/>)"
    R"(<multiple_params title="Loop Start" param="12"/><multiple_params title="Loop End" param="13"/>)"
    R"(<multiple_params title="Loop Active" param="14"/>)";

class SampleMarkerTest : public Testing::SampleWidgetBuildTest {
protected:
    SampleMarkerTest()
    {
        for (const int id : {kStart, kEnd, kLoopStart, kLoopEnd, kLoopActive, kSnap})
            model.Add(id);
        Place(0.0f, 1.0f, 0.0f, 1.0f);
    }
    // Writes straight into the model's fields, for use before the marker exists; a change meant
    // for a marker already built goes through model.Set.
    void Place(float start, float end, float loopStart, float loopEnd)
    {
        model.parameters[kStart].value = start;
        model.parameters[kEnd].value = end;
        model.parameters[kLoopStart].value = loopStart;
        model.parameters[kLoopEnd].value = loopEnd;
    }
    // A 200 x 100 marker over the parameters above (and more given).
    SampleMarker& BuildMarker(const std::string& attributes = {}, const std::string& moreParams = {})
    {
        BuildWithMemory(R"(<samplemarker title="M" x="0" y="0" w="200" h="100" )" + attributes + ">" +
                        kMarkerParams + moreParams + "</samplemarker>");
        return Built<SampleMarker>("M");
    }
    // Grabs the marker under (x, y) and drags it to toX.
    static void Drag(SampleMarker& marker, float x, float y, float toX)
    {
        // The move has to come first: mouseDrag acts on the marker that the last mouseMove left
        // hovered.
        marker.mouseMove(PointerAt(marker, x, y));
        marker.mouseDrag(PointerAt(marker, toX, y, x, y));
    }
    float Value(int id) const { return model.parameters.at(id).value; }
};

TEST_F(SampleMarkerTest, TheStartDraggedPastTheLoopStartPushesItAndTheLoopEndAGapFurther)
{
    Place(0.0f, 1.0f, 0.2f, 0.6f);
    SampleMarker& marker = BuildMarker(R"(min-loop-w-in-ms="100")");
    // 44100 frames at 44100 Hz last one second, so the 100 ms minimum becomes a gap of 0.1 of the
    // length.
    CallSlot<void(double, double)>(marker, "SampleLengthAndSR", 44100.0, 44100.0);
    ASSERT_FLOAT_EQ(marker.GetMinimumGap(), 0.1f);

    marker.mouseMove(PointerAt(marker, 2, 40));
    ASSERT_EQ(marker.GetHoveredMarker(), MarkerKind::sampleStart);
    // x 110 of 200 is 0.55, past the loop start at 0.2, which is pushed to 0.55. The loop end at
    // 0.6 is then closer than the 0.1 gap and moves on to 0.65, while the sample end at 1.0 is not
    // reached.
    marker.mouseDrag(PointerAt(marker, 110, 40, 2, 40));

    EXPECT_FLOAT_EQ(Value(kStart), 0.55f);
    EXPECT_FLOAT_EQ(Value(kLoopStart), 0.55f);
    EXPECT_FLOAT_EQ(Value(kLoopEnd), 0.65f);
    EXPECT_FLOAT_EQ(marker.GetPositions()[MarkerKind::loopEnd], 0.65f);
    EXPECT_FLOAT_EQ(Value(kEnd), 1.0f) << "not written";
    EXPECT_TRUE(model.Writes(kEnd).empty());
}

TEST_F(SampleMarkerTest, TheLoopWidthFollowsTheSampleLength)
{
    SampleMarker& marker = BuildMarker();
    // With neither gap attribute given the minimum is 1 ms, a thousandth of this one-second
    // sample.
    CallSlot<void(double, double)>(marker, "SampleLengthAndSR", 44100.0, 44100.0);
    EXPECT_FLOAT_EQ(marker.GetMinimumGap(), 0.001f) << "1 ms of 44100 frames at 44100 Hz";
    // This slot carries no sample rate, so the gap is taken from the frame count attribute, absent
    // here.
    CallSlot<void(int)>(marker, "SampleLength", 44100);
    EXPECT_FLOAT_EQ(marker.GetMinimumGap(), 0.0f) << "no \"min-loop-w\" frames";
}

TEST_F(SampleMarkerTest, ADraggedMarkerSnapsToTheSamplesZeroCrossing)
{
    model.parameters[kSnap].value = 1.0f;
    SampleMarker& marker =
        BuildMarker(R"(memory-index="5" listen-slot="0")",
                    R"(<multiple_params title="Snap To Zero Crossing Points" param="17"/>)");
    // The sign changes between frames 1 and 2, and equal sizes on both sides put the crossing
    // halfway, at frame 1.5 of 3.
    const float frames[] = {0.5f, 0.25f, -0.25f};
    model.SetText(kPath1, WriteWav("three.wav", 1, 1000, 3, [&](int frame, int) { return frames[frame]; }));
    ASSERT_TRUE(marker.IsSnapping());

    Drag(marker, 2, 40, 80);  // 0.4, inside the second frame

    EXPECT_FLOAT_EQ(Value(kStart), 1.5f / 3.0f);
}

TEST_F(SampleMarkerTest, ALaterLoopActivationResetsAHiddenLoopMovedWhileInactive)
{
    Place(0.0f, 1.0f, 0.4f, 0.5f);
    SampleMarker& marker = BuildMarker(R"(hide-loop-markers-when-unactive="true")");
    // x 90 is 0.45: the sample start pushes the hidden loop start up from 0.4 but stops short of
    // the loop end at 0.5.
    Drag(marker, 2, 40, 90);
    ASSERT_FLOAT_EQ(Value(kLoopStart), 0.45f);
    ASSERT_FLOAT_EQ(Value(kLoopEnd), 0.5f);

    // Activation is what triggers the reset: the loop start already lies at the sample start and
    // stays, and the loop end jumps to the sample end.
    model.Set(kLoopActive, 1.0f);

    EXPECT_TRUE(marker.IsLoopActive());
    EXPECT_FLOAT_EQ(Value(kLoopStart), 0.45f);
    EXPECT_FLOAT_EQ(Value(kLoopEnd), 1.0f) << "the sample end";
}

TEST_F(SampleMarkerTest, AValueBeyondItsLimitsIsWrittenBackWithin)
{
    Place(0.0f, 1.0f, 0.2f, 0.6f);
    SampleMarker& marker = BuildMarker();
    // 0.1 lies before the loop start at 0.2, so the marker raises it and writes the limit back to
    // the parameter as well as keeping it itself.
    model.Set(kLoopEnd, 0.1f);
    EXPECT_FLOAT_EQ(Value(kLoopEnd), 0.2f) << "not before the loop start";
    EXPECT_FLOAT_EQ(marker.GetPositions()[MarkerKind::loopEnd], 0.2f);

    // The same value is set again to show that it now stands.
    CallSlot<void()>(marker, "DeactivateConstraints");
    model.Set(kLoopEnd, 0.1f);
    EXPECT_FLOAT_EQ(Value(kLoopEnd), 0.1f) << "left as it is";
}

TEST_F(SampleMarkerTest, ClicksAwayFromTheMarkersReachTheViewsUnderneath)
{
    Place(0.25f, 0.75f, 0.4f, 0.6f);
    SampleMarker& marker = BuildMarker();
    // The start's bar is at 0.25 x 200 = 50, two pixels from this point.
    EXPECT_TRUE(marker.hitTest(52, 30));
    // The loop end is at x 120, so this point is two pixels to its left.
    EXPECT_TRUE(marker.hitTest(118, 80)) << "beside the loop end, lower half";
    // x 100 lies between the loop markers at 80 and 120, away from every handle.
    EXPECT_FALSE(marker.hitTest(100, 30));
}

TEST_F(SampleMarkerTest, PaintsTheShadeTheBarsAndAnInactiveLoopFaded)
{
    Place(0.25f, 0.75f, 0.4f, 0.6f);
    SampleMarker& marker = BuildMarker(R"(sample-marker-color="ffff0000" loop-marker-color="ff0000ff")");
    const juce::Image image = Paint(marker);
    // x 20 is left of the sample start at 50.
    EXPECT_EQ(image.getPixelAt(20, 50).getAlpha(), 0x33) << "the shade outside the sample markers";
    EXPECT_EQ(image.getPixelAt(50, 50).getARGB(), 0xFFFF0000u) << "the start's bar";
    // x 80 is the loop start, and 102 is 0.4 x 255: the colour keeps its full blue and only the
    // alpha is reduced.
    EXPECT_EQ(image.getPixelAt(80, 50).getAlpha(), 102) << "an inactive loop marker";
    EXPECT_EQ(image.getPixelAt(80, 50).getBlue(), 255);
    // Between the loop markers nothing is painted, so the waveform beneath stays visible.
    EXPECT_EQ(image.getPixelAt(100, 50).getAlpha(), 0);
}

TEST_F(SampleMarkerTest, MisdeclaredMarkersFailToBuild)
{
    const struct {
        const char* what;
        const char* element;
        const char* error;
    } cases[] = {
        {"no parameters", R"(<samplemarker title="M" w="10" h="10"/>)",
         "Missing parameters for component 'M' "},
        {"both gap attributes",
         R"(<samplemarker title="M" w="10" h="10" min-loop-w="3" min-loop-w-in-ms="2">)"
         R"(<multiple_params title="Sample Start" param="10"/></samplemarker>)",
         "[SampleMarker] Attributesmin-loop-w and min-loop-w-in-ms are exclusive for component M"},
    };
    // Only a part of the message is matched, so text around it may differ; the label tells which
    // case failed.
    for (const auto& c : cases)
        EXPECT_THAT(BuildError(c.element), HasSubstr(c.error)) << c.what;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
