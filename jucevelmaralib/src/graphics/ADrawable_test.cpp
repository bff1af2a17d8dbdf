/*
 * Checks ADrawable through its getters and through the pixels it paints. CompositeFixture covers
 * the XML route: Read gives the drawable its bounds and parses one element, then Paint draws the
 * result into an image whose pixels or painted area are compared. Other tests build drawables
 * directly to check repaint notification, access by attribute name, prefixed reading, inheritance
 * from a parent and the outline helpers. Paint shows the state left by the latest Read, so the two
 * calls have to stay paired.
 */
#include "jucevelmaralib/src/graphics/ADrawable.h"
#include "declarativecore/testing/XmlTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/DrawableTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::XmlFixture;
using GraphicsTest::PaintedArea;
using GraphicsTest::RecordingRepaintHandler;
using GraphicsTest::Render;

// A composite read from the element `name` of the fixture, covering its container.
struct CompositeFixture {
    // The markup is wrapped in a single root element, so one fixture can hold several siblings and
    // Read can pick each by name.
    explicit CompositeFixture(const std::string& xml) : xml("<test>" + xml + "</test>") {}
    // Works on the one drawable of the fixture and returns a reference to it, so a second Read
    // changes what an earlier reference shows.
    ADrawable& Read(const char* name, juce::Rectangle<float> container = {0, 0, 100, 40})
    {
        drawable.SetAbsoluteBounds(container);
        drawable.InitFromXML(xml.Root().first_node(name), nullptr, xml.shared, "", true);
        return drawable;
    }
    // The default size equals the default container of Read, so a drawable that covers its
    // container fills the image.
    juce::Image Paint(int width = 100, int height = 40)
    {
        return Render(width, height, [&](juce::Graphics& g) { drawable.Draw(g); });
    }
    XmlFixture xml;
    ADrawable drawable;
};

juce::uint32 Pixel(const juce::Image& image, int x, int y)
{
    return image.getPixelAt(x, y).getARGB();
}

TEST(ADrawable, PaintsBackgroundTextBorderAndForegroundFromXml)
{
    CompositeFixture fixture(R"(<w bg-color="ff0000ff" border-thickness="4" border-color="ffff0000"
        text="IIIIIIII" text-color="ff00ff00" text-fontsize="30" text-justify="l"
        fg-color="40ffffff"/>)");
    fixture.Read("w");
    const juce::Image image = fixture.Paint();
    const juce::Colour foreground(0x40ffffffu);
    // x=1 lies inside the 4 pixel border and x=90 lies on the background, right of the
    // left-justified text and left of the border that starts at 96. Both expected colours have the
    // translucent foreground laid over them, which shows that it is painted last.
    EXPECT_EQ(Pixel(image, 1, 20), juce::Colour(0xffff0000u).overlaidWith(foreground).getARGB());
    EXPECT_EQ(Pixel(image, 90, 20), juce::Colour(0xff0000ffu).overlaidWith(foreground).getARGB());
    // Counts pixels along the middle row, because the exact glyph positions depend on the font.
    // Only text can exceed 200: the quarter-opaque white foreground lifts the green of the blue
    // fill to about 64, while green text stays at 255.
    int green = 0;
    for (int x = 4; x < 60; ++x)
        green += image.getPixelAt(x, 20).getGreen() > 200 ? 1 : 0;
    EXPECT_GT(green, 4);
}

TEST(ADrawable, TheBorderOffsetInsetsTheFillsButNotTheBorder)
{
    CompositeFixture fixture(R"(<w bg-color="ff0000ff" border-offset="2"/>)");
    fixture.Read("w");
    // An offset of 2 on each side turns 100 by 40 into 96 by 36, starting at (2, 2).
    EXPECT_EQ(PaintedArea(fixture.Paint()), juce::Rectangle<int>(2, 2, 96, 36));
    EXPECT_EQ(fixture.drawable.GetBorderPath().bounds, juce::Rectangle<float>(0, 0, 100, 40));
}

TEST(ADrawable, ABorderThicknessTurnsTheBorderOnUnlessBorderIsFalse)
{
    CompositeFixture fixture(R"(<on border-thickness="1" border-color="ffffffff"/>
        <off border-thickness="1" border-color="ffffffff" border="false"/>)");
    // Both elements have the same thickness and colour, so only the explicit border attribute
    // separates them. Each Paint must come before the next Read, which reuses the drawable.
    EXPECT_TRUE(fixture.Read("on").HasBorder());
    EXPECT_EQ(Pixel(fixture.Paint(), 0, 20), 0xffffffffu);
    EXPECT_FALSE(fixture.Read("off").HasBorder());
    EXPECT_TRUE(PaintedArea(fixture.Paint()).isEmpty());
}

TEST(ADrawable, RoundedCornersFromTheirSize)
{
    CompositeFixture fixture(R"(<all bg-color="ffffffff" rounded-corners-size="10"/>
        <bottom bg-color="ffffffff" rounded-corners-size="10" rounded-corners="b"/>)");
    fixture.Read("all");
    EXPECT_EQ(fixture.drawable.GetRoundedCorners(), AllSides);
    // With a radius of 10 the corner pixel lies outside the arc and stays transparent. Rounding
    // only the bottom keeps (0, 0) filled and cuts (0, 39), the lowest row of the 40 pixel image.
    EXPECT_EQ(fixture.Paint().getPixelAt(0, 0).getAlpha(), 0);
    fixture.Read("bottom");
    const juce::Image image = fixture.Paint();
    EXPECT_EQ(image.getPixelAt(0, 0).getAlpha(), 255);
    EXPECT_EQ(image.getPixelAt(0, 39).getAlpha(), 0);
}

