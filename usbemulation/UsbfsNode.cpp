#include "usbemulation/UsbfsNode.h"

#include <umockdev.h>

#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace Velmara::UsbEmulation {

namespace {

constexpr std::size_t SetupBytes = 8;
constexpr std::uint32_t Capabilities = USBDEVFS_CAP_BULK_CONTINUATION | USBDEVFS_CAP_NO_PACKET_SIZE_LIM;

// The client's memory behind the ioctl argument (arg points to it), with a reference of its own.
UMockdevIoctlData* Resolve(UMockdevIoctlData* data, std::size_t offset, std::size_t length)
{
    GError* error = nullptr;
    UMockdevIoctlData* resolved = umockdev_ioctl_data_resolve(data, offset, length, &error);
    if (error != nullptr)
        g_error_free(error);
    return resolved;
}

std::uint16_t Word(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

}  // namespace

UsbfsNode::UsbfsNode(UMockdevTestbed* testbed, std::string devnode, ControlHandler handler)
    : mTestbed(testbed),
      mDevnode(std::move(devnode)),
      mHandler(std::move(handler)),
      mBase(umockdev_ioctl_base_new())
{
    g_signal_connect(mBase, "handle-ioctl", G_CALLBACK(&UsbfsNode::OnIoctl), this);
    GError* error = nullptr;
    if (!umockdev_testbed_attach_ioctl(mTestbed, mDevnode.c_str(), mBase, &error)) {
        const std::string message = error != nullptr ? error->message : "unknown error";
        if (error != nullptr)
            g_error_free(error);
        g_object_unref(mBase);
        throw std::runtime_error("cannot emulate " + mDevnode + ": " + message);
    }
}

UsbfsNode::~UsbfsNode()
{
    umockdev_testbed_detach_ioctl(mTestbed, mDevnode.c_str(), nullptr);
    g_signal_handlers_disconnect_by_data(mBase, this);
    g_object_unref(mBase);
    for (auto& [client, state] : mClients)
        Release(state);
}

bool UsbfsNode::Disconnect(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mMutex);
    mDisconnected = true;
    return mReaped.wait_for(lock, timeout, [this] {
        return std::all_of(mClients.begin(), mClients.end(),
                           [](const auto& client) { return client.second.completed.empty(); });
    });
}

int UsbfsNode::OnIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, void* self)
{
    const auto [result, error] = static_cast<UsbfsNode*>(self)->Handle(
        client, umockdev_ioctl_client_get_request(client), umockdev_ioctl_client_get_arg(client));
    umockdev_ioctl_client_complete(client, result, error);
    return TRUE;
}

void UsbfsNode::Release(Client& client)
{
    for (UMockdevIoctlData* urb : client.completed)
        g_object_unref(urb);
    client.completed.clear();
}

std::pair<long, int> UsbfsNode::Handle(UMockdevIoctlClient* client, unsigned long request,
                                       UMockdevIoctlData* arg)
{
    if (request == USBDEVFS_REAPURB || request == USBDEVFS_REAPURBNDELAY)
        return Reap(client, arg);  // an unplugged device's completed URBs are still reaped
    {
        std::lock_guard lock(mMutex);
        if (mDisconnected)
            return {-1, ENODEV};
    }
    switch (request) {
        case USBDEVFS_GET_CAPABILITIES: {
            UMockdevIoctlData* data = Resolve(arg, 0, sizeof(std::uint32_t));
            std::memcpy(data->data, &Capabilities, sizeof Capabilities);
            g_object_unref(data);
            return {0, 0};
        }
        case USBDEVFS_SUBMITURB:
            return Submit(client, arg);
        case USBDEVFS_DISCARDURB:
            return {-1, EINVAL};  // every URB has completed already
        case USBDEVFS_CLAIMINTERFACE:
        case USBDEVFS_RELEASEINTERFACE:
        case USBDEVFS_DISCONNECT_CLAIM:
            return Claim(client, request, arg);
        case USBDEVFS_GETDRIVER:
        case USBDEVFS_IOCTL:
            return {-1, ENODATA};  // no kernel driver is bound to any interface
        case USBDEVFS_SETCONFIGURATION:
        case USBDEVFS_SETINTERFACE:
        case USBDEVFS_CLEAR_HALT:
        case USBDEVFS_RESETEP:
        case USBDEVFS_RESET:
            return {0, 0};
        default:
            return {-1, ENOTTY};
    }
}

