// The application in the test's process shows the device view of each model's simulated unit with
// no error logged, and the "No Device" panel once the unit is unplugged.

#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;

struct ModelRow {
    const char* model;
    const char* serial;
};

class DeviceViewOfEachModel : public ::testing::TestWithParam<ModelRow> {};

TEST_P(DeviceViewOfEachModel, ShowsWithoutErrorsUntilTheUnitIsUnplugged)
{
    const ModelRow row = GetParam();
    Testing::ApplicationHarness harness(row.model, row.serial);
    ASSERT_TRUE(harness.Start()) << harness.LogText();
    ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
    // The unit's state has been read once.
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.ValueOf("IsInit") == 1.0f; })) << harness.LogText();
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());

    ASSERT_TRUE(harness.Sim().Unplug(row.serial));
    EXPECT_TRUE(harness.PumpUntil([&] { return harness.NoDeviceShows(); })) << harness.LogText();
    EXPECT_FALSE(harness.DeviceViewShows());
}

INSTANTIATE_TEST_SUITE_P(Models, DeviceViewOfEachModel,
                         ::testing::Values(ModelRow{"TSLoft", "TSLSIM0001"}, ModelRow{"TS2", "TS2SIM0001"},
                                           ModelRow{"TSOctavo", "TSOSIM0001"}),
                         [](const ::testing::TestParamInfo<ModelRow>& info) {
                             return std::string(info.param.model);
                         });

}  // namespace
}  // namespace Velmara::Tessaro
