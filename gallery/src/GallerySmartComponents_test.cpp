// The smart components page: an array repeats one element after its previous sibling; a tile is
// turned, one leaves a hole out of its painting, one clips its child to its rounded outline; and
// the buttons, clicked with the X server's pointer, reach the built-in slots of the components
// beside them: a text that the label fits its width to, a colour set by attribute name, the
// opacity, and the bound parameter put back to its default.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// Fixture for the page's tests: components are looked up by title, and colours are read from a
// picture of the window rather than from the component alone, so what a parent clips or a
// neighbour paints over counts too.
class GallerySmartComponentsTest : public GalleryPointerTest {
protected:
    GallerySmartComponentsTest() : GalleryPointerTest("Smart components") {}

    // The cast is to a reference, so a title that belongs to some other kind of component throws
    // std::bad_cast and fails the test instead of yielding a null pointer.
    SmartComponent& Smart(const std::string& title)
    {
        return dynamic_cast<SmartComponent&>(PageComponent(title));
    }
    // The colour the window shows at that point of the component.
    juce::Colour PixelOf(const std::string& title, juce::Point<int> at)
    {
        juce::Component& component = PageComponent(title);
        // The conversion accepts points outside the component: x = -10 names the tenth column to
        // its left, which the extended painting test relies on.
        const juce::Point<int> inWindow = mView->getLocalPoint(&component, at);
        return Snapshot().getPixelAt(inWindow.x, inWindow.y);
    }
    juce::Colour CentreOf(const std::string& title)
    {
        return PixelOf(title, PageComponent(title).getLocalBounds().getCentre());
    }
};

