#include "velmarausblib/src/LibusbDeviceManager.h"

#include "basictools/core/CException.h"
#include "basictools/testing/TestEnvironment.h"

#include "velmarausblib/src/DeviceManagerFactory.h"
#include "velmarausblib/src/DfuInterface.h"
#include "velmarausblib/src/libusb_wrapper/LibusbWrapper.h"
#include "velmarausblib/src/libusb_wrapper/NullLibusb.h"
#include "velmarausblib/src/testing/ConnectionRecorder.h"
#include "velmarausblib/src/testing/ScriptedLibusb.h"
#include "velmarausblib/src/testing/SteppedPollClock.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmara::USB {
namespace {

using Testing::ControlAnswer;
using Testing::ControlCall;
using Testing::MakeConfiguration;
using Testing::ScopedScriptedLibusb;
using Testing::ScriptedDeviceSpec;

constexpr int KeepInstalled = 2;

ScriptedDeviceSpec Unit(std::uint16_t product, std::uint8_t bus, std::vector<std::uint8_t> ports,
                        std::u16string serial = u"", std::uint16_t vendor = 0x7E55)
{
    ScriptedDeviceSpec spec;
    spec.vendorId = vendor;
    spec.productId = product;
    spec.bus = bus;
    spec.ports = std::move(ports);
    spec.configurations = {
        MakeConfiguration({{1, 1, 0}, {0xFE, 1, 2}}, {{1, Testing::DfuFunctionalDescriptor(4)}})};
    if (!serial.empty()) {
        spec.strings[3] = serial;
        spec.serialIndex = 3;
    }
    return spec;
}

LibusbManagerOptions TestOptions()
{
    LibusbManagerOptions options;
    options.dfuReturnTimeout = std::chrono::milliseconds(0);
    options.clockFactory = [] { return std::make_shared<Testing::SteppedPollClock>(true); };
    return options;
}

TEST(LibusbDeviceManagerTest, LocationTextsFromBusAndPorts)
{
    ScopedScriptedLibusb libusb;
    const std::tuple<std::uint8_t, std::vector<std::uint8_t>, const char*> cases[] = {
        {1, {2, 3}, "1230000"},
        {0x0A, {1}, "a100000"},
        {0x10, {1, 4, 2}, "10142000"},
        {0, {}, "00000000"},
        {2, {1, 2, 3, 4, 5, 6, 7}, "2123456"},
    };
    for (const auto& [bus, ports, expected] : cases)
        EXPECT_EQ(LibusbDeviceManager::MakeLocationId(libusb->Plug(Unit(0xE502, bus, ports))), expected);
}

TEST(LibusbDeviceManagerTest, EnumeratesTheFamilysUnitsOfItsProducts)
{
    ScopedScriptedLibusb libusb;
    libusb->Plug(Unit(0xE502, 1, {1}, u"TS2-1"));
    libusb->Plug(Unit(0xE504, 1, {2}));
    libusb->Plug(Unit(0xE502, 1, {3}, u"", 0x1234));
    libusb->Plug(Unit(0xE520, 1, {4}));

    LibusbDeviceManager filtered(DeviceManagerType::LibusbShared,
                                 {{0xE502, "", InterfaceKind::None}, {0xE504, "", InterfaceKind::None}},
                                 KeepInstalled, false, true, TestOptions());
    const auto devices = filtered.GetDevices();
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices.begin()->pid, 0xE502);
    EXPECT_EQ(devices.begin()->serial, "TS2-1");
    EXPECT_EQ(devices.begin()->locationId, "1100000");
    EXPECT_TRUE(filtered.IsConnected(UniqueDeviceIdentifier(0x7E55, 0xE502, "", "ts2-1", "")));
    EXPECT_TRUE(filtered.IsDevicePresent(0xE502, 0x1234));  // any unit on the bus

    LibusbDeviceManager unfiltered(DeviceManagerType::LibusbShared, {{0xE502, "", InterfaceKind::None}},
                                   KeepInstalled, false, false, TestOptions());
    EXPECT_EQ(unfiltered.GetDeviceCount(), 2);  // includes the other vendor's unit
}

