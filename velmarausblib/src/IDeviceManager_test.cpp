#include "velmarausblib/src/IDeviceManager.h"

#include "velmarausblib/src/AudioInterface.h"
#include "velmarausblib/src/BulkInterface.h"
#include "velmarausblib/src/DfuInterface.h"
#include "velmarausblib/src/testing/ConnectionRecorder.h"

#include <gtest/gtest.h>

#include <libusb-1.0/libusb.h>

namespace Velmara::USB {
namespace {

TEST(NullDeviceManagerTest, HasNoDevicesAndSucceedsAtEveryFirmwareStep)
{
    NullDeviceManager manager(DeviceManagerType::Null, {{0xE502, "", InterfaceKind::Audio}});
    const UniqueDeviceIdentifier id(0x7E55, 0xE502, "u", "S", "1");
    EXPECT_EQ(manager.GetDeviceCount(), 0);
    EXPECT_TRUE(manager.GetDevices().empty());
    EXPECT_FALSE(manager.IsConnected(id));
    EXPECT_FALSE(manager.IsDevicePresent(0xE502, 0x7E55));
    EXPECT_FALSE(manager.GetAudioInterface(id));
    EXPECT_FALSE(manager.GetDfuInterface(id));
    EXPECT_FALSE(manager.GetBulkInterface(id));
    EXPECT_FALSE(manager.GetCollageInterface(id));
    EXPECT_FALSE(manager.GetProtoxydeInterface(id));
    EXPECT_FALSE(manager.GetLoaderInterface(id));

    libusb_device_descriptor descriptor{};
    descriptor.idVendor = 0x1234;
    EXPECT_EQ(manager.GetDeviceDescriptor(id, descriptor), DeviceStatus::Success);
    EXPECT_EQ(descriptor.idVendor, 0x1234);

    DfuProgress progress;
    EXPECT_EQ(manager.SelectDfuDevice(id), DeviceStatus::Success);
    EXPECT_EQ(manager.StartDfuDownload(0, false), DeviceStatus::Success);
    EXPECT_EQ(manager.StartDfuUpload(), DeviceStatus::Success);
    EXPECT_EQ(manager.GetDfuStatus(progress), DeviceStatus::Success);
    EXPECT_EQ(manager.EndDfu(true), DeviceStatus::Success);
    EXPECT_TRUE(manager.IsDfuDeviceSelected());
    EXPECT_TRUE(manager.RefreshDevices());

    UniqueDeviceIdentifier unchanged = id;
    EXPECT_FALSE(manager.CompleteIdentifier(unchanged));
    EXPECT_EQ(unchanged.uid, "u");
}

// A manager whose known units are set by the test, to check the base operations.
class FixedDeviceManager : public NullDeviceManager {
public:
    FixedDeviceManager() : NullDeviceManager(DeviceManagerType::Null, {}) {}
    std::set<UniqueDeviceIdentifier> GetDevices() override { return devices; }
    bool IsConnected(const UniqueDeviceIdentifier& id) override
    {
        for (const auto& known : devices)
            if (known == id)
                return true;
        return false;
    }
    std::set<UniqueDeviceIdentifier> devices;
};

TEST(DeviceManagerBaseTest, CompleteIdentifierCopiesTheStoredIdentifier)
{
    FixedDeviceManager manager;
    manager.devices = {
        UniqueDeviceIdentifier(0x7E55, 0xE502, "USB\\VID_7E55&PID_E502\\ABC", "ABC", "1230000")};

    // Same serial and location: the stored uid comes in; equal under identifier equality.
    UniqueDeviceIdentifier sameKey(0x7E55, 0xE502, "usb\\vid_7e55&pid_e502\\abc", "ABC", "1230000");
    EXPECT_FALSE(manager.CompleteIdentifier(sameKey));
    EXPECT_EQ(sameKey.uid, "USB\\VID_7E55&PID_E502\\ABC");

    // Connected by serial, but ordered before the stored one (no location): left as it was.
    UniqueDeviceIdentifier serialOnly(0x7E55, 0xE502, "", "ABC", "");
    EXPECT_FALSE(manager.CompleteIdentifier(serialOnly));
    EXPECT_EQ(serialOnly.uid, "");

    UniqueDeviceIdentifier unknown(0x7E55, 0xE502, "", "XYZ", "");
    EXPECT_FALSE(manager.CompleteIdentifier(unknown));
    EXPECT_EQ(unknown.uid, "");
}

TEST(DeviceManagerBaseTest, ListenersAreToldInRegistrationOrder)
{
    FixedDeviceManager manager;
    Testing::ConnectionRecorder first;
    Testing::ConnectionRecorder second;
    manager.AddListener(&first);
    manager.AddListener(&second);
    manager.NotifyListeners(UniqueDeviceIdentifier(0x7E55, 0xE502, "a", "", ""), true);
    const auto heard = Testing::NamedBy(&UniqueDeviceIdentifier::uid, first.Changes());
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{"a", true}}));
    EXPECT_EQ(Testing::NamedBy(&UniqueDeviceIdentifier::uid, second.Changes()), heard);
}

TEST(ProductListTest, EmptyListAcceptsAllAndFirstEntryGivesTheForcedKind)
{
    const std::vector<ProductEntry> none;
    EXPECT_TRUE(ProductAccepted(none, 0x1234));
    EXPECT_EQ(ForcedInterfaceKind(none, 0x1234), InterfaceKind::None);

    const std::vector<ProductEntry> list = {{0xE50E, "", InterfaceKind::Audio},
                                            {0xE50E, "", InterfaceKind::Dfu}};
    EXPECT_TRUE(ProductAccepted(list, 0xE50E));
    EXPECT_FALSE(ProductAccepted(list, 0xE502));
    EXPECT_EQ(ForcedInterfaceKind(list, 0xE50E), InterfaceKind::Audio);
}

TEST(UsbTypesTest, StatusAndStateTexts)
{
    EXPECT_STREQ(StatusName(DeviceStatus::Success), "Success");
    EXPECT_STREQ(StatusName(DeviceStatus::DeviceBusy), "Device is busy");
    EXPECT_STREQ(StatusName(DeviceStatus::IoError), "IO Error");
    EXPECT_STREQ(StatusName(static_cast<DeviceStatus>(15)), "Unknown status");
    EXPECT_EQ(DeviceStatusNames.size(), 15u);
    EXPECT_STREQ(DfuStateName(DfuState::EnteringDfuMode), "Entering Dfu Mode");
    EXPECT_STREQ(DfuStateName(DfuState::Failed), "Failed");

    OpenParameters a;
    OpenParameters b;
    EXPECT_EQ(a, b);
    b.deviceIndex = 1;
    EXPECT_NE(a, b);
}

TEST(DfuStatusTextTest, KnownCodesAndUnknownOnes)
{
    EXPECT_STREQ(DfuStatusToString(0), "No error");
    EXPECT_STREQ(DfuStatusToString(10),
                 "Device\u2019s firmware is corrupt.  It cannot return to run-time (non-DFU) operations.");
    EXPECT_STREQ(DfuStatusToString(0x10F), "Device stalled an unexpected request.");  // low byte only
    EXPECT_STREQ(DfuStatusToString(16), "Unknown Status.");
}

}  // namespace
}  // namespace Velmara::USB
