// The stream tracer settings page in a window, over the gallery's test tone: the tracer that is
// not bipolar puts its grid lines inside a padding of a fifth of its height, three pixels thick,
// and its value line ("max") high over the tone; the bipolar one's value line ("min") low.
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamFeedbackTracer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// Samples of a few columns at the right end (each about 500 samples).
constexpr std::size_t kRecent = 10000;

class GalleryStreamTracerSettingsTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Stream tracer settings");
    }
    JuceVelmaraLib::StreamFeedbackTracer& Tracer(const char* name)
    {
        return dynamic_cast<JuceVelmaraLib::StreamFeedbackTracer&>(PageComponent(name));
    }
    juce::Image Picture(const char* name)
    {
        return Tracer(name).createComponentSnapshot(Tracer(name).getLocalBounds());
    }
    bool IsOfColour(juce::Colour pixel, const char* colour)
    {
        return JuceVelmaraLib::Testing::LargestColourDifference(pixel.getPixelARGB(),
                                                                PageColour(colour).getPixelARGB()) <= 16;
    }
    // Whether the rows from..to (excluded) of that column of the picture hold the value line.
    bool LineIn(const juce::Image& picture, int x, float from, float to)
    {
        for (int y = static_cast<int>(from); y < static_cast<int>(to); ++y)
            if (IsOfColour(picture.getPixelAt(x, y), "COLOR_ACCENT"))
                return true;
        return false;
    }
    // Lets the tone's publisher fill both tracers' histories a while.
    void Play()
    {
        ASSERT_TRUE(mPointer.RunUntil([&] {
            mClock.Advance(40);
            const auto& history = Tracer("Max Tracer").GetHistory(0);
            return history.size() > kRecent &&
                   std::count(history.end() - kRecent, history.end(), 0.0f) < static_cast<long>(kRecent / 2);
        }));
        mClock.Advance(100);
    }
};

TEST_F(GalleryStreamTracerSettingsTest, TheGridLinesStandThreePixelsThickInsideThePadding)
{
    const juce::Image picture = Picture("Max Tracer");
    const int height = picture.getHeight();
    const int padding = static_cast<int>(height * 0.2f);
    // The left edge, where the default values keep the value line at the bottom.
    const int x = 4;
    struct Row {
        int y;
        bool grid;
    };
    // Value 1 at the padding, value 0 at the height minus the padding.
    for (const Row row :
         {Row{padding - 1, false}, Row{padding, true}, Row{padding + 2, true}, Row{padding + 3, false},
          Row{height - padding - 1, false}, Row{height - padding, true}, Row{height - padding + 2, true},
          Row{height - padding + 3, false}})
        EXPECT_EQ(IsOfColour(picture.getPixelAt(x, row.y), "COLOR_TEXT"), row.grid) << row.y;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryStreamTracerSettingsTest, TheMaxLineRunsHighAndTheMinLineLow)
{
    Play();
    // The tone swings to about 0.8 and -0.8 in every column: "max", not bipolar, draws it at 0.8 of
    // the usable height above the bottom edge (the padding stays above); "min", bipolar, at 0.8 of
    // the lower half below the centre; "middle" would draw both near 0.
    const juce::Image high = Picture("Max Tracer");
    const float height = static_cast<float>(high.getHeight());
    const float usable = height * 0.6f;
    const int x = high.getWidth() - 10;
    EXPECT_TRUE(LineIn(high, x, height - 0.9f * usable, height - 0.6f * usable));
    EXPECT_FALSE(LineIn(high, x, height - 0.4f * usable, height));

    const juce::Image low = Picture("Min Tracer");
    const float half = height * 0.9f / 2;  // the default padding, 0.05 of the height
    EXPECT_TRUE(LineIn(low, x, height / 2 + 0.6f * half, height / 2 + 0.95f * half));
    EXPECT_FALSE(LineIn(low, x, 0, height / 2 + 0.4f * half));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
