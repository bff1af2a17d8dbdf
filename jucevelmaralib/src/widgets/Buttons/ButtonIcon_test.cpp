/*
 * Checks a button's icon from three sides: the attributes as read, the computed layout, and the
 * pixels drawn. Most tests build a button from XML and inspect its icon data, its caption bounds
 * or a rendered image, while the layout table calls LayOut directly and needs no button. Drawing
 * tests use a red glyph on a black background, so that counting red pixels tells where the icon
 * went. State and attribute changes are made on the built button, to show that icon and caption
 * follow after the construction too.
 */
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "jucevelmaralib/src/widgets/Buttons/testing/ButtonTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;

// A filled square of the icon font.
const std::string kSquare = "\xef\x83\x88";
const juce::Colour kRed(0xffff0000);

class ButtonIcon : public Testing::ButtonsTest {
protected:
    // Pixels of the red the icon is drawn in.
    static int RedPixels(const juce::Image& image, juce::Rectangle<int> area)
    {
        int count = 0;
        // Thresholds are used instead of an exact match, so that blended edge pixels that are
        // still clearly red count too.
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (const juce::Colour c = image.getPixelAt(x, y); c.getRed() > 200 && c.getGreen() < 60)
                    ++count;
        return count;
    }
};

TEST_F(ButtonIcon, ConflictingPlacesAreRefused)
{
    // Each row breaks one rule: a given place with a layout flag, a given place with a margin, the
    // common margin with a single side, and a rotation above 360.
    struct Case {
        const char* attributes;
        const char* error;
    } cases[] = {
        {R"(icon-x="2" vertical-icon="1")",
         "B: icon-[x/y/w/h] incompatible with icon-margin, vertical-icon and text-before-icon."},
        {R"(icon-h="2" icon-margin="3")",
         "B: icon-[x/y/w/h] incompatible with icon-margin, vertical-icon and text-before-icon."},
        {R"(icon-margin="2" icon-margin-after="3")",
         "B: Can't set icon-margin if icon-margin-before or icon-margin-after is set."},
        {R"(icon-rotation="400")", "icon-rotation too big"},
    };
    for (const Case& c : cases) {
        Reset();
        EXPECT_FALSE(Build(DeclarativeUI::Testing::GuiFile(
            std::string(R"(<components><icon-button x="0" y="0" w="20" h="20" title="B" )") + c.attributes +
            "/></components>")))
            << c.attributes;
        EXPECT_THAT(builder->GetLastError(), testing::HasSubstr(c.error)) << c.attributes;
    }
}

TEST_F(ButtonIcon, RotationIsReadInDegreesAndTheGivenPlaceBecomesFractions)
{
    auto& button = BuildOne<Button>(R"(<icon-button x="0" y="0" w="100" h="50" title="B" icon-rotation="90"
        icon-x="10" icon-y="5" icon-w="20"/>)");
    // The place is in fractions already after the build: 10 of 100 for x, 5 of 50 for y and 20 of
    // 100 for w.
    const ButtonIconAttributes& icon = button.GetIcon();
    EXPECT_NEAR(icon.rotation, 1.5708f, 1e-4f);
    EXPECT_FALSE(icon.autoLayout);
    EXPECT_FLOAT_EQ(icon.x, 0.1f);
    EXPECT_FLOAT_EQ(icon.y, 0.1f);
    EXPECT_FLOAT_EQ(icon.w, 0.2f);
    EXPECT_FLOAT_EQ(icon.h, 0.9f) << "no height: the rest of the button";
}

