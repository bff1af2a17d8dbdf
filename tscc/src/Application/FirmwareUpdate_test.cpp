// Firmware update from the window on every model: the check finds a newer firmware on the local
// update server and prompts; a click on the settings' update button downloads it, flashes it into
// the simulated unit and shows the result in the status bar, or the error in words.

#include "UpdateManager/src/testing/UpdateServerFixture.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/FirmwarePackages.h"
#include "tscc/src/Application/testing/ProgressBarOnScreen.h"
#include "tscc/src/Application/testing/ShownAsPainted.h"
#include "tscc/src/Application/testing/WholeTexts.h"
#include "tscc/src/Controller/core/FirmwareFlow.h"
#include "tscc/src/Controller/core/TessaroController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using Testing::FirmwarePackage;
using Testing::SyntheticMouse;

constexpr std::uint32_t kInstalledRelease = 0x0120;
constexpr std::uint32_t kServedRelease = 0x0130;

struct FirmwareModel {
    const char* model;
    const char* serial;
    const char* productId;  // the model's "velmara-product-id"
};

void PrintTo(const FirmwareModel& model, std::ostream* out)
{
    *out << model.model;
}

// Each model's unit at firmware 1.2.0; the update server offers 1.3.0.
class FirmwareUpdateWindow : public ::testing::TestWithParam<FirmwareModel> {
protected:
    // The 0xE502 unit takes only files named "tessaro_...".
    static std::string FileName() { return std::string("tessaro_") + GetParam().productId + "_1.3.0.zip"; }

    void SetUp() override
    {
        server.Publish("firmware",
                       {{GetParam().productId, "1.3.0.7", FileName(), FirmwarePackage(kServedRelease), ""}});
        harness.Temp().WriteFile("config/Velmara/TessaroCenter/update.json",
                                 R"({"server": ")" + server.Address() + R"("})");
    }

    // Starts the window, waits for the check's prompt and opens the settings with the update
    // button enabled.
    void StartAndOpenSettings()
    {
        ASSERT_TRUE(harness.Start()) << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
        ASSERT_TRUE(harness.PumpUntil([&] { return !harness.FirmwarePrompts().asked.empty(); }))
            << harness.LogText();
        EXPECT_EQ(
            harness.FirmwarePrompts().asked.front(),
            "New Firmware Available: A new firmware version (1.3.0) is available for this device. Would "
            "you like to update it ?");
        Click("Preferences Button");
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Settings Window").isShowing(); }));
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Upgrade Latest Button").isEnabled(); }))
            << harness.LogText();
    }

    void Click(const std::string& title)
    {
        auto& component = harness.Get(title);
        harness.Mouse().Click(component, SyntheticMouse::Centre(component));
    }

    bool StatusShows(const std::string& text) const
    {
        return harness.Get("Upgrade Status Bar").isShowing() && harness.TextOf("Upgrade Status Text") == text;
    }

    std::uint32_t UnitRelease() const
    {
        std::uint32_t release = 0;
        harness.Sim().EditUnit(GetParam().serial, [&](Simulator::SimUnit& unit) { release = unit.release; });
        return release;
    }

    UpdateManager::Testing::UpdateServer server;
    Testing::ApplicationHarness harness{std::vector<Testing::HarnessUnit>{
        {GetParam().model, GetParam().serial, true, "\"release\": " + std::to_string(kInstalledRelease)}}};
};

// Standard output captured while it lives.
class CapturedStdout {
public:
    CapturedStdout() { ::testing::internal::CaptureStdout(); }
    ~CapturedStdout() { Text(); }
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;

    // What was written since the start; the capture ends.
    const std::string& Text()
    {
        if (mCapturing)
            mText = ::testing::internal::GetCapturedStdout();
        mCapturing = false;
        return mText;
    }

private:
    bool mCapturing = true;
    std::string mText;
};

