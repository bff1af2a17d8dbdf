/*
 * Checks the line and image drawables by painting them into images and comparing painted areas and
 * single pixels. The line tests set bounds before points, since coordinates become fractions of
 * the bounds in force when they are given. The image tests share a fixture that writes a small PNG
 * to a temporary folder and drops the image manager's instance before and after each test.
 */
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/testing/XmlTestSupport.h"
#include "jucevelmaralib/src/graphics/DrawableImage.h"
#include "jucevelmaralib/src/graphics/DrawableLine.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/graphics/testing/DrawableTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::XmlFixture;
using GraphicsTest::PaintedArea;
using GraphicsTest::Render;

TEST(DrawableLine, XmlPointsAreKeptAsFractionsOfTheContainer)
{
    XmlFixture fixture(R"(<test><l x1="0" y1="10" x2="100" y2="10" line-thickness="2"
        line-color="ffffffff"/></test>)");
    DrawableLine line;
    line.SetAbsoluteBounds({0, 0, 100, 40});
    line.InitFromXML(fixture.Root().first_node("l"), nullptr, fixture.shared, "ignored-", true);
    // 10 of 40 pixels gives y 0.25, and 100 of 100 gives x 1. In the 200 x 80 bounds below, y
    // lands at 20 and a thickness of 2 covers rows 19 and 20.
    EXPECT_EQ(line.GetLine(), (DrawableLine::Line{0.0f, 0.25f, 1.0f, 0.25f}));
    line.SetAbsoluteBounds({0, 0, 200, 80});
    const juce::Rectangle<int> area = PaintedArea(Render(200, 80, [&](juce::Graphics& g) { line.Draw(g); }));
    EXPECT_EQ(area, juce::Rectangle<int>(0, 19, 200, 2));
}

TEST(DrawableLine, WithoutAContainerTheLineIsEmptyAndAChildInheritsItsParentsLine)
{
    DrawableLine parent;
    parent.SetLine(1, 2, 3, 4);
    // Without bounds there is nothing to divide by, so the points are dropped and must be set
    // again once bounds exist.
    EXPECT_EQ(parent.GetLine(), DrawableLine::Line{});
    parent.SetAbsoluteBounds({0, 0, 10, 10});
    parent.SetLine(1, 2, 3, 4);
    DrawableLine child;
    child.SetParent(&parent);
    EXPECT_EQ(child.GetLine(), (DrawableLine::Line{0.1f, 0.2f, 0.3f, 0.4f}));
}

// A 4 x 4 red PNG on disk, found by its absolute name.
class DrawableImageTest : public ::testing::Test {
protected:
    DrawableImageTest()
    {
        juce::Image red(juce::Image::ARGB, 4, 4, false);
        red.clear(red.getBounds(), juce::Colour(0xffff0000u));
        juce::PNGImageFormat png;
        juce::MemoryOutputStream stream;
        png.writeImageToStream(red, stream);
        // The explicit size keeps the zero bytes inside the PNG data, which would end a C string
        // early.
        path = folder.WriteFile(
            "red.png", std::string(static_cast<const char*>(stream.getData()), stream.getDataSize()));
        VelmaraImageManager::DestroyInstance();
    }
    // The body runs before the folder member is destroyed, so the manager goes before its file
    // does.
    ~DrawableImageTest() override { VelmaraImageManager::DestroyInstance(); }

    Testing::TempFolder folder;
    std::string path;
};

TEST_F(DrawableImageTest, StretchesTheImageUnderTheBorderAndClipsItToRoundedCorners)
{
    XmlFixture fixture("<test><i bg-image=\"" + path +
                       R"(" border-thickness="2" border-color="ff00ff00" rounded-corners-size="8"/></test>)");
    DrawableImage image;
    image.SetAbsoluteBounds({0, 0, 40, 20});
    image.InitFromXML(fixture.Root().first_node("i"), nullptr, fixture.shared, "", true);
    EXPECT_EQ(image.GetImageName(), path);
    const juce::Image painted = Render(40, 20, [&](juce::Graphics& g) { image.Draw(g); });
    // The centre shows the stretched 4 x 4 image, the left edge shows the border, and the corner
    // pixel lies outside the radius of 8.
    EXPECT_EQ(painted.getPixelAt(20, 10).getARGB(), 0xffff0000u);
    EXPECT_EQ(painted.getPixelAt(0, 10).getARGB(), 0xff00ff00u);
    EXPECT_EQ(painted.getPixelAt(0, 0).getAlpha(), 0);
}

TEST_F(DrawableImageTest, AMissingImageDrawsNothing)
{
    DrawableImage image;
    image.SetAbsoluteBounds({0, 0, 10, 10});
    image.SetImageName(folder / "absent.png");
    EXPECT_TRUE(PaintedArea(Render(10, 10, [&](juce::Graphics& g) { image.Draw(g); })).isEmpty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
