/*
 * Runs the libusb driver back end against a scripted libusb, so no real unit is needed. A test
 * plugs a described unit, sets a responder that answers its control transfers, then opens the unit
 * through the API and checks the returned statuses, the recorded transfers and the log lines.
 * Enumeration has to come before opening, because units are opened by their index in the listing.
 * The fixture serves the tests with default options; the kernel-driver test builds its own library
 * and API, since its options differ from case to case.
 */
#include "velmarausblib/src/driverapi/LibusbDriverApi.h"

#include "basictools/testing/LogCapture.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"
#include "velmarausblib/src/libusb_wrapper/FiniteTimeout.h"
#include "velmarausblib/src/testing/ScriptedLibusb.h"

#include <gtest/gtest.h>

#include <functional>

namespace Velmara::USB {
namespace {

using Testing::ControlAnswer;
using Testing::ControlCall;
using Testing::MakeConfiguration;
using Testing::ScopedScriptedLibusb;
using Testing::ScriptedDeviceSpec;

// Describes a unit with audio control (class 1, subclass 1) as interface 0, then audio streaming
// (1, 2) and DFU (0xFE, 1). The flags and the interface numbers expected by the tests follow from
// this list and its order. The three string indexes must match the keys in the string table.
ScriptedDeviceSpec AudioUnit(std::uint16_t productId, const std::u16string& serial)
{
    ScriptedDeviceSpec spec;
    spec.productId = productId;
    spec.configurations = {MakeConfiguration({{1, 1, 0}, {1, 2, 0}, {0xFE, 1, 0}})};
    spec.strings = {{1, u"Velmara"}, {2, u"TSLoft"}, {3, serial}};
    spec.manufacturerIndex = 1;
    spec.productIndex = 2;
    spec.serialIndex = 3;
    return spec;
}

class LibusbDriverApiTest : public ::testing::Test {
protected:
    // Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. A
    // failed open leaves the handle at 0, which the API does not hand out since its handles count
    // from 1.
    DriverHandle OpenFirst()
    {
        EXPECT_EQ(api.EnumerateDevices(), DriverCode::Success);
        DriverHandle handle = 0;
        EXPECT_EQ(api.OpenDeviceByIndex(0, handle), DriverCode::Success);
        return handle;
    }

