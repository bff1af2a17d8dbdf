#include "usbemulation/EmulatedBus.h"

#include "basictools/testing/Inbox.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "velmarausblib/src/DfuInterface.h"
#include "velmarausblib/src/LibusbDeviceManager.h"
#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/devices/TSDevice.h"
#include "velmarausblib/src/devices/TSManager.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"
#include "velmarausblib/src/driverapi/LibusbDriverApi.h"
#include "velmarausblib/src/protocol/Dfu.h"
#include "velmarausblib/src/protocol/StateProtocol.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

namespace Velmara::UsbEmulation {
namespace {

using namespace std::chrono_literals;
namespace ProductId = TessaroLib::ProductId;

constexpr auto Patience = 2s;  // a bound on the waits for libusb's hot-plug thread, never reached

class ConnectionInbox : public TessaroLib::TSManager::Listener {
public:
    void OnDeviceConnectionChanged(const USB::UniqueDeviceIdentifier& identifier, bool connected) override
    {
        events.Push({identifier, connected});
    }

    Velmara::Testing::Inbox<std::pair<USB::UniqueDeviceIdentifier, bool>> events;
};

// As root, runs the scope with the effective user id of "nobody" (the saved id stays root, so it
// returns), with the testbed's folders and the node's ioctl socket open to it, so that the node's
// own mode decides an open.
class UnprivilegedScope {
public:
    explicit UnprivilegedScope(const std::filesystem::path& root, const std::string& devnode)
        : mRoot(geteuid() == 0)
    {
        if (!mRoot)
            return;
        const std::filesystem::path socket = root.string() + "/ioctl" + devnode;
        for (std::filesystem::path path = socket.parent_path(); path != root.parent_path();
             path = path.parent_path())
            chmod(path.c_str(), 0755);
        for (std::filesystem::path path = root.string() + devnode; path != root; path = path.parent_path())
            chmod(path.c_str(), 0755);
        chmod(socket.c_str(), 0777);
        EXPECT_EQ(seteuid(Nobody), 0);
    }
    ~UnprivilegedScope()
    {
        if (mRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }

private:
    static constexpr uid_t Nobody = 65534;
    bool mRoot;
};

// One emulated bus for the suite (umockdev's testbed is made once per process); each test adds
// units of its own serials and unplugs them when it ends.
class EmulatedBusTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        bus = new EmulatedBus();
        ASSERT_TRUE(EmulatedBus::IsActive()) << "run under scripts/with-umockdev.sh";
    }
    static void TearDownTestSuite()
    {
        delete bus;
        bus = nullptr;
    }

    EmulatedBusTest() { home.environment.Set(USB::DriverBackends::EnvironmentVariable, "libusb"); }
    ~EmulatedBusTest() override
    {
        for (const std::string& serial : plugged)
            bus->Unplug(serial);
    }

    void Plug(const std::string& model, const std::string& serial)
    {
        ASSERT_TRUE(bus->AddUnit(MakeUnit(model, serial)));
        ASSERT_TRUE(bus->Plug(serial));
        plugged.push_back(serial);
    }

    // Opens the device with the product id and serial through the libusb back end.
    static USB::DriverHandle Open(USB::LibusbDriverApi& api, std::uint16_t productId,
                                  const std::string& serial)
    {
        const std::optional<USB::DriverHandle> handle = OpenListedDevice(api, productId, serial);
        EXPECT_TRUE(handle) << "no device " << std::hex << productId << " " << serial;
        return handle.value_or(0);
    }

    std::vector<Simulator::SimRequest> RequestsOf(const std::string& serial) const
    {
        std::vector<Simulator::SimRequest> found;
        for (const Simulator::SimRequest& request : bus->Sim().Requests())
            if (request.serial == serial)
                found.push_back(request);
        return found;
    }