TEST_P(FirmwareUpdateWindow, TheUpdateButtonFlashesTheServedFirmwareAndShowsTheResult)
{
    StartAndOpenSettings();
    EXPECT_EQ(harness.TextOf("Upgrade Status Text"), "");
    CapturedStdout console;
    Click("Upgrade Latest Button");

    ASSERT_TRUE(harness.PumpUntil([&] { return StatusShows("Success"); }))
        << harness.TextOf("Upgrade Status Text") << "\n"
        << harness.LogText();
    // The download logs its named values one a line ("[LOG] ## name = value"): on the console
    // each is a log line with its header, not a bare line among the terminal's other output.
    const std::string& text = console.Text();
    EXPECT_NE(text.find("\xE2\x94\x82 [LOG] ## "), std::string::npos) << "the values are logged";
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        EXPECT_FALSE(line.starts_with("[LOG] ##")) << line;
    EXPECT_EQ(harness.Sim().DfuTarget(), GetParam().serial);
    EXPECT_EQ(UnitRelease(), kServedRelease);
    EXPECT_EQ(harness.ValueOf("Upgrade Progress"), 1.0f);
    // The job posts the flag after the status text.
    EXPECT_TRUE(harness.PumpUntil([&] { return harness.ValueOf("Currently Upgrading") == 0.0f; }));

    // The unit restarts by itself with its new firmware and comes back in the view.
    EXPECT_TRUE(harness.PumpUntil([&] {
        return harness.DeviceViewShows() && harness.TextValueOf("Firmware Version") == "1.3.0";
    })) << harness.LogText();
    EXPECT_FALSE(harness.NoDeviceShows());
}

TEST_P(FirmwareUpdateWindow, AFirmwareMissingOnTheServerIsShownInWordsAndNothingIsFlashed)
{
    server.server.Serve("/files/" + FileName(), "no such file", UpdateManager::Testing::Fault::NotFound);
    StartAndOpenSettings();
    Click("Upgrade Latest Button");

    ASSERT_TRUE(harness.PumpUntil([&] { return StatusShows("Failed to download firmware."); }))
        << harness.TextOf("Upgrade Status Text") << "\n"
        << harness.LogText();
    EXPECT_EQ(harness.Sim().DfuTarget(), "");
    EXPECT_EQ(UnitRelease(), kInstalledRelease);
    EXPECT_TRUE(harness.DeviceViewShows());
}

TEST_P(FirmwareUpdateWindow, UpdateInTheCheckPromptOpensTheSettingsAndFlashesTheServedFirmware)
{
    harness.FirmwarePrompts().answer = FirmwarePromptAnswer::Update;
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();

    ASSERT_TRUE(harness.PumpUntil([&] { return StatusShows("Success"); }))
        << harness.TextOf("Upgrade Status Text") << "\n"
        << harness.LogText();
    EXPECT_EQ(harness.FirmwarePrompts().asked.size(), 1u);
    EXPECT_TRUE(harness.Get("Settings Window").isShowing());
    EXPECT_EQ(harness.Sim().DfuTarget(), GetParam().serial);
    EXPECT_EQ(UnitRelease(), kServedRelease);
}

// Whether two pictures of a button on the display look alike: no colour further apart than the
// blending of its rounded corners with what lies behind them (a disabled button's caption is
// about a hundred levels darker).
bool LookAlike(const juce::Image& a, const juce::Image& b)
{
    constexpr int kCornerBlending = 8;
    if (!a.isValid() || a.getBounds() != b.getBounds())
        return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (JuceVelmaraLib::Testing::LargestColourDifference(
                    a.getPixelAt(x, y).getPixelARGB(), b.getPixelAt(x, y).getPixelARGB()) > kCornerBlending)
                return false;
    return true;
}

// A unit at firmware 1.2.0 whose update server publishes one firmware file, and the X server's
// pointer, parked.
struct ServedFirmware {
    ServedFirmware(const Testing::HarnessUnit& unit, const UpdateManager::Testing::PublishedProduct& product)
        : harness{std::vector<Testing::HarnessUnit>{unit}}
    {
        pointer.Park();
        server.Publish("firmware", {product});
        harness.Temp().WriteFile("config/Velmara/TessaroCenter/update.json",
                                 R"({"server": ")" + server.Address() + R"("})");
    }

    // Starts the window and opens its settings with the pointer.
    void StartAndOpenSettings()
    {
        ASSERT_TRUE(pointer.IsAvailable()) << "needs a display";
        ASSERT_TRUE(harness.Start()) << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
        ASSERT_TRUE(pointer.Click(harness.Get("Preferences Button"))) << pointer.State();
    }

    const JuceVelmaraLib::Testing::ServerPointer pointer;
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    UpdateManager::Testing::UpdateServer server;
    Testing::ApplicationHarness harness;
};

