// "About" in the toolbar's settings menu shows the program's name, version, build and the licences
// of what it ships, over every model's view.

#include "basictools/core/ProgramVersion.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Velmara::Tessaro {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Starts the whole program once per unit in kUnitOfEachModel and follows the About panel from
// hidden, to shown by the menu choice, to hidden again by a click on its text. Clicks travel
// through the harness's synthetic mouse, and PumpUntil waits for the window to react to them.
class AboutPanelOfEachModel : public ::testing::TestWithParam<Testing::HarnessUnit> {};

TEST_P(AboutPanelOfEachModel, TheSettingsMenusAboutShowsTheProgramAndItsLicences)
{
    Testing::ApplicationHarness harness({GetParam()});
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
    auto* toolbar = dynamic_cast<TessaroToolbar*>(harness.View().FindBaseComponent("Tessaro Toolbar"));
    // The cast gives null both when the name finds nothing and when it finds a component of
    // another type, so one check covers both.
    ASSERT_NE(toolbar, nullptr);
    // Stands in for the user's pick: whatever menu is presented is answered with the About item.
    // It has to exist before the click below and outlive it.
    const Velmara::JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
        [](juce::PopupMenu&, const juce::PopupMenu::Options&) { return TessaroToolbar::kAbout; });
    // The window's own settings button (the rack's preset toolbar has one of the same title).
    auto& settings = *harness.View().FindBaseComponent(TessaroToolbar::kSettingsButton);
    ASSERT_FALSE(harness.Get("AboutPanel").isVisible());

    harness.Mouse().Click(settings, Testing::SyntheticMouse::Centre(settings));
    // isShowing also needs every parent to be visible, so a panel switched on inside a hidden page
    // would not pass.
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("AboutPanel").isShowing(); }));
    EXPECT_EQ(harness.TextOf("AboutPanel_Name"), "TessaroCenter");
    EXPECT_EQ(harness.TextOf("AboutPanel_Version"), kProgramVersion);
    EXPECT_THAT(harness.TextOf("AboutPanel_BuildArch"), HasSubstr("("));
    EXPECT_FALSE(harness.TextOf("AboutPanel_BuildTime").empty());
    EXPECT_THAT(harness.TextOf("AboutPanel_Content"),
                AllOf(HasSubstr("JUCE"), HasSubstr("cpp-httplib"), HasSubstr("spdlog"), HasSubstr("Inter")));

    auto& content = harness.Get("AboutPanel_Content");
    harness.Mouse().Click(content, Testing::SyntheticMouse::Centre(content));
    EXPECT_TRUE(harness.PumpUntil([&] { return !harness.Get("AboutPanel").isVisible(); }));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Models, AboutPanelOfEachModel, ::testing::ValuesIn(Testing::kUnitOfEachModel),
                         Testing::ModelOf);

}  // namespace
}  // namespace Velmara::Tessaro
