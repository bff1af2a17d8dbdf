/*
 * Loads the shipped parameter description and checks that the controller's expectations of it
 * hold. The tests cover the model's identity and its clock and ASIO settings, the conversion
 * between natural and normalised values in both directions, and the flags that keep view
 * parameters inside the application. No unit is involved: the checks run against the loaded set
 * alone.
 */
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/StateControllers/testing/ModelTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Tessaro::TS4 {
namespace {

// The shipped description of the 0xE504 unit.
class Tessaro4ParamFileTest : public testing::Test {
protected:
    void SetUp() override { Testing::LoadShippedDescription(set, "TSLoft"); }

    // Each test gets its own fixture and loads the set afresh, so the clock names set in one test
    // do not reach another.
    USBParameterSet set;
};

TEST_F(Tessaro4ParamFileTest, IdentifiesTheModelAndAddressesTheClockAndAsioSettings)
{
    EXPECT_EQ(set.GetUsbInfo().mProductId, "0xE504");
    EXPECT_EQ(set.GetDeviceFolderName(), "TSLoft");
    EXPECT_EQ(set.GetSampleRateParam(0, 40).mName, "Sample Rate");
    // The value fits a list position: 176400 is at index 4 of the six rates that RateOfIndex
    // knows, and 4 / 5 = 0.8.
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
    // Most rows sit at an end of a range or list, where a wrong limit shows at once. The others
    // check positions between: a trim of 0 dB in -12..12 is 12 / 24 = 0.5, and item 1 of a
    // four-item list is 1/3.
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
        // The way back is checked with a wider tolerance, since an error in the normalised value
        // is multiplied by the parameter's range, up to 139 dB for a mixer level.
        EXPECT_NEAR(parameter.GetScaledValue(c.normalised), c.value, 1e-4);
    }
    EXPECT_EQ(set.GetParam("Minimum Firmware Version").GetValueAsString(), "1.0.0");
    EXPECT_EQ(set.GetParam("Device Name").mValue.GetType(), ParamValue::kType_Raw);
}

// The parameters only the views bind stay in the application: never sent to the unit nor exported.
TEST_F(Tessaro4ParamFileTest, KeepsTheViewOnlyParametersOutOfTheUnitAndThePresets)
{
    for (const char* name : {"Mixer 1 Analog 1 Select", "Mixer 3 USB 6 VuMeterEnabled", "Mixer Copy Target",
                             "LaunchImport", "Skin"}) {
        SCOPED_TRACE(name);
        const USBParameter& parameter = set.GetParam(name);
        EXPECT_TRUE(parameter.mIsApplication);
        EXPECT_FALSE(parameter.mSendToDevice);
        EXPECT_FALSE(parameter.HasFlag(kFlagExportable));
    }
    EXPECT_EQ(set.GetParam("Mixer 2 ADAT 8 VuMeterEnabled").mValue.GetFloat(), 1.0f);
    EXPECT_EQ(set.GetParam("Mixer 2 ADAT 8 Select").mValue.GetFloat(), 0.0f);
    // Equal lists mean that an item index stands for the same mixer in both parameters.
    EXPECT_EQ(set.GetParam("Mixer Copy Target").mItems, set.GetParam("Current Mixer").mItems);
    EXPECT_EQ(set.GetParam("Skin").mItems, (std::vector<std::string>{"Default", "Light"}));
    EXPECT_TRUE(set.GetParam("Skin").HasFlag(kFlagSavedInDevicePref));
}

}  // namespace
}  // namespace Velmara::Tessaro::TS4