    static EmulatedBus* bus;
    Velmara::Testing::IsolatedHome home;
    std::vector<std::string> plugged;
};

EmulatedBus* EmulatedBusTest::bus = nullptr;

TEST_F(EmulatedBusTest, TwoUnitsOfDifferentModelsAreListedWithTheirSerialsAndOpened)
{
    Plug("TS2", "two1");
    Plug("TSLoft", "loft1");
    USB::RegisterLibusbDriverBackend();
    {
        TessaroLib::TSManager manager({ProductId::TS2, ProductId::TS4}, L"");
        const std::set<USB::UniqueDeviceIdentifier> identifiers = manager.GetConnectedIdentifiers();
        ASSERT_EQ(identifiers.size(), 2u);
        const struct {
            std::uint16_t productId;
            const char* serial;
            const char* uid;
        } cases[] = {{ProductId::TS2, "two1", "USB\\vid_7e55&pid_e502\\TWO1"},
                     {ProductId::TS4, "loft1", "USB\\vid_7e55&pid_e504\\LOFT1"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.serial);
            const auto found = std::find_if(identifiers.begin(), identifiers.end(),
                                            [&](const auto& id) { return id.serial == c.serial; });
            ASSERT_NE(found, identifiers.end());
            EXPECT_EQ(found->pid, c.productId);
            EXPECT_EQ(found->uid, c.uid);
            ASSERT_TRUE(manager.GetDevice(*found));
        }
    }
    USB::DriverBackends::Unregister("libusb");
    EXPECT_EQ(bus->OpenNodes(), 0);
}

// The control kinds the models' state controllers use, each written and read back through the
// real libusb and usbfs: audio-class memory requests to the audio-control interface, and the
// clock entity's CUR and RANGE requests.
TEST_F(EmulatedBusTest, ParametersAndTheClockTravelBothWaysThroughUsbfs)
{
    const struct {
        const char* model;
        const char* serial;
        std::uint16_t productId;
        std::uint16_t index, subIndex;
        std::uint8_t entity;
        std::uint16_t address;
        std::uint16_t value;  // one the model's field holds
    } cases[] = {
        {"TS2", "mem2", ProductId::TS2, 12, 3, 79, 0x0C03, 0x1234},
        {"TSLoft", "mem4", ProductId::TS4, 5, 2, 79, 0x0805, 1},
        {"TSOctavo", "memx", ProductId::TSEX, 12, 3, 10, 0x0C03, 1},
    };
    USB::RegisterLibusbDriverBackend();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        Plug(c.model, c.serial);
        TessaroLib::TSManager manager({c.productId}, L"");
        const auto identifiers = manager.GetConnectedIdentifiers();
        ASSERT_EQ(identifiers.size(), 1u);
        const std::shared_ptr<TessaroLib::TSDevice> device = manager.GetDevice(*identifiers.begin());
        ASSERT_TRUE(device);
        bus->Sim().ClearRequests();
        std::uint16_t written = c.value;
        ASSERT_TRUE(device->SetParam(c.index, c.subIndex, &written, 0));
        std::uint16_t read = 0;
        ASSERT_TRUE(device->GetParam(c.index, c.subIndex, &read, 0));
        EXPECT_EQ(read, c.value);
        const auto requests = RequestsOf(c.serial);
        ASSERT_EQ(requests.size(), 2u);
        for (const Simulator::SimRequest& request : requests) {
            EXPECT_EQ(request.kind, USB::DriverRequestKind::Class);
            EXPECT_EQ(request.request, 3);  // MEM
            EXPECT_EQ(request.Entity(), c.entity);
            EXPECT_EQ(request.wValue, c.address);
            EXPECT_EQ(request.data, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(c.value),
                                                               static_cast<std::uint8_t>(c.value >> 8)}));
        }
    }
    USB::DriverBackends::Unregister("libusb");

    USB::LibusbDriverApi api;
    const USB::DriverHandle handle = Open(api, ProductId::TS2, "mem2");
    std::vector<std::uint32_t> rates;
    ASSERT_EQ(api.GetSupportedSampleRates(handle, 16, rates), USB::DriverCode::Success);
    EXPECT_EQ(rates, (std::vector<std::uint32_t>{44100, 48000, 88200, 96000, 176400, 192000}));
    ASSERT_EQ(api.SetSampleRate(handle, 96000), USB::DriverCode::Success);
    USB::DriverClockSource source;
    ASSERT_EQ(api.GetCurrentClockSource(handle, source), USB::DriverCode::Success);
    EXPECT_EQ(source.sampleRate, 96000u);
    EXPECT_EQ(source.valid, 1u);
    const auto requests = RequestsOf("mem2");
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const Simulator::SimRequest& request) {
        return request.operation == "SetSampleRate" && request.argument == 96000;
    }));
    EXPECT_EQ(api.CloseDevice(handle), USB::DriverCode::Success);
}

