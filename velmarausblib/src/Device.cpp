#include "velmarausblib/src/Device.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"
#include "velmarausblib/src/AudioInterface.h"
#include "velmarausblib/src/AudioInterfaceFactory.h"
#include "velmarausblib/src/BulkInterface.h"
#include "velmarausblib/src/LibusbDfuInterface.h"
#include "velmarausblib/src/LibusbInterface.h"
#include "velmarausblib/src/driverapi/DriverDiscovery.h"
#include "velmarausblib/src/libusb_wrapper/LibusbWrapper.h"
#include "velmarausblib/src/protocol/InterfaceClasses.h"

#include <cctype>

namespace Velmara::USB {

namespace {

namespace InterfaceClass = Protocol::InterfaceClass;
constexpr int CloseWaitRounds = 9;
constexpr std::chrono::milliseconds CloseWaitStep{100};
constexpr std::uint32_t BulkTimeoutMs = 8000;
constexpr std::uint32_t BulkMaxTransferSize = 0x20000;

}  // namespace

Device::Device(const UniqueDeviceIdentifier& identifier, const OpenParameters& parameters,
               int contextBackendType, InterfaceKind forcedKind, std::shared_ptr<PollClock> clock)
    : mContext(std::make_shared<DeviceContext>()),
      mParameters(parameters),
      mForcedKind(forcedKind),
      mClock(std::move(clock))
{
    mContext->identifier = identifier;
    mContext->backendType = contextBackendType;
    if (mParameters.libusbDevice)
        if (ILibusb* lib = CurrentLibusb())
            lib->libusb_ref_device(mParameters.libusbDevice);
    const bool driverApi = mParameters.backendType == static_cast<std::int32_t>(DeviceManagerType::DriverApi);
    CreateInterfaces(driverApi ? DiscoverWithDriverApi(forcedKind) : DiscoverWithLibusb(forcedKind));
}

Device::~Device()
{
    CloseAllInterfaces();
    mInterfaces.clear();
    mMainInterface.reset();
    if (mParameters.libusbDevice)
        if (ILibusb* lib = CurrentLibusb())
            lib->libusb_unref_device(mParameters.libusbDevice);
}

Device::Discovered Device::DiscoverWithDriverApi(InterfaceKind forcedKind)
{
    Discovered discovered;
    for (InterfaceKind kind : DiscoverDriverInterfaces(*mContext, mParameters, forcedKind, mMainInterface))
        discovered.emplace(kind, InterfaceDescriptor());
    return discovered;
}

Device::Discovered Device::DiscoverWithLibusb(InterfaceKind forcedKind)
{
    Discovered discovered;
    mMainInterface = std::make_unique<LibusbInterface>(mContext.get(), mParameters.libusbDevice, mClock);
    if (mMainInterface->Open() != DeviceStatus::Success) {
        LOG_WARNING("manager", "Failed to open the main interface for device (", mContext->identifier, ")");
        return discovered;
    }
    libusb_device_descriptor device{};
    mMainInterface->GetDeviceDescriptor(device);
    ConfigDescriptor config;
    mMainInterface->GetConfigDescriptor(config);

    const std::string& uid = mContext->identifier.uid;
    const std::size_t count = std::min<std::size_t>(config.bNumInterfaces, config.interfaces.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (config.interfaces[i].empty())
            continue;
        const InterfaceDescriptor& setting = config.interfaces[i].front();
        InterfaceKind kind = InterfaceKind::None;
        if (setting.bInterfaceClass == InterfaceClass::Audio) {
            if (forcedKind == InterfaceKind::Audio ||
                setting.bInterfaceSubClass == InterfaceClass::AudioStreamingSubClass) {
                kind = InterfaceKind::Audio;
                LOG_INFO("manager", "Audio interface available for: ", uid);
            }
        } else if (setting.bInterfaceClass == InterfaceClass::Dfu &&
                   setting.bInterfaceSubClass == InterfaceClass::DfuSubClass) {
            kind = InterfaceKind::Dfu;
            LOG_INFO("manager", "DFU interface available for: ", uid);
        } else if (setting.bInterfaceClass == InterfaceClass::VendorSpecific) {
            if (setting.bInterfaceSubClass == InterfaceClass::CollageDataSubClass) {
                kind = InterfaceKind::CollageData;
                LOG_INFO("manager", "Collage data interface available for: ", uid);
            } else if (setting.bInterfaceSubClass == InterfaceClass::ProtoxydeDataSubClass) {
                kind = InterfaceKind::ProtoxydeData;
                LOG_INFO("manager", "Protoxyde data interface available for: ", uid);
            } else if (setting.bInterfaceSubClass == InterfaceClass::LoaderSubClass &&
                       setting.bInterfaceProtocol == InterfaceClass::LoaderProtocol) {
                kind = InterfaceKind::Loader;
                LOG_INFO("manager", "Loader interface available for: ", uid);
            }
        } else {
            LOG_INFO("manager", "Unknown interface for: ", uid);
        }
        if (kind != InterfaceKind::None)
            discovered.emplace(kind, setting);
    }
    return discovered;
}

void Device::CreateInterfaces(const Discovered& discovered)
{
    auto descriptor = [&](InterfaceKind kind) -> const InterfaceDescriptor* {
        const auto found = discovered.find(kind);
        return found == discovered.end() ? nullptr : &found->second;
    };
    if (const auto* d = descriptor(InterfaceKind::Audio))
        mInterfaces[InterfaceKind::Audio] = CreateAudioInterface(*d, mContext);
    for (InterfaceKind kind : {InterfaceKind::CollageData, InterfaceKind::ProtoxydeData})
        if (const auto* d = descriptor(kind))
            mInterfaces[kind] =
                std::make_shared<BulkInterface>(*d, mContext, 0, 0, BulkTimeoutMs, BulkMaxTransferSize);
    if (const auto* d = descriptor(InterfaceKind::Dfu))
        mInterfaces[InterfaceKind::Dfu] = mContext->backendType ==
                                                  static_cast<std::int32_t>(DeviceManagerType::DriverApi)
                                              ? CreateDriverDfuInterface(*d, mContext)
                                              : std::make_shared<LibusbDfuInterface>(*d, mContext, mClock);
    if (const auto* d = descriptor(InterfaceKind::Loader))
        mInterfaces[InterfaceKind::Loader] = std::make_shared<LoaderInterface>(*d, mContext);
}

bool Device::HasInterface(InterfaceKind kind) const
{
    return mInterfaces.count(kind) != 0;
}

std::shared_ptr<ICommunicationInterface> Device::GetInterface(InterfaceKind kind) const
{
    const auto found = mInterfaces.find(kind);
    return found == mInterfaces.end() ? nullptr : found->second;
}

std::shared_ptr<ICommunicationInterface> Device::OpenInterface(InterfaceKind kind,
                                                               const OpenParameters& parameters)
{
    std::shared_ptr<ICommunicationInterface> object = GetInterface(kind);
    if (!object || object->Open(parameters) != DeviceStatus::Success)
        return nullptr;
    return object;
}

DeviceStatus Device::CloseAllInterfaces()
{
    for (auto& [kind, object] : mInterfaces) {
        if (object) {
            for (int round = 0; round < CloseWaitRounds && object.use_count() > 1; ++round) {
                LOG_INFO("usb", "Device::CloseAllInterfaces: Interface is still in use, waiting other shared "
                                "pointers to be unlocked.");
                mClock->SleepFor(CloseWaitStep);
            }
            object->Close();
        }
        LOG_INFO("usb", "Device::CloseAllInterfaces: Closed interface.");
    }
    LOG_INFO("usb", "Device::CloseAllInterfaces: All interfaces closed for device ",
             mContext->identifier.uid);
    return DeviceStatus::Success;
}

void CreateUid(const char* devicePath, std::string& uid)
{
    std::vector<std::string> pieces;
    stlutils::split(pieces, false, devicePath ? devicePath : "", "#");
    if (pieces.size() != 4) {
        LOG_ERROR("usb", "Invalid interface path. Cannot create UID.");
        return;
    }
    std::string instance = pieces[2];
    for (char& c : instance)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    uid = "USB\\" + pieces[1] + "\\" + instance;
}

}  // namespace Velmara::USB
