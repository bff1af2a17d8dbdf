/*
 * Checks the text layer from its parsing helpers up to painted pixels. Most layout tests take the
 * prepared layer of TextFixture, change one setting at a time and read the result through
 * GetLayout, GetTextBounds or a rendered image, so a layout kept from the previous read would show
 * up as a stale value. The last tests cover scaling, reading from XML, setting attributes by name
 * and inheritance from a parent layer. Geometry is compared with tolerances because the glyph
 * sizes come from whichever font is in use.
 */
#include "jucevelmaralib/src/graphics/TextDrawable.h"
#include "declarativecore/testing/XmlTestSupport.h"
#include "jucevelmaralib/src/graphics/testing/DrawableTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::XmlFixture;
using GraphicsTest::FixedScale;
using GraphicsTest::PaintedArea;
using GraphicsTest::Render;

TEST(TextJustification, WordsAndNumbersGiveJuceFlags)
{
    // An axis without a letter is centred: "c" is 4 | 32 = 36, "l" is 1 | 32 = 33 and "j" is 64 |
    // 32 = 96. Numbers get no such addition, so "0" stays 0.
    const std::pair<const char*, int> cases[] = {{"c", 36}, {"l", 33}, {"tl", 9}, {"br", 18},  {"R", 34},
                                                 {"j", 96}, {"5", 5},  {"0", 0},  {"0x10", 16}};
    for (const auto& [text, flags] : cases)
        EXPECT_EQ(GetJustificationFromAttribute(text, "d"), flags) << text;
}

TEST(TextJustification, RejectsBadWordsNamingTheDrawable)
{
    // Both letters are known and the length is allowed, so only the count per axis refuses this
    // one.
    EXPECT_EQ(ErrorOf([] { GetJustificationFromAttribute("lr", "d"); }),
              "2 horizontal flags in justification type for drawable d: \"lr\".");
    EXPECT_EQ(ErrorOf([] { GetJustificationFromAttribute("tb", "d"); }),
              "2 vertical flags in justification type for drawable d: \"tb\".");
    // The length is checked before the letters, so the unknown 'a' is not what gets reported. The
    // empty drawable name leaves the blank before the colon.
    EXPECT_EQ(ErrorOf([] { GetJustificationFromAttribute("abc", ""); }),
              "Bad justification type for drawable : \"abc\".");
    EXPECT_EQ(ErrorOf([] { GetJustificationFromAttribute("x", "d"); }),
              "Unknown justification flag 'x' for drawable d: \"x\".");
}

TEST(TextCase, ConvertsByteByByte)
{
    // Title case also lowers the rest of each word, not just raises its first letter.
    EXPECT_EQ(ConvertCase("hELLO wORLD", CaseTitle), "Hello World");
    // A tab starts a new word as a blank does, and is itself kept.
    EXPECT_EQ(ConvertCase("a\tb", CaseTitle), "A\tB");
    EXPECT_EQ(ConvertCase("MiXed", CaseUpper), "MIXED");
    EXPECT_EQ(ConvertCase("MiXed", CaseLower), "mixed");
    EXPECT_EQ(ConvertCase("MiXed", CaseAsWritten), "MiXed");
}

// The box of the glyphs that the layer paints.
juce::Rectangle<float> LayoutBox(const TextDrawable& text)
{
    // Works on a copy of the layout the layer keeps. The count of -1 takes in the glyphs up to the
    // end, and white space is included in the box.
    juce::GlyphArrangement glyphs = text.GetLayout();
    return glyphs.getBoundingBox(0, -1, true);
}

// A text layer of 200 x 100 with a white text.
struct TextFixture {
    // A text, a font size and a visible colour are all needed, since IsInvisible holds when one of
    // them is missing. Justification and fit mode stay unset, so tests that don't set them run on
    // the defaults.
    TextFixture()
    {
        text.SetAbsoluteBounds({0, 0, 200, 100});
        text.SetText("WWWW");
        text.SetTextColour(juce::Colour(0xffffffffu));
        text.SetFontSize(20.0f);
    }
    // The image has the size of the initial bounds, so its pixel coordinates are those of the
    // layer.
    juce::Image Paint()
    {
        return Render(200, 100, [&](juce::Graphics& g) { text.Draw(g); });
    }
    TextDrawable text;
};

