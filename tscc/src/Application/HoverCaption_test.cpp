// The description bar names the control under the pointer, and only while the pointer is over it:
// on the real window, moved by mouse events.

#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace Velmara::Tessaro {
namespace {

constexpr const char* kDescriptionBar = "Toolbar_bottom_Description";

class HoverCaption : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.Start()) << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
        toolbar = dynamic_cast<TessaroToolbar*>(harness.View().FindBaseComponent("Tessaro Toolbar"));
        ASSERT_NE(toolbar, nullptr);
    }

    JuceVelmaraLib::DeclarativeUI::SmartComponent& SettingsButton() const
    {
        return *harness.View().FindBaseComponent(TessaroToolbar::kSettingsButton);
    }

    // The pointer leaves the window (to the menu's window, or the desktop).
    void LeaveTheWindow() { harness.Mouse().Move(harness.Get("Device View"), {-40.0f, -60.0f}); }

    // The description bar stays empty while the message loop runs for a while (the tooltip
    // managers show their text again every 50 ms).
    bool DescriptionStaysEmpty()
    {
        return !harness.PumpUntil([&] { return !harness.TextOf(kDescriptionBar).empty(); },
                                  std::chrono::milliseconds(400));
    }

    Testing::ApplicationHarness harness{"TS2", "TS2SIM0001"};
    TessaroToolbar* toolbar = nullptr;
};

TEST_F(HoverCaption, TheCaptionGoesWhenThePointerLeavesTheControl)
{
    auto& settings = SettingsButton();
    harness.Mouse().Move(settings, Testing::SyntheticMouse::Centre(settings));
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.TextOf(kDescriptionBar) == "Settings"; }));
    LeaveTheWindow();
    EXPECT_TRUE(DescriptionStaysEmpty()) << harness.TextOf(kDescriptionBar);
}

// The settings menu opens from the click; the pointer goes to the menu and never comes back to
// the button.
TEST_F(HoverCaption, TheCaptionOfAButtonWhoseMenuTookThePointerAwayGoes)
{
    for (const int chosen : {0, static_cast<int>(TessaroToolbar::kAbout)}) {
        SCOPED_TRACE(chosen);
        toolbar->SetMenuPresenter([&](juce::PopupMenu&, const juce::PopupMenu::Options&) {
            LeaveTheWindow();
            return chosen;
        });
        auto& settings = SettingsButton();
        harness.Mouse().Click(settings, Testing::SyntheticMouse::Centre(settings));
        EXPECT_TRUE(DescriptionStaysEmpty()) << harness.TextOf(kDescriptionBar);
        harness.Get("AboutPanel").setVisible(false);
    }
}

}  // namespace
}  // namespace Velmara::Tessaro