TEST(LibusbDeviceManagerTest, HotplugEventsReconcileTheListWithTheBus)
{
    ScopedScriptedLibusb libusb;
    libusb_device* first = libusb->Plug(Unit(0xE502, 1, {1}));
    Testing::ConnectionRecorder listener;
    LibusbDeviceManager manager(DeviceManagerType::LibusbShared, {}, KeepInstalled, false, true,
                                TestOptions());
    manager.AddListener(&listener);
    const UniqueDeviceIdentifier event(0x7E55, 0xE502, "USB\\VID_7E55&PID_E502\\X", "", "");

    libusb_device* second = libusb->Plug(Unit(0xE502, 1, {2}));
    libusb_device* third = libusb->Plug(Unit(0xE504, 1, {3}));
    manager.OnHotplugEvent(event, true);
    auto arrived = Testing::NamedBy(&UniqueDeviceIdentifier::locationId, listener.Changes());
    std::sort(arrived.begin(), arrived.end());  // in bus order
    EXPECT_EQ(arrived, (std::vector<std::pair<std::string, bool>>{{"1200000", true}, {"1300000", true}}));
    EXPECT_EQ(manager.GetDeviceCount(), 3);

    manager.OnHotplugEvent(event, true);  // nothing new
    EXPECT_EQ(listener.Changes().size(), 2u);

    // One removal event reports every unit that left the bus.
    listener.Clear();
    libusb->Unplug(first);
    libusb->Unplug(third);
    manager.OnHotplugEvent(event, false);
    auto left = Testing::NamedBy(&UniqueDeviceIdentifier::locationId, listener.Changes());
    std::sort(left.begin(), left.end());  // in the order of the uids
    EXPECT_EQ(left, (std::vector<std::pair<std::string, bool>>{{"1100000", false}, {"1300000", false}}));
    EXPECT_EQ(manager.GetDeviceCount(), 1);
    EXPECT_EQ(libusb->References(first), 0);
    EXPECT_EQ(libusb->References(third), 0);
    EXPECT_EQ(libusb->References(second), 1);
}

TEST(LibusbDeviceManagerTest, HotplugPathRequiresTheFamilyVendorAndTheProductList)
{
    ScopedScriptedLibusb libusb;
    Testing::ConnectionRecorder listener;
    LibusbDeviceManager manager(DeviceManagerType::LibusbShared, {{0xE502, "", InterfaceKind::None}},
                                KeepInstalled, false, false, TestOptions());
    manager.AddListener(&listener);
    libusb->Plug(Unit(0xE502, 1, {1}, u"", 0x1234));
    libusb->Plug(Unit(0xE504, 1, {2}));
    manager.OnHotplugEvent(UniqueDeviceIdentifier(0x7E55, 0xE502, "x", "", ""), true);
    manager.OnHotplugEvent(UniqueDeviceIdentifier(0x7E55, 0xE504, "x", "", ""), true);
    EXPECT_TRUE(listener.Changes().empty());
    EXPECT_EQ(manager.GetDeviceCount(), 0);
}

TEST(LibusbDeviceManagerTest, GettersOpenTheInterfaceOnce)
{
    ScopedScriptedLibusb libusb;
    libusb->Plug(Unit(0xE502, 1, {1}, u"S"));
    LibusbDeviceManager manager(DeviceManagerType::LibusbShared, {}, KeepInstalled, false, true,
                                TestOptions());
    const UniqueDeviceIdentifier id(0x7E55, 0xE502, "", "S", "");
    auto dfu = manager.GetDfuInterface(id);
    ASSERT_TRUE(dfu);
    EXPECT_EQ(manager.GetDfuInterface(id), dfu);
    EXPECT_EQ(libusb->CallCount("libusb_claim_interface"), 1);
    EXPECT_FALSE(manager.GetLoaderInterface(id));
    EXPECT_FALSE(manager.GetDfuInterface(UniqueDeviceIdentifier(0x7E55, 0xE502, "", "other", "")));

    libusb_device_descriptor descriptor{};
    EXPECT_EQ(manager.GetDeviceDescriptor(UniqueDeviceIdentifier(0x7E55, 0xE502, "nope", "", ""), descriptor),
              DeviceStatus::GenericFailure);
    const UniqueDeviceIdentifier stored = *manager.GetDevices().begin();
    EXPECT_EQ(manager.GetDeviceDescriptor(stored, descriptor), DeviceStatus::Success);
    EXPECT_EQ(descriptor.idProduct, 0xE502);
}

TEST(LibusbDeviceManagerTest, TheBulkFunctionIsTheCollageDataInterface)
{
    ScopedScriptedLibusb libusb;
    ScriptedDeviceSpec spec = Unit(0xE502, 1, {1}, u"S");
    spec.configurations = {MakeConfiguration({{0xFF, 0, 0}, {0xFF, 1, 0}})};
    libusb->Plug(spec);
    LibusbDeviceManager manager(DeviceManagerType::LibusbShared, {}, KeepInstalled, false, true,
                                TestOptions());
    const UniqueDeviceIdentifier id(0x7E55, 0xE502, "", "S", "");
    const auto collage = manager.GetCollageInterface(id);
    ASSERT_TRUE(collage);
    EXPECT_EQ(manager.GetBulkInterface(id), collage);
    const auto protoxyde = manager.GetProtoxydeInterface(id);
    ASSERT_TRUE(protoxyde);
    EXPECT_NE(protoxyde, collage);
}

