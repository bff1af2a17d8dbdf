// The equaliser feedback page on the widget clock: the equaliser spectrum in its feedback mode
// writes its width into its width parameter, takes the curve of the feedback the gallery refreshes
// every 40 ms, one dB value per pixel, and draws it across the display in its colour; the feedback
// of 70 dB everywhere is not drawn. Under the X server's pointer its buttons hide and show the fed
// curve and fill between it and the -12 dB one.
#include "gallery/src/testing/GalleryPointerTest.h"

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

class GalleryEqFeedbackTest : public GalleryPointerTest {
protected:
    GalleryEqFeedbackTest() : GalleryPointerTest("Equaliser feedback") {}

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
    juce::Image Picture()
    {
        juce::Component& display = Display();
        return display.createComponentSnapshot(display.getLocalBounds());
    }
    void Click(const std::string& button)
    {
        EXPECT_TRUE(PointerClick(PageComponent(button))) << PointerState();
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

TEST_F(GalleryEqFeedbackTest, TheButtonsHideAndShowTheFedCurveAndFillUpToTheLowOne)
{
    mClock.Advance(FakeLevelDriver::kTickMs);
    ASSERT_TRUE(Display().IsValid(2)) << "-12 dB";
    const juce::Image unfilled = Picture();

    Click("Feedback Fill");
    EXPECT_EQ(Display().GetFillPairs(), (std::vector<std::pair<int, int>>{{0, 2}}));
    // Between about 0.5 dB and -12 dB on a scale of -30 to 20 dB: rows 94 to 153 of 240.
    const juce::Image filled = Picture();
    int changed = 0;
    for (int y = 110; y < 140; ++y)
        for (int x = 0; x < kWidth; x += 10)
            changed += filled.getPixelAt(x, y) != unfilled.getPixelAt(x, y) ? 1 : 0;
    EXPECT_GT(changed, 30 * kWidth / 10 * 9 / 10) << "the band between the curves is filled";
    Click("Feedback Unfill");
    EXPECT_TRUE(Display().GetFillPairs().empty());
    EXPECT_EQ(DifferentPixels(Picture(), unfilled), 0);

    Click("Feedback Hide");
    EXPECT_FALSE(Display().IsFilterDisplayed(0));
    EXPECT_EQ(ColumnsWith(kFedColour), 0) << "hidden at once";
    Click("Feedback Show");
    EXPECT_TRUE(Display().IsFilterDisplayed(0));
    // It fades in, a step a frame of the display's clock.
    for (int frame = 0; frame < 20 && ColumnsWith(kFedColour) <= kWidth * 9 / 10; ++frame)
        mClock.Advance(FakeLevelDriver::kTickMs);
    EXPECT_GT(ColumnsWith(kFedColour), kWidth * 9 / 10) << "shown again";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
