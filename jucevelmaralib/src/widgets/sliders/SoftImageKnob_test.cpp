/*
 * Builds image knobs from markup and checks the image fallback, the load errors, the resolved
 * centre rectangle and the painted pixels. The fixture writes two images of one solid colour each,
 * so a single pixel tells which image or tint was painted last at that spot.
 */
#include "jucevelmaralib/src/widgets/sliders/SoftImageKnob.h"

#include "jucevelmaralib/src/widgets/sliders/testing/ImageSliderTestSupport.h"

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

// All three are opaque, so a tint in one of them fully covers the image below it.
const juce::Colour kImageKnobRed(0xFFFF0000);
const juce::Colour kImageKnobGreen(0xFF00FF00);
const juce::Colour kImageKnobBlue(0xFF0000FF);

// A red centre image of 20 x 10 and a blue one of the same size.
class SoftImageKnobTest : public Testing::ImageSliderTest {
protected:
    SoftImageKnobTest()
    {
        WriteImage("red.png", Testing::FilledImage(20, 10, kImageKnobRed));
        WriteImage("blue.png", Testing::FilledImage(20, 10, kImageKnobBlue));
    }

    // The attributes are pasted into the tag unchanged, so they must be valid XML with their own
    // quotes.
    SoftImageKnob& MakeKnob(const std::string& attributes, int w = 100, int h = 100)
    {
        return Make<SoftImageKnob>(R"(<softimageknob param="p" )" + attributes + "/>", w, h);
    }
};

TEST_F(SoftImageKnobTest, TheCentreImageAlsoServesAsItsHoverImage)
{
    auto& knob = MakeKnob(R"(center-image="red.png")");
    EXPECT_FALSE(knob.GetImageAttributeName("center-image").empty());
    EXPECT_EQ(knob.GetImageAttributeName("center-hover-image"), knob.GetImageAttributeName("center-image"));
    auto& both = MakeKnob(R"(center-image="red.png" center-hover-image="blue.png")");
    EXPECT_NE(both.GetImageAttributeName("center-hover-image"), both.GetImageAttributeName("center-image"));
}

TEST_F(SoftImageKnobTest, TheReaderNamesTheImageItCannotFind)
{
    struct Case {
        const char* attributes;
        const char* message;
    };
    // In the first row there is no centre image to fall back on, so the empty hover name is looked
    // up; that empty name leaves the two spaces in the message.
    const Case cases[] = {
        {"", "Can't find center-hover-image  for component E"},
        {R"(center-image="gone.png")", "Can't find center-image gone.png for component E"},
        {R"(center-image="red.png" center-hover-image="gone.png")",
         "Can't find center-hover-image gone.png for component E"},
        {R"(center-image="red.png" span-hover-image="gone.png")",
         "Can't find span-hover-image gone.png for component E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOf([&] { MakeKnob(c.attributes); }), c.message) << c.attributes;
}

TEST_F(SoftImageKnobTest, TheCentreRectangleIsAbsoluteOrAShareOfTheKnob)
{
    struct Case {
        const char* attributes;
        juce::Rectangle<float> bounds;
    };
    // The knob is 100 x 60, not square, so mixing up width and height would show. A relative width
    // of 0.5 gives 50, and the absent height defaults to 1.0, giving 60. In the last row x is 0.25
    // * 100 = 25 and the height 0.5 * 60 = 30.
    const Case cases[] = {
        {"", {0.0f, 0.0f, 20.0f, 10.0f}},
        {R"(center-image-x="5" center-image-w="30")", {5.0f, 0.0f, 30.0f, 10.0f}},
        {R"(center-image-relative-w="0.5")", {0.0f, 0.0f, 50.0f, 60.0f}},
        {R"(center-image-relative-x="0.25" center-image-relative-h="0.5")", {25.0f, 0.0f, 100.0f, 30.0f}},
    };
    for (const Case& c : cases) {
        auto& knob = MakeKnob(std::string(R"(center-image="red.png" )") + c.attributes, 100, 60);
        EXPECT_EQ(knob.GetCenterImageBounds(), c.bounds) << c.attributes;
    }
}

TEST_F(SoftImageKnobTest, TheCentreImageIsDrawnAtItsSizeScaledWithTheKnob)
{
    auto& knob = MakeKnob(R"(center-image="red.png")");
    const juce::Image image = Render(knob);
    // The image covers x 0 to 19 and y 0 to 9, so (19, 9) is its last pixel and (25, 2) lies to
    // its right.
    EXPECT_EQ(image.getPixelAt(5, 5), kImageKnobRed);
    EXPECT_EQ(image.getPixelAt(19, 9), kImageKnobRed);
    EXPECT_NE(image.getPixelAt(25, 2), kImageKnobRed);
    // Doubling the size after loading makes the image 40 x 20: (35, 15) is now inside and (45, 2)
    // still outside.
    knob.setSize(200, 200);
    const juce::Image scaled = Render(knob);
    EXPECT_EQ(scaled.getPixelAt(35, 15), kImageKnobRed);
    EXPECT_NE(scaled.getPixelAt(45, 2), kImageKnobRed);
}

TEST_F(SoftImageKnobTest, TheBackgroundImageTakesItsTint)
{
    auto& plain = MakeKnob(R"(center-image="blue.png" bg-image="red.png")");
    // The pixel (2, 90) is far below the 20 x 10 centre image, so it shows the stretched
    // background.
    EXPECT_EQ(Render(plain).getPixelAt(2, 90), kImageKnobRed);
    auto& tinted = MakeKnob(R"(center-image="blue.png" bg-image="red.png" bg-image-color="FF00FF00")");
    EXPECT_EQ(Render(tinted).getPixelAt(2, 90), kImageKnobGreen);
    DeclarativeUI::Testing::CallSlot<void(const std::string&)>(tinted, "SetBgImageColor",
                                                               std::string("FF0000FF"));
    EXPECT_EQ(Render(tinted).getPixelAt(2, 90), kImageKnobBlue);
    // Text that is no colour gives a transparent tint, which is skipped, and the plain red image
    // shows again.
    DeclarativeUI::Testing::CallSlot<void(const std::string&)>(tinted, "SetBgImageColor", std::string("no"));
    EXPECT_EQ(Render(tinted).getPixelAt(2, 90), kImageKnobRed);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