TEST(TextDrawable, PaintsWhereTheJustificationPlacesIt)
{
    TextFixture fixture;
    // No justification is set yet, so this also pins the default to centred on both axes. The
    // vertical tolerance is wider because a W has no descender and its painted pixels need not be
    // centred within the line.
    const juce::Rectangle<int> centred = PaintedArea(fixture.Paint());
    ASSERT_FALSE(centred.isEmpty());
    EXPECT_NEAR(centred.getCentreX(), 100, 3);
    EXPECT_NEAR(centred.getCentreY(), 50, 4);
    fixture.text.SetJustification(GetJustificationFromAttribute("br", ""));
    const juce::Rectangle<int> corner = PaintedArea(fixture.Paint());
    EXPECT_GT(corner.getX(), 100);
    EXPECT_GT(corner.getY(), 70);
    EXPECT_LE(corner.getRight(), 200);
}

TEST(TextDrawable, ATextWithoutColourIsInvisible)
{
    // Neither a colour nor a font size is given here, by a setter or by a parent, so having a text
    // is not enough to be painted.
    TextDrawable text;
    text.SetAbsoluteBounds({0, 0, 50, 20});
    text.SetText("abc");
    EXPECT_TRUE(text.IsInvisible());
    EXPECT_TRUE(PaintedArea(Render(50, 20, [&](juce::Graphics& g) { text.Draw(g); })).isEmpty());
    EXPECT_EQ(text.GetTextBounds("", true), juce::Rectangle<float>());
}

TEST(TextDrawable, TheLayoutFollowsTextFontAndBounds)
{
    TextFixture fixture;
    // This first read fills the kept layout; each later step changes one input and must cause a
    // new one.
    const float width = LayoutBox(fixture.text).getWidth();
    fixture.text.SetText("WWWWWWWW");
    // Doubling holds only while all eight letters fit into the width of 200, as a longer line
    // would be cut.
    EXPECT_NEAR(LayoutBox(fixture.text).getWidth(), 2 * width, 2.0f);
    fixture.text.SetFontSize(10.0f);
    // Eight letters at 10 points are as wide as four at 20.
    EXPECT_NEAR(LayoutBox(fixture.text).getWidth(), width, 2.0f);
    fixture.text.SetAbsoluteBounds({0, 0, 400, 100});
    EXPECT_NEAR(LayoutBox(fixture.text).getCentreX(), 200, 2.0f);
    fixture.text.SetCaseMode(CaseLower);
    // The case mode changes the displayed text and so the layout, although the text that was set
    // is still in capitals.
    EXPECT_EQ(juce::GlyphArrangement(fixture.text.GetLayout()).getGlyph(0).getCharacter(), 'w');
}

TEST(TextDrawable, OneLineIsCutAtTheWidthWithOrWithoutEllipsis)
{
    TextFixture fixture;
    fixture.text.SetText(std::string(40, 'W'));
    // Ellipsizing is not switched on yet, and the line must still end at the width; the extra half
    // unit allows for rounding.
    const juce::Rectangle<float> cut = fixture.text.GetTextBounds(fixture.text.GetText(), true);
    EXPECT_LE(cut.getWidth(), 200.5f);
    fixture.text.SetEllipsize(true);
    juce::GlyphArrangement glyphs = fixture.text.GetLayout();
    EXPECT_EQ(glyphs.getGlyph(glyphs.getNumGlyphs() - 1).getCharacter(), '.');
}

// A column header: the text turned a quarter about the centre runs along the box's height, so it
// is laid out in the box turned with it; turned about the top-left corner, or by other angles, in
// the box itself.
TEST(TextDrawable, AQuarterTurnedTextIsLaidOutAlongTheHeight)
{
    TextFixture fixture;
    fixture.text.SetAbsoluteBounds({100, 10, 16, 76});
    fixture.text.SetText("AN IN 1");
    fixture.text.SetFontSize(10.0f);
    // The centre of the bounds is (108, 48), so the turned box runs from 70 to 146 across and from
    // 40 to 56 down.
    const juce::Rectangle<float> turned =
        juce::Rectangle<float>(76, 16).withCentre(fixture.text.GetBounds().getCentre());
    // 270 degrees is the same turn as -90, so both must be recognised as a quarter turn.
    for (const float degrees : {-90.0f, 90.0f, 270.0f}) {
        SCOPED_TRACE(degrees);
        fixture.text.SetRotation(degrees * juce::MathConstants<float>::pi / 180.0f);
        EXPECT_EQ(fixture.text.GetLayoutBounds(), turned);
        // Seven glyphs include the two blanks. Laid out across the width of 16, the text would be
        // cut.
        EXPECT_EQ(juce::GlyphArrangement(fixture.text.GetLayout()).getNumGlyphs(), 7) << "the whole text";
        EXPECT_TRUE(turned.contains(LayoutBox(fixture.text)));
    }
    // Style 1 turns about the top-left corner, where the last quarter turn set above no longer
    // swaps the box.
    fixture.text.SetRotationStyle(1);
    EXPECT_EQ(fixture.text.GetLayoutBounds(), fixture.text.GetBounds());
    fixture.text.SetRotationStyle(0);
    for (const float degrees : {0.0f, 45.0f, 180.0f}) {
        fixture.text.SetRotation(degrees * juce::MathConstants<float>::pi / 180.0f);
        EXPECT_EQ(fixture.text.GetLayoutBounds(), fixture.text.GetBounds()) << degrees;
    }
}

