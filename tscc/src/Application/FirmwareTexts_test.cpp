// The firmware texts of each model's window: the version the unit reports, and no update status
// before any update, never a text parameter's bytes read as a number.

#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Velmara::Tessaro {
namespace {

// The unit reports its firmware release as the binary-coded version 1.2.3.
constexpr const char* kReleaseJson = "\"release\": 291";
constexpr const char* kReleaseText = "1.2.3";

struct FirmwareTextsCase {
    std::string model;
    // The widgets of the window and the texts they must show.
    std::vector<std::pair<std::string, std::string>> texts;
};

void PrintTo(const FirmwareTextsCase& row, std::ostream* out)
{
    *out << row.model;
}

class FirmwareTexts : public ::testing::TestWithParam<FirmwareTextsCase> {
protected:
    Testing::ApplicationHarness harness{std::vector<Testing::HarnessUnit>{
        {GetParam().model, GetParam().model + "SIM0001", true, kReleaseJson}}};
};

TEST_P(FirmwareTexts, ShowTheUnitsVersionAndNoStatusBeforeAnUpdate)
{
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
    ASSERT_TRUE(harness.PumpUntil([this] { return harness.ValueOf("IsInit") == 1.0f; })) << harness.LogText();
    for (const auto& text : GetParam().texts) {
        const std::string& widget = text.first;
        const std::string& expected = text.second;
        EXPECT_TRUE(harness.PumpUntil([&] { return harness.TextOf(widget) == expected; }))
            << widget << " shows \"" << harness.TextOf(widget) << "\", not \"" << expected << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, FirmwareTexts,
    ::testing::Values(
        FirmwareTextsCase{"TS2", {{"Firmware Version Text", kReleaseText}, {"Upgrade Status Text", ""}}},
        FirmwareTextsCase{"TSLoft", {{"Firmware Version Text", kReleaseText}, {"Upgrade Status Text", ""}}},
        FirmwareTextsCase{"TSOctavo", {{"Firmware Version Text", kReleaseText}, {"Upgrade Status Text", ""}}},
        FirmwareTextsCase{
            "TSRack16",
            {{"Rack Firmware Version", kReleaseText}, {"Settings Firmware Version", kReleaseText}}}),
    [](const ::testing::TestParamInfo<FirmwareTextsCase>& info) { return info.param.model; });

}  // namespace
}  // namespace Velmara::Tessaro
