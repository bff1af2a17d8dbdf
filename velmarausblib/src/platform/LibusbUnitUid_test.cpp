/*
 * Checks which name a unit gets and that the name survives re-plugging. Units are scripted with a
 * serial and a port chain, so each test can force the serial or the port path to decide the uid.
 */
#include "velmarausblib/src/platform/LibusbUnitUid.h"

#include "velmarausblib/src/testing/ScriptedLibusb.h"

#include <gtest/gtest.h>

namespace Velmara::USB::Platform {
namespace {

using Testing::ScopedScriptedLibusb;
using Testing::ScriptedDeviceSpec;

// An empty serial leaves the spec's serial index at its default, which stands for a unit without
// one.
ScriptedDeviceSpec UnitOnPorts(const std::u16string& serial, std::vector<std::uint8_t> ports)
{
    ScriptedDeviceSpec spec;
    spec.bus = 3;
    spec.ports = std::move(ports);
    if (!serial.empty()) {
        spec.strings = {{3, serial}};
        spec.serialIndex = 3;
    }
    return spec;
}

TEST(LibusbUnitUidTest, NamesTheUnitBySerialElseByItsPorts)
{
    const struct {
        std::u16string serial;
        bool openDenied;
        const char* uid;
    } cases[] = {
        {u"ab12c", false, "USB\\vid_7e55&pid_e502\\AB12C"},
        {u"ab12c", true, "USB\\vid_7e55&pid_e502\\3-1.4"},
        {u"", false, "USB\\vid_7e55&pid_e502\\3-1.4"},
    };
    for (const auto& entry : cases) {
        // A fresh library for each case keeps units and scripted failures from carrying over.
        ScopedScriptedLibusb libusb;
        libusb_device* unit = libusb->Plug(UnitOnPorts(entry.serial, {1, 4}));
        if (entry.openDenied)
            libusb->FailNext("libusb_open", LIBUSB_ERROR_ACCESS);
        EXPECT_EQ(LibusbUnitUid(*libusb, unit), entry.uid);
        EXPECT_EQ(libusb->OpenHandles(), 0);
    }
}

TEST(LibusbUnitUidTest, TheSameUnitKeepsItsUidWhenPluggedAgainElsewhere)
{
    ScopedScriptedLibusb libusb;
    libusb_device* first = libusb->Plug(UnitOnPorts(u"s1", {1}));
    const std::string uid = LibusbUnitUid(*libusb, first);
    libusb->Unplug(first);
    // The port path would change from 3-1 to 3-2.3, so equal uids prove that the serial decides.
    libusb_device* again = libusb->Plug(UnitOnPorts(u"s1", {2, 3}));
    EXPECT_EQ(LibusbUnitUid(*libusb, again), uid);
}

}  // namespace
}  // namespace Velmara::USB::Platform
