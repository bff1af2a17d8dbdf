// What the window shows of a device preset file job: the loading screen while it runs, and the
// error popup when the file could not be read.

#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Controller/core/TessaroPresetFileManager.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;

// GoogleTest builds a new fixture for each test, so the prompt answers set in one do not carry
// over to the other.
class PresetFileFeedback : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.Start()) << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
    }

    void Click(const std::string& title)
    {
        auto& component = harness.Get(title);
        harness.Mouse().Click(component, Testing::SyntheticMouse::Centre(component));
    }

    bool Showing(const std::string& title) const { return harness.Get(title).isShowing(); }

    Testing::ApplicationHarness harness{"TSLoft", "TSLSIM0001"};
};

TEST_F(PresetFileFeedback, APresetFileThatCannotBeReadIsReportedInTheErrorPopupUntilOk)
{
    // Nothing here writes this file, so the import gets a path with no file behind it; set once,
    // the answer serves both attempts.
    harness.Prompts().fileToOpen = harness.Temp() / "home/Removed.tsp";
    // The second round proves that closing the popup leaves it able to report the same failure
    // again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Click("Import Button");
        ASSERT_TRUE(harness.PumpUntil([&] { return Showing("MessagePopup"); })) << harness.LogText();
        EXPECT_EQ(harness.TextOf("MessagePopup Title"), "Error");
        EXPECT_EQ(harness.TextOf("MessagePopup Message"), "  Fail to import preset from file.");
        EXPECT_FALSE(Showing("Import Config Window"));

        Click("MessagePopup Buttons 1");
        EXPECT_TRUE(harness.PumpUntil([&] { return !harness.Get("MessagePopup").isVisible(); }));
        // Waited for as well as the hidden popup, so the next round starts from 0 and its popup
        // comes from its own import.
        EXPECT_TRUE(harness.PumpUntil([&] { return harness.ValueOf("BASE_ShowErrorPopup") == 0.0f; }));
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(PresetFileFeedback, TheLoadingScreenCoversTheWindowWhileAnExportRunsAndGoesWhenItEnds)
{
    const std::string file = harness.Temp() / "home/Loft.tsp";
    EXPECT_FALSE(harness.Get("Loading UI Screen").isVisible());
    harness.Prompts().fileToSave = file;
    Click("Export Button");

    ASSERT_TRUE(harness.PumpUntil([&] { return Showing("Loading UI Screen"); })) << harness.LogText();
    auto& screen = harness.Get("Loading UI Screen");
    auto& view = harness.View();
    // getComponentAt gives the topmost, deepest component at the point, so a screen that is
    // showing but lies behind others fails here. With no hit, isParentOf(nullptr) is false and the
    // check fails too.
    juce::Component* hit = view.getComponentAt(view.getLocalBounds().getCentre());
    EXPECT_TRUE(hit == &screen || screen.isParentOf(hit)) << (hit ? hit->getName() : juce::String("nothing"));

    // Waits for the manager to be idle too, so the file is looked for only after the job has
    // ended.
    EXPECT_TRUE(harness.PumpUntil([&] { return !screen.isVisible() && !harness.PresetFiles().IsBusy(); }))
        << harness.LogText();
    EXPECT_EQ(harness.ValueOf("BASE_Show_Loading_Screen"), 0.0f);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

}  // namespace
}  // namespace Velmara::Tessaro
