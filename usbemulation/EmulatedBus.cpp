#include "usbemulation/EmulatedBus.h"

#include "simulator/src/SimModels.h"
#include "usbemulation/ClockEntity.h"
#include "velmarausblib/src/protocol/Dfu.h"

#include <umockdev.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>

namespace Velmara::UsbEmulation {

namespace {

constexpr std::uint8_t Bus = 1;
constexpr std::uint8_t DfuInterfaceInApplication = 2;
constexpr std::uint8_t GetDescriptor = 6;
constexpr std::uint8_t GetConfiguration = 8;
constexpr std::uint8_t GetInterface = 10;
constexpr std::uint8_t GetStatus = 0;
// How long an unplug waits for the transfers in flight to be reaped.
constexpr std::chrono::milliseconds DrainTimeout{2000};

std::string Hex(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    char digits[3];
    for (const std::uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        text += digits;
    }
    return text;
}

std::string ThreeDigits(unsigned value)
{
    char text[4];
    std::snprintf(text, sizeof text, "%03u", value);
    return text;
}

bool IsClassRequest(const ControlSetup& setup)
{
    return (setup.requestType & 0x60) == 0x20;
}

bool IsDfuRequest(UnitMode mode, const ControlSetup& setup)
{
    if (!IsClassRequest(setup) || (setup.requestType & 0x1F) != 1)
        return false;
    return mode == UnitMode::Dfu || (setup.request == USB::Protocol::Dfu::Request::EnterDfuMode &&
                                     setup.index == DfuInterfaceInApplication);
}

ControlReply AnswerStandard(const UnitDescriptors& descriptors, const ControlSetup& setup)
{
    if (!setup.In())
        return {0, {}};  // SET_CONFIGURATION, SET_INTERFACE, SET_FEATURE: accepted
    switch (setup.request) {
        case GetDescriptor:
            if (const auto found = descriptors.Find(setup.value))
                return {static_cast<int>(found->size()), *found};
            return {-EPIPE, {}};
        case GetConfiguration:
            return {1, {1}};
        case GetInterface:
            return {1, {0}};
        case GetStatus:
            return {2, {0, 0}};
        default:
            return {-EPIPE, {}};
    }
}

}  // namespace

bool EmulatedBus::IsActive()
{
    return umockdev_in_mock_environment();
}

EmulatedBus::EmulatedBus() : mTestbed(umockdev_testbed_new()) {}

EmulatedBus::~EmulatedBus()
{
    std::vector<std::string> serials;
    for (const auto& device : mPlugged)
        serials.push_back(device->serial);
    for (const std::string& serial : serials)
        Unplug(serial);
    mRetired.clear();
    g_object_unref(mTestbed);
}

bool EmulatedBus::AddUnit(const Simulator::SimUnit& unit)
{
    if (!mSim.AddUnit(unit))
        return false;
    std::lock_guard lock(mMutex);
    mModels[unit.serial] = unit.model;
    mDfu[unit.serial] = std::make_unique<EmulatedDfu>();
    return true;
}

std::vector<std::uint16_t> EmulatedBus::ProductIdsOf(const std::string& serial) const
{
    const auto model = mModels.find(serial);
    if (model == mModels.end())
        return {};
    const std::optional<Simulator::SimModel> found = Simulator::FindModel(model->second);
    if (!found)
        return {};
    if (found->commProductId == 0)
        return {found->productId};
    return {found->productId, found->commProductId};
}

bool EmulatedBus::Plug(const std::string& serial, UnitMode mode)
{
    std::lock_guard lock(mMutex);
    const std::vector<std::uint16_t> products = ProductIdsOf(serial);
    if (products.empty())
        return false;
    for (const auto& device : mPlugged)
        if (device->serial == serial)
            return false;
    mSim.Plug(serial);
    // In DFU mode a unit is one device: the audio device's.
    const std::size_t devices = mode == UnitMode::Dfu ? 1 : products.size();
    for (std::size_t i = 0; i < devices; ++i)
        Attach(serial, products[i], mode);
    return true;
}

void EmulatedBus::Attach(const std::string& serial, std::uint16_t productId, UnitMode mode)
{
    const auto port =
        mPorts.emplace(std::make_pair(serial, productId), static_cast<std::uint8_t>(mPorts.size() + 1));
    const std::uint8_t devnum = mNextDevnum++;
    const std::string name = std::to_string(Bus) + "-" + std::to_string(port.first->second);
    const std::string devnode = "/dev/bus/usb/" + ThreeDigits(Bus) + "/" + ThreeDigits(devnum);
    const std::string product(Simulator::FindModel(mModels.at(serial))->productText);
    auto descriptors =
        std::make_shared<UnitDescriptors>(MakeUnitDescriptors(productId, product, serial, mode));

    auto device = std::make_unique<Attached>();
    device->serial = serial;
    device->productId = productId;
    device->simHandle = OpenSimDevice(serial, productId);
    EmulatedDfu* dfu = mDfu.at(serial).get();
    // The node answers before the device's uevent tells libusb of it.
    device->node =
        std::make_unique<UsbfsNode>(mTestbed, devnode,
                                    [this, handle = device->simHandle, mode, descriptors, dfu](
                                        const ControlSetup& setup, const std::vector<std::uint8_t>& out) {
                                        return Answer(handle, mode, *descriptors, *dfu, setup, out);
                                    });
    GError* error = nullptr;
    if (!umockdev_testbed_add_from_string(mTestbed, Record(name, devnode, devnum, *descriptors).c_str(),
                                          &error)) {
        const std::string message = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("cannot add the emulated device " + name + ": " + message);
    }
    device->syspath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/" + name;
    mPlugged.push_back(std::move(device));
}

// A device in umockdev's record format: its udev properties, sysfs attributes and usbfs node,
// whose contents are the descriptors as a read of a usbfs node gives them.
std::string EmulatedBus::Record(const std::string& name, const std::string& devnode, std::uint8_t devnum,
                                const UnitDescriptors& descriptors) const
{
    const std::string hex = Hex(descriptors.Sysfs());
    const std::string number = std::to_string(devnum);
    return "P: /devices/pci0000:00/0000:00:14.0/usb1/" + name + "\n" + "N: " + devnode.substr(5) + "=" + hex +
           "\n" + "E: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\n" + "E: DEVNAME=" + devnode + "\n" +
           "E: BUSNUM=" + ThreeDigits(Bus) + "\nE: DEVNUM=" + ThreeDigits(devnum) + "\n" +
           "A: busnum=" + std::to_string(Bus) + "\\n\n" + "A: devnum=" + number + "\\n\n" +
           "A: speed=480\\n\nA: bConfigurationValue=1\\n\n" + "A: dev=189:" + number + "\\n\n" +
           "H: descriptors=" + hex + "\n";
}

Simulator::SimUnit MakeUnit(const std::string& model, const std::string& serial)
{
    Simulator::SimUnit unit;
    unit.model = model;
    unit.serial = serial;
    return unit;
}

std::optional<USB::DriverHandle> OpenListedDevice(USB::IDriverApi& api, std::uint16_t productId,
                                                  const std::string& serial)
{
    if (api.EnumerateDevices() != USB::DriverCode::Success)
        return std::nullopt;
    const std::u16string wide(serial.begin(), serial.end());
    for (std::uint32_t index = 0; index < api.GetDeviceCount(); ++index) {
        USB::DriverHandle handle = 0;
        if (api.OpenDeviceByIndex(index, handle) != USB::DriverCode::Success)
            continue;
        USB::DriverDeviceProperties properties;
        if (api.GetDeviceProperties(handle, properties) == USB::DriverCode::Success &&
            properties.productId == productId && properties.serialNumber == wide)
            return handle;
        api.CloseDevice(handle);
    }
    return std::nullopt;
}

USB::DriverHandle EmulatedBus::OpenSimDevice(const std::string& serial, std::uint16_t productId)
{
    if (const std::optional<USB::DriverHandle> handle = OpenListedDevice(mSim, productId, serial))
        return *handle;
    throw std::runtime_error("the simulator does not list " + serial);
}

bool EmulatedBus::Unplug(const std::string& serial)
{
    std::lock_guard lock(mMutex);
    bool found = false;
    for (auto it = mPlugged.begin(); it != mPlugged.end();) {
        if ((*it)->serial != serial) {
            ++it;
            continue;
        }
        found = true;
        (*it)->node->Disconnect(DrainTimeout);
        umockdev_testbed_uevent(mTestbed, (*it)->syspath.c_str(), "remove");  // removing sends none
        umockdev_testbed_remove_device(mTestbed, (*it)->syspath.c_str());
        mSim.CloseDevice((*it)->simHandle);
        mRetired.push_back(std::move((*it)->node));
        it = mPlugged.erase(it);
    }
    if (found)
        mSim.Unplug(serial);
    return found;
}

bool EmulatedBus::Reenumerate(const std::string& serial, UnitMode mode)
{
    return Unplug(serial) && Plug(serial, mode);
}

EmulatedDfu& EmulatedBus::Dfu(const std::string& serial)
{
    std::lock_guard lock(mMutex);
    return *mDfu.at(serial);
}

std::string EmulatedBus::Devnode(const std::string& serial, std::uint16_t productId) const
{
    std::lock_guard lock(mMutex);
    for (const auto& device : mPlugged)
        if (device->serial == serial && device->productId == productId)
            return device->node->Devnode();
    return {};
}

std::string EmulatedBus::RootDir() const
{
    gchar* root = umockdev_testbed_get_root_dir(mTestbed);
    std::string text(root);
    g_free(root);
    return text;
}

int EmulatedBus::OpenNodes(bool unpluggedOnly) const
{
    std::set<std::string> plugged;
    const std::string rootText = RootDir();
    {
        std::lock_guard lock(mMutex);
        for (const auto& device : mPlugged)
            plugged.insert(rootText + device->node->Devnode());
    }
    const std::string nodes = rootText + "/dev/bus/usb/";
    const std::string deleted = " (deleted)";
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (error || target.rfind(nodes, 0) != 0)
            continue;
        if (target.size() > deleted.size() && target.ends_with(deleted))
            target.resize(target.size() - deleted.size());
        count += !unpluggedOnly || plugged.count(target) == 0;
    }
    return count;
}

