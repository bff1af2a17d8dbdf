/*
 * Calls the look and feel's drawing methods directly, painting into images, and checks chosen
 * pixels or the painted area. Each test configures its own look and feel from a few XML entries in
 * strong colours, so that a pixel tells which part was drawn there. Values not given in the XML
 * come from the look and feel's defaults. Text and curves are checked with counts and limits
 * instead of exact pixels, since their edges are antialiased.
 */
#include "declarativecore/testing/XmlTestSupport.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/testing/DrawableTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::XmlFixture;
using GraphicsTest::PaintedArea;
using GraphicsTest::Render;

constexpr juce::uint32 kDrawingRed = 0xffff0000u;
constexpr juce::uint32 kDrawingGreen = 0xff00ff00u;
constexpr juce::uint32 kDrawingBlue = 0xff0000ffu;

// A look and feel with plain colours, configured by "lookandfeel" entries.
struct DrawingFixture {
    // The XML exists only during the constructor; afterwards the tests work with what InitFromXML
    // took from it.
    explicit DrawingFixture(const std::string& entries = "")
    {
        XmlFixture xml("<lookandfeel>" + entries + "</lookandfeel>");
        lookAndFeel.InitFromXML(&xml.Root(), xml.shared);
    }
    // The colour singleton is shared by the whole process, so it is dropped here to keep one
    // test's colours from reaching the next. A test with two fixtures calls this twice.
    ~DrawingFixture() { AColour::DestroyInstance(); }
    BaseLookAndFeel lookAndFeel{"test"};
};

juce::uint32 PixelArgb(const juce::Image& image, int x, int y)
{
    return image.getPixelAt(x, y).getARGB();
}

TEST(LookAndFeelDrawing, ScrollBarTrackAndIndentedThumb)
{
    DrawingFixture fixture(R"(<colour name="scrollbar-bg" value="ffff0000"/>
        <colour name="scrollbar-thumb" value="ff00ff00"/>)");
    juce::ScrollBar bar(true);
    // drawScrollbar asks the bar for its colours, and the bar finds them through its look and
    // feel.
    bar.setLookAndFeel(&fixture.lookAndFeel);
    bar.setBounds(0, 0, 10, 100);
    // Thickness 10, indent 2 tenths: the thumb is inset by 2 on every side.
    const juce::Image image = Render(10, 100, [&](juce::Graphics& g) {
        fixture.lookAndFeel.drawScrollbar(g, bar, 0, 0, 10, 100, true, 20, 30, false, false);
    });
    // The thumb given as 20 to 50 shrinks to 22 to 48, and to columns 2 to 8. Hence row 22 is
    // green, while rows 21 and 48 and column 1 still show the track.
    EXPECT_EQ(PixelArgb(image, 5, 5), kDrawingRed);
    EXPECT_EQ(PixelArgb(image, 1, 30), kDrawingRed);
    EXPECT_EQ(PixelArgb(image, 5, 30), kDrawingGreen);
    EXPECT_EQ(PixelArgb(image, 5, 22), kDrawingGreen);
    EXPECT_EQ(PixelArgb(image, 5, 21), kDrawingRed);
    EXPECT_EQ(PixelArgb(image, 5, 48), kDrawingRed);
    // With a thumb size of 0 even the track is left out.
    EXPECT_TRUE(PaintedArea(Render(10, 100, [&](juce::Graphics& g) {
                    fixture.lookAndFeel.drawScrollbar(g, bar, 0, 0, 10, 100, true, 20, 0, false, false);
                })).isEmpty());
    bar.setLookAndFeel(nullptr);
}

TEST(LookAndFeelDrawing, ScrollBarThumbSizes)
{
    DrawingFixture fixture;
    juce::ScrollBar horizontal(false);
    horizontal.setBounds(0, 0, 300, 8);
    // The limits are min(8, 600) = 8 here and min(300, 16) = 16 for the vertical bar.
    EXPECT_EQ(fixture.lookAndFeel.getMinimumScrollbarThumbSize(horizontal), 8);
    juce::ScrollBar vertical(true);
    vertical.setBounds(0, 0, 8, 300);
    EXPECT_EQ(fixture.lookAndFeel.getMinimumScrollbarThumbSize(vertical), 16);
}

