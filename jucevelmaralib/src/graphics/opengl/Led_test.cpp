/*
 * Paints a Led into an off-screen image and reads single pixels to check its look, with the
 * parameter value supplied through a test controller instead of a real model. LedTest builds one
 * led by its constructor; a test sets the controller's value, calls UpdateViewFromModel and then
 * takes a snapshot, in that order. LedCreate goes through Led::Create from XML text and checks the
 * parameter binding and the error for an unknown image.
 */
#include "jucevelmaralib/src/graphics/opengl/Led.h"

#include "jucevelmaralib/src/DeclarativeUI/testing/ViewControlledTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::BoundController;
using DeclarativeUI::Test::ErrorOf;
using DeclarativeUI::Test::RecordingGenerator;
using DeclarativeUI::Test::XmlFixture;

constexpr juce::uint32 kBackground = 0xff000000u;
constexpr juce::uint32 kForeground = 0xffff0000u;

// A 100 x 60 led bound to parameter 7, black behind a red light.
class LedTest : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    LedTest()
    {
        led.setBounds(0, 0, 100, 60);
        led.SetFillColour(juce::Colour(kBackground));
        led.Foreground().SetColour(juce::Colour(kForeground));
    }

    // The cast is unchecked, so it holds only while the generator handed to the led makes
    // BoundController objects.
    BoundController& Parameter() { return *static_cast<BoundController*>(led.GetParamController(-1)); }
    // The snapshot of a non-opaque component starts out transparent, so an alpha of 0 in the tests
    // means that nothing was painted there.
    juce::Image Paint() { return led.createComponentSnapshot(led.getLocalBounds(), true); }

    // Declared before the led, which takes its address: members are built in this order and
    // destroyed in reverse, so the generator outlives the led.
    RecordingGenerator generator;
    Led led{"lamp", &generator, 7};
};

TEST_F(LedTest, DrawsNothingUntilItsParameterIsRead)
{
    EXPECT_EQ(Paint().getPixelAt(50, 30).getAlpha(), 0);
    led.UpdateViewFromModel(7);
    // The background is opaque, so the alpha is 255 whatever value was read.
    EXPECT_EQ(Paint().getPixelAt(50, 30).getAlpha(), 255);
}

TEST_F(LedTest, TheValueIsTheAlphaOfTheInnerLight)
{
    struct Case {
        float value;
        juce::uint8 alpha;
    };
    // Over a clear background; the inner part is inset by 15 % of the width on both axes:
    // (15, 15, 70, 30).
    led.SetFillColour(juce::Colours::transparentBlack);
    // Half strength is 0.5 * 255 = 127.5, rounded to 128; -0.3 and 1.7 show that the value is
    // clamped to 0..1.
    for (const Case& c : {Case{0.5f, 128}, Case{0.0f, 0}, Case{-0.3f, 0}, Case{1.0f, 255}, Case{1.7f, 255}}) {
        SCOPED_TRACE(c.value);
        Parameter().value = c.value;
        led.UpdateViewFromModel(7);
        const juce::Image image = Paint();
        // (15, 15) and (84, 44) are the first and last pixels of the inner part; the two checks
        // after them step one pixel outside, to the left and below.
        EXPECT_EQ(image.getPixelAt(15, 15).getAlpha(), c.alpha);
        EXPECT_EQ(image.getPixelAt(84, 44).getAlpha(), c.alpha);
        EXPECT_EQ(image.getPixelAt(14, 30).getAlpha(), 0);
        EXPECT_EQ(image.getPixelAt(50, 45).getAlpha(), 0);
    }
}

TEST_F(LedTest, TheBackgroundFillsTheWholeBounds)
{
    // At value 0 the foreground is fully clear, so the background shows even at the centre, inside
    // the inner part.
    Parameter().value = 0.0f;
    led.UpdateViewFromModel(7);
    const juce::Image image = Paint();
    EXPECT_EQ(image.getPixelAt(0, 0), juce::Colour(kBackground));
    EXPECT_EQ(image.getPixelAt(50, 30), juce::Colour(kBackground));
}

TEST_F(LedTest, AnImageIsDrawnOverTheLookAtTheValueAsOpacity)
{
    // The temporary file is deleted when this object goes out of scope, so it has to live until
    // the image has been loaded.
    juce::TemporaryFile file(".png");
    {
        // The inner scope closes the stream, which flushes it, before the led reads the file.
        juce::Image red(juce::Image::ARGB, 10, 10, false);
        red.clear(red.getBounds(), juce::Colour(kForeground));
        juce::FileOutputStream stream(file.getFile());
        ASSERT_TRUE(juce::PNGImageFormat().writeImageToStream(red, stream));
    }
    ASSERT_TRUE(led.SetImageAttributeFromPath(file.getFile().getFullPathName().toStdString(), Led::kImage));
    // With both colours clear, whatever the snapshot shows comes from the image.
    led.SetFillColour(juce::Colours::transparentBlack);
    led.Foreground().SetColour(juce::Colours::transparentBlack);
    Parameter().value = 0.5f;
    led.UpdateViewFromModel(7);
    const juce::Colour pixel = Paint().getPixelAt(5, 5);
    EXPECT_NEAR(pixel.getAlpha(), 128, 1);
    // Pixels are read back without premultiplied alpha, so red stays at 255 while the opacity is
    // half.
    EXPECT_EQ(pixel.getRed(), 255);
}

TEST_F(LedTest, AModelUpdateEmitsTheValueWhenAskedFor)
{
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(led.GetSignal(entry, "ParameterValueChanged"));
    std::vector<double> values;
    // The cast has to name the exact stored type, a pointer to this signal; another type throws
    // bad_any_cast.
    boost::any_cast<boost::signals2::signal<void(double)>*>(entry.value)->connect([&](double v) {
        values.push_back(v);
    });
    Parameter().value = 0.75f;
    led.UpdateViewFromModel(7);
    // One update gives exactly one emission, and 0.75 is exact in float, so the doubles compare
    // equal.
    EXPECT_EQ(values, std::vector<double>{0.75});
}

class LedCreate : public DeclarativeUI::Testing::SmartComponentTest {
protected:
    std::unique_ptr<Led> Create(const std::string& text)
    {
        // Kept in a member so that the node and the shared context outlive the led built from
        // them.
        xml = std::make_unique<XmlFixture>(text);
        xml->shared.controllerGenerator = &generator;
        // Knows the single name "Power", as id 12; other names give no id.
        xml->shared.SetParamIdLookup([](const std::string& name) -> std::optional<std::uint32_t> {
            return name == "Power" ? std::optional<std::uint32_t>(12) : std::nullopt;
        });
        return Led::Create(xml->Root(), "lamp", xml->shared);
    }

    RecordingGenerator generator;
    std::unique_ptr<XmlFixture> xml;
};

TEST_F(LedCreate, BindsTheLedToItsParameter)
{
    const std::unique_ptr<Led> led = Create("<led param='Power'/>");
    EXPECT_EQ(generator.created, std::vector<int>{12});
    EXPECT_FALSE(led->HasImageAttribute(Led::kImage));
}

TEST_F(LedCreate, AnUnknownImageFailsTheBuild)
{
    // The parameter resolves here, which leaves the image as the cause; the text carries both the
    // image name and the title given to Create.
    EXPECT_EQ(ErrorOf([&] { Create("<led param='Power' image='nowhere'/>"); }),
              "Can't find image nowhere for Led lamp");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