ControlReply EmulatedBus::Answer(USB::DriverHandle simHandle, UnitMode mode,
                                 const UnitDescriptors& descriptors, EmulatedDfu& dfu,
                                 const ControlSetup& setup, const std::vector<std::uint8_t>& out)
{
    if ((setup.requestType & 0x60) == 0)
        return AnswerStandard(descriptors, setup);
    if (IsDfuRequest(mode, setup))
        return dfu.Answer(setup, out);
    if (mode == UnitMode::Dfu)
        return {-EPIPE, {}};
    std::optional<ControlReply> reply = AnswerClockRequest(mSim, simHandle, setup, out);
    if (!reply)
        reply = AnswerSimulated(simHandle, setup, out);
    {
        std::lock_guard lock(mRequestMutex);
    }
    mRequestAnswered.notify_all();
    return *reply;
}

bool EmulatedBus::WaitForRequest(const std::function<bool(const Simulator::SimRequest&)>& accepted,
                                 std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mRequestMutex);
    return mRequestAnswered.wait_for(lock, timeout, [&] {
        const std::vector<Simulator::SimRequest> requests = mSim.Requests();
        return std::any_of(requests.begin(), requests.end(), accepted);
    });
}

ControlReply EmulatedBus::AnswerSimulated(USB::DriverHandle simHandle, const ControlSetup& setup,
                                          const std::vector<std::uint8_t>& out)
{
    const std::uint32_t recipient = setup.requestType & 0x1F;
    const std::uint32_t kind = IsClassRequest(setup) ? USB::DriverRequestKind::Class
                                                     : USB::DriverRequestKind::Vendor;
    std::vector<std::uint8_t> data = out;
    data.resize(setup.length);
    std::uint32_t transferred = 0;
    const USB::DriverStatus status =
        setup.In() ? mSim.ClassVendorRequestIn(simHandle, recipient, kind, setup.request, setup.index,
                                               setup.value, setup.length, data.data(), transferred, 0)
                   : mSim.ClassVendorRequestOut(simHandle, recipient, kind, setup.request, setup.index,
                                                setup.value, setup.length, data.data(), transferred, 0);
    if (status != USB::DriverCode::Success)
        return {-EPIPE, {}};
    data.resize(transferred);
    return {static_cast<int>(transferred), data};
}

}  // namespace Velmara::UsbEmulation