TEST_F(GallerySmartComponentsTest, TheArrayRepeatsItsElementAfterItsPreviousSibling)
{
    const juce::Rectangle<int> caption = PageComponent("Array Caption").getBounds();
    int left = caption.getRight();
    // Each expected position starts from the previous swatch's real right edge, so one misplaced
    // swatch does not fail the ones after it. With the caption ending at R, the swatches start at
    // R + 8, R + 96 and R + 184.
    for (const std::string number : {"1", "2", "3"}) {
        SmartComponent& swatch = Smart("Array Swatch " + number);
        EXPECT_EQ(swatch.GetText(), number);
        EXPECT_EQ(swatch.getX(), left + 8) << number;
        EXPECT_EQ(swatch.getY(), caption.getY()) << number;
        EXPECT_EQ(swatch.getWidth(), 80) << number;
        left = swatch.getRight();
    }
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the messages.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySmartComponentsTest, TheLooksTurnLeaveOutAndClip)
{
    EXPECT_TRUE(PageComponent("Rotated Tile").isTransformed());
    const juce::Colour accent = PageColour("COLOR_ACCENT");
    const juce::Colour background = PageColour("COLOR_BG");
    // The painted point near the corner shows that the tile has its fill at all; without it, a
    // tile that painted nothing would pass the check of the hole.
    EXPECT_EQ(PixelOf("Holed Tile", {10, 10}), accent);
    EXPECT_EQ(CentreOf("Holed Tile"), background) << "the excluded region is not painted";
    EXPECT_EQ(PixelOf("Clipped Child", {75, 10}), accent) << "inside the outline, above the text";
    EXPECT_NE(PixelOf("Clipped Child", {1, 1}), accent) << "the corner lies outside the rounded outline";
    EXPECT_EQ(PixelOf("Rounded Image", {6, 6}), background) << "the image is clipped to the rounded outline";
    // A second point must differ from the background, or an image that failed to appear would pass
    // the corner check above.
    EXPECT_NE(PixelOf("Rounded Image", {20, 45}), background);
    SaveWhenAsked("Smart components");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Both fills reach 20 pixels past their bounds (border-offset -20); the extended painting bounds
// let the first show them beside the component, never above it.
struct PaintedPastCase {
    const char* title;
    // Expected result of comparing the pixel with the accent colour on both the left and the right
    // side.
    bool besideShows;
};

TEST_F(GallerySmartComponentsTest, ExtendedPaintingBoundsShowTheFillPastTheComponent)
{
    const juce::Colour accent = PageColour("COLOR_ACCENT");
    for (const PaintedPastCase& c :
         {PaintedPastCase{"Extended Fill", true}, PaintedPastCase{"Clipped Fill", false}}) {
        // Ten pixels out is well within the fill's reach of 20, so a missing colour here means
        // clipping, not a fill that ends too early.
        EXPECT_EQ(PixelOf(c.title, {-10, 20}) == accent, c.besideShows) << c.title << ", on the left";
        EXPECT_EQ(PixelOf(c.title, {89, 20}) == accent, c.besideShows) << c.title << ", on the right";
        // Six pixels above is also within the fill's reach, so both cases need the clip at the top
        // edge.
        EXPECT_NE(PixelOf(c.title, {40, -6}), accent) << c.title << ", above";
        // Shows that the fill is painted, without which the clipped case would pass on an empty
        // component.
        EXPECT_EQ(CentreOf(c.title), accent) << c.title;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The badge (40 x 20) fits the tile's width: a disc painted in the tile's text colour, a white square.
TEST_F(GallerySmartComponentsTest, AnSvgBackgroundPaintsItsBlackInTheTextColour)
{
    EXPECT_EQ(PixelOf("SVG Badge", {37, 45}), PageColour("COLOR_ACCENT"));
    EXPECT_EQ(PixelOf("SVG Badge", {112, 45}), juce::Colours::white);
    EXPECT_EQ(PixelOf("SVG Badge", {75, 45}), PageColour("COLOR_PANEL_ALT")) << "between them";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySmartComponentsTest, ImagesPlaceInsetAndTileAndTheDisabledLookHasItsColours)
{
    SmartComponent& logo = Smart("Scaled Logo");
    int imageWidth = 0;
    int imageHeight = 0;
    // Stops the test on failure, since the height would still be 0 and the division below would
    // divide by zero.
    ASSERT_TRUE(logo.GetImageSizeFromAttribute("bg-image", imageWidth, imageHeight));
    // Multiplying before dividing keeps the fraction: a 150 x 100 image gives 135, while 150 / 100
    // first would give 90.
    EXPECT_EQ(logo.getWidth(), 90 * imageWidth / imageHeight) << "the width follows the height and the image";

    const juce::Colour accent = PageColour("COLOR_ACCENT");
    EXPECT_EQ(PixelOf("Inset Image", {18, 18}), accent) << "inset by twice the margin";
    EXPECT_NE(CentreOf("Inset Image"), accent);

    const juce::Colour panel = PageColour("COLOR_PANEL_ALT");
    // Counts over 25 samples, x = 2 to 146, because a single texture pixel may happen to equal the
    // panel colour; one that differs is enough.
    int noisy = 0;
    for (int x = 2; x < 148; x += 6)
        noisy += PixelOf("Noise Tile", {x, 8}) != panel ? 1 : 0;
    EXPECT_GT(noisy, 0) << "the texture is tiled over the background";

    EXPECT_EQ(PixelOf("Disabled Tile", {6, 6}).getARGB(), 0xFF803030u);

    juce::Component& centred = PageComponent("Centred Tile");
    // Compares the middle, not the left edge, so the check holds whatever width the tile has; the
    // expected middle is 771.
    EXPECT_EQ(centred.getX() + centred.getWidth() / 2, 32 + 4 * 166 + 75);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySmartComponentsTest, SetTextFitsTheLabelsWidthToItsText)
{
    SmartComponent& label = Smart("Fitted Label");
    const int before = label.getWidth();
    ASSERT_TRUE(PointerClick(PageComponent("Fit Button"))) << PointerState();
    EXPECT_EQ(label.GetText(), "a label as wide as its text");
    EXPECT_GT(label.getWidth(), before);
    const juce::Font font = label.Text().GetFont();
    // The measured string has a space at each end that GetText does not return, and the width is
    // rounded up, so 150.2 becomes 151.
    EXPECT_EQ(label.getWidth(),
              static_cast<int>(std::ceil(font.getStringWidthFloat(" a label as wide as its text "))));
}

TEST_F(GallerySmartComponentsTest, SetAttributeColorPaintsTheSwatch)
{
    ASSERT_TRUE(PointerClick(PageComponent("Paint Button"))) << PointerState();
    EXPECT_EQ(CentreOf("Attribute Swatch").getARGB(), 0xFF3366CCu);
}

TEST_F(GallerySmartComponentsTest, SetAlphaMakesTheSwatchHalfTransparent)
{
    ASSERT_EQ(PageComponent("Alpha Swatch").getAlpha(), 1.0f);
    ASSERT_TRUE(PointerClick(PageComponent("Fade Button"))) << PointerState();
    // The opacity is a fraction of 255, about 0.50196; an exact 0.5 would fail this comparison.
    EXPECT_FLOAT_EQ(PageComponent("Alpha Swatch").getAlpha(), 128.0f / 255.0f);
}

TEST_F(GallerySmartComponentsTest, ResetParamPutsTheBarsParameterBackToItsDefault)
{
    // Moves the value away from the default of 0.25 first, so that the reset has a visible effect.
    Set("Reset Level", 0.8f);
    ASSERT_FLOAT_EQ(Value("Reset Level"), 0.8f);
    ASSERT_TRUE(PointerClick(PageComponent("Reset Button"))) << PointerState();
    EXPECT_FLOAT_EQ(Value("Reset Level"), 0.25f);
}

// The bar binds Multi 1 and Multi 2; the first is active until the slots say otherwise.
TEST_F(GallerySmartComponentsTest, TheBoundParametersSlotsChooseWhichOfThemTheBarSets)
{
    // Clicked before any other button, so this covers the state in which the bar starts.
    ASSERT_TRUE(PointerClick(PageComponent("Half Button"))) << PointerState();
    EXPECT_FLOAT_EQ(Value("Multi 1"), 0.5f);
    EXPECT_FLOAT_EQ(Value("Multi 2"), 0.0f);

    // Cleared so that the 0.5 left by the first click cannot be mistaken for a write by the
    // second.
    Set("Multi 1", 0.0f);
    ASSERT_TRUE(PointerClick(PageComponent("Switch Button"))) << PointerState();
    ASSERT_TRUE(PointerClick(PageComponent("Half Button"))) << PointerState();
    EXPECT_FLOAT_EQ(Value("Multi 1"), 0.0f);
    EXPECT_FLOAT_EQ(Value("Multi 2"), 0.5f);

    // Multi 1 is still 0 from the step before, so clearing Multi 2 is enough to see both written.
    Set("Multi 2", 0.0f);
    ASSERT_TRUE(PointerClick(PageComponent("Notify All Button"))) << PointerState();
    ASSERT_TRUE(PointerClick(PageComponent("Half Button"))) << PointerState();
    EXPECT_FLOAT_EQ(Value("Multi 1"), 0.5f);
    EXPECT_FLOAT_EQ(Value("Multi 2"), 0.5f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Each case clicks its buttons in order, then "SetParamValue" 0.5, and reads the three parameters.
struct ActiveParamsCase {
    const char* what;
    // Names without the " Button" ending, which the loop appends.
    std::vector<std::string> buttons;
    float multi1;
    float multi2;
    float multi3;
};

TEST_F(GallerySmartComponentsTest, TheBarsParameterSlotsChooseAndRebindItsEntries)
{
    // The button carries a fixed id, so a change in the parameters' numbering is reported here
    // rather than as a puzzling failure of the last case.
    ASSERT_EQ(Host().FindId("Multi 3"), 6u) << "the id the rebinding button gives";
    // The cases share one page and the bar keeps its state between them, so order matters. The
    // first two set a known start with their first button, and the second shows that "Notify
    // Second" adds to the active entries instead of replacing them. The rebinding comes last
    // because nothing here binds the entry back to Multi 2.
    const std::vector<ActiveParamsCase> cases{
        {"all, then the first only", {"Notify All", "Notify First"}, 0.5f, 0.0f, 0.0f},
        {"the second made active too", {"Notify First", "Notify Second"}, 0.5f, 0.5f, 0.0f},
        {"the second entry bound to Multi 3", {"Rebind", "Notify All"}, 0.5f, 0.0f, 0.5f},
    };
    for (const ActiveParamsCase& c : cases) {
        // Clears what the previous case wrote, so that each 0.5 read below comes from this case's
        // click.
        for (const char* name : {"Multi 1", "Multi 2", "Multi 3"})
            Set(name, 0.0f);
        for (const std::string& button : c.buttons)
            ASSERT_TRUE(PointerClick(PageComponent(button + " Button"))) << c.what << ": " << PointerState();
        ASSERT_TRUE(PointerClick(PageComponent("Half Button"))) << PointerState();
        EXPECT_FLOAT_EQ(Value("Multi 1"), c.multi1) << c.what;
        EXPECT_FLOAT_EQ(Value("Multi 2"), c.multi2) << c.what;
        EXPECT_FLOAT_EQ(Value("Multi 3"), c.multi3) << c.what;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
