/*
 * Checks the image slider from file to pixel: strips are written as images, a slider is built from
 * an XML string, and its state, rendered pixels or error text is compared. Numbered test strips
 * carry the frame number in the red channel, so one pixel tells which frame was drawn. Tests that
 * need a certain starting value put it into the generator before Make, since the slider takes its
 * first frame from there.
 */
#include "jucevelmaralib/src/widgets/sliders/ImageSlider.h"

#include "jucevelmaralib/src/widgets/sliders/testing/ImageSliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

const juce::Colour kRed(0xFFFF0000);
const juce::Colour kBlue(0xFF0000FF);

// Frame i of a test strip: its red channel is i.
juce::Colour FrameColour(int i)
{
    // The number must fit a byte, so frames 1 to 255 can be told apart this way.
    return juce::Colour::fromRGB(static_cast<juce::uint8>(i), 0x80, 0x40);
}

class ImageSliderTest : public Testing::ImageSliderTest {
protected:
    // The red channel at the slider's centre, the frame it shows.
    static int ShownFrame(ImageSlider& slider)
    {
        // Painting the whole slider checks that the frame drawn agrees with the number stored.
        // Each frame is one flat colour, so a single pixel is enough.
        const juce::Image image = Render(slider);
        return image.getPixelAt(image.getWidth() / 2, image.getHeight() / 2).getRed();
    }
};

TEST_F(ImageSliderTest, TheFrameCountComesFromTheNameAndTheValuePicksTheFrame)
{
    WriteStrip("knob_64", 64, 4, 4, FrameColour);
    struct Case {
        float value;
        int frame;
    };
    // 0.5 gives index 32, so frame 33; 0.999 gives trunc(63.9) = 63, so frame 64; 1.0 is held at
    // that same last frame.
    for (const Case& c : {Case{0.0f, 1}, Case{0.5f, 33}, Case{0.999f, 64}, Case{1.0f, 64}}) {
        generator.setups[1].value = c.value;
        auto& slider = Make<ImageSlider>(R"(<imageslider param="p" image="knob_64.png"/>)");
        EXPECT_EQ(slider.GetFrameCount(), 64);
        EXPECT_EQ(slider.GetFrameNumber(), c.frame) << c.value;
        EXPECT_EQ(ShownFrame(slider), c.frame) << c.value;
    }
}

TEST_F(ImageSliderTest, AReversedSliderCountsFramesFromTheOtherEnd)
{
    WriteStrip("knob_10", 10, 4, 4, FrameColour);
    // Reversed, 0.25 counts as 0.75: trunc(10 x 0.75) = 7, so frame 8. Without the reversal it
    // would be frame 3.
    generator.setups[1].value = 0.25f;
    auto& slider = Make<ImageSlider>(R"(<imageslider param="p" image="knob_10.png" reverse="1"/>)");
    EXPECT_EQ(slider.GetFrameNumber(), 8);
}

TEST_F(ImageSliderTest, AParameterChangeShowsItsFrame)
{
    WriteStrip("knob_64", 64, 4, 4, FrameColour);
    auto& slider = Make<ImageSlider>(R"(<imageslider param="p" image="knob_64.png"/>)");
    ASSERT_EQ(ShownFrame(slider), 1);
    slider.SetParamValue(1, 0.5f, false);
    // The slider stores a new frame number only in this call, so setting the parameter is not
    // enough for the check below.
    slider.UpdateViewFromModel(1);
    EXPECT_EQ(ShownFrame(slider), 33);
}

TEST_F(ImageSliderTest, TheMappingTableSpreadsTheValueOverItsPositions)
{
    WriteStrip("fader", 11, 4, 4, FrameColour);
    struct Case {
        float value;
        int frame;
    };
    // 0 → 0, 0.5 → 0.8 (frame trunc(8.8) + 1), 0.75 → 0.9, 1 → 1 (the last frame).
    for (const Case& c : {Case{0.0f, 1}, Case{0.5f, 9}, Case{0.75f, 10}, Case{1.0f, 11}}) {
        generator.setups[1].value = c.value;
        // The name "fader.png" carries no count, so image-nb has to give it.
        auto& slider = Make<ImageSlider>(
            R"(<imageslider param="p" image="fader.png" image-nb="11" image-mapping-table="0, 0.8, 1"/>)");
        EXPECT_EQ(slider.GetFrameNumber(), c.frame) << c.value;
    }
}