// A unit that answers every DFU request; GETSTATUS says "download idle".
ControlAnswer DfuAnswers(const ControlCall& call)
{
    if (call.requestType == 0xA1 && call.request == 3)
        return {6, {0, 0, 0, 0, 5, 0}};
    return {call.length, {}};
}

// A unit already in DFU mode: one DFU interface, with or without its functional descriptor.
ScriptedDeviceSpec DfuModeUnit(bool withFunctionalDescriptor = true)
{
    ScriptedDeviceSpec spec = Unit(0xE502, 1, {1}, u"S");
    spec.configurations = {withFunctionalDescriptor
                               ? MakeConfiguration({{0xFE, 1, 2}}, {{0, Testing::DfuFunctionalDescriptor(4)}})
                               : MakeConfiguration({{0xFE, 1, 2}})};
    return spec;
}

TEST(LibusbDeviceManagerTest, FirmwareDownloadRunsOnTheWorker)
{
    ScopedScriptedLibusb libusb;
    libusb_device* unit = libusb->Plug(DfuModeUnit());
    libusb->SetResponder(unit, DfuAnswers);
    LibusbDeviceManager manager(DeviceManagerType::LibusbShared, {}, KeepInstalled, false, true,
                                TestOptions());
    const UniqueDeviceIdentifier id(0x7E55, 0xE502, "", "S", "");

    DfuProgress progress;
    EXPECT_EQ(manager.GetDfuStatus(progress), DeviceStatus::InvalidDevice);
    EXPECT_EQ(manager.StartDfuDownload(0, false), DeviceStatus::InvalidDevice);
    ASSERT_EQ(manager.SelectDfuDevice(id), DeviceStatus::Success);  // already in DFU mode
    EXPECT_TRUE(manager.IsDfuDeviceSelected());

    const Velmara::Testing::TempFolder folder;
    const std::string image = folder.WriteFile("manager_dfu_image.bin", "0123456789");
    ASSERT_EQ(manager.GetDfuInterface(id)->SetImageFile(image), DeviceStatus::Success);
    libusb->ClearCalls();

    ::testing::internal::CaptureStdout();
    EXPECT_EQ(manager.StartDfuDownload(0x10003, true), DeviceStatus::Success);
    EXPECT_EQ(manager.EndDfu(false), DeviceStatus::Success);  // waits for the worker
    ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(manager.IsDfuDeviceSelected());
    ASSERT_EQ(manager.GetDfuStatus(progress), DeviceStatus::Success);
    EXPECT_EQ(progress.state, DfuState::Finished);
    EXPECT_EQ(progress.transferred, 10u);

    const auto calls = libusb->ControlCalls();
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const ControlCall& c) { return c.request == 0xF2; }), 0);
    const auto select =
        std::find_if(calls.begin(), calls.end(), [](const ControlCall& c) { return c.request == 0xF4; });
    ASSERT_NE(select, calls.end());
    EXPECT_EQ(select->value, 3);  // the low 16 bits of the image number

    EXPECT_EQ(manager.EndDfu(true), DeviceStatus::Success);
    EXPECT_FALSE(manager.IsDfuDeviceSelected());
    EXPECT_EQ(libusb->ControlCalls().back().request, 3);
}

// Whoever polls the progress must see a download that could not run end as "Failed".
TEST(LibusbDeviceManagerTest, DownloadThatCannotRunEndsFailed)
{
    struct Case {
        const char* what;
        bool functionalDescriptor;
        bool imageKept;
    };
    const Case cases[] = {{"image file gone", true, false}, {"no functional descriptor", false, true}};
    for (const Case& c : cases) {
        ScopedScriptedLibusb libusb;
        libusb->SetResponder(libusb->Plug(DfuModeUnit(c.functionalDescriptor)), DfuAnswers);
        LibusbDeviceManager manager(DeviceManagerType::LibusbShared, {}, KeepInstalled, false, true,
                                    TestOptions());
        const UniqueDeviceIdentifier id(0x7E55, 0xE502, "", "S", "");
        ASSERT_EQ(manager.SelectDfuDevice(id), DeviceStatus::Success);
        const Velmara::Testing::TempFolder folder;
        const std::string image = folder.WriteFile("missing_dfu_image.bin", "0123456789");
        ASSERT_EQ(manager.GetDfuInterface(id)->SetImageFile(image), DeviceStatus::Success);
        if (!c.imageKept)
            std::filesystem::remove(image);

        ::testing::internal::CaptureStderr();
        ASSERT_EQ(manager.StartDfuDownload(0, false), DeviceStatus::Success);
        EXPECT_EQ(manager.EndDfu(false), DeviceStatus::Success);  // waits for the worker
        ::testing::internal::GetCapturedStderr();
        DfuProgress last;
        DfuProgress settled;
        ASSERT_EQ(manager.GetDfuStatus(last), DeviceStatus::Success);
        ASSERT_EQ(manager.GetDfuStatus(settled), DeviceStatus::Success);
        EXPECT_EQ(settled.state, last.state) << c.what;
        EXPECT_EQ(settled.state, DfuState::Failed) << c.what << ": " << DfuStateName(settled.state);
    }
}