// The rack's state protocol is vendor requests to its communication device (0xE521): a field
// written with SET_PARAM reads back with GET_PARAM, comes back as the echo of GET_UPDATE, and
// stands in the record GET_STATE reads whole.
TEST_F(EmulatedBusTest, TheRacksStateProtocolRunsOverItsCommunicationDevice)
{
    namespace State = USB::Protocol::StateRequest;
    constexpr std::uint8_t MainState = 1;
    constexpr std::uint16_t LevelField = 36;
    constexpr std::uint16_t Sub = 5;
    constexpr std::uint32_t Device = 0;
    Plug("TSRack16", "rack1");
    USB::LibusbDriverApi api;
    const USB::DriverHandle handle = Open(api, ProductId::TSSSComm, "rack1");
    std::uint32_t transferred = 0;
    const auto vendorIn = [&](std::uint8_t request, std::uint16_t wIndex, std::uint16_t wValue,
                              std::uint16_t length) {
        std::vector<std::uint8_t> bytes(length);
        EXPECT_EQ(api.ClassVendorRequestIn(handle, Device, USB::DriverRequestKind::Vendor, request, wIndex,
                                           wValue, length, bytes.data(), transferred, 0),
                  USB::DriverCode::Success);
        bytes.resize(transferred);
        return bytes;
    };

    const std::vector<std::uint8_t> before =
        vendorIn(State::GetState + MainState, 0, 0, State::RecordBytes[MainState]);
    ASSERT_EQ(before.size(), State::RecordBytes[MainState]);
    const std::uint8_t value[] = {0x00, 0xFA};
    ASSERT_EQ(
        api.ClassVendorRequestOut(handle, Device, USB::DriverRequestKind::Vendor, State::SetParam + MainState,
                                  Sub, LevelField, 2, value, transferred, 0),
        USB::DriverCode::Success);
    EXPECT_EQ(vendorIn(State::GetParam + MainState, Sub, LevelField, 2),
              (std::vector<std::uint8_t>{0x00, 0xFA}));

    const std::vector<std::uint8_t> update =
        vendorIn(State::GetUpdate + MainState, 0, 0, State::UpdateReplyBytes);
    ASSERT_GE(update.size(), 8u);
    const auto word = [&](std::size_t i) {
        return static_cast<std::uint16_t>(update[2 * i] | (update[2 * i + 1] << 8));
    };
    EXPECT_EQ(State::UpdateReplyHeader::Decode(word(0)).flag, 0);
    EXPECT_EQ(word(1), LevelField);
    EXPECT_EQ(word(2), Sub);
    EXPECT_EQ(word(3), 0xFA00);

    const std::vector<std::uint8_t> after =
        vendorIn(State::GetState + MainState, 0, 0, State::RecordBytes[MainState]);
    ASSERT_EQ(after.size(), before.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i)
        changed += after[i] != before[i];
    EXPECT_GE(changed, 1u);
    EXPECT_LE(changed, 2u);
    EXPECT_EQ(api.CloseDevice(handle), USB::DriverCode::Success);
}

// A firmware download through the libusb device manager: the request to enter DFU mode, the unit
// back in DFU mode, the image selection, the blocks of the functional descriptor's transfer size,
// the empty end block, the status reads and the finish request that resets the unit.
TEST_F(EmulatedBusTest, AFirmwareImageIsDownloadedByteForByte)
{
    Plug("TS2", "dfu1");
    USB::LibusbManagerOptions options;
    options.dfuReturnTimeout = std::chrono::duration_cast<std::chrono::milliseconds>(Patience);
    USB::LibusbDeviceManager manager(USB::DeviceManagerType::LibusbShared, {}, 0, true, true, options);
    const USB::UniqueDeviceIdentifier id(0x7E55, ProductId::TS2, "", "dfu1", "");
    ASSERT_TRUE(manager.IsConnected(id));

    std::future<USB::DeviceStatus> selected =
        std::async(std::launch::async, [&] { return manager.SelectDfuDevice(id); });
    ASSERT_TRUE(bus->Dfu("dfu1").WaitForDetach(Patience));
    ASSERT_TRUE(bus->Reenumerate("dfu1", UnitMode::Dfu));
    ASSERT_EQ(selected.get(), USB::DeviceStatus::Success);

    std::string image(2 * DfuTransferSize + 22, '\0');
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>(i * 7 + 1);
    const Velmara::Testing::TempFolder folder;
    ASSERT_EQ(manager.GetDfuInterface(id)->SetImageFile(folder.WriteFile("image.bin", image)),
              USB::DeviceStatus::Success);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(manager.StartDfuDownload(0x10003, true), USB::DeviceStatus::Success);
    EXPECT_EQ(manager.EndDfu(false), USB::DeviceStatus::Success);  // waits for the transfer
    ::testing::internal::GetCapturedStdout();
    USB::DfuProgress progress;
    ASSERT_EQ(manager.GetDfuStatus(progress), USB::DeviceStatus::Success);
    EXPECT_EQ(progress.state, USB::DfuState::Finished);

    const EmulatedDfu& dfu = bus->Dfu("dfu1");
    const std::vector<std::uint8_t> received = dfu.Image();
    EXPECT_EQ(std::string(received.begin(), received.end()), image);
    EXPECT_EQ(dfu.SelectedImage(), 3);
    EXPECT_TRUE(dfu.Manifested());
    std::vector<std::uint16_t> blockLengths;
    for (const ControlSetup& setup : dfu.Requests())
        if (setup.request == USB::Protocol::Dfu::Request::Dnload)
            blockLengths.push_back(setup.length);
    EXPECT_EQ(blockLengths, (std::vector<std::uint16_t>{DfuTransferSize, DfuTransferSize, 22, 0}));

    EXPECT_EQ(manager.EndDfu(true), USB::DeviceStatus::Success);
    EXPECT_TRUE(dfu.Finished());
    ASSERT_TRUE(bus->Reenumerate("dfu1", UnitMode::Application));
}