TEST(ButtonIconLayout, PlacesTheIconAndTheCaption)
{
    const juce::ScopedJuceInitialiser_GUI juce;  // the glyph's typeface goes with JUCE
    // A 100 x 20 button, a 10 px glyph, margins automatic (8 px) unless given.
    struct Case {
        const char* name;
        bool vertical, textBefore, caption;
        float marginBefore;
        // Expected area in pixels. With the icon first it includes the margin: 8 + 10 = 18 wide,
        // the glyph being right-aligned in it. With the text first it holds the glyph alone, at
        // 100 - 10 - 8 = 82.
        juce::Rectangle<float> icon;
        // The caption's expected bounds, or none where LayOut leaves the caption alone. The 60 px
        // margin is limited to 45, which centres the glyph, so the caption starts at 45 + 10 + 8 =
        // 63.
        std::optional<juce::Rectangle<float>> text;
    } cases[] = {
        {"icon first", false, false, true, -1.0f, {0, 0, 18, 20}, juce::Rectangle<float>(26, 0, 74, 20)},
        {"text first", false, true, true, -1.0f, {82, 0, 10, 20}, juce::Rectangle<float>(0, 0, 74, 20)},
        {"wide margin", false, false, true, 60.0f, {0, 0, 55, 20}, juce::Rectangle<float>(63, 0, 37, 20)},
        {"vertical", true, false, true, -1.0f, {45, 2, 10, 10}, juce::Rectangle<float>(0, 9, 100, 10)},
        {"vertical text first",
         true,
         true,
         true,
         -1.0f,
         {45, 9, 10, 10},
         juce::Rectangle<float>(0, 2, 100, 10)},
        {"no caption", false, false, false, -1.0f, {45, 0, 10, 20}, std::nullopt},
        {"no caption, margin", false, false, false, 5.0f, {5, 0, 10, 20}, std::nullopt},
    };
    for (const Case& c : cases) {
        ButtonIconAttributes icon;
        icon.text = "x";
        icon.vertical = c.vertical;
        icon.textBeforeIcon = c.textBefore;
        icon.marginBefore = c.marginBefore;
        // A given margin is in pixels and has to be converted by LayOut, 5 px becoming 0.05; the
        // automatic -1 needs no conversion.
        icon.marginsRelative = c.marginBefore == -1.0f;
        // The glyph width of 9.5 is rounded up to the 10 px used in the table.
        const auto text = icon.LayOut(100.0f, 20.0f, 1.0f, 9.5f, c.caption);
        const juce::Rectangle<float> area = icon.Area(100.0f, 20.0f);
        EXPECT_NEAR(area.getX(), c.icon.getX(), 1e-3f) << c.name;
        EXPECT_NEAR(area.getY(), c.icon.getY(), 1e-3f) << c.name;
        EXPECT_NEAR(area.getWidth(), c.icon.getWidth(), 1e-3f) << c.name;
        EXPECT_NEAR(area.getHeight(), c.icon.getHeight(), 1e-3f) << c.name;
        // This has to stop the test on a mismatch, because the block below reads the expected
        // bounds whenever LayOut returned some.
        ASSERT_EQ(text.has_value(), c.text.has_value()) << c.name;
        if (text) {
            EXPECT_NEAR(text->getX(), c.text->getX(), 1e-3f) << c.name;
            EXPECT_NEAR(text->getY(), c.text->getY(), 1e-3f) << c.name;
            EXPECT_NEAR(text->getWidth(), c.text->getWidth(), 1e-3f) << c.name;
            EXPECT_NEAR(text->getHeight(), c.text->getHeight(), 1e-3f) << c.name;
        }
    }
}

TEST_F(ButtonIcon, TheGlyphIsDrawnInTheCaptionColourWhereItIsPlaced)
{
    // The icon gets the left 30 of 60 px, and its height defaults to the whole button, so the
    // right half must stay free of red.
    auto& button = BuildOne<Button>(R"(<icon-button x="0" y="0" w="60" h="30" title="B" text-color="ffff0000"
        icon-x="0" icon-y="0" icon-w="30" icon-fontsize="20" icon-text=")" +
                                    kSquare + R"("/>)");
    const juce::Image image = Testing::Render(button);
    // A lower bound is enough: the exact count depends on how the font is rasterised.
    EXPECT_GT(RedPixels(image, {0, 0, 30, 30}), 50);
    EXPECT_EQ(RedPixels(image, {30, 0, 30, 30}), 0);
    EXPECT_EQ(image.getPixelAt(45, 15), juce::Colour(0xff000000)) << "an icon button's background is black";

    // An empty text disables the icon altogether, so the next rendering shows no red at all.
    CallSlot<void(const std::string&)>(button, "SetIconText", std::string());
    EXPECT_FALSE(button.GetIcon().enabled);
    EXPECT_EQ(RedPixels(Testing::Render(button), {0, 0, 60, 30}), 0);
}

TEST_F(ButtonIcon, TheLabelLayoutFollowsTheSizeAndTheClearedIcon)
{
    auto& button = BuildOne<Button>(R"(<icon-button x="0" y="0" w="100" h="20" title="B" text="go"
        icon-text="a"/>)");
    const float iconOnly = button.Text().GetBounds().getX();
    ASSERT_GT(iconOnly, 0.0f) << "the caption starts after the icon";
    button.setBounds(0, 0, 200, 40);
    // The layout is asked for explicitly after the resize, and the caption must then reach the new
    // right edge, as no text-margin-after is set.
    button.UpdateLabelLayout();
    EXPECT_FLOAT_EQ(button.Text().GetBounds().getRight(), 200.0f);
    EXPECT_FLOAT_EQ(button.Text().GetBounds().getHeight(), 40.0f);

    // Clearing the icon gives its room back: the caption then starts at 0 instead of after the
    // glyph.
    CallSlot<void(const std::string&)>(button, "SetIconText", std::string());
    button.UpdateLabelLayout();
    EXPECT_EQ(button.Text().GetBounds(), juce::Rectangle<float>(0.0f, 0.0f, 200.0f, 40.0f))
        << "without its icon the caption takes the whole button";
}

