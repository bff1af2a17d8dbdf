// The drawables page's text formats as the display shows them: the glow around a text, a text
// painted through a gradient, mirrored, in title and lower case, spaced out and turned about the
// top left corner of its box.

#include "gallery/src/testing/GalleryPageTest.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/TextDrawable.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using JuceVelmaraLib::Testing::ImagePixels;
using JuceVelmaraLib::Testing::LargestColourDifference;

// The box of a tile's ink: the pixels far from its background (a largest channel difference above
// 48); empty when there is none.
juce::Rectangle<int> DrawablesInkBox(const juce::Image& shown, juce::Colour background)
{
    const ImagePixels pixels(shown);
    juce::Rectangle<int> box;
    for (int y = 0; y < shown.getHeight(); ++y)
        for (int x = 0; x < shown.getWidth(); ++x)
            if (LargestColourDifference(pixels.At(x, y), background) > 48) {
                const juce::Rectangle<int> pixel(x, y, 1, 1);
                box = box.isEmpty() ? pixel : box.getUnion(pixel);
            }
    return box;
}

// The mean colour of the ink pixels in the columns [left, right).
juce::Colour DrawablesMeanInk(const juce::Image& shown, juce::Colour background, int left, int right)
{
    const ImagePixels pixels(shown);
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = 0; y < shown.getHeight(); ++y)
        for (int x = left; x < right; ++x)
            if (const juce::Colour c = pixels.At(x, y); LargestColourDifference(c, background) > 48) {
                red += c.getRed();
                green += c.getGreen();
                blue += c.getBlue();
                ++count;
            }
    if (count == 0)
        return background;
    return juce::Colour::fromRGB(static_cast<juce::uint8>(red / count),
                                 static_cast<juce::uint8>(green / count),
                                 static_cast<juce::uint8>(blue / count));
}

// How many pixels outside the area differ at all from the background.
int DrawablesTintedPixelsOutside(const juce::Image& shown, juce::Colour background, juce::Rectangle<int> area)
{
    const ImagePixels pixels(shown);
    int count = 0;
    for (int y = 0; y < shown.getHeight(); ++y)
        for (int x = 0; x < shown.getWidth(); ++x)
            count += !area.contains(x, y) && pixels.At(x, y).getARGB() != background.getARGB() ? 1 : 0;
    return count;
}

class GalleryDrawablesTest : public GalleryPageTest {
protected:
    GalleryDrawablesTest() : GalleryPageTest("Drawables") {}

    SmartComponent& Tile(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title));
    }
    // The tile as the display shows it; fails the test when it shows nothing.
    juce::Image Shown(const std::string& title)
    {
        const juce::Image shown = ScreenPicture(Tile(title));
        EXPECT_TRUE(shown.isValid()) << title;
        return shown;
    }
    juce::Colour Panel() { return PageColour("COLOR_PANEL"); }
};

// The glow tints the panel around the text's ink; round a text without glow the panel keeps its
// colour.
TEST_F(GalleryDrawablesTest, TheGlowTintsThePanelAroundItsText)
{
    for (const auto& [title, glows] : {std::pair{"Glow Text", true}, std::pair{"Upper Text", false}}) {
        const juce::Image shown = Shown(title);
        const juce::Rectangle<int> ink = DrawablesInkBox(shown, Panel());
        ASSERT_FALSE(ink.isEmpty()) << title;
        const int tinted = DrawablesTintedPixelsOutside(shown, Panel(), ink.expanded(2));
        if (glows)
            EXPECT_GT(tinted, 20) << title << ": " << tinted;
        else
            EXPECT_EQ(tinted, 0) << title;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The gradient runs from red at the left to blue at the right of the text's box.
TEST_F(GalleryDrawablesTest, AGradientTextIsRedAtItsLeftAndBlueAtItsRight)
{
    const juce::Image shown = Shown("Gradient Text");
    const juce::Rectangle<int> ink = DrawablesInkBox(shown, Panel());
    ASSERT_FALSE(ink.isEmpty());
    const int quarter = ink.getWidth() / 4;
    const juce::Colour left = DrawablesMeanInk(shown, Panel(), ink.getX(), ink.getX() + quarter);
    const juce::Colour right = DrawablesMeanInk(shown, Panel(), ink.getRight() - quarter, ink.getRight());
    EXPECT_GT(left.getRed(), left.getBlue() + 40) << left.toDisplayString(true);
    EXPECT_GT(right.getBlue(), right.getRed() + 40) << right.toDisplayString(true);
}

// A left-justified text mirrored about its box shows at the box's right.
TEST_F(GalleryDrawablesTest, AMirroredLeftJustifiedTextShowsAtTheRight)
{
    const juce::Image shown = Shown("Flipped Text");
    const juce::Rectangle<int> ink = DrawablesInkBox(shown, Panel());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.getX(), shown.getWidth() / 2) << ink.toString();
    EXPECT_GE(ink.getRight(), shown.getWidth() - 3) << ink.toString();
}

// The case modes change the text the layer lays out and paints.
TEST_F(GalleryDrawablesTest, TitleAndLowerCaseChangeTheTextShown)
{
    for (const auto& [title, expected] :
         {std::pair{"Title Text", "Hello World"}, std::pair{"Lower Text", "lower case"}}) {
        EXPECT_EQ(Tile(title).Text().GetDisplayText(), expected) << title;
        EXPECT_FALSE(DrawablesInkBox(Shown(title), Panel()).isEmpty()) << title;
    }
}

// The extra spacing widens the word well past its width in the same font without spacing.
TEST_F(GalleryDrawablesTest, CharacterSpacingWidensTheWord)
{
    SmartComponent& tile = Tile("Spaced Text");
    const juce::Rectangle<int> ink = DrawablesInkBox(Shown("Spaced Text"), Panel());
    const float plain = tile.Text().GetFont().withExtraKerningFactor(0.0f).getStringWidthFloat("spaced");
    EXPECT_GT(static_cast<float>(ink.getWidth()), 1.3f * plain) << ink.toString() << " plain " << plain;
}

// Turned a quarter clockwise about the top left corner of its box (x 87, y 8), the text runs down
// the tile left of that corner; turned about the centre it would lie right of it.
TEST_F(GalleryDrawablesTest, ATextTurnedAboutItsTopLeftRunsDownLeftOfThatCorner)
{
    const juce::Image shown = Shown("Turned Text");
    const juce::Rectangle<int> ink = DrawablesInkBox(shown, Panel());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_LE(ink.getRight(), 87) << ink.toString();
    EXPECT_GE(ink.getY(), 8) << ink.toString();
    EXPECT_GT(ink.getHeight(), 2 * ink.getWidth()) << ink.toString();
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
