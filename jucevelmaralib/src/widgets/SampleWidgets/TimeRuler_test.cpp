/*
 * Drives built ruler components through mouse events, slots and parent layout, then checks their
 * bounds, the view behind them, the ZoomChanged signal and the painted pixels. The ruler is built
 * from a markup element, so attribute handling and build errors are covered as well. ZoomChanged
 * carries the visible fraction and the offset fraction, the same pair the NewZoom slot takes. The
 * drag cases depend on order: a press sets the anchor, and later moves are measured from the steps
 * before them.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/TimeRuler.h"

#include "jucevelmaralib/src/widgets/SampleWidgets/RulerDrawing.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/RulerTicks.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/PointerEvents.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetBuilds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Testing::CallSlot;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;
using Testing::RecordSignal;

class TimeRulerTest : public Testing::SampleWidgetBuildTest {
protected:
    // A 400 x 40 ruler (unless told) whose band is the upper half, white lines on black.
    TimeRuler& BuildRuler(const std::string& attributes, int width = 400)
    {
        // The attributes passed in come last in the element, so they must not repeat one that is
        // already set here.
        return BuildOne<TimeRuler>(R"(<timeruler title="T" x="0" y="0" h="40" ruler_height="20" )"
                                   R"(bg-color="ff000000" marker-line-color="ffffffff" w=")" +
                                       std::to_string(width) + "\" " + attributes + "/>",
                                   "T");
    }
    // An event at a point of the ruler's parent: the ruler moves under the pointer as it scrolls.
    static juce::MouseEvent At(TimeRuler& ruler, int parentX, int y)
    {
        // Subtracting the ruler's current x turns the parent position into a ruler position. An
        // event therefore has to be made right before it is sent, since an earlier drag may have
        // moved the ruler.
        return Testing::PointerAt(ruler, static_cast<float>(parentX - ruler.getX()), static_cast<float>(y));
    }
};

TEST_F(TimeRulerTest, AVerticalDragZoomsAboutThePressOnceOutOfTheDeadZone)
{
    TimeRuler& ruler = BuildRuler(R"(max_time="10")");
    const auto zooms = RecordSignal<double, double>(ruler, "ZoomChanged");

    // At zoom 1 the press lies at 100 / 400, a quarter of the content, and becomes the zoom's
    // anchor.
    ruler.mouseDown(At(ruler, 100, 5));
    ruler.mouseDrag(At(ruler, 100, 14));  // 9 pixels, under half the band
    EXPECT_EQ(ruler.getWidth(), 400);
    ASSERT_THAT(*zooms, ElementsAre(FieldsAre(1.0, 0.0))) << "the dead zone still says where it is";

    ruler.mouseDrag(At(ruler, 100, 16));  // out of the dead zone: no zoom yet
    // 66 - 16 = 50 pixels at 1 % each give 1.5, so the width is 600 and x = -(600 * 0.25 - 100) =
    // -50.
    ruler.mouseDrag(At(ruler, 100, 66));  // 50 pixels down: 1.5 times
    EXPECT_EQ(ruler.getWidth(), 600);
    EXPECT_EQ(ruler.getX(), -50) << "a quarter of the content stays at 100";
    EXPECT_THAT(zooms->back(), FieldsAre(1.0 / 1.5, 50.0 / 600.0));

    // 30 pixels left in the parent against 1 down, so x goes from -50 to -80.
    ruler.mouseDrag(At(ruler, 70, 67));  // sideways: scrolls
    EXPECT_EQ(ruler.getX(), -80);
    ruler.mouseDrag(At(ruler, 400, 68));
    EXPECT_EQ(ruler.getX(), 0) << "never space before the start";
    ruler.mouseUp(At(ruler, 400, 68));
}

TEST_F(TimeRulerTest, APressBelowTheBandDoesNotDrag)
{
    TimeRuler& ruler = BuildRuler(R"(max_time="10")");
    // The band is 20 pixels high, so a press at 30 misses it and the 60 pixel move after it has no
    // effect.
    ruler.mouseDown(At(ruler, 100, 30));
    ruler.mouseDrag(At(ruler, 100, 90));
    EXPECT_EQ(ruler.getWidth(), 400);
}

TEST_F(TimeRulerTest, ANewZoomIsShownWithoutBeingSentBack)
{
    TimeRuler& ruler = BuildRuler(R"(max_time="10")");
    const auto zooms = RecordSignal<double, double>(ruler, "ZoomChanged");
    // Showing half the content gives zoom 2 and 800 pixels, and a quarter of those puts x at -200.
    // The signal must stay silent here, or linked views could send the same zoom back and forth.
    CallSlot<void(double, double)>(ruler, "NewZoom", 0.5, 0.25);
    EXPECT_FLOAT_EQ(ruler.GetView().zoom, 2.0f);
    EXPECT_EQ(ruler.getX(), -200);
    EXPECT_EQ(ruler.getWidth(), 800);
    EXPECT_TRUE(zooms->empty());

    // A reset, unlike NewZoom, is announced through the signal.
    CallSlot<void()>(ruler, "ResetZoom");
    EXPECT_EQ(ruler.getBounds(), juce::Rectangle<int>(0, 0, 400, 40));
    EXPECT_THAT(*zooms, ElementsAre(FieldsAre(1.0, 0.0)));
}

TEST_F(TimeRulerTest, TheShortestIntervalLimitsTheZoom)
{
    TimeRuler& ruler = BuildRuler(R"(max_time="10" min-time-interval="0.5")");
    EXPECT_EQ(ruler.GetView().maxZoom, 20);
    CallSlot<void(double, double)>(ruler, "NewZoom", 0.25, 0.0);
    ASSERT_FLOAT_EQ(ruler.GetView().zoom, 4.0f);

    // 0.2 / 0.5 is below 1, so the limit falls to 1, and the current zoom of 4 has to come down
    // with it at once.
    CallSlot<void(double)>(ruler, "SetMaxValue", 0.2);
    EXPECT_EQ(ruler.GetView().maxZoom, 1);
    EXPECT_FLOAT_EQ(ruler.GetView().zoom, 1.0f);
    EXPECT_EQ(ruler.getWidth(), 400);
}

TEST_F(TimeRulerTest, AResizedParentKeepsTheZoom)
{
    TimeRuler& ruler = BuildRuler(R"(max_time="10")");
    CallSlot<void(double, double)>(ruler, "NewZoom", 0.5, 0.0);
    // The 200 given here is taken as the new base width; the ruler then widens itself to 200 * 2 =
    // 400.
    ruler.setBounds(0, 0, 200, 40);  // the parent's layout
    EXPECT_FLOAT_EQ(ruler.GetView().zoom, 2.0f);
    EXPECT_EQ(ruler.getWidth(), 400);
    EXPECT_EQ(ruler.GetView().baseWidth, 200);
}

TEST_F(TimeRulerTest, SpecificZoomLevelsReplaceTheDefaultOnesOnlyWhenWellFormed)
{
    EXPECT_THAT(BuildRuler(R"(max_time="10" specific-zoom-levels="0.5, 2,4")").GetZoomLevels(),
                ElementsAre(0.5f, 2.0f, 4.0f));
    // One wrong separator rejects the whole text, so the default levels stay and no single number
    // is picked out of it.
    const TimeRuler& plain = BuildRuler(R"(max_time="10" specific-zoom-levels="0.5;2;4")");
    EXPECT_EQ(plain.GetZoomLevels(), DefaultRulerLevels());
}

TEST_F(TimeRulerTest, MisdeclaredRulersFailToBuild)
{
    // The first two elements each lack one required attribute, and the third sets both attributes
    // that limit the zoom.
    const struct {
        const char* what;
        const char* element;
        const char* error;
    } cases[] = {
        {"no maximum time", R"(<timeruler title="T" w="40" h="40" ruler_height="20"/>)",
         "Time Ruler - undefined max time value"},
        {"no band height", R"(<timeruler title="T" w="40" h="40" max_time="3"/>)",
         "Time Ruler - undefined ruler height"},
        {"two zoom limits",
         R"(<timeruler title="T" w="40" h="40" max_time="3" ruler_height="20" max-zoom-factor="8" min-time-interval="1"/>)",
         "TimeRuler 'T': max-zoom-factor and min-time-interval are mutually exclusive."},
    };
    for (const auto& c : cases)
        EXPECT_THAT(BuildError(c.element), HasSubstr(c.error)) << c.what;
}

TEST_F(TimeRulerTest, TicksEveryUnitWithLongerOnesAtTheLabels)
{
    TimeRuler& ruler = BuildRuler(R"(max_time="10")", 500);
    // 500 pixels over 10 units put a unit at 50 pixels. The label width depends on the font, so
    // the two assertions stop the test early where the tick layout expected below would not hold.
    const int labelWidth = RulerLabelWidth(ruler.Text().GetFont(), 10.0f);
    ASSERT_GT(labelWidth, 50);
    ASSERT_LT(labelWidth, 100) << "two units of 50 pixels are wider than a label";
    const juce::Image image = Testing::PaintAlone(ruler);
    // Matches opaque white only, so a blended pixel doesn't count as a line.
    const auto line = [&](int x, int y) { return image.getPixelAt(x, y).getARGB() == 0xFFFFFFFFu; };
    // A quarter of the 20 pixel band covers rows 0 to 4, so row 4 tells the longer ticks from the
    // minor ones. x = 75 lies halfway between two units and shows the bare band.
    EXPECT_TRUE(line(250, 4)) << "5: a labelled tick, a quarter of the band";
    EXPECT_TRUE(line(50, 2)) << "1: a minor tick";
    EXPECT_FALSE(line(50, 4)) << "shorter";
    EXPECT_FALSE(line(75, 2));
    EXPECT_EQ(image.getPixelAt(75, 2).getARGB(), 0xFF000000u) << "the band";
    EXPECT_EQ(image.getPixelAt(75, 30).getAlpha(), 0) << "nothing below the band";
}

TEST_F(TimeRulerTest, AMaximumTimeOfZeroDrawsOnlyTheBand)
{
    TimeRuler& ruler = BuildRuler(R"(max_time="0")");
    const juce::Image image = Testing::PaintAlone(ruler);
    // Not even the tick at time 0 may appear, hence the check at the left edge.
    for (const int x : {0, 1, 200})
        EXPECT_EQ(image.getPixelAt(x, 2).getARGB(), 0xFF000000u) << x;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
