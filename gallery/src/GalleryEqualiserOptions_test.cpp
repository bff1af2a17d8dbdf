// The equaliser and curve view options page: the equaliser without a grid leaves its top bare
// where its gridded twin draws lines, and with its Q inverted draws the same peak narrower; the
// curve view's "Active" switch, pressed with the X server's pointer, hides the tracked line while
// the remanence trail stays.
#include "gallery/src/model/ParameterHost.h"
#include "gallery/src/testing/GalleryClockedPointerTest.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// The page's curve has 48 points; its trail runs back from point 30 to point 12.
constexpr int kCurvePoints = 48;
constexpr int kTrailFrom = 12;
constexpr int kTrailTo = 30;

class GalleryEqualiserOptionsTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Equaliser and curve view options");
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    juce::Image Picture(const char* title)
    {
        juce::Component& component = PageComponent(title);
        return component.createComponentSnapshot(component.getLocalBounds());
    }
    juce::Colour Accent()
    {
        const std::optional<juce::Colour> accent = JuceVelmaraLib::AColour::FindColourConstant(
            mView->GetPage()->GetBuilder().GetShared(), "COLOR_ACCENT");
        EXPECT_TRUE(accent.has_value());
        return accent.value_or(juce::Colours::transparentBlack);
    }
    // The pixels of the rows [top, bottom) of the picture that show anything.
    static int InkedPixels(const juce::Image& picture, int top, int bottom, int left = 0, int right = -1)
    {
        if (right < 0)
            right = picture.getWidth();
        int inked = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                inked += picture.getPixelAt(x, y).getAlpha() > 0 ? 1 : 0;
        return inked;
    }
    // The columns of the picture that show the curve's colour more than 20 pixels above its middle:
    // the width of the raised peak.
    int PeakColumns(const juce::Image& picture)
    {
        const juce::Colour accent = Accent();
        int columns = 0;
        for (int x = 0; x < picture.getWidth(); ++x)
            for (int y = 0; y < picture.getHeight() / 2 - 20; ++y)
                if (JuceVelmaraLib::Testing::LargestColourDifference(picture.getPixelAt(x, y), accent) <=
                    48) {
                    ++columns;
                    break;
                }
        return columns;
    }
};

TEST_F(GalleryEqualiserOptionsTest, WithoutAGridTheTopOfTheEqualiserIsBare)
{
    const juce::Image gridded = Picture("Plain EQ");
    const juce::Image bare = Picture("Inverted EQ");
    EXPECT_GT(InkedPixels(gridded, 0, gridded.getHeight() / 4), 0) << "the grid's lines";
    EXPECT_EQ(InkedPixels(bare, 0, bare.getHeight() / 4), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEqualiserOptionsTest, AnInvertedQDrawsTheSamePeakNarrower)
{
    // The peak's normalised Q is 0.3: inverted, it is read as 0.7, a higher Q.
    const int plain = PeakColumns(Picture("Plain EQ"));
    const int inverted = PeakColumns(Picture("Inverted EQ"));
    EXPECT_GT(inverted, 0);
    EXPECT_LT(inverted * 4, plain * 3) << "plain " << plain << ", inverted " << inverted;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryEqualiserOptionsTest, ActiveOffHidesTheTrackedLineAndLeavesTheTrail)
{
    const auto inkAtPoints = [this](int from, int to) {
        const juce::Image picture = Picture("Trail View");
        const int width = picture.getWidth();
        return InkedPixels(picture, 0, picture.getHeight(), from * width / kCurvePoints,
                           to * width / kCurvePoints);
    };
    const int beyondTrail = kTrailTo + 6;
    ASSERT_GT(inkAtPoints(beyondTrail, kCurvePoints - 2), 0) << "the line";

    ClickOn(PageComponent("Active Button"));
    ASSERT_EQ(Host().GetPlain(*Host().FindId("Curve Active")), 0.0);
    EXPECT_EQ(inkAtPoints(beyondTrail, kCurvePoints - 2), 0) << "the line is hidden";
    EXPECT_GT(inkAtPoints(kTrailFrom + 1, kTrailTo - 1), 0) << "the trail stays";

    ClickOn(PageComponent("Active Button"));
    EXPECT_GT(inkAtPoints(beyondTrail, kCurvePoints - 2), 0) << "the line is back";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
