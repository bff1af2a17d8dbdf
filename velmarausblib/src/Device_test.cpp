#include "velmarausblib/src/Device.h"

#include "velmarausblib/src/AudioInterface.h"
#include "velmarausblib/src/BulkInterface.h"
#include "velmarausblib/src/DfuInterface.h"
#include "velmarausblib/src/testing/ScriptedLibusb.h"
#include "velmarausblib/src/testing/SteppedPollClock.h"

#include <gtest/gtest.h>

namespace Velmara::USB {
namespace {

using Testing::MakeConfiguration;
using Testing::ScopedScriptedLibusb;
using Testing::ScriptedDeviceSpec;
using Testing::SteppedPollClock;

constexpr std::uint8_t Vendor = 0xFF;

struct ClassifyCase {
    const char* name;
    std::vector<std::tuple<std::uint8_t, std::uint8_t, std::uint8_t>> interfaces;
    InterfaceKind forced;
    std::vector<InterfaceKind> kinds;
    std::vector<std::pair<InterfaceKind, std::uint8_t>> descriptorOf;  // kind -> interface number
};

TEST(DeviceTest, ClassifiesTheInterfacesOfTheActiveConfiguration)
{
    const std::vector<ClassifyCase> cases = {
        {"streaming wins without forced audio",
         {{1, 1, 0}, {1, 2, 0}},
         InterfaceKind::None,
         {InterfaceKind::Audio},
         {{InterfaceKind::Audio, 1}}},
        {"control interface with forced audio",
         {{1, 1, 0}, {1, 2, 0}},
         InterfaceKind::Audio,
         {InterfaceKind::Audio},
         {{InterfaceKind::Audio, 0}}},
        {"first of two collage interfaces",
         {{Vendor, 0, 0}, {Vendor, 0, 0}},
         InterfaceKind::None,
         {InterfaceKind::CollageData},
         {{InterfaceKind::CollageData, 0}}},
        {"loader mode", {{Vendor, 6, 5}}, InterfaceKind::None, {InterfaceKind::Loader}, {}},
        {"DFU, protoxyde, unknown and other vendor interfaces",
         {{0xFE, 1, 2}, {Vendor, 1, 0}, {3, 0, 0}, {Vendor, 6, 1}},
         InterfaceKind::None,
         {InterfaceKind::Dfu, InterfaceKind::ProtoxydeData},
         {}},
    };
    const InterfaceKind all[] = {InterfaceKind::Audio,         InterfaceKind::Bulk,
                                 InterfaceKind::Dfu,           InterfaceKind::Loader,
                                 InterfaceKind::ProtoxydeData, InterfaceKind::CollageData};
    for (const ClassifyCase& c : cases) {
        ScopedScriptedLibusb libusb;
        ScriptedDeviceSpec spec;
        spec.configurations = {MakeConfiguration(c.interfaces)};
        OpenParameters parameters;
        parameters.libusbDevice = libusb->Plug(spec);
        Device device(UniqueDeviceIdentifier(0x7E55, 0xE502, "u", "", ""), parameters, 0, c.forced);
        for (InterfaceKind kind : all) {
            const bool expected = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
            EXPECT_EQ(device.HasInterface(kind), expected) << c.name << " kind " << static_cast<int>(kind);
        }
        for (const auto& [kind, number] : c.descriptorOf) {
            if (auto object = device.GetInterface(kind)) {
                EXPECT_EQ(object->GetInterfaceDescriptor().bInterfaceNumber, number) << c.name;
            }
        }
    }
}

TEST(DeviceTest, ObjectsMatchTheirKinds)
{
    ScopedScriptedLibusb libusb;
    ScriptedDeviceSpec spec;
    spec.configurations = {MakeConfiguration({{1, 2, 0}, {0xFE, 1, 2}, {Vendor, 0, 0}, {Vendor, 1, 0}})};
    OpenParameters parameters;
    parameters.libusbDevice = libusb->Plug(spec);
    Device device(UniqueDeviceIdentifier(0x7E55, 0xE502, "u", "", ""), parameters, 0, InterfaceKind::None);

    // The audio function of every back end is the driver-API one: it does not open without the driver.
    EXPECT_TRUE(InterfaceAs<AudioInterface>(device.GetInterface(InterfaceKind::Audio)));
    EXPECT_FALSE(device.OpenInterface(InterfaceKind::Audio, parameters));
    EXPECT_TRUE(InterfaceAs<DfuInterface>(device.GetInterface(InterfaceKind::Dfu)));
    EXPECT_TRUE(InterfaceAs<BulkInterface>(device.GetInterface(InterfaceKind::CollageData)));
    EXPECT_TRUE(InterfaceAs<BulkInterface>(device.GetInterface(InterfaceKind::ProtoxydeData)));
}

TEST(DeviceTest, OpeningReadsTheStringsAndTheDeviceKeepsItsReference)
{
    ScopedScriptedLibusb libusb;
    ScriptedDeviceSpec spec;
    spec.configurations = {MakeConfiguration({{Vendor, 0, 0}})};
    spec.strings = {{1, u"Velmara"}, {2, u"Tessaro 2"}, {3, u"TS2-000123"}};
    spec.manufacturerIndex = 1;
    spec.productIndex = 2;
    spec.serialIndex = 3;
    libusb_device* unit = libusb->Plug(spec);
    OpenParameters parameters;
    parameters.libusbDevice = unit;
    {
        Device device(UniqueDeviceIdentifier(0x7E55, 0xE502, "u", "", ""), parameters, 0,
                      InterfaceKind::None);
        EXPECT_EQ(device.GetContext().identifier.serial, "TS2-000123");
        EXPECT_EQ(device.GetContext().manufacturer, "Velmara");
        EXPECT_EQ(device.GetContext().product, "Tessaro 2");
        EXPECT_EQ(libusb->References(unit), 1);
        EXPECT_EQ(libusb->OpenHandles(), 1);
    }
    EXPECT_EQ(libusb->References(unit), 0);
    EXPECT_EQ(libusb->OpenHandles(), 0);
    EXPECT_EQ(libusb->OutstandingConfigDescriptors(), 0);
}

TEST(DeviceTest, UnpairedSurrogatesInTheUnitsStringsBecomeQuestionMarks)
{
    ScopedScriptedLibusb libusb;
    ScriptedDeviceSpec spec;
    spec.configurations = {MakeConfiguration({{Vendor, 0, 0}})};
    spec.strings = {{1, {u'V', 0xD83C, u'x'}}, {2, {0xDFB5, 0xD83C, 0xDFB5}}, {3, {u'S', 0xD83C}}};
    spec.manufacturerIndex = 1;
    spec.productIndex = 2;
    spec.serialIndex = 3;
    OpenParameters parameters;
    parameters.libusbDevice = libusb->Plug(spec);

    Device device(UniqueDeviceIdentifier(0x7E55, 0xE502, "u", "", ""), parameters, 0, InterfaceKind::None);
    EXPECT_EQ(device.GetContext().manufacturer, "V?x");
    EXPECT_EQ(device.GetContext().product, "?\xf0\x9f\x8e\xb5");
    EXPECT_EQ(device.GetContext().identifier.serial, "S?");
}

TEST(DeviceTest, AUnitThatCannotBeOpenedOffersNothing)
{
    ScopedScriptedLibusb libusb;
    ScriptedDeviceSpec spec;
    spec.configurations = {MakeConfiguration({{0xFE, 1, 2}})};
    OpenParameters parameters;
    parameters.libusbDevice = libusb->Plug(spec);
    libusb->FailNext("libusb_open", LIBUSB_ERROR_ACCESS);
    Device device(UniqueDeviceIdentifier(0x7E55, 0xE502, "u", "", ""), parameters, 0, InterfaceKind::None);
    EXPECT_FALSE(device.HasInterface(InterfaceKind::Dfu));
}

TEST(DeviceTest, CloseAllInterfacesWaitsNineTimesForAnotherHolder)
{
    ScopedScriptedLibusb libusb;
    ScriptedDeviceSpec spec;
    spec.configurations = {MakeConfiguration({{0xFE, 1, 2}})};
    OpenParameters parameters;
    parameters.libusbDevice = libusb->Plug(spec);
    auto clock = std::make_shared<SteppedPollClock>(true);
    Device device(UniqueDeviceIdentifier(0x7E55, 0xE502, "u", "", ""), parameters, 0, InterfaceKind::None,
                  clock);
    const auto held = device.GetInterface(InterfaceKind::Dfu);
    ASSERT_TRUE(held);
    EXPECT_EQ(device.CloseAllInterfaces(), DeviceStatus::Success);
    EXPECT_EQ(clock->Sleeps(), std::vector<std::chrono::milliseconds>(9, std::chrono::milliseconds(100)));
}

TEST(DeviceTest, CreateUidFromDevicePaths)
{
    const std::pair<const char*, const char*> cases[] = {
        {"\\\\?\\usb#vid_7e55&pid_e502#abc123#{a5dcbf10-6530-11d2-901f-00c04fb951ed}",
         "USB\\vid_7e55&pid_e502\\ABC123"},
        {"\\\\?\\usb##vid_7e55&pid_e504#serial##{guid}", "USB\\vid_7e55&pid_e504\\SERIAL"},
        {"no separators", "kept"},
        {"a#b#c", "kept"},
    };
    for (const auto& [path, expected] : cases) {
        std::string uid = "kept";
        CreateUid(path, uid);
        EXPECT_EQ(uid, expected) << path;
    }
}

}  // namespace
}  // namespace Velmara::USB
