/*
 * Checks the distortion, reverb and small curve views by building them from XML over a model and
 * reading back values, paths, log lines and painted pixels. Curve and trail data reach the view as
 * raw float bytes held in a parameter's text, while the other roles are plain parameter values.
 * Parameters are added before the element that names them is built, and later model changes are
 * expected to show in the view at the next check or paint.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveSmallView.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/DistortionScreen.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/ReverbScreen.h"

#include "jucevelmaralib/src/widgets/ShapeScreens/testing/ShapeScreensTest.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;
using Testing::TitledParam;

// Packs the floats in native byte order, four bytes each with the usual float. A 0.0f is made of
// zero bytes, so the result must travel as a sized string and not as a C string.
std::string Bytes(const std::vector<float>& values)
{
    std::string bytes(values.size() * sizeof(float), '\0');
    std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

class SmallScreensTest : public Testing::ShapeScreensTest {};

TEST_F(SmallScreensTest, TheDistortionCurveFollowsItsParameterOverTheQuadrants)
{
    model.Add(1, 0, 1.0f);
    ASSERT_TRUE(BuildComponents(
        R"(<distortion-screen title="D" x="0" y="0" w="100" h="60" param="1" bg-color="ff0000ff" fg-color="ffff0000"/>)"));
    auto& screen = Built<DistortionScreen>("D");
    EXPECT_FLOAT_EQ(screen.GetValue(), 1.0f);
    model.Set(1, 0.55f);
    EXPECT_FLOAT_EQ(screen.GetValue(), 0.55f);
    // In a 100 x 60 view the quadrants meet around (50, 30). Blue at (10, 10) is therefore a
    // quadrant, (50, 10) lies on the vertical bar of the cross, and red at (50, 31) is the curve.
    const juce::Image image = Paint(screen);
    EXPECT_GT(image.getPixelAt(10, 10).getBlue(), 200);
    EXPECT_EQ(image.getPixelAt(50, 10).getAlpha(), 0) << "the cross between the quadrants";
    EXPECT_GT(image.getPixelAt(50, 31).getRed(), 200) << "the curve through the centre";
}

TEST_F(SmallScreensTest, AtAViewScaleOfTwoTheCrossAndTheCurveAreSixPixelsWide)
{
    model.Add(1, 0, 0.0f);
    ASSERT_TRUE(BuildComponents(R"(<distortion-screen title="D" x="0" y="0" w="100" h="60" param="1"/>)"));
    auto& screen = Built<DistortionScreen>("D");
    EXPECT_FLOAT_EQ(screen.GetLineThickness(), 3.0f);
    DeclarativeUI::Testing::FixedScale scale(2.0f);
    screen.SetScaleProvider(&scale);
    screen.setSize(200, 120);
    EXPECT_FLOAT_EQ(screen.GetLineThickness(), 6.0f);
    // The provider is a local of this test while the screen is held elsewhere, so it is detached
    // before it goes out of scope.
    screen.SetScaleProvider(nullptr);
}

TEST_F(SmallScreensTest, AReverbScreenWithoutColourDrawsInMidGreyAndFillsByHalfItsAmount)
{
    model.Add(1, 0, 1.0f);
    // The fill amount is 2 because half of it is drawn: 2 / 2 = 1 gives the fully opaque grey
    // expected below, and 0 leaves the pixel clear.
    model.Add(2, 0, 2.0f);
    ASSERT_TRUE(BuildComponents(R"(<reverb-screen title="R" x="0" y="0" w="100" h="60">)" +
                                TitledParam("Size", 1) + TitledParam("Fill", 2) + "</reverb-screen>"));
    auto& screen = Built<ReverbScreen>("R");
    EXPECT_EQ(screen.GetColour(), juce::Colour(0xff808080u));
    EXPECT_EQ(Paint(screen).getPixelAt(30, 30).getARGB(), 0xff808080u);
    model.Set(2, 0.0f);
    EXPECT_EQ(Paint(screen).getPixelAt(30, 30).getAlpha(), 0);
}

// A 70 x 80 curve view over a curve of 7 points (id 1) and the given further roles.
class CurveSmallViewTest : public Testing::ShapeScreensTest {
protected:
    // The values reach from 1 to -1 so that the curve touches both the top and the bottom of the
    // view. The seven points are 28 bytes.
    CurveSmallViewTest()
    {
        model.AddData(1);
        model.parameters[1].text = Bytes({1.0f, 0.5f, 0.0f, -1.0f, -0.5f, 0.2f, 0.3f});
    }
    // Parameters for further roles must be in the model before this call. The curve is then loaded
    // explicitly through id 1, so the returned view already has its path.
    CurveSmallView& BuildView(const std::string& roles = "")
    {
        EXPECT_TRUE(
            BuildComponents(R"(<curve-small-view title="C" x="0" y="0" w="70" h="80" color="ff00ff00">)" +
                            TitledParam("Curve", 1) + roles + "</curve-small-view>"));
        auto& view = Built<CurveSmallView>("C");
        view.UpdateViewFromModel(1);
        return view;
    }
};

TEST_F(CurveSmallViewTest, TheCurveSpansTheWidthFromTopToBottom)
{
    CurveSmallView& view = BuildView();
    EXPECT_EQ(view.GetPointCount(), 7);
    const juce::Rectangle<float> bounds = view.GetCurvePath().getBounds();
    EXPECT_FLOAT_EQ(bounds.getX(), 0.0f);
    // Each point takes 70 / 7 = 10 pixels and sits at the left of its step, so the seventh is at x
    // 60 and not at the right edge.
    EXPECT_FLOAT_EQ(bounds.getRight(), 6.0f * 70.0f / 7.0f);
    EXPECT_FLOAT_EQ(bounds.getY(), 0.0f);
    EXPECT_FLOAT_EQ(bounds.getBottom(), 80.0f);
    EXPECT_GT(Paint(view).getPixelAt(0, 0).getGreen(), 0);
}

TEST_F(CurveSmallViewTest, QuantizationOneHoldsEveryRunOfThreePoints)
{
    // 1 / 8 with eight items is index 1, the quantization under test.
    model.Add(2, 8, 1.0f / 8.0f);
    CurveSmallView& view = BuildView(TitledParam("Quantization", 2));
    std::vector<float> ys;
    for (juce::Path::Iterator it(view.GetCurvePath()); it.next();)
        ys.push_back(it.y1);
    // The path has eight elements for seven points. The held runs checked are elements 1 to 3 and
    // 4 to 6, and the step between them shows that they are separate.
    ASSERT_EQ(ys.size(), 8u);
    EXPECT_FLOAT_EQ(ys[1], ys[3]);
    EXPECT_FLOAT_EQ(ys[4], ys[6]);
    EXPECT_NE(ys[3], ys[4]);
}

TEST_F(CurveSmallViewTest, ACurveBlockThatChangedSizeLeavesThePathEmpty)
{
    CurveSmallView& view = BuildView();
    // Two points are 8 bytes where the view was built on 28. The old path must not stay behind,
    // and the mismatch is logged.
    model.SetText(1, Bytes({0.0f, 0.0f}));
    EXPECT_FALSE(view.IsCurveParamDataValid());
    EXPECT_TRUE(view.GetCurvePath().isEmpty());
    EXPECT_THAT(Lines("Data number incorrect"), ::testing::Not(::testing::IsEmpty()));
}

TEST_F(CurveSmallViewTest, AnInactiveTrackedLineIsNotDrawnWhileItsTrailIs)
{
    model.Add(3, 0, 0.0f);
    model.AddData(4);
    std::vector<float> rows(32 * 2, 0.0f);
    rows[0] = 5.0f;
    rows[1] = 2.0f;
    model.parameters[4].text = Bytes(rows);
    model.Add(5, 0, 1.0f);
    CurveSmallView& view =
        BuildView(TitledParam("Tracking", 3) + TitledParam("Remanence", 4) + TitledParam("Active", 5));
    EXPECT_FALSE(view.GetPositionDots().isEmpty());
    ASSERT_EQ(view.GetRemanencePaths().size(), 2u);
    EXPECT_FALSE(view.GetRemanencePaths()[1].isEmpty());
    EXPECT_EQ(view.GetTrailColour(), juce::Colour(72, 255, 72));
    // Active starts at 1 so that the dots and trail are checked first, then drops to 0 to hide the
    // line alone.
    model.Set(5, 0.0f);
    const juce::Image image = Paint(view);
    EXPECT_EQ(image.getPixelAt(0, 0).getAlpha(), 0) << "the line starts at the top left";
    // (45, 46) is the middle between (50, 32) and (40, 60). The line would cross it too, so the
    // clear pixel at (0, 0) is needed to show that the colour here comes from the trail.
    EXPECT_GT(image.getPixelAt(45, 46).getAlpha(), 0)
        << "the trail from point 5 (50, 32) to point 4 (40, 60)";
}

TEST_F(CurveSmallViewTest, WithoutACurveTheBuildFailsAndUnknownTitlesAreLogged)
{
    model.Add(2);
    EXPECT_THAT(BuildError(R"(<curve-small-view title="C" x="0" y="0" w="70" h="80">)" +
                           TitledParam("Tracking", 2) + "</curve-small-view>"),
                HasSubstr("Not curve param id for curve-small-view C"));
    // An unknown title does not fail the build, which BuildView itself checks; it just leaves a
    // log line.
    BuildView(TitledParam("Bogus", 2));
    EXPECT_THAT(Lines("Invalid param name for curve view"), ::testing::Not(::testing::IsEmpty()));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