TEST_F(ImageSliderTest, TheReaderRefusesWhatItCannotShow)
{
    WriteStrip("knob_4", 4, 4, 4, FrameColour);
    // This picture exists but has no count in its name, for the two cases in which the count is
    // what is missing.
    WriteImage("knob.png", Testing::FilledImage(4, 4, kRed));
    struct Case {
        const char* attributes;
        const char* message;
    };
    // The "gone" names carry a count, so reading gets past it and fails on the file. Both bad
    // tables increase strictly, so they get past the mapping's own check and break one bound each:
    // 1.2 lies above 1, -0.1 below 0.
    const Case cases[] = {
        {"", "E: Attribute (image) required not defined"},
        {R"(image="knob.png")", "E: Attribute (image-nb) required not defined"},
        {R"(image="gone_4.png")", "Can't find image strip gone_4.png for slider E"},
        {R"(image="knob_4.png" hover-image="gone_4.png")",
         "Can't find (hover) image strip gone_4.png for slider E"},
        {R"(image="knob_4.png" marker-image="knob.png")",
         "E: Attribute (marker-image-nb) required not defined"},
        {R"(image="knob_4.png" marker-image="gone_2.png")",
         "Can't find marker image strip gone_2.png for slider E"},
        {R"(image="knob_4.png" image-mapping-table="0, 1.2")",
         "Can't read attribute image-mapping-table (must be bounded between 0 and 1) for slider E"},
        {R"(image="knob_4.png" image-mapping-table="-0.1, 1")",
         "Can't read attribute image-mapping-table (must be bounded between 0 and 1) for slider E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] {
                      Make<ImageSlider>(std::string(R"(<imageslider param="p" )") + c.attributes + "/>");
                  }),
                  c.message)
            << c.attributes;
    // A repeated value within 0..1 fails earlier, in the mapping itself, with a standard exception
    // in place of the XML error, so it is caught apart from the cases above.
    try {
        Make<ImageSlider>(R"(<imageslider param="p" image="knob_4.png" image-mapping-table="0, 0.5, 0.5"/>)");
        ADD_FAILURE() << "a table that is not strictly increasing was taken";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "TablePotardMapping: table is not striclty increasing.");
    }
}

TEST_F(ImageSliderTest, OnlyPixelsOfAlpha64OrMoreTakeClicks)
{
    // The left half of the frame has alpha 63, the right half 64; the slider is twice its size.
    juce::Image frame =
        Testing::FilledImage(4, 2, juce::Colours::white.withAlpha(static_cast<juce::uint8>(64)));
    // clear replaces pixels instead of blending, so the left two columns end up with alpha 63.
    frame.clear({0, 0, 2, 2}, juce::Colours::white.withAlpha(static_cast<juce::uint8>(63)));
    WriteStrip("edge_1", {frame});
    auto& slider = Make<ImageSlider>(R"(<imageslider param="p" image="edge_1.png"/>)", 8, 4);
    // Slider coordinates halve to frame pixels: x = 3 falls in column 1, the last with alpha 63,
    // and x = 4 in column 2, the first with 64.
    EXPECT_FALSE(slider.hitTest(1, 1));
    EXPECT_FALSE(slider.hitTest(3, 3));
    EXPECT_TRUE(slider.hitTest(4, 1));
    EXPECT_TRUE(slider.hitTest(7, 3));
    // With the alpha test off, the point refused above is accepted.
    auto& whole =
        Make<ImageSlider>(R"(<imageslider param="p" image="edge_1.png" alpha-hit-test="0"/>)", 8, 4);
    EXPECT_TRUE(whole.hitTest(1, 1));
}

TEST_F(ImageSliderTest, ASliderWithoutSizeTakesTheSizeOfAFrame)
{
    WriteStrip("knob_3", 3, 12, 7, FrameColour);
    // Make gets no size here, so both dimensions are filled in from one frame, not from the whole
    // strip of three.
    auto& slider = Make<ImageSlider>(R"(<imageslider param="p" image="knob_3.png"/>)");
    EXPECT_EQ(slider.getWidth(), 12);
    EXPECT_EQ(slider.getHeight(), 7);
}

