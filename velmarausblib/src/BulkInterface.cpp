/*
 * Opens a USB device for bulk transfers and, in a second class, for a loader. Both classes install
 * a LibusbInterface as their generic interface and pass their calls on to it. BulkInterface::Open
 * opens the device, claims the interface with its two endpoints and then discards input that was
 * left waiting. That order matters, because an endpoint can be used only once its interface is
 * claimed.
 */
#include "velmarausblib/src/BulkInterface.h"

#include "basictools/log/CLog.h"
#include "velmarausblib/src/LibusbInterface.h"

namespace Velmara::USB {

namespace {
constexpr int DrainReadSize = 1024;
constexpr unsigned int DrainTimeoutMs = 1;
// A unit that keeps streaming must not hold the open forever.
constexpr int MaxDrainReads = 256;
}  // namespace

BulkInterface::BulkInterface(const InterfaceDescriptor& descriptor, std::shared_ptr<DeviceContext> context,
                             std::uint8_t readEndpoint, std::uint8_t writeEndpoint, std::uint32_t timeoutMs,
                             std::uint32_t maxTransferSize)
    : ICommunicationInterface(descriptor, std::move(context)),
      mReadEndpoint(readEndpoint),
      mWriteEndpoint(writeEndpoint),
      mTimeoutMs(timeoutMs),
      mMaxTransferSize(maxTransferSize)
{}

BulkInterface::~BulkInterface()
{
    // Close reaches the device through the generic interface, so that pointer is dropped only
    // afterwards.
    Close();
    SetGenericInterface(nullptr);
}

bool BulkInterface::HasDevice() const
{
    OpenParameters parameters;
    IUsbGenericIface* generic = GetGenericInterface();
    // A missing generic interface, a failed query and a null device all count as having no device.
    return generic && generic->GetOpenParameters(parameters) == DeviceStatus::Success &&
           parameters.libusbDevice;
}

DeviceStatus BulkInterface::Open(const OpenParameters& parameters)
{
    if (HasDevice())
        return DeviceStatus::Success;
    SetGenericInterface(std::make_unique<LibusbInterface>(GetContext(), parameters.libusbDevice));
    IUsbGenericIface* generic = GetGenericInterface();
    DeviceStatus status = generic->Open();
    if (status != DeviceStatus::Success) {
        LOG_ERROR("bulk", "BulkInterface::Open: Failed to open bulk interface - ", StatusName(status));
        return status;
    }
    status =
        generic->ClaimInterface(0, GetInterfaceDescriptor().bInterfaceNumber, mReadEndpoint, mWriteEndpoint);
    if (status != DeviceStatus::Success) {
        LOG_ERROR("bulk",
                  "BulkInterface::Open: Failed to claim bulk interface, it may already be claimed by another "
                  "process - ",
                  StatusName(status));
        return status;
    }
    DrainStaleInput();
    return DeviceStatus::Success;
}

void BulkInterface::DrainStaleInput()
{
    IUsbGenericIface* generic = GetGenericInterface();
    std::uint8_t buffer[DrainReadSize];
    bool received = false;
    int count = 0;
    // Stops at the first read that fails, and a timeout after 1 ms with nothing waiting is such a
    // failure. At most 256 reads of 1024 bytes are made, so no more than 262144 bytes are
    // discarded.
    for (int reads = 0;
         reads < MaxDrainReads && generic->BulkTransfer(mReadEndpoint, buffer, DrainReadSize, count,
                                                        DrainTimeoutMs) == DeviceStatus::Success;
         ++reads) {
        LOG_WARNING("bulk", "BulkInterface::Open: unexpected ", count, " bytes received");
        received = true;
        count = 0;
    }
    if (received)
        LOG_WARNING("bulk", "BulkInterface::Open: unexpected data received");
}

void BulkInterface::Close()
{
    if (IUsbGenericIface* generic = GetGenericInterface()) {
        // libusb releases an interface through the open device handle, so the release comes before
        // the close. Without a generic interface, as when Open never ran, there is nothing to do.
        generic->ReleaseInterface(GetInterfaceDescriptor().bInterfaceNumber);
        generic->Close();
    }
}

bool BulkInterface::IsOpen() const
{
    return ICommunicationInterface::IsOpen() && HasDevice();
}

LoaderInterface::~LoaderInterface()
{
    Close();
}

DeviceStatus LoaderInterface::Open(const OpenParameters& parameters)
{
    SetGenericInterface(std::make_unique<LibusbInterface>(GetContext(), parameters.libusbDevice));
    const DeviceStatus status = GetGenericInterface()->Open();
    if (status != DeviceStatus::Success)
        LOG_ERROR("bulk", "LoaderInterface::Open: Failed to open loader interface - ", StatusName(status));
    // Runs after success and failure alike, so the result tells whether the device could be opened
    // and not that it is still open. The generic interface stays installed for later calls.
    GetGenericInterface()->Close();
    return status;
}

void LoaderInterface::Close()
{
    if (IUsbGenericIface* generic = GetGenericInterface())
        generic->Close();
}

}  // namespace Velmara::USB