// The explicit text-x of 30 must survive a layout call that would otherwise spread the caption
// over the button.
TEST_F(ButtonIcon, ACaptionPlacedByItsElementKeepsItsBounds)
{
    auto& button =
        BuildOne<Button>(R"(<button x="0" y="0" w="100" h="20" title="B" text="go" text-x="30"/>)");
    button.UpdateLabelLayout();
    EXPECT_FLOAT_EQ(button.Text().GetBounds().getX(), 30.0f);
}

TEST_F(ButtonIcon, TheGlyphGlowsWithTheCaption)
{
    for (const bool glow : {false, true}) {
        auto& button = BuildOne<Button>(std::string(R"(<icon-button x="0" y="0" w="60" h="30" title="B"
            text-color="ffff0000" icon-x="0" icon-y="0" icon-w="30" icon-fontsize="14" text-glow=")") +
                                        (glow ? "1" : "0") + R"(" icon-text=")" + kSquare + R"("/>)");
        const juce::Image image = Testing::Render(button);
        int reddened = 0;
        // These columns are inside the icon's 30 px area but beside the glyph. Centred at 15, even
        // a glyph as wide as its font size of 14 would end at 22, so red here comes from the glow.
        for (int x = 26; x < 30; ++x)
            reddened += image.getPixelAt(x, 15).getRed() > 0 ? 1 : 0;
        EXPECT_EQ(reddened > 0, glow) << "beside the glyph, glow " << glow;
    }
}

TEST_F(ButtonIcon, TheGlyphFollowsTheState)
{
    struct Case {
        const char* attributes;
        // The glyph while on: icon-text-active if given, else text-active, else the glyph of the
        // off state.
        const char* iconOn;
        // text-active changes the caption only when icon-text-active supplies the glyph; on its
        // own it goes to the icon and the caption stays.
        const char* captionOn;
    } cases[] = {
        {R"(icon-text="a" text-active="b")", "b", "go"},
        {R"(icon-text="a" icon-text-active="c" text-active="b")", "c", "b"},
        {R"(icon-text="a")", "a", "go"},
    };
    for (const Case& c : cases) {
        auto& button =
            BuildOne<Button>(std::string(R"(<icon-button x="0" y="0" w="60" h="30" title="B" text="go" )") +
                             c.attributes + "/>");
        button.SetToggleState(true);
        EXPECT_EQ(button.GetIcon().text, c.iconOn) << c.attributes;
        EXPECT_EQ(button.GetText(), c.captionOn) << c.attributes;
        // Switching off must restore both texts, not just the one that the row changed.
        button.SetToggleState(false);
        EXPECT_EQ(button.GetIcon().text, "a") << c.attributes;
        EXPECT_EQ(button.GetText(), "go") << c.attributes;
    }
}

// A plain button ignores icon-text and leaves its icon disabled unless is-icon is set, whereas the
// icon-button elements of the other tests need no such flag.
TEST_F(ButtonIcon, AButtonReadsItsIconOnlyWhenAsked)
{
    EXPECT_FALSE(
        BuildOne<Button>(R"(<button x="0" y="0" w="60" h="30" title="B" icon-text="a"/>)").GetIcon().enabled);
    EXPECT_TRUE(BuildOne<Button>(R"(<button x="0" y="0" w="60" h="30" title="B" is-icon="1" icon-text="a"/>)")
                    .GetIcon()
                    .enabled);
}

TEST_F(ButtonIcon, TheAttributeTableReachesTheIconAndTheSwitch)
{
    auto& button = BuildOne<Button>(R"(<button x="0" y="0" w="100" h="30" title="B" switch="1" switch-w="20"
        switch-h="20" switch-color="ff00ff00"/>)");
    EXPECT_EQ(button.GetAttributesTable().GetName(), "button");
    button.SetAttributeValue("icon-margin-before", AttributeValue(10.0f));
    EXPECT_FLOAT_EQ(button.GetIcon().marginBefore, 0.1f) << "stored as a fraction of the width";
    // Reading converts back to pixels, 0.1 of the width 100, so a value set through the table
    // comes back unchanged.
    EXPECT_FLOAT_EQ(button.GetAttributeValue("icon-margin-before").ToFloat(), 10.0f);

    button.SetAttributeValue("switch-border-thickness", AttributeValue(3.0f));
    button.SetAttributeValue("switch-border-color", AttributeValue(kRed));
    // On the middle row, x 5 must show the new border and x 15 still the switch colour, so the
    // border covers the edge and not the whole knob.
    const juce::Image image = Testing::Render(button);
    EXPECT_EQ(image.getPixelAt(5, 15), kRed) << "the knob's border at the next drawing";
    EXPECT_EQ(image.getPixelAt(15, 15), juce::Colour(0xff00ff00));

    // Monostable is the opposite of toggleable.
    button.SetAttributeValue("monostable", AttributeValue(true));
    EXPECT_FALSE(button.IsToggleable());
    // The icon can also be turned on after the build, although the element did not ask for one.
    button.SetAttributeValue("is-icon", AttributeValue(true));
    EXPECT_TRUE(button.GetIcon().enabled);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