TEST_F(ImageSliderTest, TheHoverStripAndTheTintsColourTheFrame)
{
    WriteStrip("knob_1", 1, 4, 4, [](int) { return kRed; });
    WriteStrip("over_1", 1, 4, 4, [](int) { return kBlue; });
    const std::string element = R"(<imageslider param="p" image="knob_1.png" hover-image="over_1.png" )";
    auto centre = [](ImageSlider& slider) { return Render(slider).getPixelAt(2, 2); };

    auto& plain = Make<ImageSlider>(element + "/>", 4, 4);
    EXPECT_EQ(centre(plain), kRed);
    plain.mouseEnter(EventAt(plain, {2, 2}, {2, 2}));
    EXPECT_EQ(centre(plain), kBlue);
    plain.mouseExit(EventAt(plain, {2, 2}, {2, 2}));
    EXPECT_EQ(centre(plain), kRed);

    // The tints are opaque, so each check sees the last one painted: hover green over the blue
    // strip, then the foreground over the hover, then disabled white over the foreground. The
    // disabled colour is set from the start but has no effect while the slider is enabled.
    auto& tinted = Make<ImageSlider>(element + R"(hover-color="FF00FF00" disable-color="FFFFFFFF"/>)", 4, 4);
    tinted.mouseEnter(EventAt(tinted, {2, 2}, {2, 2}));
    EXPECT_EQ(centre(tinted), juce::Colour(0xFF00FF00));
    tinted.Foreground().SetColour(juce::Colour(0xFF102030));
    EXPECT_EQ(centre(tinted), juce::Colour(0xFF102030));
    tinted.setEnabled(false);
    EXPECT_EQ(centre(tinted), juce::Colours::white);
}

TEST_F(ImageSliderTest, AMarkerIsTheFrameOfItsValueInTheMarkerRectangle)
{
    WriteStrip("knob_1", 1, 20, 20, [](int) { return juce::Colours::black; });
    WriteStrip("dot_4", 4, 4, 2,
               [](int i) { return juce::Colour::fromRGB(static_cast<juce::uint8>(60 * i), 255, 255); });
    // The marker's default size is that of the first frame's own file.
    WriteImage("dot_41.png", Testing::FilledImage(4, 2, juce::Colours::white));
    auto& slider = Make<ImageSlider>(
        R"(<imageslider param="p" image="knob_1.png" marker-image="dot_4.png" marker-x="6" marker-y="8"/>)",
        20, 20);
    // The marker is drawn straight onto a black image without painting the slider, so any other
    // colour comes from the marker.
    juce::Image image = Testing::FilledImage(20, 20, juce::Colours::black);
    {
        juce::Graphics g(image);
        slider.DrawValueMarker(g, 0.6f, juce::Colours::white, 1.0f, 0.0f);
    }
    // Frame trunc(4 x 0.6) + 1 = 3, at (6, 8) in the size of the first frame file (4 x 2).
    EXPECT_EQ(image.getPixelAt(7, 8), juce::Colour::fromRGB(180, 255, 255));
    // The marker covers x 6 to 9 and y 8 to 9, so this is its last pixel; the next two points lie
    // just past its right and lower edges.
    EXPECT_EQ(image.getPixelAt(9, 9), juce::Colour::fromRGB(180, 255, 255));
    EXPECT_EQ(image.getPixelAt(10, 8), juce::Colours::black);
    EXPECT_EQ(image.getPixelAt(7, 10), juce::Colours::black);
    // The slider at twice its load height draws the marker twice as far and as big.
    slider.setSize(40, 40);
    juce::Image scaled = Testing::FilledImage(40, 40, juce::Colours::black);
    {
        juce::Graphics g(scaled);
        slider.DrawValueMarker(g, 0.6f, juce::Colours::white, 1.0f, 0.0f);
    }
    // At scale 2 the rectangle starts at (12, 16) and is 8 x 4, which makes (19, 19) its last
    // pixel.
    EXPECT_EQ(scaled.getPixelAt(19, 19), juce::Colour::fromRGB(180, 255, 255));
    EXPECT_EQ(scaled.getPixelAt(20, 20), juce::Colours::black);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
