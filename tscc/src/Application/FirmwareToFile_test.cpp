// Firmware to a file in the window of every model whose settings page offers it: the save chooser
// names the model's files, the unit's firmware is read back into the chosen file (a name typed
// without the model's extension gets it) and the status says so, and nothing is written to the unit.
// The TS2 reads only into a file named "tessaro_...", and says so; a file on a full disk is left as
// it was, and the status says why.

#include "basictools/testing/SmallDisk.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/RealPointer/testing/ServerPointer.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

struct FirmwareToFileModel {
    const char* model;
    const char* chooser;    // what the save chooser is asked
    const char* extension;  // what the file typed without one is given
};

void PrintTo(const FirmwareToFileModel& model, std::ostream* out)
{
    *out << model.model;
}

// The unit runs firmware 1.2.0: the simulated image is its release, low byte first.
const std::string kImage("\x20\x01", 2);

// A model's unit in the window with its settings shown.
class FirmwareToFileWindow {
public:
    explicit FirmwareToFileWindow(const std::string& model)
        : harness{std::vector<Testing::HarnessUnit>{{model, model + "TF0001", true, "\"release\": 288"}}}
    {}

    // Starts the window and opens the settings with the X server's pointer.
    ::testing::AssertionResult Open()
    {
        if (!pointer.IsAvailable())
            return ::testing::AssertionFailure() << "needs a display";
        pointer.Park();
        if (!harness.Start() || !harness.WaitForDeviceView())
            return ::testing::AssertionFailure() << harness.LogText();
        if (!pointer.Click(harness.Get("Preferences Button")))
            return ::testing::AssertionFailure() << pointer.State();
        if (!harness.PumpUntil([&] { return harness.Get("Firmware Upload Button").isShowing(); }))
            return ::testing::AssertionFailure() << "no \"Firmware to a file...\"";
        return ::testing::AssertionSuccess();
    }

    // "Firmware to a file..." into the file, until the status shows the text.
    ::testing::AssertionResult ReadInto(const std::string& file, const std::string& status)
    {
        harness.Prompts().fileToSave = file;
        // As a hand does, the click waits for the button to be offered again after a read.
        juce::Component& button = harness.Get("Firmware Upload Button");
        if (!harness.PumpUntil([&] { return button.isShowing() && button.isEnabled(); }))
            return ::testing::AssertionFailure() << "the button stays disabled";
        if (!pointer.Click(button))
            return ::testing::AssertionFailure() << pointer.State();
        if (!harness.PumpUntil([&] { return harness.TextOf("Upgrade Status Text") == status; }))
            return ::testing::AssertionFailure() << harness.TextOf("Upgrade Status Text") << "\n"
                                                 << harness.LogText();
        // The job posts the flag after the status text.
        if (!harness.PumpUntil([&] { return harness.ValueOf("Currently Upgrading") == 0.0f; }))
            return ::testing::AssertionFailure() << "still upgrading";
        return ::testing::AssertionSuccess();
    }

    const JuceVelmaraLib::Testing::ServerPointer pointer;
    Testing::ApplicationHarness harness;
};

class FirmwareToFile : public ::testing::TestWithParam<FirmwareToFileModel> {
protected:
    FirmwareToFileWindow window{GetParam().model};
    Testing::ApplicationHarness& harness = window.harness;
};

TEST_P(FirmwareToFile, TheUnitsFirmwareIsReadBackIntoTheChosenFile)
{
    ASSERT_TRUE(window.Open());
    // The 0xE502 unit's files are named "tessaro_...".
    const std::string file = harness.Temp().Path().string() + "/tessaro_backup";
    ASSERT_TRUE(window.ReadInto(file, "Success"));
    EXPECT_EQ(harness.Prompts().choosers.back(), GetParam().chooser);
    EXPECT_EQ(Velmara::Testing::ReadFile(file + GetParam().extension), kImage);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(harness.Sim().DfuTarget(), "") << "nothing was written to the unit";
}

TEST(FirmwareToFileOfTheTs2, IsReadOnlyIntoAFileNamedTessaroAndTheRefusalSaysSo)
{
    FirmwareToFileWindow window("TS2");
    ASSERT_TRUE(window.Open());
    const std::filesystem::path folder = window.harness.Temp().Path();
    ASSERT_TRUE(window.ReadInto((folder / "backup").string(),
                                "The firmware file must be named \"tessaro_...\" for this unit: the "
                                "firmware was not read."));
    EXPECT_FALSE(std::filesystem::exists(folder / "backup.bin"));
    EXPECT_FALSE(std::filesystem::exists(folder / "backup"));
    ASSERT_TRUE(window.ReadInto((folder / "tessaro_backup").string(), "Success"));
    EXPECT_EQ(Velmara::Testing::ReadFile((folder / "tessaro_backup.bin").string()), kImage);
}

// The unit's image replaces the chosen file only once it is read whole and saved: on a disk with no
// room for it, an older image in the file stays as it was and the status says why.
TEST(FirmwareToFileOnAFullDisk, LeavesTheOldFileAndSaysTheDiskIsFull)
{
    const Velmara::Testing::SmallDisk disk;
    if (!disk.IsAvailable())
        GTEST_SKIP() << disk.Why();
    const std::filesystem::path file = disk.Path() / "saved.tsloft";
    const std::string old(100, '\x5A');
    std::ofstream(file, std::ios::binary) << old;
    ASSERT_TRUE(disk.Fill());

    FirmwareToFileWindow window("TSLoft");
    ASSERT_TRUE(window.Open());
    ASSERT_TRUE(window.ReadInto(file.string(),
                                "The disk is full: the firmware was not saved, and the file is as it was."));
    EXPECT_EQ(Velmara::Testing::ReadFile(file.string()), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.Path()), {}), 2)
        << "nothing but the file and the filler: no temporary is left";

    disk.Empty();
    // As a hand does, the second read waits for the unit to be back from its restart.
    ASSERT_TRUE(window.harness.PumpUntil([&] { return window.harness.UnitOpenings() == 2; }))
        << window.harness.LogText();
    ASSERT_TRUE(window.ReadInto(file.string(), "Success"));
    EXPECT_EQ(Velmara::Testing::ReadFile(file.string()), kImage);
}

INSTANTIATE_TEST_SUITE_P(
    Models, FirmwareToFile,
    ::testing::Values(FirmwareToFileModel{"TS2", "save Select your Firmware File *.bin", ".bin"},
                      FirmwareToFileModel{"TSLoft", "save Select your Firmware File *.tsloft", ".tsloft"},
                      FirmwareToFileModel{"TSOctavo", "save Select your Firmware File *.tsoctavo",
                                          ".tsoctavo"}),
    [](const ::testing::TestParamInfo<FirmwareToFileModel>& info) { return std::string(info.param.model); });

}  // namespace
}  // namespace Velmara::Tessaro