// Unplugged while a thread polls it, the unit leaves the list, its usbfs files are closed and the
// polling sees failures, not a crash; plugged again it comes back under the same uid.
TEST_F(EmulatedBusTest, AUnitUnpluggedDuringPollingLeavesAndComesBack)
{
    Plug("TSLoft", "hot1");
    USB::RegisterLibusbDriverBackend();
    {
        ConnectionInbox listener;
        TessaroLib::TSManager manager({ProductId::TS4}, L"");
        manager.AddListener(&listener);
        const auto identifiers = manager.GetConnectedIdentifiers();
        ASSERT_EQ(identifiers.size(), 1u);
        const USB::UniqueDeviceIdentifier identifier = *identifiers.begin();
        std::weak_ptr<TessaroLib::TSDevice> device = manager.GetDevice(identifier);

        std::atomic<bool> stop{false};
        std::atomic<int> reads{0};
        std::thread poller([&] {
            while (!stop) {
                std::uint16_t value = 0;
                if (const auto unit = device.lock())
                    unit->GetParam(5, 2, &value, 0);
                ++reads;
            }
        });
        while (reads < 3)
            std::this_thread::yield();
        ASSERT_TRUE(bus->Unplug("hot1"));
        const auto gone = listener.events.WaitFor(1);
        stop = true;
        poller.join();
        ASSERT_EQ(gone.size(), 1u);
        EXPECT_FALSE(gone[0].second);
        EXPECT_EQ(gone[0].first.uid, identifier.uid);
        EXPECT_TRUE(manager.GetConnectedIdentifiers().empty());

        ASSERT_TRUE(bus->Plug("hot1"));
        const auto back = listener.events.WaitFor(2);
        ASSERT_EQ(back.size(), 2u);
        EXPECT_TRUE(back[1].second);
        EXPECT_EQ(back[1].first.uid, identifier.uid);
        EXPECT_EQ(manager.GetConnectedIdentifiers().size(), 1u);
        // Hot-plug events are handled in order: the removal's handling ended before the arrival came.
        EXPECT_EQ(bus->OpenNodes(true), 0);
    }
    USB::DriverBackends::Unregister("libusb");
    EXPECT_EQ(bus->OpenNodes(), 0);
}

// Without the udev rule the user may not open the unit's usbfs node: the back end names the rule
// to install. Root ignores file modes, so as root the open is made with another user id.
TEST_F(EmulatedBusTest, AUnitThatMayNotBeOpenedNamesTheUdevRule)
{
    Velmara::Testing::LogCapture log{"usb"};
    Plug("TS2", "perm1");
    const std::string devnode = bus->Devnode("perm1", ProductId::TS2);
    ASSERT_FALSE(devnode.empty());
    const std::string node = bus->RootDir() + devnode;
    USB::LibusbDriverApi api;
    ASSERT_EQ(api.EnumerateDevices(), USB::DriverCode::Success);
    ASSERT_EQ(api.GetDeviceCount(), 1u);

    ASSERT_EQ(chmod(node.c_str(), 0), 0);
    USB::DriverHandle handle = 0;
    {
        const UnprivilegedScope unprivileged(bus->RootDir(), devnode);
        EXPECT_EQ(api.OpenDeviceByIndex(0, handle), USB::DriverCode::NotAllowed);
    }
    const auto lines = log.LinesWith("add the udev rule 60-tessaro.rules");
    ASSERT_EQ(lines.size(), 1u);
    // The serial needs an open unit: the uid is the one of its place on the bus.
    EXPECT_NE(lines[0].find("USB\\vid_7e55&pid_e502\\1-"), std::string::npos) << lines[0];
    EXPECT_TRUE(log.LinesWith("not installed").empty());

    ASSERT_EQ(chmod(node.c_str(), 0666), 0);  // what the rule grants
    EXPECT_EQ(api.OpenDeviceByIndex(0, handle), USB::DriverCode::Success);
    EXPECT_EQ(api.CloseDevice(handle), USB::DriverCode::Success);
}

}  // namespace
}  // namespace Velmara::UsbEmulation
