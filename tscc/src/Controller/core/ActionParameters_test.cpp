/*
 * Checks that pressing and releasing an action parameter leads to the matching firmware call, with
 * a simulated unit open. SetUp starts the controller, hands it a recorder in place of real
 * firmware actions and loads a model that declares the parameters. The tests then press parameters
 * by name and compare the recorded calls or the log.
 */
#include "tscc/src/Controller/core/testing/SimulatedControllerTest.h"

#include <gtest/gtest.h>

namespace Velmara::Tessaro {
namespace {

// Notes each call as a short text, so a test can compare kinds, order and product ids in one go
// without any firmware work.
class RecordingFirmwareActions : public IFirmwareActions {
public:
    void StartFirmwareUpgrade(bool upgrade, const std::string&, const std::string&) override
    {
        // Upgrade and upload arrive through the same method, and only the flag tells them apart.
        calls.push_back(upgrade ? "upgrade" : "upload");
    }
    void DownloadLatestFirmware(const std::string& productId) override
    {
        calls.push_back("download " + productId);
    }
    void UpgradeToLatestFirmware(const std::string& productId) override
    {
        calls.push_back("latest " + productId);
    }

    std::vector<std::string> calls;
};

// The device's action parameters act when they go back to 0 (the button's release), and only
// with a device open.
class ActionParametersTest : public Testing::SimulatedControllerTest {
protected:
    void SetUp() override
    {
        AddUnit("TSLoft", "loft");
        Start();
        ASSERT_EQ(mCensus.alive, 1);
        mController->SetFirmwareActions(&mFirmware);
        // The parameters take their ids from "next", so the tests look them up by name. The
        // velmara-product-id of 4 is the id that the two latest-firmware calls are expected to
        // carry.
        ASSERT_TRUE(
            mController->Parameters().LoadDeviceParameters(mFolder.WriteFile("model/param.xml", R"(<rootnode>
            <usb vendor-id="0x7E55" product-id="0xE504" sku="L" velmara-product-id="4">
              <interface interface-id="2" type="DFU">
                <param name="Firmware Upgrade" paramid="next" valtype="bitfield"/>
                <param name="Firmware Upload" paramid="next" valtype="bitfield"/>
                <param name="Download Latest Firmware" paramid="next" valtype="bitfield"/>
                <param name="Upgrade Latest Firmware" paramid="next" valtype="bitfield"/>
                <param name="Reboot" paramid="next" valtype="bitfield"/>
              </interface>
            </usb></rootnode>)")));
    }

    void Press(const std::string& name)
    {
        const std::int32_t id = IdOf(name);
        // The 1 stands for the button going down, the 0 for its release.
        mController->SetParameterValue(1.0f, id, "", false);
        mController->SetParameterValue(0.0f, id, "", false);
    }

    ::Velmara::Testing::TempFolder mFolder;
    RecordingFirmwareActions mFirmware;
};

TEST_F(ActionParametersTest, EachActionRunsOnceOnRelease)
{
    for (const char* name :
         {"Firmware Upgrade", "Firmware Upload", "Download Latest Firmware", "Upgrade Latest Firmware"})
        Press(name);
    // The whole list is compared, so an action that also ran on the press would appear twice and
    // fail.
    EXPECT_EQ(mFirmware.calls, (std::vector<std::string>{"upgrade", "upload", "download 4", "latest 4"}));
}

TEST_F(ActionParametersTest, AnUnknownActionIsLogged)
{
    Press("Reboot");
    EXPECT_TRUE(mFirmware.calls.empty());
    // Two values are sent but one line is expected, so logging on both press and release would
    // fail.
    EXPECT_EQ(mLog.LinesWith("Could not send parameter to device: Reboot").size(), 1u);
}

}  // namespace
}  // namespace Velmara::Tessaro
