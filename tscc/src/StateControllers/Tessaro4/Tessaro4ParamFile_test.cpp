#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/StateControllers/testing/ModelTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::Tessaro::TS4 {
namespace {

// The shipped description of the 0xE504 unit.
class Tessaro4ParamFileTest : public testing::Test {
protected:
    void SetUp() override { Testing::LoadShippedDescription(set, "TSLoft"); }

    USBParameterSet set;
};

TEST_F(Tessaro4ParamFileTest, IdentifiesTheModelAndAddressesTheClockAndAsioSettings)
{
    EXPECT_EQ(set.GetUsbInfo().mProductId, "0xE504");
    EXPECT_EQ(set.GetDeviceFolderName(), "TSLoft");
    EXPECT_EQ(set.GetSampleRateParam(0, 40).mName, "Sample Rate");
    EXPECT_FLOAT_EQ(set.GetSampleRateParam(0, 40).GetNormalisedValue(176400), 0.8f);
    EXPECT_TRUE(set.SetClockValues(0, 40, {"Internal", "S/PDIF", "ADAT", "Word Clock"}));
    EXPECT_EQ(set.GetAsioParam(6, 0).mName, "Buffer Size");
    EXPECT_EQ(set.GetAsioParam(6, 1).mName, "ASIO Safe Mode");
    EXPECT_GE(set.GetDeviceParams().begin()->first, 100);
    EXPECT_EQ(set.GetParam("Firmware Upgrade").GetType(), USBParameterType::Dfu);
    EXPECT_EQ(set.GetParam("Currently Upgrading").mValue.GetFloat(), 0.0f);
}

TEST_F(Tessaro4ParamFileTest, ConvertsEachKindOfValue)
{
    struct Case {
        const char* name;
        float value;  // in the parameter's units (dB, item index, 0/1)
        float normalised;
    };
    const Case cases[] = {
        {"Mixer 3 USB 6 Level", 12.0f, 1.0f},
        {"Mixer 1 Analog 1 Level", -127.0f, 0.0f},
        {"Analog Output 2 Level", -76.0f, 0.0f},
        {"Speakers Trim Level", 0.0f, 0.5f},
        {"Input 8 Gain", 24.0f, 1.0f},
        {"Input 3 Range Mic", 2.0f, 1.0f},
        {"Input 2 Type", 1.0f, 1.0f / 3.0f},
        {"Speakers Dim Level", 1.0f, 1.0f},
        {"Loopback Source", 3.0f, 1.0f},
        {"Internal Clock Source", 2.0f, 2.0f / 3.0f},
        {"Mixer 2 SPDIF 1 Stereo Show", 1.0f, 1.0f},
        {"ADAT Output 7-8 Source", 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const USBParameter& parameter = set.GetParam(c.name);
        EXPECT_NEAR(parameter.GetNormalisedValue(c.value), c.normalised, 1e-6);
        EXPECT_NEAR(parameter.GetScaledValue(c.normalised), c.value, 1e-4);
    }
    EXPECT_EQ(set.GetParam("Minimum Firmware Version").GetValueAsString(), "1.0.0");
    EXPECT_EQ(set.GetParam("Device Name").mValue.GetType(), ParamValue::kType_Raw);
}

}  // namespace
}  // namespace Velmara::Tessaro::TS4
