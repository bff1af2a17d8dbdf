// The import window of a device preset file as the screen shows it on each model, opened with the
// server's pointer from where the model's import button is: framed, dimming what lies behind it,
// with "Cancel" left of "Import" as on the rack. With $TESSARO_SCREENSHOT_DIR set, each model's
// window with the dialog open is saved there as "<model>Import.png".

#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/ColourDistance.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/Application/testing/ShownAsPainted.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>

namespace Velmara::Tessaro {
namespace {

// A model's unit and where its import button is: in the settings panel, or on the page bar.
struct ImportingModel {
    Testing::HarnessUnit unit;
    bool fromSettings;
    const char* exportButton;
    const char* importButton;
};

void PrintTo(const ImportingModel& model, std::ostream* out)
{
    *out << model.unit.model;
}

const ImportingModel kImportingModels[] = {
    {{"TS2", "TS2SIM0001"}, true, "Export Button", "Import Button"},
    {{"TSLoft", "TSLSIM0001"}, false, "Export Button", "Import Button"},
    {{"TSOctavo", "TSOSIM0001"}, true, "Export Button", "Import Button"},
    {{"TSRack16", "TSRSIM0001"}, true, "Settings Export Button", "Settings Import Button"},
};

class ImportDialogOnScreen : public ::testing::TestWithParam<ImportingModel> {
protected:
    juce::Component& Window() const { return *harness.View().getTopLevelComponent(); }
    juce::Component& Dialog() const { return harness.Get("Import Config Window"); }

    bool Click(const std::string& title)
    {
        if (pointer.Click(harness.Get(title)))
            return true;
        ADD_FAILURE() << title << ": " << pointer.State();
        return false;
    }

    // Exports the unit's settings into a file, then opens the settings (where the model has its
    // import button there) and picks that file to import.
    void OpenTheDialog()
    {
        pointer.Park();
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        const std::string file = harness.Temp() / "home/Unit.tsp";
        harness.Prompts().fileToSave = file;
        harness.Prompts().fileToOpen = file;
        if (GetParam().fromSettings) {
            ASSERT_TRUE(Click("Preferences Button"));
        }
        ASSERT_TRUE(Click(GetParam().exportButton));
        ASSERT_TRUE(harness.PumpUntil([&] {
            return std::filesystem::exists(file) && !harness.PresetFiles().IsBusy();
        })) << harness.LogText();
        if (GetParam().fromSettings && !harness.Get("Settings Window").isShowing()) {
            ASSERT_TRUE(Click("Preferences Button"));
        }
        // On a busy machine the display may not show the window yet: a picture taken then reads black.
        ASSERT_TRUE(harness.PumpUntil([&] { return Testing::ShownAsPainted(screen, {&Window()}); }))
            << Testing::MismatchesOnScreen(screen, {&Window()});
        behind = screen.Grab(Window());
        ASSERT_TRUE(Click(GetParam().importButton));
        ASSERT_TRUE(harness.PumpUntil([&] { return Dialog().isShowing(); })) << harness.LogText();
    }

    Testing::ApplicationHarness harness{{GetParam().unit}};
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    const JuceVelmaraLib::Testing::ServerPointer pointer;
    juce::Image behind;
};

// The screen shows the dialog's edge in the skin's border colour, and what lies beside it (the
// settings panel where the import button is there, else the page) darker than before it opened.
TEST_P(ImportDialogOnScreen, TheDialogIsFramedAndDimsWhatLiesBesideIt)
{
    OpenTheDialog();
    if (HasFatalFailure())
        return;
    const juce::Rectangle<int> dialog = Window().getLocalArea(&Dialog(), Dialog().getLocalBounds());
    const juce::Point<int> edge(dialog.getX(), dialog.getCentreY());
    const juce::Point<int> beside = edge.translated(-12, 0);
    const juce::Colour border = harness.SkinColour("COLOR_BORDER");
    const juce::Colour before = behind.getPixelAt(beside.x, beside.y);
    const auto lightness = [](juce::Colour c) { return c.getRed() + c.getGreen() + c.getBlue(); };
    ASSERT_GT(lightness(before), 30) << "a lit place beside the dialog";
    juce::Image shown;
    const auto framedAndDimmed = [&] {
        shown = screen.Grab(Window());
        return shown.isValid() && Testing::ColourDistance(shown.getPixelAt(edge.x, edge.y), border) <= 24 &&
               lightness(shown.getPixelAt(beside.x, beside.y)) * 10 <= lightness(before) * 6;
    };
    EXPECT_TRUE(harness.PumpUntil(framedAndDimmed, std::chrono::seconds(20)))
        << "edge " << shown.getPixelAt(edge.x, edge.y).toDisplayString(false) << " (border "
        << border.toDisplayString(false) << "), beside "
        << shown.getPixelAt(beside.x, beside.y).toDisplayString(false) << " (before "
        << before.toDisplayString(false) << ")";
    EXPECT_TRUE(Testing::SaveScreenshotIfAsked([&] { return shown; }, GetParam().unit.model + "Import.png"));
}

// "Cancel" is the left one of the two buttons on the dialog's bottom row, as on the rack; clicked,
// it closes the dialog and imports nothing.
TEST_P(ImportDialogOnScreen, CancelIsTheLeftButtonAndClosesTheDialogWithoutImporting)
{
    OpenTheDialog();
    if (HasFatalFailure())
        return;
    const juce::Rectangle<int> cancel = harness.Get("Import Cancel Button").getScreenBounds();
    const juce::Rectangle<int> launch = harness.Get("Import Launch Button").getScreenBounds();
    EXPECT_EQ(cancel.getY(), launch.getY());
    EXPECT_LT(cancel.getRight(), launch.getX());
    ASSERT_TRUE(Click("Import Cancel Button"));
    ASSERT_TRUE(harness.PumpUntil([&] { return !Dialog().isVisible(); }));
    EXPECT_FALSE(harness.Controller().IsPresetImportRunning());
    EXPECT_EQ(harness.ValueOf("BASE_ImportingPreset"), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Models, ImportDialogOnScreen, ::testing::ValuesIn(kImportingModels),
                         [](const ::testing::TestParamInfo<ImportingModel>& info) {
                             return info.param.unit.model;
                         });

}  // namespace
}  // namespace Velmara::Tessaro
