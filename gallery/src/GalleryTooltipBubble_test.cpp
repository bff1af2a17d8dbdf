// The "Tooltip bubble" page under the X server's pointer: the shared "text_tooltip" shows a
// hovered widget's tooltip text in a bubble on the desktop beside the widget, drawn in the look's
// tooltip text colour, fades it out 50 ms after the pointer leaves, and shows none for a widget
// without a tooltip.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "jucevelmaralib/src/widgets/Tooltips/Tooltip.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::Tooltip;

// A margin for the bubble's arrow, whose tip touches what it points at.
constexpr int kArrowReach = 2;

class GalleryTooltipBubbleTest : public GalleryPointerTest {
protected:
    GalleryTooltipBubbleTest() : GalleryPointerTest("Tooltip bubble") {}

    // The bubble once it is on the desktop; null before.
    static Tooltip* Bubble() { return FindOnTheDesktop<Tooltip>(); }
    static bool ShowsText(const std::string& text)
    {
        const Tooltip* bubble = Bubble();
        return bubble != nullptr && bubble->isVisible() && bubble->GetText().toStdString() == text;
    }
    // The pixels of the bubble on the display in the colour of its text.
    int TextPixels(Tooltip& bubble)
    {
        const juce::Colour text = bubble.findColour(juce::TooltipWindow::textColourId);
        const juce::Image picture = ScreenPicture(bubble);
        const JuceVelmaraLib::Testing::ImagePixels pixels(picture);
        int count = 0;
        for (int y = 0; y < picture.getHeight(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                count += pixels.At(x, y) == text ? 1 : 0;
        return count;
    }
};

TEST_F(GalleryTooltipBubbleTest, HoveringAWidgetShowsItsTooltipInABubbleBesideIt)
{
    struct Case {
        const char* widget;
        const char* tooltip;
    };
    for (const Case& c :
         {Case{"Save Tip", "Saves the setup"},
          Case{"Load Tip",
               "Loads a setup saved before: the bubble grows with a longer text, up to 256 pixels wide"},
          Case{"Bubble Knob", "Gain of the input"}}) {
        SCOPED_TRACE(c.widget);
        juce::Component& widget = PageComponent(c.widget);
        PointerTo(widget, widget.getLocalBounds().getCentre());
        ASSERT_TRUE(RunUntil([&] { return ShowsText(c.tooltip); }))
            << (Bubble() != nullptr ? Bubble()->GetText() : juce::String("no bubble"));
        Tooltip& bubble = *Bubble();
        const juce::Rectangle<int> around = bubble.getScreenBounds();
        const juce::Rectangle<int> target = widget.getScreenBounds();
        EXPECT_FALSE(target.contains(around.getCentre())) << "beside the widget, not over it";
        EXPECT_TRUE(around.expanded(kArrowReach).intersects(target))
            << around.toString() << " points at " << target.toString();
        int width = 0;
        int height = 0;
        bubble.getContentSize(width, height);
        EXPECT_LE(width, 256 + 16);
        EXPECT_TRUE(RunUntil([&] { return TextPixels(bubble) > 0; })) << "the text shows";
    }

    Tooltip& bubble = *Bubble();
    PointerTo(PageComponent("No Tip"), PageComponent("No Tip").getLocalBounds().getCentre());
    EXPECT_TRUE(bubble.isVisible()) << "the bubble waits 50 ms";
    mClock.Advance(200);
    EXPECT_TRUE(RunUntil([&] { return !bubble.isVisible(); })) << "faded out once the pointer left";
    mClock.Advance(1000);
    EXPECT_FALSE(bubble.isVisible()) << "no tooltip over a widget without one";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