TEST(LibusbDeviceManagerTest, UnitThatNeverReturnsInDfuModeTimesOut)
{
    ScopedScriptedLibusb libusb;
    libusb_device* unit = libusb->Plug(Unit(0xE502, 1, {1}, u"S"));  // audio + DFU: runtime mode
    libusb->SetResponder(unit, DfuAnswers);
    LibusbDeviceManager manager(DeviceManagerType::LibusbShared, {}, KeepInstalled, false, true,
                                TestOptions());
    EXPECT_EQ(manager.SelectDfuDevice(UniqueDeviceIdentifier(0x7E55, 0xE502, "", "S", "")),
              DeviceStatus::Timeout);
    EXPECT_FALSE(manager.IsDfuDeviceSelected());
    const auto calls = libusb->ControlCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().request, 0xF2);
    EXPECT_EQ(calls.back().index, 1);  // the DFU interface
    EXPECT_EQ(manager.SelectDfuDevice(UniqueDeviceIdentifier(0x7E55, 0xE502, "", "nope", "")),
              DeviceStatus::InvalidDevice);
}

TEST(LibusbDeviceManagerTest, RegisteredManagersShareTheNotifier)
{
    ScopedScriptedLibusb libusb;
    {
        LibusbDeviceManager first(DeviceManagerType::LibusbShared, {}, KeepInstalled, true, true,
                                  TestOptions());
        {
            LibusbDeviceManager second(DeviceManagerType::LibusbShared, {}, KeepInstalled, true, true,
                                       TestOptions());
        }
        EXPECT_TRUE(HotplugHandler::IsRunning());
    }
    EXPECT_FALSE(HotplugHandler::IsRunning());
}

TEST(LibusbDeviceManagerTest, LibusbHotplugCallbacksReachTheListeners)
{
    ScopedScriptedLibusb libusb;
    Testing::ConnectionRecorder listener;
    LibusbDeviceManager manager(DeviceManagerType::LibusbShared, {}, KeepInstalled, true, true,
                                TestOptions());
    manager.AddListener(&listener);

    libusb_device* unit = libusb->Plug(Unit(0xE502, 2, {5}));
    libusb->FireHotplug(libusb->Plug(Unit(0xE502, 2, {6}, u"", 0x1234)), true);  // other vendor: filtered
    libusb->FireHotplug(unit, true);
    EXPECT_EQ(Testing::NamedBy(&UniqueDeviceIdentifier::locationId, listener.WaitFor(1)),
              (std::vector<std::pair<std::string, bool>>{{"2500000", true}}));

    libusb->Unplug(unit);
    libusb->FireHotplug(unit, false);
    // Listeners hear of a removal before the unit leaves the list.
    EXPECT_EQ(Testing::NamedBy(&UniqueDeviceIdentifier::locationId, listener.WaitFor(2)).back(),
              (std::pair<std::string, bool>{"2500000", false}));
}

TEST(DeviceManagerFactoryTest, BuildsTheManagerOfTheType)
{
    const std::vector<ProductEntry> products = {{0xE502, "", InterfaceKind::None}};
    DeviceManagerSettings settings;
    settings.products = &products;

    settings.type = static_cast<DeviceManagerType>(5);
    EXPECT_FALSE(CreateDeviceManager(settings));

    settings.type = DeviceManagerType::Null;
    auto null = CreateDeviceManager(settings);
    ASSERT_TRUE(null);
    EXPECT_TRUE(null->GetProducts().empty());
    EXPECT_TRUE(null->IsDfuDeviceSelected());

    settings.type = DeviceManagerType::LibusbNull;
    auto overNull = CreateDeviceManager(settings);
    ASSERT_TRUE(overNull);
    EXPECT_EQ(overNull->GetDeviceCount(), 0);
    EXPECT_TRUE(dynamic_cast<NullLibusb*>(LibusbWrapper::GetInstance()->Get()));
    overNull.reset();
    LibusbWrapper::GetInstance()->Reset(nullptr);

    settings.type = DeviceManagerType::LibusbShared;
    EXPECT_THROW(CreateDeviceManager(settings), CException);
}

}  // namespace
}  // namespace Velmara::USB
