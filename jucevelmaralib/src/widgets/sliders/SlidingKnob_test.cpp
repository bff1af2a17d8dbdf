/*
 * Checks the sliding knob's thumb first as numbers from GetThumb, then as pixels of a rendered
 * image, and last the reader's errors. The fixture makes a knob with known colours and geometry,
 * and RingAt maps a value to a pixel on the ring, so a test can ask whether track or thumb is
 * painted there.
 */
#include "jucevelmaralib/src/widgets/sliders/SlidingKnob.h"

#include "jucevelmaralib/src/widgets/sliders/testing/ImageSliderTestSupport.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Test::ErrorOf;

// Two plain, opaque colours that a pixel comparison can tell apart exactly.
const juce::Colour kGreen(0xFF00FF00);
const juce::Colour kSlidingKnobBlue(0xFF0000FF);
constexpr float kPi = juce::MathConstants<float>::pi;
// Both angles 0.75 pi and a thumb of 0.15 pi: the thumb is 0.1 of the range.
constexpr const char* kTenthThumb = R"(angle="0.75 * 3.14159265" thumb-angle="0.15 * 3.14159265")";

// A sliding knob of 100 x 100 with a blue track and a green thumb.
class SlidingKnobTest : public Testing::ImageSliderTest {
protected:
    SlidingKnob& MakeKnob(const std::string& attributes, float value = 0.5f)
    {
        // The value is set before the knob is made, so that the knob starts out with it.
        generator.setups[1].value = value;
        auto& knob = Make<SlidingKnob>(R"(<slidingknob param="p" )" + attributes + "/>", 100, 100);
        // Set after the element was read, so these colours hold whatever the reader chose.
        knob.Background().SetColour(kSlidingKnobBlue);
        knob.Foreground().SetColour(kGreen);
        return knob;
    }
    // The ring's pixel at the value (both angles 0.75 pi), in the middle of the ring.
    static juce::Colour RingAt(const juce::Image& image, float value)
    {
        // Value 0 lies at -0.75 pi, 0.5 at 0 and 1 at 0.75 pi, measured from the top. The cosine
        // is subtracted because image y grows downwards: value 0.5 gives the pixel (50, 10).
        const float angle = 1.5f * kPi * value - 0.75f * kPi;
        return image.getPixelAt(juce::roundToInt(50.0f + 40.0f * std::sin(angle)),
                                juce::roundToInt(50.0f - 40.0f * std::cos(angle)));
    }
};

TEST_F(SlidingKnobTest, TheThumbSitsWhereItsPositionSays)
{
    struct Case {
        const char* position;
        float value;
        float start;
        float end;
    };
    // The standard thumb stays inside 0 to 1 at both ends, while the centered one starts at -0.05
    // for value 0: GetThumb itself does not cut.
    const Case cases[] = {
        {"standard", 0.5f, 0.45f, 0.55f},  {"left", 0.5f, 0.4f, 0.5f},     {"centered", 0.5f, 0.45f, 0.55f},
        {"right", 0.5f, 0.5f, 0.6f},       {"standard", 0.0f, 0.0f, 0.1f}, {"standard", 1.0f, 0.9f, 1.0f},
        {"centered", 0.0f, -0.05f, 0.05f},
    };
    for (const Case& c : cases) {
        auto& knob = MakeKnob(std::string(kTenthThumb) + " thumb-position=\"" + c.position + "\"");
        // The value goes straight into GetThumb, so the knob's own parameter value plays no part
        // here.
        const juce::Range<float> thumb = knob.GetThumb(c.value);
        EXPECT_NEAR(thumb.getStart(), c.start, 1e-5f) << c.position << " at " << c.value;
        EXPECT_NEAR(thumb.getEnd(), c.end, 1e-5f) << c.position << " at " << c.value;
    }
}

TEST_F(SlidingKnobTest, TheThumbIsDrawnOverTheTrack)
{
    struct Case {
        const char* position;
        float value;
        std::vector<float> thumb;
        std::vector<float> track;
    };
    // The sample points keep a distance from the thumb's edges, where smoothing would mix the
    // colours. The standard thumb at 0.5 covers 0.45 to 0.55, so 0.47 and 0.53 must be green and
    // 0.43 and 0.57 blue.
    const Case cases[] = {
        {"standard", 0.5f, {0.47f, 0.53f}, {0.1f, 0.43f, 0.57f, 0.9f}},
        {"left", 0.5f, {0.42f, 0.48f}, {0.38f, 0.52f}},
        // A thumb reaching past the start of the range is cut there.
        {"centered", 0.0f, {0.02f}, {0.07f, 0.5f}},
    };
    for (const Case& c : cases) {
        auto& knob = MakeKnob(std::string(kTenthThumb) + " thumb-position=\"" + c.position + "\"", c.value);
        const juce::Image image = Render(knob);
        for (float v : c.thumb)
            EXPECT_EQ(RingAt(image, v), kGreen) << c.position << " at " << c.value << ": " << v;
        for (float v : c.track)
            EXPECT_EQ(RingAt(image, v), kSlidingKnobBlue) << c.position << " at " << c.value << ": " << v;
    }
}

TEST_F(SlidingKnobTest, TheReaderRefusesABipolarKnobAndUnknownPositions)
{
    EXPECT_EQ(ErrorOf([&] { MakeKnob(R"(bipolar="1")"); }), "E: SlidingKnob can't be bipolar.");
    // The capital letter alone makes the text unknown. The leading "E" is the knob's name, which
    // the reader puts before its errors.
    EXPECT_EQ(ErrorOf([&] { MakeKnob(R"(thumb-position="Centered")"); }),
              "E: thumb-position unknown: 'Centered'.");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
