// The small widgets of the sample widgets page under the X server's pointer: the parameter label
// shows the value a drag on its bar sets, in its own range and unit, and the spinner turns on the
// widget clock from the start (it was built before the window showed it) until "Stop" is on, then
// stands upright.
#include "gallery/src/testing/SampleWidgetsPointerTest.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/lists/Spinner.h"

#include <cmath>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GallerySampleCellsTest : public SampleWidgetsPointerTest {
protected:
    std::string Text(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title)).GetText();
    }
    float Angle() { return dynamic_cast<JuceVelmaraLib::Spinner&>(PageComponent("Busy Spinner")).GetAngle(); }
};

TEST_F(GallerySampleCellsTest, TheLabelShowsTheWholeNumberOfTheValueTheBarSets)
{
    EXPECT_EQ(Text("Level Label"), "72 %");
    juce::Component& bar = PageComponent("Level Bar");
    const int middle = bar.getHeight() / 2;
    DragOn(bar, {static_cast<int>(0.72 * bar.getWidth()), middle}, {bar.getWidth() / 4, middle}, 4);
    const double level = Plain("Level");
    EXPECT_LT(level, 60.0);
    EXPECT_EQ(Text("Level Label"), std::to_string(static_cast<int>(std::trunc(level))) + " %");
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleCellsTest, TheSpinnerTurnsFromTheStartUntilStopIsOn)
{
    constexpr float kTick = 2.0f * 3.14159265f * 0.02f;  // a turn a second in 20 ms ticks
    const float before = Angle();
    mClock.Advance(100);
    EXPECT_NEAR(std::remainder(Angle() - before, 2.0f * 3.14159265f), 5 * kTick, 1e-3) << "turning";

    ClickOn(PageComponent("Stop Toggle"));
    EXPECT_EQ(Angle(), 0.0f) << "upright";
    mClock.Advance(100);
    EXPECT_EQ(Angle(), 0.0f);

    ClickOn(PageComponent("Stop Toggle"));
    mClock.Advance(100);
    EXPECT_NEAR(Angle(), 5 * kTick, 1e-3);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
