// The control center's tour on the screen over a TS2's view, started from the settings menu as a
// user does: the window darkens all but the toolbar, the panel counts the steps and Next walks
// them. With $TESSARO_SCREENSHOT_DIR set, the first step is saved there as "Tour.png".

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/Click.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Velmara::Tessaro {
namespace {

int Brightness(juce::Colour colour)
{
    return colour.getRed() + colour.getGreen() + colour.getBlue();
}

class TourOnScreen : public ::testing::Test {
protected:
    // The colour the screen shows at that point of the window.
    juce::Colour ScreenAt(juce::Point<int> point) const
    {
        const juce::Image shown = screen.Grab(Window());
        return shown.isValid() ? shown.getPixelAt(point.x, point.y) : juce::Colour();
    }
    juce::Component& Window() const { return *harness.View().getTopLevelComponent(); }
    juce::Point<int> CentreOf(const std::string& title) const
    {
        return Window().getLocalArea(&harness.Get(title), harness.Get(title).getLocalBounds()).getCentre();
    }

    Testing::ApplicationHarness harness{"TS2", "TS2SIM0001"};
    const JuceVelmaraLib::Testing::ScreenPixels screen;
};

TEST_F(TourOnScreen, TheSettingsMenusTourDarkensAllButTheToolbarAndNextWalksItsSteps)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    const juce::Point<int> view = CentreOf("Device View");
    const juce::Point<int> toolbar = CentreOf("Tessaro Toolbar");
    ASSERT_TRUE(harness.PumpUntil(
        [&] { return Brightness(ScreenAt(view)) > 0 && Brightness(ScreenAt(toolbar)) > 0; }));
    const int viewBefore = Brightness(ScreenAt(view));
    const int toolbarBefore = Brightness(ScreenAt(toolbar));

    auto& menu = dynamic_cast<TessaroToolbar&>(harness.Get("Tessaro Toolbar"));
    ASSERT_TRUE(menu.HandleSettingsMenuResult(TessaroToolbar::kTour));
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.TextOf("tuto_TextBox_Steps") == "1/3"; }));
    EXPECT_TRUE(harness.PumpUntil([&] { return Brightness(ScreenAt(view)) < viewBefore - 30; }))
        << Brightness(ScreenAt(view)) << " against " << viewBefore;
    EXPECT_NEAR(Brightness(ScreenAt(toolbar)), toolbarBefore, 10);
    EXPECT_TRUE(Testing::SaveScreenshotIfAsked([&] { return screen.Grab(Window()); }, "Tour.png"));

    for (const char* counter : {"2/3", "3/3"}) {
        JuceVelmaraLib::Testing::Click(harness.Get("tuto_TextBox_Next"));
        EXPECT_TRUE(harness.PumpUntil([&] { return harness.TextOf("tuto_TextBox_Steps") == counter; }));
    }
    JuceVelmaraLib::Testing::Click(harness.Get("tuto_TextBox_Next"));
    EXPECT_TRUE(harness.PumpUntil([&] { return !harness.Get("Tutorial_Main").isVisible(); }));
    EXPECT_TRUE(harness.PumpUntil([&] { return std::abs(Brightness(ScreenAt(view)) - viewBefore) <= 10; }));
}

}  // namespace
}  // namespace Velmara::Tessaro