TEST(TextDrawable, AutoReduceHalvesTheFontOfATextTwiceTooWide)
{
    TextFixture fixture;
    fixture.text.SetAutoReduceFontSize(true);
    // Measured at the full font size, before the box is made half as wide.
    const float fullWidth = fixture.text.GetFont().getStringWidthFloat("WWWW");
    fixture.text.SetAbsoluteBounds({0, 0, fullWidth / 2, 100});
    const juce::Rectangle<float> box = fixture.text.GetTextBounds("WWWW", false);
    EXPECT_NEAR(box.getWidth(), fullWidth / 2, 1.0f);
    // GetFont keeps giving the full size; the reduction by half exists only in the laid-out
    // glyphs.
    EXPECT_NEAR(juce::GlyphArrangement(fixture.text.GetLayout()).getGlyph(0).getBounds().getHeight(),
                fixture.text.GetFont().getHeight() / 2, 0.5f);
}

TEST(TextDrawable, SeveralLinesSitAtTheBottomOrTop)
{
    TextFixture fixture;
    fixture.text.SetFitMode(TextDrawable::MultiLine);
    fixture.text.SetText("one two three four five six seven eight nine");
    fixture.text.SetJustification(GetJustificationFromAttribute("b", ""));
    EXPECT_NEAR(fixture.text.GetTextBounds(fixture.text.GetText(), false).getBottom(), 100.0f, 0.01f);
    // As a number this is the left flag alone, with no vertical flag, and the lines then start at
    // the top. The letter "l" would have added vertical centring.
    fixture.text.SetJustification(GetJustificationFromAttribute("0x1", ""));
    EXPECT_NEAR(fixture.text.GetTextBounds(fixture.text.GetText(), false).getY(), 0.0f, 0.01f);
}

TEST(TextDrawable, SeveralLinesEndWithDotsWhereTheHeightEnds)
{
    TextFixture fixture;
    fixture.text.SetFitMode(TextDrawable::MultiLine);
    fixture.text.SetEllipsize(true);
    fixture.text.SetAbsoluteBounds({0, 0, 120, 50});
    fixture.text.SetText("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda");
    juce::GlyphArrangement glyphs = fixture.text.GetLayout();
    // The dots must fit as well: they end the last line that the height of 50 allows, within the
    // width of 120.
    const juce::PositionedGlyph& last = glyphs.getGlyph(glyphs.getNumGlyphs() - 1);
    EXPECT_EQ(last.getCharacter(), '.');
    EXPECT_LE(LayoutBox(fixture.text).getHeight(), 50.0f);
    EXPECT_LE(last.getRight(), 120.5f);
}

TEST(TextDrawable, SeveralLinesAreNotCutWhenNotEvenTheFirstLineFits)
{
    TextFixture fixture;
    fixture.text.SetFitMode(TextDrawable::MultiLine);
    fixture.text.SetEllipsize(true);
    // A height of 5 is less than one line at 20 points. The text is then laid out whole, so the
    // last glyph is the final letter of "zeta" and not a dot.
    fixture.text.SetAbsoluteBounds({0, 0, 120, 5});
    fixture.text.SetText("alpha beta gamma delta epsilon zeta");
    juce::GlyphArrangement glyphs = fixture.text.GetLayout();
    EXPECT_EQ(glyphs.getGlyph(glyphs.getNumGlyphs() - 1).getCharacter(), 'a');
}

TEST(TextDrawable, FittedShrinksUntilTheLineLimitHolds)
{
    TextFixture fixture;
    fixture.text.SetFitMode(TextDrawable::Fitted);
    fixture.text.SetFittedMaxLines(2);
    // A minimum scale of 1 forbids squeezing the glyphs sideways, so the line limit has to be met
    // by other means, such as a smaller font.
    fixture.text.SetFittedMinHorizontalScale(1.0f);
    fixture.text.SetText("alpha beta gamma delta epsilon zeta eta theta iota");
    juce::GlyphArrangement glyphs = fixture.text.GetLayout();
    // Glyphs on one line share their top, so the number of different tops is the number of lines.
    std::set<int> tops;
    for (const juce::PositionedGlyph& glyph : glyphs)
        tops.insert(static_cast<int>(glyph.getTop()));
    EXPECT_LE(tops.size(), 2u);
}

