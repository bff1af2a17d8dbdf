/*
 * Checks how a value turns into glyph frames and where those glyphs land in the rendered picture.
 * The fixture writes a strip in which a glyph's red channel equals its frame number, so a pixel
 * read back tells which glyph was drawn there. Frames count from 1, hence digit d shows up as d +
 * 1 and red 0 is free to mean an empty place. Some tests look at pixels, others at the frame list
 * and point position, and the last one at the reader's error messages.
 */
#include "jucevelmaralib/src/widgets/sliders/ImageTextSlider.h"

#include "jucevelmaralib/src/widgets/sliders/testing/ImageSliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

// Glyph i of the test strip: its red channel is i.
juce::Colour GlyphColour(int i)
{
    return juce::Colour::fromRGB(static_cast<juce::uint8>(i), 0x80, 0x40);
}

// Glyphs of 10 x 20 pixels (digits 0-9, minus, blank, point, plus) on a slider of 100 x 20.
class ImageTextSliderTest : public Testing::ImageSliderTest {
protected:
    ImageTextSliderTest() { WriteStrip("digits", 14, 10, 20, GlyphColour); }

    // A slider over -8..8 showing the value.
    ImageTextSlider& MakeShowing(float value, const std::string& attributes = {})
    {
        // The setup is filled before Make, so the slider is built on it. It holds a normalized
        // value: -4.5 on this range of 16 becomes 3.5 / 16 = 0.21875.
        generator.setups[1].range.mMin = -8.0f;
        generator.setups[1].range.mMax = 8.0f;
        generator.setups[1].value = (value + 8.0f) / 16.0f;
        return Make<ImageTextSlider>(R"(<imagetextslider param="p" image="digits.png" )" + attributes + "/>",
                                     100, 20);
    }

    // The glyph (red channel) at x on the middle row; 0 where nothing is drawn.
    static int GlyphAt(const juce::Image& image, int x)
    {
        const juce::Colour pixel = image.getPixelAt(x, 10);
        return pixel.getAlpha() == 0 ? 0 : pixel.getRed();
    }
};

TEST_F(ImageTextSliderTest, ThreeSignedDigitsShowMinusFourPointFive)
{
    const juce::Image image = Render(MakeShowing(-4.5f));
    // Glyphs at 7, 45 and 82 (spread over 85 % of the width), the point centred at 64.
    EXPECT_EQ(GlyphAt(image, 12), ImageTextSlider::kMinus);
    // Frame 5 is the digit 4, since frame 1 is the digit 0.
    EXPECT_EQ(GlyphAt(image, 50), 5);
    EXPECT_EQ(GlyphAt(image, 64), ImageTextSlider::kDecimalPoint);
    EXPECT_EQ(GlyphAt(image, 87), 6);
    // 85 % of 100 pixels leaves a margin of 7.5 at either side; 3 and 95 lie in those margins.
    EXPECT_EQ(GlyphAt(image, 3), 0);
    EXPECT_EQ(GlyphAt(image, 95), 0);
}

TEST_F(ImageTextSliderTest, TheValueBecomesGlyphsAndAPointPosition)
{
    struct Case {
        float value;
        const char* attributes;
        std::vector<int> glyphs;
        int point;
    };
    // Frames 11, 5, 6 read minus, 4, 5, and point 2 puts the decimal point before the glyph at
    // index 2: -4.5. By default zero is a lone minus between blanks, without a point. Unsigned
    // digits give the sign's place to another decimal, 4.50, and with two places 7.5 has no room
    // for a decimal and shows as +8.
    const Case cases[] = {
        {-4.5f, "", {11, 5, 6}, 2},
        {7.0f, "", {14, 8, 1}, 2},
        {0.0f, "", {12, 11, 12}, -1},
        {0.0f, R"(display-zero-with-minus-sign="0")", {14, 1, 1}, 2},
        {-4.5f, R"(signed-digits="0")", {5, 6, 1}, 1},
        {7.5f, R"(nb-digits="2")", {14, 9}, -1},
    };
    for (const Case& c : cases) {
        auto& slider = MakeShowing(c.value, c.attributes);
        EXPECT_EQ(slider.GetGlyphFrames(), c.glyphs) << c.value << " " << c.attributes;
        EXPECT_EQ(slider.GetDecimalPointPosition(), c.point) << c.value << " " << c.attributes;
    }
}