    // Must be declared before the API: members are built in order, and the API's constructor picks
    // up the libusb table installed at that moment. Destruction runs the other way, so the API
    // still has the scripted table while it closes what is open.
    ScopedScriptedLibusb libusb;
    LibusbDriverApi api;
};

TEST_F(LibusbDriverApiTest, ListsTheFamilysUnitsWithTheirProperties)
{
    // A unit of another vendor is plugged first, so index 0 reaches the wanted unit only if the
    // listing drops foreign ones.
    ScriptedDeviceSpec other;
    other.vendorId = 0x1234;
    libusb->Plug(other);
    libusb->Plug(AudioUnit(0xE504, u"ab12"));
    const DriverHandle handle = OpenFirst();
    EXPECT_EQ(api.GetDeviceCount(), 1u);

    DriverDeviceProperties properties;
    ASSERT_EQ(api.GetDeviceProperties(handle, properties), DriverCode::Success);
    EXPECT_EQ(properties.vendorId, 0x7E55u);
    EXPECT_EQ(properties.productId, 0xE504u);
    EXPECT_EQ(properties.serialNumber, u"ab12");
    EXPECT_EQ(properties.product, u"TSLoft");
    EXPECT_EQ(properties.flags,
              DriverDeviceFlag::HighSpeed | DriverDeviceFlag::AudioClass2 | DriverDeviceFlag::Dfu);
    std::u16string instanceId;
    ASSERT_EQ(api.GetDeviceInstanceIdString(handle, instanceId), DriverCode::Success);
    // The serial is upper-cased in the instance id, ab12 becoming AB12, while the serial number
    // property above keeps its case.
    EXPECT_EQ(instanceId, u"USB\\vid_7e55&pid_e504\\AB12");  // what the hot-plug source reports

    EXPECT_EQ(api.CloseDevice(handle), DriverCode::Success);
    // A closed handle is forgotten, so closing it again is reported and does not reach libusb with
    // a stale handle.
    EXPECT_EQ(api.CloseDevice(handle), DriverCode::InvalidHandle);
    EXPECT_EQ(libusb->OpenHandles(), 0);
}

TEST_F(LibusbDriverApiTest, RequestsBecomeControlTransfers)
{
    libusb_device* device = libusb->Plug(AudioUnit(0xE502, u"x"));
    // Answers with as many bytes as were asked for, each 0x5A; the first member of the answer is
    // the transfer's result, here the byte count.
    libusb->SetResponder(device, [](const ControlCall& call) {
        return ControlAnswer{call.length, std::vector<std::uint8_t>(call.length, 0x5A)};
    });
    const DriverHandle handle = OpenFirst();
    std::uint8_t data[2] = {1, 2};
    std::uint32_t transferred = 0;
    ASSERT_EQ(api.AudioControlRequestGet(handle, 79, 3, 0x0C, 0x03, data, 2, transferred, 500),
              DriverCode::Success);
    EXPECT_EQ(transferred, 2u);
    EXPECT_EQ(data[0], 0x5A);
    // The index argument comes before the value: 1 is wIndex and 4 is wValue. The data sent is
    // what the read above left in the buffer, hence the two 0x5A bytes expected below.
    ASSERT_EQ(api.ClassVendorRequestOut(handle, 0, DriverRequestKind::Vendor, 0x13, 1, 4, 2, data,
                                        transferred, 1000),
              DriverCode::Success);

    const auto calls = libusb->ControlCalls();
    // Counts from the end, so transfers made while listing or opening the unit do not matter.
    ASSERT_GE(calls.size(), 2u);
    const ControlCall& get = calls[calls.size() - 2];
    // 0xA1 is device to host, class, interface. The value packs selector and channel, 0x0C and
    // 0x03 giving 0x0C03; the index packs entity and interface, 79 (0x4F) and 0 giving 0x4F00.
    EXPECT_EQ(get.requestType, 0xA1);
    EXPECT_EQ(get.request, 3);
    EXPECT_EQ(get.value, 0x0C03);
    EXPECT_EQ(get.index, 0x4F00);
    const ControlCall& vendor = calls.back();
    // 0x40 is host to device, vendor, addressed to the device, which is what recipient 0 selects.
    EXPECT_EQ(vendor.requestType, 0x40);
    EXPECT_EQ(vendor.request, 0x13);
    EXPECT_EQ(vendor.value, 4);
    EXPECT_EQ(vendor.index, 1);
    EXPECT_EQ(vendor.outData, (std::vector<std::uint8_t>{0x5A, 0x5A}));
}

TEST_F(LibusbDriverApiTest, SampleRatesComeFromTheClockOfEntity40)
{
    libusb_device* device = libusb->Plug(AudioUnit(0xE504, u"x"));
    libusb->SetResponder(device, [](const ControlCall& call) {
        if (call.request == 2 && call.value == 0x0100) {  // RANGE of the sampling frequency
            // A 16-bit count of 2, then minimum, maximum and step for each range as little-endian
            // 32-bit words. The first range is the single rate 44100 with step 0; the second runs
            // from 48000 to 96000 in steps of 48000, so three rates come out.
            std::vector<std::uint8_t> reply{2, 0};
            for (std::uint32_t word : {44100u, 44100u, 0u, 48000u, 96000u, 48000u})
                for (int shift = 0; shift < 32; shift += 8)
                    reply.push_back(static_cast<std::uint8_t>(word >> shift));
            // Fits the reply to the requested length, cutting or zero-filling it, so the API may
            // ask for just the count or for a generous buffer.
            reply.resize(call.length);
            return ControlAnswer{call.length, reply};
        }
        if (call.request == 1 && call.value == 0x0100 && (call.requestType & 0x80))
            return ControlAnswer{4, {0x80, 0xBB, 0, 0}};  // 48000
        // Any other current-value read gets the single byte 1, which the test expects back as the
        // clock's position.
        if (call.request == 1 && (call.requestType & 0x80))
            return ControlAnswer{1, {1}};
        return ControlAnswer{call.length, {}};
    });
    const DriverHandle handle = OpenFirst();
    std::vector<std::uint32_t> rates;
    ASSERT_EQ(api.GetSupportedSampleRates(handle, 16, rates), DriverCode::Success);
    EXPECT_EQ(rates, (std::vector<std::uint32_t>{44100, 48000, 96000}));

    DriverClockSource source;
    ASSERT_EQ(api.GetCurrentClockSource(handle, source), DriverCode::Success);
    EXPECT_EQ(source.sampleRate, 48000u);
    EXPECT_EQ(source.position, 1u);

    ASSERT_EQ(api.SetSampleRate(handle, 96000), DriverCode::Success);
    // The rate must be the last transfer SetSampleRate makes. Entity 40 is 0x28, so the index is
    // 0x2800, and 96000 is 0x00017700, sent low byte first.
    const ControlCall set = libusb->ControlCalls().back();
    EXPECT_EQ(set.requestType, 0x21);
    EXPECT_EQ(set.index, 0x2800);
    EXPECT_EQ(set.outData, (std::vector<std::uint8_t>{0x00, 0x77, 0x01, 0x00}));
}

TEST_F(LibusbDriverApiTest, WhatLibusbCannotDoAnswersQuietlyOrNotSupported)
{
    libusb_device* device = libusb->Plug(AudioUnit(0xE504, u"x"));
    libusb->SetResponder(device, [](const ControlCall&) { return ControlAnswer{LIBUSB_ERROR_TIMEOUT, {}}; });
    const DriverHandle handle = OpenFirst();
    std::uint8_t data[2] = {};
    std::uint32_t transferred = 0;
    EXPECT_EQ(api.AudioControlRequestGet(handle, 79, 3, 1, 0, data, 2, transferred, 500),
              DriverCode::Timeout);
    // Having no notification is a quiet status, so a caller that polls is not told of an error on
    // each cycle.
    DriverNotification notification;
    EXPECT_EQ(api.ReadDeviceNotification(handle, notification), DriverCode::NoNotification);
    EXPECT_TRUE(IsQuietDriverStatus(DriverCode::NoNotification));
    DriverStreamFormat format;
    EXPECT_EQ(api.GetCurrentStreamFormat(handle, 0, format), DriverCode::NotSupported);
    EXPECT_EQ(api.StartDfuDownload(0, 0, 0x10), DriverCode::NotSupported);
}

TEST_F(LibusbDriverApiTest, EveryRequestWaitsAFiniteTime)
{
    libusb_device* device = libusb->Plug(AudioUnit(0xE502, u"x"));
    libusb->SetResponder(device, [](const ControlCall&) { return ControlAnswer{LIBUSB_ERROR_TIMEOUT, {}}; });
    const DriverHandle handle = OpenFirst();
    std::uint8_t data[4] = {};
    std::uint32_t transferred = 0;
    // One entry for each way of sending a request, so that all four go through the same timeout
    // checks.
    const std::function<DriverStatus(unsigned int)> requests[] = {
        [&](unsigned int t) {
            return api.AudioControlRequestGet(handle, 79, 3, 1, 0, data, 4, transferred, t);
        },
        [&](unsigned int t) {
            return api.AudioControlRequestSet(handle, 79, 1, 1, 0, data, 4, transferred, t);
        },
        [&](unsigned int t) {
            return api.ClassVendorRequestIn(handle, 0, DriverRequestKind::Vendor, 1, 0, 0, 4, data,
                                            transferred, t);
        },
        [&](unsigned int t) {
            return api.ClassVendorRequestOut(handle, 0, DriverRequestKind::Vendor, 1, 0, 0, 4, data,
                                             transferred, t);
        },
    };
    for (const auto& request : requests) {
        // To libusb a timeout of 0 means waiting without limit, so 0 has to be replaced by the
        // default, while 250 must arrive unchanged.
        for (const unsigned int timeout : {0u, 250u}) {
            libusb->ClearCalls();
            EXPECT_EQ(request(timeout), DriverCode::Timeout);
            const auto calls = libusb->ControlCalls();
            // Exactly one transfer also shows that a timed-out request is not repeated, which
            // would multiply the wait.
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].timeout, timeout == 0 ? DefaultRequestTimeoutMs : timeout);
        }
    }
}

