// Firmware from a file in the window, with the agent on the login's shared bus beside it, on every
// model that takes firmware: the chooser offers the model's files, firmware packages and plain
// images; a file that is not a firmware package for the unit, an image not named for the TS2, and
// an image (plain or packed) that is empty or too short are refused in words and nothing is
// written; a package is written, the unit restarts into it and comes back in the view with its new
// version, the status bar's text whole and its progress bar full. The unit's image read into a file
// by "Firmware to a file..." goes back to the unit once the file is named ".bin". With
// $TESSARO_SCREENSHOT_DIR set, the rack's window is saved there with each result.

#include "firmware_update/testing/ZipWriter.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/windows/StatusBar.h"
#include "tscc/src/Application/testing/AgentBeside.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/FirmwarePackages.h"
#include "tscc/src/Application/testing/ProgressBarOnScreen.h"
#include "tscc/src/Application/testing/ScreenshotFile.h"
#include "tscc/src/Application/testing/WholeTexts.h"
#include "tscc/src/gui/TessaroView.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

constexpr const char* kNotAPackage = "The file is not a firmware package for this unit: nothing was written.";

struct FirmwareFileModel {
    Testing::HarnessUnit unit;  // at firmware 1.2.0
    const char* chooserPatterns;
    const char* savedExtension;  // what "Firmware to a file..." gives a name typed without one
    const char* screenshot;      // the window with the results, or none
};

void PrintTo(const FirmwareFileModel& model, std::ostream* out)
{
    *out << model.unit.model;
}

// A file of the test and the status it ends with.
struct FirmwareFile {
    const char* name;  // the 0xE502 unit takes only files named "tessaro_..."
    std::string content;
    const char* status;
};

constexpr const char* kNotForTheDevice = "The firmware file is invalid for the curent device.";