TEST(ADrawable, TheTextLayerMovesWithTheComposite)
{
    CompositeFixture fixture(R"(<w text="IIII" text-color="ffffffff" text-justify="tl" text-x="10"/>)");
    ADrawable& drawable = fixture.Read("w", {0, 0, 100, 40});
    drawable.SetRelativeBounds({5, 5, 90, 30});
    const juce::Rectangle<int> area = PaintedArea(fixture.Paint());
    ASSERT_FALSE(area.isEmpty());
    // The composite moved to x=5 and the text starts 10 further in, hence 15. These are lower
    // bounds, since a glyph's ink may begin a little inside its box.
    EXPECT_GE(area.getX(), 15);
    EXPECT_GE(area.getY(), 5);
}

TEST(ADrawable, SettingTheSameTextAgainChangesNothing)
{
    ADrawable drawable;
    RecordingRepaintHandler handler;
    drawable.SetRepaintHandler(&handler);
    drawable.SetText("hello");
    EXPECT_EQ(drawable.GetText(), "hello");
    // The first text is a change and gives one repaint; the equal text below must leave the count
    // at 1.
    EXPECT_EQ(handler.repainted.size(), 1u);
    drawable.SetText("hello");
    EXPECT_EQ(handler.repainted.size(), 1u);
    drawable.SetAttributeValue("text", AttributeValue(std::string("bye")));
    EXPECT_EQ(drawable.Text().GetSourceText(), "bye");
}

TEST(ADrawable, TheTableReadsTheLayersAndItsOwnNames)
{
    ADrawable drawable;
    // The value read from a fresh drawable and the default recorded in the table differ here, so
    // the table's default can't stand in for the current value.
    EXPECT_EQ(drawable.GetAttributeValue("text-color").AsColour().getARGB(), 0x00000000u);
    EXPECT_EQ(drawable.GetAttributesTable().GetAttribute("text-color").defaultValue.AsColour().getARGB(),
              0xff000000u);
    drawable.SetAttributeValue("bg-color", AttributeValue(juce::Colour(0xff112233u)));
    EXPECT_EQ(drawable.Background().GetColour().getARGB(), 0xff112233u);
    drawable.SetAttributeValue("border-thickness", AttributeValue(3.0f));
    EXPECT_FLOAT_EQ(drawable.Border().GetThickness(), 3.0f);
    // Two letters name two sides, so the corners read back as the combination of both flags.
    drawable.SetAttributeValue("rounded-corners", AttributeValue(GetSidesFromAttribute("tl", "", 2)));
    EXPECT_EQ(drawable.GetRoundedCorners(), SideTop | SideLeft);
    drawable.SetAttributeValue("uppercase", AttributeValue(true));
    EXPECT_EQ(drawable.Text().GetCaseMode(), CaseUpper);
}

TEST(ADrawable, LegacyTextNamesAreReadOnlyWithoutPrefix)
{
    CompositeFixture fixture(R"(<w fontsize="20" uppercase="1" p-fontsize="30"/>)");
    fixture.Read("w");
    EXPECT_FLOAT_EQ(fixture.drawable.Text().GetFontSize(), 20.0f);
    EXPECT_EQ(fixture.drawable.Text().GetCaseMode(), CaseUpper);
    ADrawable prefixed;
    prefixed.InitFromXML(fixture.xml.Root().first_node("w"), nullptr, fixture.xml.shared, "p-", false);
    // Reading the same element with the prefix finds neither p-fontsize=30 nor the plain
    // fontsize=20 as a legacy name, so the size is 14. The unprefixed read above took 20.
    EXPECT_FLOAT_EQ(prefixed.Text().GetFontSize(), 14.0f);
}

TEST(ADrawable, LayersInheritFromTheSameLayerOfTheParent)
{
    ADrawable parent;
    parent.Background().SetColour(juce::Colour(0xff00ff00u));
    parent.Text().SetTextColour(juce::Colour(0xff0000ffu));
    parent.SetRoundedCornersSize(4.0f);
    ADrawable child;
    child.SetParent(&parent);
    // The child sets nothing itself, so these values can only come from the parent. The foreground
    // was set on neither, which shows that a layer does not pick up the colour of another layer.
    EXPECT_EQ(child.Background().GetColour().getARGB(), 0xff00ff00u);
    EXPECT_EQ(child.Text().GetTextColour().getARGB(), 0xff0000ffu);
    EXPECT_FALSE(child.Foreground().GetColour().isOpaque());
    EXPECT_FLOAT_EQ(child.GetRoundedCornersSize(), 4.0f);
}

TEST(ADrawable, FillShapeWithColourAndDrawBorderWithUseTheOutline)
{
    ADrawable drawable;
    drawable.SetAbsoluteBounds({0, 0, 20, 20});
    drawable.SetBorderOffset(5.0f);
    const juce::Image filled =
        Render(20, 20, [&](juce::Graphics& g) { drawable.FillShapeWithColour(g, juce::Colours::white); });
    // An offset of 5 on each side of a 20 pixel square leaves 10 by 10 at (5, 5).
    EXPECT_EQ(PaintedArea(filled), juce::Rectangle<int>(5, 5, 10, 10));
    const juce::Image bordered = Render(
        20, 20, [&](juce::Graphics& g) { drawable.DrawBorderWith(g, 2.0f, juce::Colours::white, {}); });
    // The border follows the outer edge in spite of the offset: x=0 is painted, while the centre
    // stays empty.
    EXPECT_EQ(bordered.getPixelAt(0, 10).getAlpha(), 255);
    EXPECT_EQ(bordered.getPixelAt(10, 10).getAlpha(), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
