// The text slider settings page under the X server's pointer: the texts its settings make and the
// slots that change them, the hovered arrow glyph, the editor a long press opens and the feedback
// band drawn as a gradient bar.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/widgets/sliders/TextSlider.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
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

TEST_F(GalleryTextSliderSettingsTest, TheArrowGlyphIsTheChosenIconAndTakesTheHoverColourUnderThePointer)
{
    // Both at 50 % in the accent colour: only the glyph differs.
    EXPECT_GT(DifferentPixels(ScreenPicture(PageComponent("Hover Arrow Text")),
                              ScreenPicture(PageComponent("Arrow Text"))),
              0)
        << "arrow-icon";
    TextSlider& slider = PageWidget<TextSlider>("Hover Arrow Text");
    EXPECT_EQ(RedPixels(ScreenPicture(slider)), 0);
    PointerTo(slider, slider.getLocalBounds().getCentre());
    EXPECT_TRUE(RunUntil([&] { return RedPixels(ScreenPicture(slider)) > 0; })) << "arrows-hover-color";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryTextSliderSettingsTest, ALongStillPressOpensTheEditorOnlyWithShowTextEditorOnClick)
{
    for (const auto& [title, opens] :
         {std::pair{"Click Editor Text", true}, std::pair{"Named Text", false}}) {
        TextSlider& slider = PageWidget<TextSlider>(title);
        PointerTo(slider, slider.getLocalBounds().getCentre());
        // The window of a display without a window manager can lose the keyboard focus to another
        // program's window while the press is held; the slider then opens no editor, and the press
        // is made again, as a hand makes it again.
        for (int presses = 1; presses <= 3; ++presses) {
            PressPointer();
            // The press must last longer than 133 ms; it lasts past 300 ms, which JUCE's mouse
            // event counts as a drag, though the pointer stays still.
            const juce::uint32 pressedAt = juce::Time::getMillisecondCounter();
            RunUntil([&] { return juce::Time::getMillisecondCounter() - pressedAt > 400; });
            ReleasePointer();
            if (slider.IsFocused() || slider.IsEditing())
                break;
        }
        if (opens) {
            EXPECT_TRUE(RunUntil([&] { return slider.IsEditing() && slider.GetEditor().isShowing(); }))
                << title;
        } else {
            // The press focused it, and no more.
            ASSERT_TRUE(RunUntil([&] { return slider.IsFocused(); })) << title;
            EXPECT_FALSE(slider.IsEditing() || slider.GetEditor().isShowing()) << title;
        }
        EXPECT_EQ(slider.GetEditor().getText(), "") << title;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryTextSliderSettingsTest, TheFeedbackBandIsAGradientBarWithFuzzyMarkerSpan)
{
    TextSlider& slider = PageWidget<TextSlider>("Fuzzy Text");
    ASSERT_EQ(ReddishPixels(ScreenPicture(slider)), 0) << "no band before the feedback moves";
    juce::Component& bar = PageComponent("Band Feedback Bar");
    const int y = bar.getHeight() / 2;
    DragPointer(bar, {bar.getWidth() / 5, y}, {bar.getWidth() * 4 / 5, y}, 8);
    EXPECT_TRUE(RunUntil([&] { return ReddishPixels(ScreenPicture(slider)) > 0; }));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
