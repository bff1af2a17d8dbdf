// The ADSR editor options page under the X server's pointer, read from what the display shows: a
// dragged attack peak writes seconds or the normalised value; the fill below the curve is absent,
// faint or strong; decay and release bend without curve parameters; points drawn at half size; the
// hard scanner's band around the playing position; the slots' buttons recolour the inner dots and
// the segment handles and grow the sustain point; a label names the hovered point.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/ShownColours.h"

#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/ADSREnvelope.h"
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ADSREnvelope;
using JuceVelmaraLib::Testing::LargestColourDifference;

// The pixels of the picture within a small distance of the colour.
int AdsrPixelsNear(const juce::Image& shown, juce::Colour colour)
{
    return JuceVelmaraLib::Testing::PixelsNear(shown, shown.getBounds(), colour, 24);
}

class GalleryAdsrOptionsTest : public GalleryPointerTest {
protected:
    GalleryAdsrOptionsTest() : GalleryPointerTest("ADSR editor options") {}

    ADSREnvelope& Editor(const std::string& title)
    {
        return dynamic_cast<ADSREnvelope&>(PageComponent(title));
    }
    juce::Colour ShownIn(const std::string& title, juce::Point<int> at)
    {
        return ShownColourAt(mScreen, Editor(title), at);
    }
    ::testing::AssertionResult Shows(const std::string& title, juce::Point<int> at, juce::Colour colour)
    {
        return ShowsColourAt(mScreen, Editor(title), at, colour, 24);
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryAdsrOptionsTest, ADraggedAttackPeakWritesSecondsOrTheNormalisedValue)
{
    // The attack runs from 1 to 10 seconds; a peak dragged to a fifth of the attack's room stands
    // for 2 seconds with linear time, for a fifth of the parameter's range without.
    const struct {
        const char* editor;
        bool seconds;
    } cases[] = {{"Linear Time ADSR", true}, {"Normalised Time ADSR", false}};
    for (const auto& c : cases) {
        ADSREnvelope& editor = Editor(c.editor);
        const juce::Point<int> peak = editor.GetPointCentre(2);
        const int target = juce::roundToInt(editor.Layout().segmentSpan * 0.2f);
        DragPointer(editor, peak, {target, peak.y});
        const float fraction = static_cast<float>(target) / editor.Layout().segmentSpan;
        const float expected = c.seconds ? (fraction * 10.0f - 1.0f) / 9.0f : fraction;
        EXPECT_NEAR(Value("Option Attack"), expected, 0.005f) << c.editor;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAdsrOptionsTest, TheFillBelowTheCurveIsFaintAbsentOrStrongAndFading)
{
    const juce::Colour panel = PageColour("COLOR_PANEL");
    const juce::Colour accent = PageColour("COLOR_ACCENT");
    // 25 pixels below the middle of the decay line; the strong fill fades from 0.9 of opaque at
    // the top to nothing at 0.9 of the height.
    const struct {
        const char* editor;
        float alpha;  // at the top
        bool fades;
    } cases[] = {
        {"Linear Time ADSR", 0.1f, false}, {"Unfilled ADSR", 0.0f, false}, {"Bright Fill ADSR", 0.9f, true}};
    for (const auto& c : cases) {
        ADSREnvelope& editor = Editor(c.editor);
        const juce::Point<int> at = (editor.GetPointCentre(2) + editor.GetPointCentre(3)) / 2 +
                                    juce::Point<int>(0, 25);
        const float height = static_cast<float>(editor.getHeight());
        const float alpha = c.fades ? c.alpha * (1.0f - static_cast<float>(at.y) / (0.9f * height)) : c.alpha;
        EXPECT_TRUE(Shows(c.editor, at, panel.overlaidWith(accent.withAlpha(alpha))));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAdsrOptionsTest, DecayAndReleaseBendWithoutCurveParameters)
{
    const std::string title = "Fake Curves ADSR";
    ADSREnvelope& editor = Editor(title);
    const juce::Colour accent = PageColour("COLOR_ACCENT");
    // The decay bends by 5, the release by -5: at the middle column of each the curve stands where
    // the bend puts it, far from the straight line's middle.
    const struct {
        int from;
        float bend;
    } cases[] = {{2, 5.0f}, {3, -5.0f}};
    for (const auto& c : cases) {
        const juce::Point<float> a = editor.GetPointCentre(c.from).toFloat();
        const juce::Point<float> b = editor.GetPointCentre(c.from + 1).toFloat();
        const int columns = static_cast<int>(b.x - a.x);
        const float x = a.x + static_cast<float>(columns / 2);
        const float curveY = a.y + (b.y - a.y) *
                                       std::expm1(c.bend * static_cast<float>(columns / 2) / (b.x - a.x)) /
                                       std::expm1(c.bend);
        const float straightY = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        ASSERT_GT(std::abs(curveY - straightY), 20.0f) << "segment from point " << c.from;
        EXPECT_TRUE(Shows(title, {static_cast<int>(x), juce::roundToInt(curveY)}, accent)) << c.from;
        EXPECT_GT(LargestColourDifference(ShownIn(title, {static_cast<int>(x), juce::roundToInt(straightY)}),
                                          accent),
                  48)
            << "no straight line from point " << c.from;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAdsrOptionsTest, HalfTheWidgetsScaleDrawsHalfSizedPoints)
{
    // A point's disc is 0.4 of its size: 25.6 pixels at the full scale, 12.8 at half. Six pixels
    // right and up of the sustain point's centre lie inside the one and outside the other.
    const juce::Colour text = PageColour("COLOR_TEXT");
    const juce::Point<int> offset(6, -6);
    EXPECT_TRUE(Shows("Linear Time ADSR", Editor("Linear Time ADSR").GetPointCentre(3) + offset, text));
    const std::string small = "Small Points ADSR";
    EXPECT_TRUE(Shows(small, Editor(small).GetPointCentre(3), text)) << "the small disc drawn";
    EXPECT_GT(LargestColourDifference(ShownIn(small, Editor(small).GetPointCentre(3) + offset), text), 48);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAdsrOptionsTest, TheHardScannerIsABandOnBothSidesOfThePlayingPosition)
{
    // The scanner is the function tracer's, drawn through OpenGL only.
    ShowPageTitled(OpenShipped({}, true), "ADSR editor options");
    ASSERT_TRUE(mView->GetPageFrame().DrawsThroughOpenGL());
    ASSERT_TRUE(RenderFrames());
    ADSREnvelope& editor = Editor("Hard Scanner ADSR");
    const std::optional<JuceVelmaraLib::AdsrMarker> marker = editor.GetFeedbackMarker();
    ASSERT_TRUE(marker.has_value()) << "halfway along the decay";
    const juce::Colour solo = PageColour("COLOR_SOLO");
    // The band is 40 pixels wide: a column 12 pixels either side of the position shows its colour on
    // the line, one 30 pixels away does not.
    const auto columnShows = [&](const juce::Image& shown, int dx) {
        const juce::Image column =
            shown.getClippedImage({juce::roundToInt(marker->x) + dx, 0, 1, shown.getHeight()});
        return AdsrPixelsNear(column, solo) > 0;
    };
    juce::Image shown;
    EXPECT_TRUE(RunUntil([&] {
        shown = mScreen.Grab(editor);
        return shown.isValid() && columnShows(shown, -12) && columnShows(shown, 12);
    }));
    EXPECT_FALSE(columnShows(shown, -30));
    EXPECT_FALSE(columnShows(shown, 30));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAdsrOptionsTest, TheButtonsRecolourTheDotsAndHandlesThroughTheSlots)
{
    const std::string title = "Slot ADSR";
    ADSREnvelope& editor = Editor(title);
    const auto lightened = [](juce::Colour c) {
        const auto towardsWhite = [](juce::uint8 v) {
            return static_cast<juce::uint8>(255.0f - (255.0f - static_cast<float>(v)) * 0.71428573f);
        };
        return juce::Colour(towardsWhite(c.getRed()), towardsWhite(c.getGreen()), towardsWhite(c.getBlue()));
    };
    ASSERT_NE(editor.GetSegment(1), nullptr);
    const juce::Point<int> dot = editor.GetPointCentre(3);
    const juce::Point<int> handle = editor.GetSegment(1)->getBounds().getCentre();
    EXPECT_TRUE(Shows(title, dot, PageColour("COLOR_TEXT_DIM")));
    EXPECT_TRUE(Shows(title, handle, lightened(PageColour("COLOR_TEXT"))));

    ASSERT_TRUE(PointerClick(PageComponent("Red Dots"))) << PointerState();
    EXPECT_TRUE(Shows(title, dot, juce::Colour(0xffff3030u)));
    ASSERT_TRUE(PointerClick(PageComponent("Green Handles"))) << PointerState();
    EXPECT_TRUE(Shows(title, handle, lightened(juce::Colour(0xff30c030u))));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAdsrOptionsTest, TheHighlightButtonGrowsTheSustainPointAndShrinksItBack)
{
    JuceVelmaraLib::DraggablePoint& point = Editor("Slot ADSR").GetPoint(3);
    const juce::Colour text = PageColour("COLOR_TEXT");
    const auto discPixels = [&] { return AdsrPixelsNear(mScreen.Grab(point), text); };
    ASSERT_TRUE(ScreenPicture(point).isValid());
    const int rest = discPixels();
    ASSERT_GT(rest, 40) << "the disc at rest";

    juce::Component& button = PageComponent("Highlight Sustain");
    // The disc grows from 12.8 to 19.2 pixels by a pixel every 20 ms.
    for (const bool on : {true, false}) {
        ASSERT_TRUE(PointerClick(button)) << PointerState();
        mClock.Advance(300);
        if (on)
            EXPECT_TRUE(RunUntil([&] { return discPixels() > rest * 3 / 2; })) << "grown";
        else
            EXPECT_TRUE(RunUntil([&] { return std::abs(discPixels() - rest) <= 4; })) << "back at rest";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryAdsrOptionsTest, TheLabelNamesThePointUnderThePointer)
{
    ADSREnvelope& editor = Editor("Small Points ADSR");
    EXPECT_EQ(Text("Hovered Point"), "no small point hovered yet");
    const struct {
        int point;
        const char* text;
    } cases[] = {{3, "hovered: the sustain point"},
                 {2, "hovered: the attack peak"},
                 {4, "hovered: the end of the release"}};
    for (const auto& c : cases) {
        // Inside the editor: the end of the release sits on its bottom edge.
        PointerTo(editor, editor.GetPointCentre(c.point) - juce::Point<int>(0, 4));
        EXPECT_TRUE(RunUntil([&] { return Text("Hovered Point") == c.text; })) << Text("Hovered Point");
    }
    PointerTo(PageComponent("Hovered Point"), {2, 2});
    EXPECT_EQ(Text("Hovered Point"), "hovered: the end of the release") << "leaving keeps the last name";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