TEST(TextDrawable, FontSizeIsScaledAndCarriesSpacing)
{
    // Declared before the layer, which is given a pointer to it, so that it is destroyed after the
    // layer.
    FixedScale scale(1.5f);
    TextDrawable text;
    text.SetFontSize(12.0f);
    text.SetCharSpacing(0.1f);
    EXPECT_NEAR(text.GetFont().getHeightInPoints(), 12.0f, 0.01f);
    EXPECT_FLOAT_EQ(text.GetFont().getExtraKerningFactor(), 0.1f);
    text.SetScaleProvider(&scale);
    // The scale applies when the font is read, not when the size is set: 12 * 1.5 = 18.
    EXPECT_NEAR(text.GetFont().getHeightInPoints(), 18.0f, 0.01f);
}

TEST(TextDrawable, XmlReadsModesAndRejectsConflicts)
{
    // In the first node a mode set to false stands beside one set to true, which is no conflict;
    // only two true modes exclude each other.
    XmlFixture fixture(R"(<test>
        <a text="Hi" text-color="ff00ff00" text-justify="tl" text-rotate="90" text-multiline="false"
           text-fitted="true" text-uppercase="true" text-titlecase="false" text-x="10" text-w="30"/>
        <both text-multiline="true" text-fitted="true"/>
        <cases text-uppercase="true" text-lowercase="true"/>
        <rotate text-rotate-style="middle"/>
        <justify text-justify="lr"/>
    </test>)");
    TextDrawable text;
    text.SetAbsoluteBounds({0, 0, 200, 100});
    text.InitFromXML(fixture.Root().first_node("a"), nullptr, fixture.shared, "", true);
    EXPECT_EQ(text.GetText(), "Hi");
    EXPECT_EQ(text.GetSourceText(), "Hi");
    EXPECT_EQ(text.GetTextColour().getARGB(), 0xff00ff00u);
    EXPECT_EQ(text.GetJustification(), 9);
    EXPECT_NEAR(text.GetRotation(), 1.5708f, 0.0001f);
    EXPECT_EQ(text.GetFitMode(), TextDrawable::Fitted);
    EXPECT_EQ(text.GetCaseMode(), CaseUpper);
    // Only x and width are in the XML, so y and height keep the values 0 and 100 set before.
    EXPECT_EQ(text.GetBounds().toNearestInt(), juce::Rectangle<int>(10, 0, 30, 100));
    for (const char* node : {"both", "cases", "rotate", "justify"})
        EXPECT_NE(ErrorOf([&] {
                      text.InitFromXML(fixture.Root().first_node(node), nullptr, fixture.shared, "", false);
                  }),
                  "")
            << node;
    EXPECT_EQ(ErrorOf([&] {
                  text.InitFromXML(fixture.Root().first_node("both"), nullptr, fixture.shared, "", false);
              }),
              "[TextDrawable] Attributes text-multiline and text-fitted are exclusive.");
}

TEST(TextDrawable, ModeAttributesAlwaysSetTheMode)
{
    TextDrawable text;
    text.SetAttributeValue("text-lowercase", AttributeValue(true));
    EXPECT_EQ(text.GetCaseMode(), CaseLower);
    text.SetCaseMode(CaseUpper);
    // Writing false resets the mode even though the current one is upper case, not the lower case
    // that the attribute names.
    text.SetAttributeValue("text-lowercase", AttributeValue(false));
    EXPECT_EQ(text.GetCaseMode(), CaseAsWritten);
    text.SetAttributeValue("text-justify", AttributeValue(18));
    EXPECT_EQ(text.GetAttributeValue("text-justify").ToInt(), 18);
}

TEST(TextDrawable, InheritsFromItsParentLayer)
{
    TextDrawable parent;
    parent.SetAutoReduceFontSize(true);
    parent.SetTextColour(juce::Colour(0xff123456u));
    parent.SetText("inherited");
    TextDrawable child;
    // The child sets nothing itself, so each getter has to reach the parent. The parent is
    // declared first and so outlives the child that points to it.
    child.SetParent(&parent);
    EXPECT_TRUE(child.GetAutoReduceFontSize());
    EXPECT_EQ(child.GetTextColour().getARGB(), 0xff123456u);
    EXPECT_EQ(child.GetText(), "inherited");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