Testing::HarnessUnit UnitAtInstalledRelease(const std::string& model, const std::string& serial)
{
    return {model, serial, true, "\"release\": " + std::to_string(kInstalledRelease)};
}

// A downloaded file that is no firmware package for the unit is refused before anything is
// written; the download disabled "Update firmware" and "Firmware from a file...", which then show
// on the display as before it, and a click of the X server's pointer on them works.
TEST(FirmwareUpdateRefused, LeavesTheUpgradeButtonsShownAndWorkingAsBeforeTheDownload)
{
    ServedFirmware served{UnitAtInstalledRelease("TSLoft", "TSLFW0003"),
                          {"504", "1.3.0.7", "tessaro_504_1.3.0.zip", "these are notes", ""}};
    ASSERT_NO_FATAL_FAILURE(served.StartAndOpenSettings());
    const auto& pointer = served.pointer;
    const auto& screen = served.screen;
    auto& harness = served.harness;
    auto& latest = harness.Get("Upgrade Latest Button");
    auto& fromFile = harness.Get("Firmware Upgrade Button");
    // The settings panel shows once the display shows the buttons as they paint.
    ASSERT_TRUE(harness.PumpUntil([&] {
        return latest.isShowing() && latest.isEnabled() &&
               Testing::ShownAsPainted(screen, {&latest, &fromFile});
    })) << Testing::MismatchesOnScreen(screen, {&latest, &fromFile});
    const juce::Image latestShown = screen.Grab(latest);
    const juce::Image fromFileShown = screen.Grab(fromFile);

    ASSERT_TRUE(pointer.Click(latest)) << pointer.State();
    ASSERT_TRUE(harness.PumpUntil([&] {
        return harness.TextOf("Upgrade Status Text") ==
               "The file is not a firmware package for this unit: nothing was written.";
    })) << harness.TextOf("Upgrade Status Text")
        << "\n"
        << harness.LogText();
    EXPECT_EQ(harness.Sim().DfuTarget(), "");
    pointer.Park();
    // Well before the periodic check's next turn (every 20 s) would show them again.
    constexpr auto kHalfATurn = FirmwareFlow::kCheckPasses * FirmwareFlow::kCheckPause / 2;
    EXPECT_TRUE(harness.PumpUntil(
        [&] {
            return latest.isEnabled() && fromFile.isEnabled() &&
                   LookAlike(screen.Grab(latest), latestShown) &&
                   LookAlike(screen.Grab(fromFile), fromFileShown);
        },
        kHalfATurn))
        << "enabled: " << latest.isEnabled() << " " << fromFile.isEnabled();

    const std::size_t asked = harness.Prompts().choosers.size();
    harness.Prompts().fileToOpen.clear();
    ASSERT_TRUE(pointer.Click(fromFile)) << pointer.State();
    EXPECT_TRUE(harness.PumpUntil([&] { return harness.Prompts().choosers.size() == asked + 1; }))
        << "\"Firmware from a file...\" opens its chooser";
}

