// The readout beside a page taller than the window, under the X server's pointer: its last lines
// come into view with the wheel and with a drag of its bar, and go again when scrolled back.
#include "gallery/src/testing/GalleryPointerTest.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <string>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryReadoutScrollTest : public GalleryPointerTest {
protected:
    GalleryReadoutScrollTest() : GalleryPointerTest("Note and velocity curves") {}

    juce::Viewport& View() { return mView->GetReadoutView(); }
    // The readout's area of the line that starts with the text.
    juce::Rectangle<int> LineStarting(const std::string& start)
    {
        juce::StringArray lines;
        lines.addLines(mView->GetReadoutText());
        for (int line = 0; line < lines.size(); ++line)
            if (lines[line].startsWith(juce::String(start)))
                return {0, line * GalleryReadout::kLineHeight, View().getViewWidth(),
                        GalleryReadout::kLineHeight};
        ADD_FAILURE() << "no line " << start;
        return {};
    }
    bool Shows(const std::string& start) { return View().getViewArea().contains(LineStarting(start)); }
    int LastPosition() { return mView->GetReadout().getHeight() - View().getViewHeight(); }
    // Notches of the wheel over the readout until the view is at the position; false when a notch
    // did not move it.
    bool WheelTo(unsigned int button, int position)
    {
        PointerTo(View(), View().getLocalBounds().getCentre());
        while (View().getViewPositionY() != position) {
            const int before = View().getViewPositionY();
            TurnWheel(button);
            if (!RunUntil([&] { return View().getViewPositionY() != before; }))
                return false;
        }
        return true;
    }
};

TEST_F(GalleryReadoutScrollTest, TheWheelBringsTheLastValuesIntoViewAndBack)
{
    ASSERT_TRUE(View().getVerticalScrollBar().isVisible()) << "the readout is taller than the window";
    ASSERT_TRUE(Shows("Note 0:"));
    ASSERT_FALSE(Shows("Note Curve:"));
    ASSERT_FALSE(Shows("Note Values:"));

    PointerTo(View(), View().getLocalBounds().getCentre());
    TurnWheel(5);
    ASSERT_TRUE(RunUntil([&] { return View().getViewPositionY() > 0; })) << "one notch down scrolls";
    ASSERT_TRUE(WheelTo(5, LastPosition())) << View().getViewPositionY();
    EXPECT_TRUE(Shows("Note Curve:"));
    EXPECT_TRUE(Shows("Note Values:"));
    SaveWhenAsked("NoteCurvesReadout");

    ASSERT_TRUE(WheelTo(4, 0)) << View().getViewPositionY();
    EXPECT_TRUE(Shows("Note 0:"));
}

TEST_F(GalleryReadoutScrollTest, DraggingTheBarToItsEndShowsTheLastValues)
{
    juce::ScrollBar& bar = View().getVerticalScrollBar();
    ASSERT_TRUE(bar.isVisible());
    ASSERT_EQ(View().getViewPositionY(), 0);
    // The thumb starts at the bar's top; dragged to the bar's end it takes the view to its end.
    // The bar tells the view its moves from the message loop.
    DragPointer(bar, {bar.getWidth() / 2, 4}, {bar.getWidth() / 2, bar.getHeight() - 1}, 8);
    EXPECT_TRUE(RunUntil([&] { return View().getViewPositionY() == LastPosition(); }))
        << View().getViewPositionY();
    EXPECT_TRUE(Shows("Note Values:"));
    DragPointer(bar, {bar.getWidth() / 2, bar.getHeight() - 4}, {bar.getWidth() / 2, 0}, 8);
    EXPECT_TRUE(RunUntil([&] { return View().getViewPositionY() == 0; })) << View().getViewPositionY();
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