TEST(LookAndFeelDrawing, ComboBoxBackgroundAndArrowAtTheLeft)
{
    DrawingFixture fixture(R"(<colour name="combobox-bg" value="ff0000ff"/>
        <colour name="combobox-text" value="ff00ff00"/>
        <constants name="combo-roundedcorner" value="0"/>
        <constants name="combo-two-triangles" value="1"/>)");
    juce::ComboBox box;
    box.setLookAndFeel(&fixture.lookAndFeel);
    box.setBounds(0, 0, 100, 40);
    const juce::Image image = Render(100, 40, [&](juce::Graphics& g) {
        // The button's x of 60 is passed to show that it has no influence: the arrows are expected
        // around x 20.
        fixture.lookAndFeel.drawComboBox(g, 100, 40, false, 60, 0, 40, 40, box);
    });
    // Column 1 lies in the padding around the background. With a button height of 40 the lower
    // triangle covers rows 22 to 30 and the upper one rows 10 to 18, so rows 26 and 14 are green
    // and row 20 between them stays blue.
    EXPECT_EQ(image.getPixelAt(1, 20).getAlpha(), 0);
    EXPECT_EQ(PixelArgb(image, 90, 20), kDrawingBlue);
    EXPECT_EQ(PixelArgb(image, 20, 26), kDrawingGreen);
    EXPECT_EQ(PixelArgb(image, 20, 14), kDrawingGreen);
    EXPECT_EQ(PixelArgb(image, 20, 20), kDrawingBlue);
    // 0.85 times 40 would be 34, so this is the cap.
    EXPECT_FLOAT_EQ(fixture.lookAndFeel.getComboBoxFont(box).getHeight(), 17.0f);
    box.setLookAndFeel(nullptr);
}

TEST(LookAndFeelDrawing, PopupSeparatorThickness)
{
    DrawingFixture fixture(R"(<colour name="popupmenu-separator-color" value="ffff0000"/>)");
    for (const auto& [rowHeight, thickness] : {std::pair(5, 1), std::pair(40, 4)}) {
        // A plain copy, because before C++20 a lambda may not capture a structured binding.
        const int height = rowHeight;
        const juce::Image image = Render(100, height, [&](juce::Graphics& g) {
            fixture.lookAndFeel.drawPopupMenuItem(g, {0, 0, 100, height}, true, true, false, false, false, "",
                                                  "", nullptr, nullptr);
        });
        // A tenth of 5 truncates to 0 and is raised to 1, while a tenth of 40 is 4. The margin of
        // 10 on each side leaves 80 of the 100 pixels.
        EXPECT_EQ(PaintedArea(image), juce::Rectangle<int>(10, height / 2, 80, thickness)) << height;
    }
}

TEST(LookAndFeelDrawing, HighlightedPopupItemIsACapsuleWithItsText)
{
    DrawingFixture fixture(R"(<colour name="popupmenu-active-bg" value="ff0000ff"/>
        <colour name="popupmenu-active-text" value="ff00ff00"/>
        <constants name="popupmenu-rounded-corner-size" value="0.5"/>)");
    const juce::Image image = Render(200, 30, [&](juce::Graphics& g) {
        fixture.lookAndFeel.drawPopupMenuItem(g, {0, 0, 200, 30}, false, true, true, false, false, "MMMM", "",
                                              nullptr, nullptr);
    });
    // The highlight is 28 high, so the factor 0.5 gives a radius of 14 and half-round ends. Column
    // 190 is still inside the right end, whereas (5, 2) falls outside the curve at the left.
    EXPECT_EQ(PixelArgb(image, 190, 15), kDrawingBlue);
    EXPECT_EQ(image.getPixelAt(5, 2).getAlpha(), 0);
    int green = 0;
    // Counts clearly green pixels along the middle row. A small minimum proves that the text was
    // drawn in the highlighted colour without depending on the font's exact shapes.
    for (int x = 0; x < 200; ++x)
        green += image.getPixelAt(x, 15).getGreen() > 200 && image.getPixelAt(x, 15).getBlue() < 50 ? 1 : 0;
    EXPECT_GT(green, 3);
}

TEST(LookAndFeelDrawing, InactiveItemsAreFaint)
{
    DrawingFixture fixture(R"(<colour name="popupmenu-text" value="ffffffff"/>)");
    const juce::Image image = Render(100, 30, [&](juce::Graphics& g) {
        fixture.lookAndFeel.drawPopupMenuItem(g, {0, 0, 100, 30}, false, false, false, false, false, "MMMM",
                                              "", nullptr, nullptr);
    });
    int brightest = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x)
            brightest = std::max<int>(brightest, image.getPixelAt(x, y).getAlpha());
    // The first check makes sure that text was drawn at all, as an empty image would pass the
    // second. An opacity of 0.3 gives an alpha of about 76, just under the limit of 80.
    EXPECT_GT(brightest, 0);
    EXPECT_LE(brightest, 80);
}

