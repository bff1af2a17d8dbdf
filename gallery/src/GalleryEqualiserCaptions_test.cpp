// The equalisers and scales page in each skin, chosen in the look bar with the server's pointer:
// the captions over the two equalisers lay out their whole texts in their width, and the
// parametric equaliser's frequency labels stand out from the page.

#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/PlacedText.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/TextDrawable.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ContrastRatio.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

using JuceVelmaraLib::Testing::ContrastRatio;

class GalleryEqualiserCaptionsTest : public GalleryPointerTest,
                                     public ::testing::WithParamInterface<const char*> {
protected:
    GalleryEqualiserCaptionsTest() : GalleryPointerTest("Equalisers and scales") {}
};

TEST_P(GalleryEqualiserCaptionsTest, EachCaptionShowsItsWholeText)
{
    ASSERT_NO_FATAL_FAILURE(ChooseSkin(GetParam()));
    for (const char* title : {"EQ Caption", "MB Caption"})
        EXPECT_TRUE(ShowsWholeText(dynamic_cast<const SmartComponent&>(PageComponent(title)))) << title;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The labels' row along the bottom of the equaliser as the display shows it: its commonest colour is
// the background, its colour farthest from that the labels' ink.
TEST_P(GalleryEqualiserCaptionsTest, TheFrequencyLabelsReadAgainstTheBackground)
{
    ASSERT_NO_FATAL_FAILURE(ChooseSkin(GetParam()));
    const auto& eq = dynamic_cast<const SmartComponent&>(PageComponent("Param EQ"));
    const juce::Image shown = ScreenPicture(eq);
    ASSERT_TRUE(shown.isValid());
    const JuceVelmaraLib::Testing::ImagePixels pixels(shown);
    const int rows = static_cast<int>(eq.Text().GetFont().getHeight());
    std::map<juce::uint32, int> counts;
    for (int y = shown.getHeight() - rows; y < shown.getHeight(); ++y)
        for (int x = 0; x < shown.getWidth(); ++x)
            ++counts[pixels.At(x, y).getARGB()];
    const juce::Colour background(
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first);
    double ink = 1.0;
    for (const auto& [argb, count] : counts)
        ink = std::max(ink, ContrastRatio(juce::Colour(argb), background));
    EXPECT_GE(ink, 3.0) << "labels over " << background.toString().toStdString();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Skins, GalleryEqualiserCaptionsTest, ::testing::Values("Default", "Light"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Velmara::Gallery::Testing
