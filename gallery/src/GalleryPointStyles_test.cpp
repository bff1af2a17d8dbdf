// The point styles and envelope feedback page under the X server's pointer, read from what the
// display shows: each editor's point drawn in its style (a shape filled to its corners, an inner
// dot, an image, nothing until the pointer comes, a circle for the unknown "triangle" shape), and the
// playing position's dot moved by its bar.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/ADSREnvelope.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/AdsrLayout.h"
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include <optional>
#include <string>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::ADSREnvelope;
using JuceVelmaraLib::DraggablePoint;

using JuceVelmaraLib::Testing::LargestColourDifference;

// The pixels of the image's area within a small distance of the colour.
int PixelsNear(const juce::Image& shown, juce::Rectangle<int> area, juce::Colour colour)
{
    return JuceVelmaraLib::Testing::PixelsNear(shown, area, colour, 40);
}

class GalleryPointStylesTest : public GalleryPointerTest {
protected:
    GalleryPointStylesTest() : GalleryPointerTest("Point styles and envelope feedback") {}

    ADSREnvelope& Editor(const std::string& title)
    {
        return dynamic_cast<ADSREnvelope&>(PageComponent(title));
    }
    // The sustain point (point 3) of the editor.
    DraggablePoint& SustainPoint(const std::string& editor) { return Editor(editor).GetPoint(3); }
    // What the display shows of the editor's sustain point, `offset` pixels from its centre.
    juce::Colour ShownOnPoint(const std::string& editor, juce::Point<int> offset)
    {
        DraggablePoint& point = SustainPoint(editor);
        const juce::Point<int> at = point.getLocalBounds().getCentre() + offset;
        return JuceVelmaraLib::Testing::ShownAt(mScreen, point, at).value_or(juce::Colours::transparentBlack);
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

struct StyleCase {
    const char* name;
    const char* editor;
    juce::Point<int> offset;  // from the point's centre
    const char* colour;       // the page's colour constant shown there
};

class GalleryPointStyleCaseTest : public GalleryPointStylesTest,
                                  public ::testing::WithParamInterface<StyleCase> {};

TEST_P(GalleryPointStyleCaseTest, ThePointShowsItsStyle)
{
    const StyleCase& c = GetParam();
    const juce::Colour expected = PageColour(c.colour);
    juce::Colour shown;
    EXPECT_TRUE(RunUntil([&] {
        return LargestColourDifference(shown = ShownOnPoint(c.editor, c.offset), expected) <= 24;
    })) << c.editor
        << " shows " << shown.toDisplayString(true) << " for " << c.colour;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The points are 32 pixels square with a disc of 12.8 pixels at rest: 4 pixels right and down of
// the centre lies on a disc's outline and inside a square's fill.
INSTANTIATE_TEST_SUITE_P(
    Styles, GalleryPointStyleCaseTest,
    ::testing::Values(
        StyleCase{"ASquareFilledToItsCornersInItsFillColour", "Square Points", {4, 4}, "COLOR_SOLO"},
        StyleCase{"ARingedPointWithItsInnerDot", "Ringed Points", {0, 0}, "COLOR_SOLO"}),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

// Three editors of one size over the same parameters, whose style makes square points: the one
// asking for the "triangle" shape shows its sustain point pixel for pixel as the one asking for
// the circle, and not as the one that keeps the style's square.
TEST_F(GalleryPointStylesTest, ATrianglePointIsDrawnAsTheCircle)
{
    juce::Image triangle;
    juce::Image circle;
    juce::Image square;
    EXPECT_TRUE(RunUntil([&] {
        triangle = mScreen.Grab(SustainPoint("Triangle Points"));
        circle = mScreen.Grab(SustainPoint("Circle Points"));
        square = mScreen.Grab(SustainPoint("Style Square Points"));
        return triangle.isValid() && circle.isValid() && square.isValid() &&
               DifferentPixels(triangle, circle) == 0 && DifferentPixels(triangle, square) > 0;
    })) << DifferentPixels(triangle, circle)
        << " pixels apart from the circle, " << DifferentPixels(triangle, square) << " from the square";
    const juce::Point<int> corner = square.getBounds().getCentre() + juce::Point<int>(4, 4);
    EXPECT_LE(LargestColourDifference(square.getPixelAt(corner.x, corner.y), PageColour("COLOR_SOLO")), 24)
        << "the style's square is filled to its corners";
    EXPECT_LE(LargestColourDifference(triangle.getPixelAt(corner.x, corner.y), PageColour("COLOR_TEXT")), 24)
        << "where the triangle's point draws a disc's outline";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryPointStylesTest, AnImagePointShowsItsImageInItsDisc)
{
    const juce::Image image = SustainPoint("Image Points").GetBackgroundImage();
    ASSERT_TRUE(image.isValid()) << "pt-img is the point's image";
    // The image is drawn into the disc's square, 16 pixels from (8, 8): its centre at the point's.
    const juce::Colour centre = image.rescaled(16, 16).getPixelAt(8, 8);
    juce::Colour shown;
    EXPECT_TRUE(RunUntil([&] {
        return LargestColourDifference(shown = ShownOnPoint("Image Points", {0, 0}), centre) <= 48;
    })) << shown.toDisplayString(true)
        << " for the image's " << centre.toDisplayString(true);
    EXPECT_GT(LargestColourDifference(ShownOnPoint("Image Points", {0, 0}), PageColour("COLOR_TEXT")), 48)
        << "not the point colour's disc";
}

TEST_F(GalleryPointStylesTest, APointShownOnHoverAppearsUnderThePointerAndStillDrags)
{
    ADSREnvelope& editor = Editor("Hover Points");
    DraggablePoint& point = SustainPoint("Hover Points");
    const juce::Colour text = PageColour("COLOR_TEXT");
    ASSERT_TRUE(ScreenPicture(editor).isValid()) << "the editor painted, its curve shown";
    EXPECT_EQ(PixelsNear(mScreen.Grab(point), point.getLocalBounds(), text), 0) << "hidden at first";

    PointerTo(point, point.getLocalBounds().getCentre());
    EXPECT_TRUE(RunUntil([&] { return PixelsNear(mScreen.Grab(point), point.getLocalBounds(), text) > 50; }))
        << "the flat filled disc in the point colour";

    const float sustain = Value("Style Sustain");
    // Placed in the editor's pixels: the point follows the pointer.
    const juce::Point<int> centre = editor.GetPointCentre(3);
    DragPointer(editor, centre, centre - juce::Point<int>(0, 30));
    const float height = static_cast<float>(editor.getHeight() - point.getHeight() / 2);
    EXPECT_NEAR(Value("Style Sustain"), sustain + 30.0f / height, 1.5f / height) << "30 pixels up";
}

TEST_F(GalleryPointStylesTest, ThePlayingPositionIsADotAlongItsPhaseThatTheBarMoves)
{
    ADSREnvelope& editor = Editor("Feedback ADSR");
    const juce::Point<int> from = editor.GetPointCentre(2);
    const juce::Point<int> to = editor.GetPointCentre(3);
    const auto along = [&](float fraction) { return from.toFloat() + (to - from).toFloat() * fraction; };
    const std::optional<JuceVelmaraLib::AdsrMarker> start = editor.GetFeedbackMarker();
    ASSERT_TRUE(start.has_value()) << "in the decay";
    EXPECT_NEAR(start->x, along(0.25f).x, 0.01f) << "a quarter of the way from the peak to the sustain point";

    const juce::Colour accent = PageColour("COLOR_ACCENT");
    const auto dotArea = [](float x, float y) {
        return juce::Rectangle<int>(juce::roundToInt(x) - 7, juce::roundToInt(y) - 7, 14, 14);
    };
    const juce::Rectangle<int> oldArea = dotArea(start->x, start->y);
    const juce::Image before = ScreenPicture(editor);
    ASSERT_TRUE(before.isValid());

    juce::Component& bar = PageComponent("Playing Position Bar");
    const int y = bar.getHeight() / 2;
    DragPointer(bar, {bar.getWidth() / 4, y}, {bar.getWidth() * 19 / 20, y});
    const float fraction = Value("Playing Position");
    EXPECT_GT(fraction, 0.6f);
    const std::optional<JuceVelmaraLib::AdsrMarker> moved = editor.GetFeedbackMarker();
    ASSERT_TRUE(moved.has_value());
    EXPECT_NEAR(moved->x, along(fraction).x, 0.01f);
    ASSERT_GT(moved->x - start->x, 14.0f) << "the two places apart";

    const juce::Rectangle<int> newArea = dotArea(moved->x, moved->y);
    EXPECT_TRUE(RunUntil([&] {
        const juce::Image after = ScreenPicture(editor);
        return PixelsNear(after, oldArea, accent) < PixelsNear(before, oldArea, accent) &&
               PixelsNear(after, newArea, accent) > PixelsNear(before, newArea, accent);
    })) << "the dot left its place for the new one";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
