// The equaliser feedback page on the widget clock: the equaliser spectrum in its feedback mode
// writes its width into its width parameter, takes the curve of the feedback the gallery refreshes
// every 40 ms, one dB value per pixel, and draws it across the display in its colour; the feedback
// of 70 dB everywhere is not drawn.
#include "gallery/src/testing/GalleryPageTest.h"

#include "gallery/src/FakeLevelDriver.h"
#include "gallery/src/model/ParameterHost.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/EQSpectrum.h"

#include <cstring>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

constexpr int kWidth = 400;  // the display's width on the page, at 100 %
const juce::Colour kFedColour(0xffffb347u);
const juce::Colour kLoudColour(0xff40c0ffu);

class GalleryEqFeedbackTest : public GalleryPageTest {
protected:
    GalleryEqFeedbackTest() : GalleryPageTest("Equaliser feedback") {}

    JuceVelmaraLib::EQSpectrum& Display()
    {
        return dynamic_cast<JuceVelmaraLib::EQSpectrum&>(PageComponent("Feedback Spectrum"));
    }
    std::vector<float> Floats(const std::string& name)
    {
        const std::vector<std::uint8_t>& bytes = Host().GetData(*Host().FindId(name));
        std::vector<float> values(bytes.size() / sizeof(float));
        std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
        return values;
    }
    // The columns of the display's picture that hold a pixel of that colour.
    int ColumnsWith(juce::Colour colour)
    {
        juce::Component& display = Display();
        const juce::Image picture = display.createComponentSnapshot(display.getLocalBounds());
        int columns = 0;
        for (int x = 0; x < picture.getWidth(); ++x)
            for (int y = 0; y < picture.getHeight(); ++y)
                if (JuceVelmaraLib::Testing::LargestColourDifference(picture.getPixelAt(x, y), colour) <= 8) {
                    ++columns;
                    break;
                }
        return columns;
    }
};

TEST_F(GalleryEqFeedbackTest, TheRefreshedFeedbackIsDrawnAcrossTheDisplayAndALoudOneIsNot)
{
    ASSERT_EQ(Display().getWidth(), kWidth);
    EXPECT_NEAR(Host().GetPlain(*Host().FindId("Feedback Width")), kWidth, 0.5) << "the width parameter";

    mClock.Advance(FakeLevelDriver::kTickMs);
    const std::vector<float> fed = Floats("Filter Feedback");
    ASSERT_EQ(fed.size(), static_cast<std::size_t>(kWidth));
    EXPECT_NE(fed.front(), 0.0f) << "the gallery refreshed the block";
    EXPECT_EQ(Display().GetCurve(0), fed);
    EXPECT_TRUE(Display().IsValid(0));
    EXPECT_FALSE(Display().IsValid(1)) << "a mean of 70 dB";
    EXPECT_GT(ColumnsWith(kFedColour), kWidth * 9 / 10) << "the curve runs across the display";
    EXPECT_EQ(ColumnsWith(kLoudColour), 0) << "the loud curve is not drawn";

    mClock.Advance(FakeLevelDriver::kTickMs);
    EXPECT_EQ(Display().GetCurve(0), Floats("Filter Feedback")) << "each refresh is taken";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
