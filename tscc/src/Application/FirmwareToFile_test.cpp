// Firmware to a file in the window of every model whose settings page offers it: the save chooser
// names the model's files, the unit's firmware is read back into the chosen file (a name typed
// without the model's extension gets it) and the status says so, and nothing is written to the unit.

#include "tscc/src/Application/testing/ApplicationHarness.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using Testing::SyntheticMouse;

struct FirmwareToFileModel {
    const char* model;
    const char* chooser;    // what the save chooser is asked
    const char* extension;  // what the file typed without one is given
};

void PrintTo(const FirmwareToFileModel& model, std::ostream* out)
{
    *out << model.model;
}

class FirmwareToFile : public ::testing::TestWithParam<FirmwareToFileModel> {
protected:
    // The unit runs firmware 1.2.0: the simulated image is its release, low byte first.
    Testing::ApplicationHarness harness{std::vector<Testing::HarnessUnit>{
        {GetParam().model, std::string(GetParam().model) + "TF0001", true, "\"release\": 288"}}};
};

TEST_P(FirmwareToFile, TheUnitsFirmwareIsReadBackIntoTheChosenFile)
{
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
    auto& settings = harness.Get("Preferences Button");
    harness.Mouse().Click(settings, SyntheticMouse::Centre(settings));
    auto& button = harness.Get("Firmware Upload Button");
    ASSERT_TRUE(harness.PumpUntil([&] { return button.isShowing(); }));
    // The 0xE502 unit's files are named "tessaro_...".
    const std::string file = harness.Temp().Path().string() + "/tessaro_backup";
    harness.Prompts().fileToSave = file;
    harness.Mouse().Click(button, SyntheticMouse::Centre(button));
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.TextOf("Upgrade Status Text") == "Success"; }))
        << harness.TextOf("Upgrade Status Text") << "\n"
        << harness.LogText();
    EXPECT_EQ(harness.Prompts().choosers.back(), GetParam().chooser);
    EXPECT_EQ(Velmara::Testing::ReadFile(file + GetParam().extension), std::string("\x20\x01", 2));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(harness.Sim().DfuTarget(), "") << "nothing was written to the unit";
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
