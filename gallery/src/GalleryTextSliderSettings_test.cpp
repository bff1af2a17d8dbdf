// The text slider settings page under the X server's pointer: the texts its settings make and the
// slots that change them.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/widgets/sliders/TextSlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::TextSlider;

class GalleryTextSliderSettingsTest : public GalleryPointerTest {
protected:
    GalleryTextSliderSettingsTest() : GalleryPointerTest("Text slider settings") {}
};

TEST_F(GalleryTextSliderSettingsTest, TheSettingsMakeTheTextsAndTheSlotsChangeThem)
{
    EXPECT_EQ(PageWidget<TextSlider>("Named Text").GetText(), "Half") << "text-for-value at 0.5";
    const std::string prefixed = PageWidget<TextSlider>("Prefixed Text").GetText();
    EXPECT_TRUE(prefixed.starts_with("Cut ")) << prefixed;
    EXPECT_TRUE(prefixed.ends_with(" Hz")) << prefixed;

    TextSlider& arrows = PageWidget<TextSlider>("Arrow Text");
    ASSERT_NE(arrows.GetArrowsColour(), juce::Colours::red);
    ASSERT_TRUE(PointerClick(PageComponent("Red Arrows"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return arrows.GetArrowsColour() == juce::Colours::red; })) << "SetArrowsColor";

    TextSlider& mapped = PageWidget<TextSlider>("Mapped Text");
    const std::string inDecibels = mapped.GetText();
    EXPECT_TRUE(inDecibels.ends_with(" dB")) << inDecibels;
    ASSERT_TRUE(PointerClick(PageComponent("Bare Numbers"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return mapped.GetText() != inDecibels; }));
    EXPECT_EQ(mapped.GetText().find("dB"), std::string::npos) << "the bare number: " << mapped.GetText();
    ASSERT_TRUE(PointerClick(PageComponent("Mapped Numbers"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return mapped.GetText() == inDecibels; })) << mapped.GetText();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
