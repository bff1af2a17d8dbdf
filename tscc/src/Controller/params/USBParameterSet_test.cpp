/*
 * Runs a USBParameterSet on small XML descriptions written to a temporary folder and checks
 * look-ups, the dummy fallback, value writes and view notifications. LoadBase yields identifiers 0
 * and 1 and LoadDevice 100 to 103, because "next" counts up in document order, and the tests rely
 * on those numbers. Each test loads only what it needs, since some depend on a map being empty or
 * on the application parameters not being loaded yet.
 */
#include "tscc/src/Controller/params/USBParameterSet.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/IParameterView.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Velmara {
namespace {

class CountingView : public JuceVelmaraLib::DeclarativeUI::IParameterView {
public:
    void UpdateViewFromModel(std::uint32_t) override { ++updates; }
    void GetParamValueAsString(std::string&, int) override {}
    int updates = 0;
};

class ParameterSetTest : public ::testing::Test {
protected:
    // Other tests lean on two details here: "BASE_Device Selection" has no valtype and holds a
    // float, and "BASE_Text" has a fixed size of four bytes.
    void LoadBase()
    {
        ASSERT_TRUE(mSet.LoadBaseParametersFrom(mFolder.WriteFile("param_base.xml", R"(<rootnode><internal>
            <param name="BASE_Device Selection" paramid="next"/>
            <param name="BASE_Text" paramid="next" valtype="string" data-size="4"/>
          </internal></rootnode>)")));
    }
    // Gives Base_Gain 100, Clock Source 101, Sample Rate 102 and Buffer Size 103. The mixed case
    // of "Base_Gain" is deliberate test data for the prefix check.
    void LoadDevice()
    {
        ASSERT_TRUE(mSet.LoadDeviceParameters(mFolder.WriteFile("loft/param.xml", R"(<rootnode>
            <usb vendor-id="0x7E55" product-id="0xE504" sku="L" velmara-product-id="4">
              <interface interface-id="0" type="audio-control">
                <param name="Base_Gain" paramid="next" entity-id="10" control-selector="FU_VOLUME_CONTROL" channel-number="1"/>
                <param name="Clock Source" paramid="next" type="clock" entity-id="40" clock-ids="1"/>
                <param name="Sample Rate" paramid="next" type="sample-rate" entity-id="41"><item text="48000"/></param>
              </interface>
              <interface interface-id="3" type="ASIO"><param name="Buffer Size" paramid="next" entity-id="7"><item text="64"/></param></interface>
            </usb></rootnode>)")));
    }

    // The category has to be the one USBParameterSet logs under, or the checks on log lines would
    // find nothing.
    Testing::LogCapture mLog{"parameters"};
    Testing::TempFolder mFolder;
    USBParameterSet mSet;
};

TEST_F(ParameterSetTest, NamesAndIdentifiersChooseTheirMap)
{
    LoadBase();
    LoadDevice();
    EXPECT_EQ(mSet.GetParam(std::string("BASE_Device Selection")).mId, 0);
    EXPECT_EQ(mSet.GetParam(std::string("Base_Gain")).mId, 100);
    // The upper-case prefix sends this name to the application parameters, which have no such
    // entry.
    EXPECT_THROW(mSet.GetParam(std::string("BASE_Gain")), std::out_of_range);
    EXPECT_EQ(mSet.GetParam(100).mName, "Base_Gain");
    // 99 is the last identifier of the application range, where only 0 and 1 are loaded.
    EXPECT_THROW(mSet.GetParam(99), std::out_of_range);
    try {
        // -1 is looked up among the device parameters, and the message still shows it as a signed
        // number.
        mSet.GetParam(-1);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "no parameter with id -1");
    }
    EXPECT_EQ(mSet.GetDeviceFolderName(), "loft");
    EXPECT_EQ(mSet.GetUsbInfo().mVelmaraProductId, 4);
}

// A name leads to the parameter itself: in a copy its own, where names repeat the lowest
// identifier's, and after another load only the names that load holds.
TEST_F(ParameterSetTest, ANameFindsItsParameterInTheSetThatHoldsIt)
{
    LoadBase();
    ASSERT_TRUE(mSet.LoadDeviceParameters(mFolder.WriteFile("twice/param.xml", R"(<rootnode>
        <usb vendor-id="0x7E55" product-id="0xE504" sku="L" velmara-product-id="4">
        <interface interface-id="0" type="audio-control">
          <param name="Gain" paramid="next" entity-id="10" control-selector="FU_VOLUME_CONTROL" channel-number="1"/>
          <param name="Gain" paramid="next" entity-id="11" control-selector="FU_VOLUME_CONTROL" channel-number="1"/>
        </interface></usb></rootnode>)")));
    // Comparing addresses shows that the name leads to the stored parameter itself, not to an
    // equal one.
    EXPECT_EQ(&mSet.GetParam(std::string("Gain")), &mSet.GetParam(100));

    USBParameterSet copy;
    copy.CopyLoadedFrom(mSet);
    // This would fail if the copy had taken over the index pointers, which lead into mSet.
    EXPECT_EQ(&copy.GetParam(std::string("Gain")), &copy.GetParam(100));
    EXPECT_EQ(&copy.GetParam(std::string("BASE_Text")), &copy.GetParam(1));

    LoadDevice();
    EXPECT_THROW(mSet.GetParam(std::string("Gain")), std::out_of_range);
    EXPECT_EQ(&mSet.GetParam(std::string("Buffer Size")), &mSet.GetParam(103));
    EXPECT_EQ(&copy.GetParam(std::string("Gain")), &copy.GetParam(100)) << "the copy keeps its own";
}

TEST_F(ParameterSetTest, DummyParameterOnlyWhileTheMapIsEmpty)
{
    EXPECT_EQ(mSet.GetParamOrDummy(150).mId, -1);
    LoadDevice();
    EXPECT_THROW(mSet.GetParamOrDummy(150), std::out_of_range);
}

TEST_F(ParameterSetTest, AddressLookUps)
{
    LoadDevice();
    // 0x0202 is what the loader makes of FU_VOLUME_CONTROL. It is logged in decimal below, as 2 *
    // 256 + 2 = 514.
    EXPECT_EQ(mSet.GetAudioControlParam(0, 10, 0x0202, 1).mName, "Base_Gain");
    EXPECT_EQ(mSet.GetParamByAddress(0, 10, 0x0202, 2).mId, -1);
    EXPECT_EQ(
        mLog.LinesWith("Audio control parameter not found (interface:0, unit:10, control:514, channel: 2)")
            .size(),
        1u);
    EXPECT_EQ(mSet.GetClockParam().mName, "Clock Source");
    EXPECT_EQ(mSet.GetSampleRateParam(0, 41).mName, "Sample Rate");
    // Unit 40 exists on this interface but is the clock, so the type check turns it down.
    EXPECT_EQ(mSet.GetSampleRateParam(0, 40).mId, -1);
    EXPECT_EQ(mSet.GetAsioParam(3, 7).mName, "Buffer Size");
    EXPECT_TRUE(mSet.SetClockValues(0, 40, {"Internal", "ADAT"}));
    EXPECT_EQ(mSet.GetClockParam().mItems.size(), 2u);
    EXPECT_FALSE(mSet.SetClockValues(0, 41, {"x"}));
}

TEST_F(ParameterSetTest, WritesWaitForTheApplicationParameters)
{
    LoadDevice();
    // Parameter 100 exists, but the write returns before any look-up because the application
    // parameters are not loaded. That is also why nothing is logged.
    mSet.SetFloatValue(100, 0.25f, true);
    EXPECT_EQ(mSet.GetParam(100).mValue.GetFloat(), 0.0f);
    EXPECT_TRUE(mLog.LinesWith("SetParamValue failed").empty());

    LoadBase();
    mSet.SetFloatValue(100, 0.25f, false);
    EXPECT_EQ(mSet.GetParam(100).mValue.GetFloat(), 0.25f);
    mSet.SetFloatValue(150, 0.25f, false);
    EXPECT_EQ(mLog.LinesWith("SetParamValue failed: no parameter with id 150").size(), 1u);
}

TEST_F(ParameterSetTest, ViewsAreToldOfChangedValuesOnly)
{
    LoadBase();
    CountingView view;
    mSet.AttachView(1, &view);
    mSet.SetTextValue(1, "ab", true);
    EXPECT_EQ(view.updates, 1);
    EXPECT_EQ(mSet.GetParam(1).GetValueAsString(), "ab");
    // The value holds four bytes, "ab" and two zeros, so size and content both match and the write
    // returns before notifying.
    mSet.SetParamValue(1, "ab\0\0", 4, true);  // the bytes it already holds
    EXPECT_EQ(view.updates, 1);
    // No view is attached to parameter 0, so only the next write raises the count, from 1 to 2.
    mSet.SetFloatValue(0, 0.5f, true);
    mSet.SetFloatValue(1, 0.5f, true);
    EXPECT_EQ(view.updates, 2);
    mSet.DetachView(1, &view);
    mSet.SetFloatValue(1, 0.7f, true);
    EXPECT_EQ(view.updates, 2);
    mSet.AttachView(77, &view);
    EXPECT_EQ(mLog.LinesWith("AttachView failed: no parameter with id 77").size(), 1u);
}

TEST_F(ParameterSetTest, ShortBytesForAFloatAreNotOverRead)
{
    LoadBase();
    const std::uint8_t one = 1;
    // The other three bytes come from the zero padding in SetParamValue, and the value keeps its
    // float type.
    mSet.SetParamValue(0, &one, 1, false);
    EXPECT_EQ(mSet.GetParam(0).mValue.GetType(), ParamValue::kType_Float);
    EXPECT_EQ(mSet.GetParam(0).mValue.GetData()[0], 1);
    EXPECT_EQ(mSet.GetParam(0).mValue.GetData()[3], 0);
}

}  // namespace
}  // namespace Velmara