std::pair<long, int> UsbfsNode::Claim(UMockdevIoctlClient* client, unsigned long request,
                                      UMockdevIoctlData* arg)
{
    UMockdevIoctlData* data = Resolve(arg, 0, sizeof(unsigned int));
    unsigned int number = 0;
    std::memcpy(&number, data->data, sizeof number);
    g_object_unref(data);
    std::lock_guard lock(mMutex);
    std::set<int>& claimed = mClients[client].claimed;
    if (request == USBDEVFS_RELEASEINTERFACE)
        return claimed.erase(static_cast<int>(number)) != 0 ? std::pair<long, int>{0, 0}
                                                            : std::pair<long, int>{-1, EINVAL};
    claimed.insert(static_cast<int>(number));
    return {0, 0};
}

std::pair<long, int> UsbfsNode::Submit(UMockdevIoctlClient* client, UMockdevIoctlData* arg)
{
    UMockdevIoctlData* urbData = Resolve(arg, 0, sizeof(usbdevfs_urb));
    auto* urb = reinterpret_cast<usbdevfs_urb*>(urbData->data);
    if (urb->type == USBDEVFS_URB_TYPE_CONTROL) {
        UMockdevIoctlData* buffer =
            Resolve(urbData, offsetof(usbdevfs_urb, buffer), static_cast<std::size_t>(urb->buffer_length));
        const int result = Control(buffer->data, urb->buffer_length);
        g_object_unref(buffer);
        urb->status = result < 0 ? result : 0;
        urb->actual_length = result < 0 ? 0 : result;
    } else {
        urb->status = -EPIPE;
        urb->actual_length = 0;
    }
    std::lock_guard lock(mMutex);
    mClients[client].completed.push_back(urbData);
    return {0, 0};
}

int UsbfsNode::Control(std::uint8_t* buffer, int bufferLength)
{
    if (bufferLength < static_cast<int>(SetupBytes))
        return -EINVAL;
    ControlSetup setup;
    setup.requestType = buffer[0];
    setup.request = buffer[1];
    setup.value = Word(buffer + 2);
    setup.index = Word(buffer + 4);
    setup.length = Word(buffer + 6);
    if (setup.length > bufferLength - static_cast<int>(SetupBytes))
        return -EINVAL;
    std::vector<std::uint8_t> out;
    if (!setup.In())
        out.assign(buffer + SetupBytes, buffer + SetupBytes + setup.length);
    const ControlReply reply = mHandler(setup, out);
    if (reply.result < 0)
        return reply.result;
    if (setup.In()) {
        const std::size_t count = std::min<std::size_t>(reply.data.size(), setup.length);
        std::memcpy(buffer + SetupBytes, reply.data.data(), count);
        return static_cast<int>(count);
    }
    return std::min<int>(reply.result, setup.length);
}

std::pair<long, int> UsbfsNode::Reap(UMockdevIoctlClient* client, UMockdevIoctlData* arg)
{
    UMockdevIoctlData* urb = nullptr;
    {
        std::lock_guard lock(mMutex);
        std::deque<UMockdevIoctlData*>& completed = mClients[client].completed;
        if (completed.empty())
            return {-1, mDisconnected ? ENODEV : EAGAIN};
        urb = completed.front();
        completed.pop_front();
        if (completed.empty())
            mReaped.notify_all();
    }
    UMockdevIoctlData* slot = Resolve(arg, 0, sizeof(void*));
    umockdev_ioctl_data_set_ptr(slot, 0, urb);
    g_object_unref(slot);
    g_object_unref(urb);
    return {0, 0};
}

}  // namespace Velmara::UsbEmulation
