// The LFO scanner page drawn through OpenGL, under the X server's pointer: the hard scanner draws
// the curve in the feedback colour over its width around the playing position, and the position
// bar moves that band, leaving the rest of the screen as it was.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/LfoShapeScreen.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::LfoShapeScreen;
using JuceVelmaraLib::Testing::LargestColourDifference;

constexpr const char* kScannerPage = "LFO scanner";
constexpr juce::uint32 kScannerColour = 0xffff4060;  // the page's feedback colour
constexpr float kScannerWidth = 40.0f;               // the page's feedback width

class GalleryLfoScannerTest : public GalleryPointerTest {
protected:
    GalleryLfoScannerTest() : GalleryPointerTest(kScannerPage) {}

    LfoShapeScreen& Screen() { return dynamic_cast<LfoShapeScreen&>(PageComponent("Scanner LFO")); }
    // The row, from the top, whose centre lies within half a pixel of the curve at the middle of the
    // column: there the tracer's line of 3 pixels covers the pixel fully.
    int LineRow(int column)
    {
        LfoShapeScreen& screen = Screen();
        const std::vector<float>& samples = screen.GetShape().samples;
        const auto height = static_cast<float>(screen.getHeight());
        const auto upward = [&](std::size_t j) {
            return (samples[j] + 1.0f) * 0.5f * (0.8f * height) + 0.1f * height;
        };
        const auto j = static_cast<std::size_t>(column);
        const float curve = 0.5f * (upward(j) + upward(std::min(j + 1, samples.size() - 1)));
        return static_cast<int>(std::floor(height - curve));
    }
    // The colour on the curve's line at the column of the picture.
    juce::Colour LineColour(const juce::Image& shown, int column)
    {
        return shown.getPixelAt(column, LineRow(column));
    }
    // Drags the position bar from its middle by that many pixels; the playing position's column on
    // the screen.
    float MovePosition(int pixels)
    {
        juce::Component& bar = PageComponent("Scanner Position Bar");
        const juce::Point<int> middle = bar.getLocalBounds().getCentre();
        DragPointer(bar, middle, middle + juce::Point<int>(pixels, 0));
        return Position();
    }
    // The screen as the display shows it once the line shows the scanner's colour at the position
    // and the curve's again at the former one.
    juce::Image ShownWithBandMoved(float from, float to)
    {
        const auto shows = [this](const juce::Image& shown, float position, juce::Colour colour) {
            return LargestColourDifference(LineColour(shown, static_cast<int>(position)), colour) <= 2;
        };
        juce::Image shown;
        EXPECT_TRUE(RunUntil([&] {
            shown = mScreen.Grab(Screen());
            return shown.isValid() && shows(shown, to, juce::Colour(kScannerColour)) &&
                   shows(shown, from, PageColour("COLOR_ACCENT"));
        })) << "the band not moved from "
            << from << " to " << to;
        return shown;
    }
    float Position() { return Value("Scanner Position") * static_cast<float>(Screen().getWidth()); }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryLfoScannerTest, TheHardScannerIsABandOfItsWidthAroundThePlayingPosition)
{
    // The scanner is the function tracer's, drawn through OpenGL only.
    ShowPageTitled(OpenShipped({}, true), kScannerPage);
    ASSERT_TRUE(mView->GetPageFrame().DrawsThroughOpenGL());
    ASSERT_TRUE(RunUntil([this] { return mView->isShowing() && mView->getPeer() != nullptr; }));
    ASSERT_TRUE(RenderFrames());
    const float half = 0.5f * kScannerWidth * Screen().GetScaleFactor();
    const juce::Colour curve = PageColour("COLOR_ACCENT");
    const juce::Colour scanner(kScannerColour);

    const float start = Position();
    const float played = MovePosition(50);
    ASSERT_LT(played + 4.0f * half, static_cast<float>(Screen().getWidth())) << "the band within the screen";
    ASSERT_GT(played, start + 4.0f * half) << "moved right, past the band";
    const juce::Image first = ShownWithBandMoved(start, played);
    // A column's middle within half the width of the position shows the scanner's colour on the line,
    // two pixels further out the curve's.
    const struct {
        float offset;
        bool inBand;
    } cases[] = {{0.0f, true},          {half - 2.0f, true},  {-half + 2.0f, true}, {half + 2.0f, false},
                 {-half - 2.0f, false}, {3.0f * half, false}, {-3.0f * half, false}};
    for (const auto& c : cases) {
        const int column = static_cast<int>(std::floor(played + c.offset - 0.5f));
        EXPECT_LE(LargestColourDifference(LineColour(first, column), c.inBand ? scanner : curve), 2)
            << "column " << column << ", position " << played;
    }

    // Moved by the bar: the old band shows the curve's colour again, the new one the scanner's, and
    // every column outside both is as it was.
    const float moved = MovePosition(-75);
    ASSERT_LT(moved, played - 4.0f * half) << "moved left, past the band";
    ASSERT_GT(moved, 4.0f * half) << "the band within the screen";
    const juce::Image second = ShownWithBandMoved(played, moved);
    const JuceVelmaraLib::Testing::ImagePixels before(first);
    const JuceVelmaraLib::Testing::ImagePixels after(second);
    int changed = 0;
    for (int x = 0; x < first.getWidth(); ++x) {
        const auto middle = static_cast<float>(x) + 0.5f;
        if (std::abs(middle - played) <= half + 2.0f || std::abs(middle - moved) <= half + 2.0f)
            continue;
        for (int y = 0; y < first.getHeight(); ++y)
            changed += before.At(x, y) != after.At(x, y) ? 1 : 0;
    }
    EXPECT_EQ(changed, 0) << "pixels outside both bands";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
