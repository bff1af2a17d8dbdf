/*
 * Runs the hot-plug source against a scripted libusb and checks the uids that reach a listener.
 * One unit is plugged before the source attaches and one after, so both ways of remembering a uid
 * are covered. Events arrive from the source's own thread, which is why the test waits on an inbox
 * instead of reading results directly.
 */
#include "velmarausblib/src/platform/LibusbHotplugSource.h"

#include "basictools/testing/Inbox.h"
#include "velmarausblib/src/HotplugHandler.h"
#include "velmarausblib/src/testing/ScriptedLibusb.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace Velmara::USB::Platform {
namespace {

class UidListener : public HotplugHandler::HotplugListener {
public:
    void OnHotplugEvent(const UniqueDeviceIdentifier& id, bool arrived) override
    {
        events.Push({id.uid, arrived});
    }

    Velmara::Testing::Inbox<std::pair<std::string, bool>> events;
};

// The string is stored under index 3 and the serial index points to it, so the uid is built from
// the serial and not from the ports.
Testing::ScriptedDeviceSpec UnitWithSerial(const std::u16string& serial)
{
    Testing::ScriptedDeviceSpec spec;
    spec.strings = {{3, serial}};
    spec.serialIndex = 3;
    return spec;
}

TEST(LibusbHotplugSourceTest, UnitsComeAndGoUnderTheirStableUid)
{
    Testing::ScopedScriptedLibusb libusb;
    libusb_device* present = libusb->Plug(UnitWithSerial(u"early"));
    UidListener listener;
    HotplugHandler::AddListener(&listener);
    {
        LibusbHotplugSource source;
        source.Attach();
        libusb_device* late = libusb->Plug(UnitWithSerial(u"late1"));
        libusb->FireHotplug(late, true);
        // Waiting here is essential: the serial has to be read while the unit is still plugged,
        // before Unplug makes that impossible.
        ASSERT_EQ(listener.events.WaitFor(1).size(), 1u);
        libusb->Unplug(late);
        libusb->FireHotplug(late, false);  // gone: its serial cannot be read any more
        libusb->Unplug(present);
        libusb->FireHotplug(present, false);  // plugged before the source started
        // Waits for three in total, as the arrival already seen is still counted and returned
        // again.
        const auto events = listener.events.WaitFor(3);
        EXPECT_EQ(events,
                  (std::vector<std::pair<std::string, bool>>{{"USB\\vid_7e55&pid_e502\\LATE1", true},
                                                             {"USB\\vid_7e55&pid_e502\\LATE1", false},
                                                             {"USB\\vid_7e55&pid_e502\\EARLY", false}}));
        source.Detach();
    }
    HotplugHandler::RemoveListener(&listener);
    // Checked after the source is gone, when its thread can no longer open a handle or hold a
    // reference.
    EXPECT_EQ(libusb->OpenHandles(), 0);
    EXPECT_EQ(libusb->References(present), 0);
}

}  // namespace
}  // namespace Velmara::USB::Platform