// The TS2 takes only files named "tessaro_...", from the update server too: a package the server
// names "fw.zip" is downloaded and refused in words that name the server's file, beside an empty
// progress bar, and nothing is written; the next click on "Update firmware" downloads the file
// again rather than taking the refused one.
TEST(FirmwareUpdateOfTheTS2, AServedFileNotNamedForTheUnitIsRefusedByNameAndDownloadedAgainAtTheNextClick)
{
    ServedFirmware served{UnitAtInstalledRelease("TS2", "TS2FW0003"),
                          {"502", "1.3.0.7", "fw.zip", FirmwarePackage(kServedRelease), ""}};
    ASSERT_NO_FATAL_FAILURE(served.StartAndOpenSettings());
    auto& harness = served.harness;
    auto& latest = harness.Get("Upgrade Latest Button");
    auto& bar = harness.Get("Upgrade Progress Bar");
    const auto downloads = [&] {
        const auto requests = served.server.server.Requests();
        return std::count_if(requests.begin(), requests.end(),
                             [](const auto& request) { return request.path == "/files/fw.zip"; });
    };
    const std::string refused = "The update server's file \"fw.zip\" is refused because this unit takes only "
                                "files named \"tessaro_...\": nothing was written.";
    for (int click = 1; click <= 2; ++click) {
        SCOPED_TRACE("click " + std::to_string(click));
        ASSERT_TRUE(harness.PumpUntil([&] {
            return latest.isShowing() && latest.isEnabled() &&
                   Testing::ShownAsPainted(served.screen, {&latest});
        })) << harness.LogText();
        const auto before = downloads();
        ASSERT_TRUE(served.pointer.Click(latest)) << served.pointer.State();
        ASSERT_TRUE(harness.PumpUntil([&] {
            return downloads() > before && harness.Get("Upgrade Status Bar").isShowing() &&
                   harness.TextOf("Upgrade Status Text") == refused;
        })) << harness.TextOf("Upgrade Status Text")
            << "\n"
            << downloads() << " downloads\n"
            << harness.LogText();
        EXPECT_TRUE(Testing::ShowsWholeText(harness.Get("Upgrade Status Text")));
        const juce::Colour fill = harness.SkinColour("COLOR_ACCENT");
        EXPECT_TRUE(harness.PumpUntil([&] {
            return Testing::FilledColumnsOnScreen(served.screen, bar, fill) == 0;
        })) << Testing::FilledColumnsOnScreen(served.screen, bar, fill)
            << " of " << bar.getWidth() << " columns filled";
        EXPECT_EQ(harness.Sim().DfuTarget(), "");
        served.pointer.Park();
    }
    std::uint32_t release = 0;
    harness.Sim().EditUnit("TS2FW0003", [&](Simulator::SimUnit& unit) { release = unit.release; });
    EXPECT_EQ(release, kInstalledRelease);
}

// A unit the window switches to is checked when it opens, not at the periodic check's next turn
// (every 20 s): the rack's "Update" button, disabled until a check offers an update, is enabled
// well before that turn.
TEST(FirmwareUpdateAfterASwitch, TheUnitSwitchedToIsCheckedAtOnce)
{
    UpdateManager::Testing::UpdateServer server;
    server.Publish("firmware",
                   {{"502", "1.3.0.7", "tessaro_502_1.3.0.zip", FirmwarePackage(kServedRelease), ""}});
    server.Publish("firmware",
                   {{"520", "1.3.0.7", "tessaro_520_1.3.0.zip", FirmwarePackage(kServedRelease), ""}});
    const std::string release = "\"release\": " + std::to_string(kInstalledRelease);
    Testing::ApplicationHarness harness{std::vector<Testing::HarnessUnit>{
        {"TS2", "TS2FW0002", true, release}, {"TSRack16", "TSRFW0002", true, release}}};
    harness.Temp().WriteFile("config/Velmara/TessaroCenter/update.json",
                             R"({"server": ")" + server.Address() + R"("})");
    ASSERT_TRUE(harness.StartOnTheUnit("--disable-auto-update --no-opengl --serial TS2FW0002"))
        << harness.LogText();
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.FirmwarePrompts().asked.size() == 1; }))
        << harness.LogText();

    const std::string rack = harness.UnitListEntryOf("TSRack16");
    ASSERT_FALSE(rack.empty());
    harness.Choose("Device Selection", rack);
    ASSERT_TRUE(harness.PumpUntil([&] {
        return harness.Controller().GetCurrentIdentifier().serial == "TSRFW0002" &&
               harness.DeviceViewShows() && harness.ValueOf("IsInit") == 1.0f;
    })) << harness.LogText();
    auto& preferences = harness.Get("Preferences Button");
    harness.Mouse().Click(preferences, SyntheticMouse::Centre(preferences));
    constexpr auto kHalfATurn = FirmwareFlow::kCheckPasses * FirmwareFlow::kCheckPause / 2;
    EXPECT_TRUE(
        harness.PumpUntil([&] { return harness.Get("Upgrade Latest Button").isEnabled(); }, kHalfATurn))
        << harness.LogText();
    EXPECT_EQ(harness.FirmwarePrompts().asked.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Models, FirmwareUpdateWindow,
                         ::testing::Values(FirmwareModel{"TS2", "TS2FW0001", "502"},
                                           FirmwareModel{"TSLoft", "TSLFW0001", "504"},
                                           FirmwareModel{"TSOctavo", "TSOFW0001", "510"},
                                           FirmwareModel{"TSRack16", "TSRFW0001", "520"}),
                         [](const auto& info) { return std::string(info.param.model); });

}  // namespace
}  // namespace Velmara::Tessaro