TEST_F(ImageTextSliderTest, BlanksFillTheFrontOrTheEndOfALeftAlignedText)
{
    // The value 1 picks the last item, 5. With its plus it fills two of the three places, and the
    // third gets the blank, frame 12.
    generator.setups[1].items = {"0", "5"};
    generator.setups[1].value = 1.0f;
    auto& centred = Make<ImageTextSlider>(R"(<imagetextslider param="p" image="digits.png"/>)", 100, 20);
    EXPECT_EQ(centred.GetGlyphFrames(), (std::vector<int>{12, 14, 6}));
    auto& left =
        Make<ImageTextSlider>(R"(<imagetextslider param="p" image="digits.png" text-justify="l"/>)", 100, 20);
    EXPECT_EQ(left.GetGlyphFrames(), (std::vector<int>{14, 6, 12}));
}

TEST_F(ImageTextSliderTest, ASingleDigitIsCentred)
{
    // One glyph of 10 pixels has no neighbour to spread from, so it starts at (100 - 10) / 2 = 45.
    // Frame 8 is the digit 7.
    const juce::Image image = Render(MakeShowing(7.0f, R"(nb-digits="1" signed-digits="0")"));
    // The glyph spans 45..54.
    EXPECT_EQ(GlyphAt(image, 44), 0);
    EXPECT_EQ(GlyphAt(image, 45), 8);
    EXPECT_EQ(GlyphAt(image, 54), 8);
    EXPECT_EQ(GlyphAt(image, 55), 0);
}

TEST_F(ImageTextSliderTest, GlyphsTakeTheMinusGlyphsShareOfTheHeight)
{
    // Glyphs of 5 x 10 on a slider 20 high: half its height, centred, 5 wide.
    WriteStrip("small", 14, 5, 10, GlyphColour);
    // The setup is written out here because MakeShowing names the digits.png strip.
    generator.setups[1].range.mMin = -8.0f;
    generator.setups[1].range.mMax = 8.0f;
    generator.setups[1].value = 0.0f;
    const juce::Image image =
        Render(Make<ImageTextSlider>(R"(<imagetextslider param="p" image="small.png"/>)", 100, 20));
    // -8 shows minus, 8, point and 0; the minus spans 7..11 by 5..14.
    EXPECT_EQ(image.getPixelAt(9, 4).getAlpha(), 0);
    // A height of 10 on 20 leaves 5 rows above and below. Rows 4 and 15 must stay empty, which a
    // glyph stretched to the full height would break.
    EXPECT_EQ(image.getPixelAt(9, 5).getRed(), ImageTextSlider::kMinus);
    EXPECT_EQ(image.getPixelAt(9, 14).getRed(), ImageTextSlider::kMinus);
    EXPECT_EQ(image.getPixelAt(9, 15).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(12, 10).getAlpha(), 0);
}

TEST_F(ImageTextSliderTest, TheReaderRefusesWhatItCannotShow)
{
    // Thirteen frames end at the decimal point, so this strip has no plus, which is frame 14.
    WriteStrip("short", 13, 10, 20, GlyphColour);
    struct Case {
        const char* attributes;
        const char* message;
    };
    const Case cases[] = {
        {R"(image="digits.png" nb-digits="0")", "E: nb-digits must be at least 1"},
        {R"(image="short.png" display-plus-sign="1")",
         "Can't find image strip plus and display plus sign is on for image text slider E"},
        {R"(image="gone.png")", "Can't find image strip gone.png for slider E"},
        {"", "E: Attribute (image) required not defined"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            ErrorOf([&] {
                Make<ImageTextSlider>(std::string(R"(<imagetextslider param="p" )") + c.attributes + "/>");
            }),
            c.message)
            << c.attributes;
    // The same attribute passes with the full strip, which ties the refusal above to the absent
    // frame.
    EXPECT_EQ(ErrorOf([&] {
                  Make<ImageTextSlider>(
                      R"(<imagetextslider param="p" image="digits.png" display-plus-sign="1"/>)", 100, 20);
              }),
              "");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