// Bytes of no format, the same in every run.
std::string RandomBytes(std::size_t count)
{
    std::mt19937 generator(73);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

// A package that is right in all but its one image, of the bytes given.
std::string PackageOfImage(const std::string& image)
{
    return FwUpdate::Testing::ZipBytes(
        {{"info.json",
          R"({"version_number": "1.3.0", "images": [{"image_num": 1, "file_name": "fw.bin", "kind": "FW"}]})"},
         {"fw.bin", image}});
}

// The files every model refuses, and for the TS2 a package under another name.
std::vector<FirmwareFile> BadFiles(const std::string& model)
{
    std::vector<FirmwareFile> files = {
        {"tessaro_notes.zip", "these are notes, not a firmware package", kNotAPackage},
        {"tessaro_no_description.zip", FwUpdate::Testing::ZipBytes({{"fw.bin", std::string(640, '\x5A')}}),
         kNotAPackage},
        {"tessaro_other_model.zip",
         FwUpdate::Testing::ZipBytes(
             {{"info.json", R"({"images": [{"file_name": "fw.bin", "productid": "0x1234"}]})"},
              {"fw.bin", std::string(640, '\x5A')}}),
         kNotAPackage}};
    // Plain images and packages of too short an image: every one is refused before the transfer.
    const std::vector<FirmwareFile> images = {
        {"tessaro_empty.bin", "", "The firmware file is empty: nothing was written."},
        {"tessaro_one_byte.bin", "\x30",
         "The firmware file is too short for this unit: nothing was written."},
        {"tessaro_empty_image.zip", PackageOfImage(""), kNotAPackage},
        {"tessaro_one_byte_image.zip", PackageOfImage("\x30"), kNotAPackage}};
    files.insert(files.end(), images.begin(), images.end());
    if (model == "TS2") {
        // First: the status bar shows no earlier status yet.
        files.insert(files.begin(), {"fw_1.3.0.zip", Testing::FirmwarePackage(0x0130), kNotForTheDevice});
        files.push_back({"garbage.bin", RandomBytes(6400), kNotForTheDevice});
    }
    return files;
}

class FirmwareFromFile : public ::testing::TestWithParam<FirmwareFileModel> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mPointer.IsAvailable()) << "needs a display";
        mPointer.Park();
        ASSERT_TRUE(mAgent.Start()) << mAgent.Log();
        ASSERT_TRUE(mHarness.StartOnTheUnit()) << mHarness.LogText();
        ASSERT_EQ(FirmwareVersion(), "1.2.0");
        Click("Preferences Button");
        ASSERT_TRUE(mHarness.PumpUntil([&] { return mHarness.Get("Firmware Upgrade Button").isShowing(); }));
    }
    void TearDown() override
    {
        mHarness.Stop();
        EXPECT_EQ(mAgent.Terminate(), 0) << mAgent.Log();
    }

    // A click of the X server's pointer.
    void Click(const std::string& title)
    {
        ASSERT_TRUE(mPointer.Click(mHarness.Get(title))) << mPointer.State();
    }

    std::string FirmwareVersion() const { return mHarness.TextValueOf("Firmware Version"); }

    bool UnitRuns(const std::string& version) const
    {
        return mHarness.DeviceViewShows() && mHarness.ValueOf("IsInit") == 1.0f &&
               FirmwareVersion() == version;
    }

    // Chooses the file with "Firmware from a file" and waits until the status bar shows the status.
    void Flash(const FirmwareFile& file)
    {
        mHarness.Prompts().fileToOpen = mHarness.Temp().WriteFile(file.name, file.content);
        Click("Firmware Upgrade Button");
        ASSERT_TRUE(mHarness.PumpUntil([&] {
            return mHarness.Get("Upgrade Status Bar").isShowing() &&
                   mHarness.TextOf("Upgrade Status Text") == file.status;
        })) << mHarness.TextOf("Upgrade Status Text")
            << "\n"
            << mHarness.LogText();
        EXPECT_TRUE(Testing::ShowsWholeText(mHarness.Get("Upgrade Status Text")))
            << "\"" << file.status << "\" in " << mHarness.Get("Upgrade Status Text").getWidth() << " px";
    }

    // Once its time to hide has passed, the status bar's progress bar paints the accent colour
    // from one end to the other: the written firmware's 100 %.
    void ExpectAFullProgressBar()
    {
        auto* bar = dynamic_cast<JuceVelmaraLib::IStatusBar*>(&mHarness.Get("Upgrade Progress Bar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->isShowing());
        ASSERT_TRUE(
            mHarness.PumpUntil([&] { return !bar->IsTimerRunning(JuceVelmaraLib::IStatusBar::kHideTimer); }));
        const juce::Image painted = bar->createComponentSnapshot(bar->getLocalBounds(), true, 1.0f);
        const juce::Colour accent = mHarness.SkinColour("COLOR_ACCENT");
        for (const int x : {1, painted.getWidth() / 2, painted.getWidth() - 2})
            EXPECT_EQ(painted.getPixelAt(x, painted.getHeight() / 2).toDisplayString(false),
                      accent.toDisplayString(false))
                << "at x " << x;
    }

    void SaveWindowIfAsked(const std::string& suffix)
    {
        if (GetParam().screenshot == nullptr)
            return;
        // The pointer off the window: the picture shows no button under it.
        auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
        ASSERT_NE(display, nullptr);
        mPointer.Park(display->totalArea.getBottomRight() - juce::Point<int>(1, 1));
        juce::Component& window = *mHarness.View().getTopLevelComponent();
        ASSERT_TRUE(mHarness.PumpUntil([&] { return !window.isMouseOver(true); }));
        EXPECT_TRUE(Testing::SaveScreenshotIfAsked(
            [&] { return window.createComponentSnapshot(window.getLocalBounds()); },
            GetParam().screenshot + suffix + ".png"));
    }

    const JuceVelmaraLib::Testing::ServerPointer mPointer;
    Testing::ApplicationHarness mHarness{{GetParam().unit}, Testing::ApplicationHarness::Units::SharedBus};
    Testing::AgentBeside mAgent{mHarness};
};

TEST_P(FirmwareFromFile, BadFilesAreRefusedInWordsAndAPackageIsWrittenUntilTheUnitRunsIt)
{
    for (const FirmwareFile& file : BadFiles(GetParam().unit.model)) {
        SCOPED_TRACE(file.name);
        Flash(file);
        EXPECT_EQ(mHarness.Prompts().choosers.back(),
                  std::string("open Select your Firmware File ") + GetParam().chooserPatterns);
        // The job posts the flag after the status text.
        EXPECT_TRUE(mHarness.PumpUntil([&] { return mHarness.ValueOf("Currently Upgrading") == 0.0f; }));
        EXPECT_TRUE(mHarness.DeviceViewShows());
        EXPECT_EQ(FirmwareVersion(), "1.2.0");
    }
    SaveWindowIfAsked("NotAPackage");

    Flash({"tessaro_fw_1.3.0.zip", Testing::FirmwarePackage(0x0130), "Success"});
    // The unit restarts with its new firmware and comes back in the view.
    EXPECT_TRUE(mHarness.PumpUntil([&] { return UnitRuns("1.3.0"); })) << FirmwareVersion() << "\n"
                                                                       << mHarness.LogText();
    EXPECT_FALSE(mHarness.NoDeviceShows());
    EXPECT_EQ(mHarness.ValueOf("Currently Upgrading"), 0.0f);
    EXPECT_EQ(mHarness.ValueOf("Upgrade Progress"), 1.0f);
    ExpectAFullProgressBar();
    SaveWindowIfAsked("Written");
}

// "Firmware to a file..." saves the unit's image under the model's extension; named ".bin" (the
// TS2's own), "Firmware from a file..." writes it back into the unit as a plain image.
TEST_P(FirmwareFromFile, TheUnitsImageReadIntoAFileGoesBackToTheUnitNamedBin)
{
    const std::string saved = mHarness.Temp() / "tessaro_saved";
    mHarness.Prompts().fileToSave = saved;
    const std::size_t openings = mHarness.UnitOpenings();
    Click("Firmware Upload Button");
    ASSERT_TRUE(mHarness.PumpUntil([&] { return mHarness.TextOf("Upgrade Status Text") == "Success"; }))
        << mHarness.TextOf("Upgrade Status Text") << "\n"
        << mHarness.LogText();
    // The unit restarts after the read: the next click waits for it to be back.
    ASSERT_TRUE(mHarness.PumpUntil([&] { return mHarness.UnitOpenings() > openings && UnitRuns("1.2.0"); }))
        << mHarness.LogText();
    mHarness.Prompts().fileToOpen =
        mHarness.Temp().WriteFile("tessaro_fw_1.3.0.zip", Testing::FirmwarePackage(0x0130));
    Click("Firmware Upgrade Button");
    ASSERT_TRUE(mHarness.PumpUntil([&] { return UnitRuns("1.3.0"); })) << mHarness.LogText();

    std::filesystem::rename(saved + GetParam().savedExtension, saved + ".bin");
    mHarness.Prompts().fileToOpen = saved + ".bin";
    Click("Firmware Upgrade Button");
    EXPECT_TRUE(mHarness.PumpUntil([&] { return UnitRuns("1.2.0"); }))
        << mHarness.TextOf("Upgrade Status Text") << "\n"
        << mHarness.LogText();
    EXPECT_EQ(mHarness.TextOf("Upgrade Status Text"), "Success");
    EXPECT_EQ(mHarness.Prompts().choosers.back(),
              std::string("open Select your Firmware File ") + GetParam().chooserPatterns);
}

// After a firmware was written, its full progress bar stays beside "Success"; each file refused
// next shows its status beside an empty bar on the display, since nothing was written.
TEST(FirmwareRefusedAfterASuccess, EachRefusalShowsAnEmptyProgressBar)
{
    const JuceVelmaraLib::Testing::ServerPointer pointer;
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    ASSERT_TRUE(pointer.IsAvailable()) << "needs a display";
    pointer.Park();
    Testing::ApplicationHarness harness{{{"TSLoft", "TSLFF0002", true, "\"release\": 288"}}};
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    ASSERT_TRUE(pointer.Click(harness.Get("Preferences Button"))) << pointer.State();
    auto& upgrade = harness.Get("Firmware Upgrade Button");
    auto& bar = harness.Get("Upgrade Progress Bar");
    const juce::Colour fill = harness.SkinColour("COLOR_ACCENT");
    // Chooses the file with the pointer once the button is offered, and waits for the status and
    // for the job's end.
    const auto flash = [&](const FirmwareFile& file) {
        harness.Prompts().fileToOpen = harness.Temp().WriteFile(file.name, file.content);
        return harness.PumpUntil([&] { return upgrade.isShowing() && upgrade.isEnabled(); }) &&
               pointer.Click(upgrade) && harness.PumpUntil([&] {
                   return harness.Get("Upgrade Status Bar").isShowing() &&
                          harness.TextOf("Upgrade Status Text") == file.status &&
                          harness.ValueOf("Currently Upgrading") == 0.0f;
               });
    };
    const auto filled = [&] { return Testing::FilledColumnsOnScreen(screen, bar, fill); };

    for (const FirmwareFile& file : BadFiles("TSLoft")) {
        SCOPED_TRACE(file.name);
        ASSERT_TRUE(flash({"tessaro_fw_1.3.0.zip", Testing::FirmwarePackage(0x0130), "Success"}))
            << harness.TextOf("Upgrade Status Text") << "\n"
            << pointer.State() << "\n"
            << harness.LogText();
        ASSERT_TRUE(harness.PumpUntil([&] { return filled() >= bar.getWidth() - 2; }))
            << filled() << " of " << bar.getWidth() << " columns filled after \"Success\"";
        ASSERT_TRUE(flash(file)) << harness.TextOf("Upgrade Status Text") << "\n" << pointer.State();
        EXPECT_TRUE(harness.PumpUntil([&] { return filled() == 0; }))
            << filled() << " of " << bar.getWidth() << " columns filled";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, FirmwareFromFile,
    ::testing::Values(
        FirmwareFileModel{{"TS2", "TS2FF0001", true, "\"release\": 288"}, "*.bin;*.zip", ".bin", nullptr},
        FirmwareFileModel{
            {"TSLoft", "TSLFF0001", true, "\"release\": 288"}, "*.tsloft;*.zip;*.bin", ".tsloft", nullptr},
        FirmwareFileModel{{"TSOctavo", "TSOFF0001", true, "\"release\": 288"},
                          "*.tsoctavo;*.zip;*.bin",
                          ".tsoctavo",
                          nullptr},
        FirmwareFileModel{{"TSRack16", "TSRFF0001", true, "\"release\": 288"},
                          "*.rack16;*.zip;*.bin",
                          ".rack16",
                          "FirmwareFromFile"}),
    [](const auto& info) { return info.param.unit.model; });

}  // namespace
}  // namespace Velmara::Tessaro