TEST(LookAndFeelDrawing, GlowOfATransparentColourIsInvisible)
{
    DrawingFixture fixture;
    juce::Path line;
    line.startNewSubPath(0, 10);
    line.lineTo(50, 10);
    EXPECT_TRUE(PaintedArea(Render(50, 20, [&](juce::Graphics& g) {
                    fixture.lookAndFeel.DrawGlow(g, line, 8, juce::Colour(0x00ffffffu));
                })).isEmpty());
    const juce::Image glowing = Render(50, 20, [&](juce::Graphics& g) {
        fixture.lookAndFeel.StrokePathWithGlow(g, line, 2, 8, juce::Colour(0xffffffffu));
    });
    // The stroke of 2 covers rows 9 and 10 fully. Row 13 is beyond it but within the glow's half
    // width of 4, so it is painted only faintly.
    EXPECT_EQ(glowing.getPixelAt(25, 10).getAlpha(), 255);
    EXPECT_GT(glowing.getPixelAt(25, 13).getAlpha(), 0);
    EXPECT_LT(glowing.getPixelAt(25, 13).getAlpha(), 80);
}

TEST(LookAndFeelDrawing, OwnTickBoxOnceTheFileAsksForIt)
{
    DrawingFixture juceDrawn;
    // Without the entry, JUCE's toggle drawing is the default.
    EXPECT_TRUE(juceDrawn.lookAndFeel.UsesJuceToggleDrawing());
    DrawingFixture fixture("<user_togglebutton/>");
    juce::ToggleButton button("x");
    const juce::Image image = Render(20, 20, [&](juce::Graphics& g) {
        fixture.lookAndFeel.drawTickBox(g, button, 0, 0, 20, 20, true, true, false, false);
    });
    // Row 2 is above the tick, which starts at row 5, so the box colour shows; the corner pixel is
    // cut off by the rounding.
    EXPECT_EQ(PixelArgb(image, 10, 2), 0xff2a2a2au);
    EXPECT_EQ(image.getPixelAt(0, 0).getAlpha(), 0);
    // Read from the same singleton that drawTickBox uses, so the test holds for whatever value the
    // colour has.
    const juce::Colour flintBlue = AColour::GetInstance()->GetColour("flint-blue");
    int tickPixels = 0;
    // The loops cover the tick's area of 13 x 11 at (3, 5). Exact comparison leaves out blended
    // edge pixels, hence the low minimum.
    for (int y = 5; y < 16; ++y)
        for (int x = 3; x < 16; ++x)
            tickPixels += image.getPixelAt(x, y) == flintBlue ? 1 : 0;
    EXPECT_GT(tickPixels, 5);
}

TEST(LookAndFeelDrawing, CornerResizerGripLines)
{
    DrawingFixture fixture;
    const juce::Image image = Render(
        20, 20, [&](juce::Graphics& g) { fixture.lookAndFeel.drawCornerResizer(g, 20, 20, false, false); });
    // The longest line starts 13 pixels from the right and bottom edges, at 7, and the square from
    // 6 leaves room for its thickness. The point (17, 17) is on the shortest dark line.
    EXPECT_TRUE(juce::Rectangle<int>(6, 6, 14, 14).contains(PaintedArea(image)));
    EXPECT_GT(image.getPixelAt(17, 17).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(2, 2).getAlpha(), 0);
}

TEST(LookAndFeelDrawing, TitleBarIsDarkWithTheCloseButtonImages)
{
    DrawingFixture fixture;
    // The last argument keeps the window off the desktop, so no native window is opened.
    juce::DocumentWindow window("Title", juce::Colours::black, juce::DocumentWindow::allButtons, false);
    const juce::Image image = Render(200, 30, [&](juce::Graphics& g) {
        fixture.lookAndFeel.drawDocumentWindowTitleBar(window, g, 200, 30, 4, 150, nullptr, true);
    });
    // The title area ends at x 154, so this pixel can only be background.
    EXPECT_EQ(PixelArgb(image, 190, 2), 0xff111015u);
    // The method hands over ownership of the new button, which the unique_ptr takes.
    const std::unique_ptr<juce::Button> close(
        fixture.lookAndFeel.createDocumentWindowButton(juce::DocumentWindow::closeButton));
    EXPECT_EQ(close->getName(), "Close");
    EXPECT_NE(dynamic_cast<juce::DrawableButton*>(close.get()), nullptr);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