TEST_F(LibusbDriverApiTest, AUnitWithoutPermissionIsLoggedWithTheRemedy)
{
    Velmara::Testing::LogCapture log{"usb"};
    libusb->Plug(AudioUnit(0xE502, u"x"));
    ASSERT_EQ(api.EnumerateDevices(), DriverCode::Success);
    libusb->FailNext("libusb_open", LIBUSB_ERROR_ACCESS, 2);  // the uid in the log line opens it too
    DriverHandle handle = 0;
    EXPECT_EQ(api.OpenDeviceByIndex(0, handle), DriverCode::NotAllowed);
    const auto lines = log.LinesWith("add the udev rule");
    ASSERT_EQ(lines.size(), 1u);
    // The serial x cannot be read while opening fails, so the uid ends in 1-1 where it would
    // otherwise carry the serial.
    EXPECT_NE(lines[0].find("USB\\vid_7e55&pid_e502\\1-1"), std::string::npos) << lines[0];
    // Both scripted failures are used up by now; the same listing serves again without a new
    // enumeration.
    EXPECT_EQ(api.OpenDeviceByIndex(0, handle), DriverCode::Success);
}

// The kernel's audio driver holds the audio-control interface (0) of a playing unit.
TEST(LibusbDriverApiKernelDriverTest, ClassRequestsNeedTheAudioInterfaceWhichTheKernelDriverHolds)
{
    // By default the class request is refused and the kernel driver stays bound; with the option
    // the request succeeds at the cost of the binding, until close.
    const struct {
        bool detach;
        DriverStatus classRequest;
        bool boundWhileOpen;
    } cases[] = {
        {false, DriverCode::Busy, true},
        {true, DriverCode::Success, false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.detach ? "detach" : "leave the kernel driver");
        ScopedScriptedLibusb libusb;
        Velmara::Testing::LogCapture log{"usb"};
        ScriptedDeviceSpec spec = AudioUnit(0xE504, u"k1");
        spec.kernelDriverInterfaces = {0};
        libusb_device* device = libusb->Plug(spec);
        libusb->SetResponder(device, [](const ControlCall& call) {
            return ControlAnswer{call.length, std::vector<std::uint8_t>(call.length, 1)};
        });
        LibusbDriverApi api(LibusbOptions{entry.detach});
        ASSERT_EQ(api.EnumerateDevices(), DriverCode::Success);
        DriverHandle handle = 0;
        ASSERT_EQ(api.OpenDeviceByIndex(0, handle), DriverCode::Success);

        DriverClockSource source;
        EXPECT_EQ(api.GetCurrentClockSource(handle, source), entry.classRequest);
        // A second class request on the same interface, so the count of one log line below proves
        // that the message is not repeated.
        EXPECT_EQ(api.SetSampleRate(handle, 48000), entry.classRequest);
        // Vendor requests pass usbfs whatever holds the interface, also when addressed to it.
        std::uint8_t data[2] = {};
        std::uint32_t transferred = 0;
        EXPECT_EQ(api.ClassVendorRequestIn(handle, 1, DriverRequestKind::Vendor, 0x13, 0, 0, 2, data,
                                           transferred, 1000),
                  DriverCode::Success);
        EXPECT_EQ(libusb->KernelDriverBound(device, 0), entry.boundWhileOpen);
        EXPECT_EQ(log.LinesWith("is held by the kernel's audio driver").size(), entry.detach ? 0u : 1u);
        if (!entry.detach) {
            EXPECT_EQ(log.LinesWith("\"libusb detach-kernel-driver\"").size(), 1u);
        }

        EXPECT_EQ(api.CloseDevice(handle), DriverCode::Success);
        // Closing must undo the detach, and in the other case must leave the binding as it was.
        EXPECT_TRUE(libusb->KernelDriverBound(device, 0)) << "the unit's audio comes back on close";
    }
}

TEST(LibusbDriverApiKernelDriverTest, AnUnknownOptionIsRefusedByName)
{
    EXPECT_TRUE(ParseLibusbOptions({"detach-kernel-driver"}).detachKernelDriver);
    EXPECT_FALSE(ParseLibusbOptions({}).detachKernelDriver);
    try {
        // A prefix of the real option, so matching has to be on the whole word.
        ParseLibusbOptions({"detach"});
        FAIL() << "an unknown option must not pass";
    } catch (const DriverBackendError& error) {
        EXPECT_NE(std::string(error.what()).find("unknown option \"detach\""), std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace Velmara::USB
