#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

typedef struct _UMockdevTestbed UMockdevTestbed;
typedef struct _UMockdevIoctlBase UMockdevIoctlBase;
typedef struct _UMockdevIoctlClient UMockdevIoctlClient;
typedef struct _UMockdevIoctlData UMockdevIoctlData;

namespace Velmara::UsbEmulation {

// The setup packet of a control transfer.
struct ControlSetup {
    std::uint8_t requestType = 0;
    std::uint8_t request = 0;
    std::uint16_t value = 0;
    std::uint16_t index = 0;
    std::uint16_t length = 0;

    bool In() const { return (requestType & 0x80) != 0; }
};

// A device's answer to a control transfer: the bytes transferred, or a negative errno (-EPIPE:
// the device stalled); for a device-to-host transfer the bytes it returns.
struct ControlReply {
    int result = 0;
    std::vector<std::uint8_t> data;
};

// Answers endpoint 0; out holds the bytes a host-to-device transfer sends.
using ControlHandler =
    std::function<ControlReply(const ControlSetup& setup, const std::vector<std::uint8_t>& out)>;

// The usbfs node (/dev/bus/usb/BBB/DDD) of an emulated device: answers the usbfs requests a
// libusb program makes (capabilities, claim and release, set configuration and interface, kernel
// driver queries, URB submit, reap and discard) on umockdev's ioctl thread. Control URBs go to the
// handler and complete at once; bulk, interrupt and isochronous URBs complete with a stall. After
// Disconnect every request fails with ENODEV, as usbfs fails them for an unplugged device, but
// completed URBs are still reaped.
class UsbfsNode {
public:
    UsbfsNode(UMockdevTestbed* testbed, std::string devnode, ControlHandler handler);
    ~UsbfsNode();
    UsbfsNode(const UsbfsNode&) = delete;
    UsbfsNode& operator=(const UsbfsNode&) = delete;

    const std::string& Devnode() const { return mDevnode; }
    // Fails every later request; waits (at most the timeout) until the completed URBs are reaped,
    // so that a transfer in flight ends before the node goes (umockdev leaves a program that asks
    // a removed node waiting). False when the wait timed out.
    bool Disconnect(std::chrono::milliseconds timeout);

private:
    static int OnIoctl(UMockdevIoctlBase* base, UMockdevIoctlClient* client, void* self);
    // What usbfs keeps per open file: its claimed interfaces and its completed URBs, which only
    // that file reaps. (umockdev 0.17 does not say when a file is closed: entries stay.)
    struct Client {
        std::set<int> claimed;
        std::deque<UMockdevIoctlData*> completed;  // one reference each
    };
    static void Release(Client& client);
    // The result and errno of one request.
    std::pair<long, int> Handle(UMockdevIoctlClient* client, unsigned long request, UMockdevIoctlData* arg);
    std::pair<long, int> Submit(UMockdevIoctlClient* client, UMockdevIoctlData* arg);
    std::pair<long, int> Reap(UMockdevIoctlClient* client, UMockdevIoctlData* arg);
    std::pair<long, int> Claim(UMockdevIoctlClient* client, unsigned long request, UMockdevIoctlData* arg);
    int Control(std::uint8_t* buffer, int bufferLength);

    UMockdevTestbed* mTestbed;
    std::string mDevnode;
    ControlHandler mHandler;
    UMockdevIoctlBase* mBase;

    mutable std::mutex mMutex;  // guards the members below
    bool mDisconnected = false;
    std::condition_variable mReaped;
    std::map<UMockdevIoctlClient*, Client> mClients;
};

}  // namespace Velmara::UsbEmulation
