// The control center started on two emulated units: it reaches them through the libusb back end,
// the real libusb and usbfs as umockdev emulates it, and a knob dragged with the mouse reaches the
// unit as the audio-class memory write its parameter is.

#include "basictools/testing/RunningProgram.h"
#include "usbemulation/EmulatedBus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace Velmara::UsbEmulation {
namespace {

using namespace std::chrono_literals;

// Runs xdotool on the test's display, without the test's preloaded libraries; true when it
// succeeded.
bool Xdotool(const std::string& arguments)
{
    return std::system(("env -u LD_PRELOAD xdotool " + arguments).c_str()) == 0;
}

bool HasRequestFrom(const std::vector<Simulator::SimRequest>& requests, const std::string& serial)
{
    return std::any_of(requests.begin(), requests.end(),
                       [&](const Simulator::SimRequest& request) { return request.serial == serial; });
}

TEST(EmulatedWindowTest, TheControlCenterReachesTwoEmulatedUnitsAndAKnobDragWritesTheUnit)
{
    Velmara::Testing::ProgramEnvironment user{"init usb"};
    EmulatedBus bus;
    ASSERT_TRUE(bus.AddUnit(MakeUnit("TS2", "WIN2")));
    ASSERT_TRUE(bus.AddUnit(MakeUnit("TSLoft", "WIN4")));
    ASSERT_TRUE(bus.Plug("WIN2"));
    ASSERT_TRUE(bus.Plug("WIN4"));
    user.Environment().Set("TESSARO_DRIVER", "libusb");
    user.Environment().Set("TESSARO_DATA_DIR", TESSARO_TEST_RESOURCES_DIR);
    // A user who was welcomed already: the first start's popup would cover the knob.
    user.Temp().WriteFile(
        "config/Velmara/TessaroCenter/tmp/ts.pref.xml",
        R"(<?xml version="1.0" encoding="utf-8"?><rootnode><param name="StartTutoOnLaunch" value="0.000000"/></rootnode>)");

    // From a folder of its own, without the build's agent beside it to launch.
    const std::string center = user.Temp().MakeFolder("bin") + "/TessaroCenter";
    std::error_code linkError;
    std::filesystem::create_hard_link(TESSARO_CENTER_PROGRAM, center, linkError);
    if (linkError)
        std::filesystem::copy_file(TESSARO_CENTER_PROGRAM, center);
    Velmara::Testing::RunningProgram program(TESSARO_WITH_UMOCKDEV,
                                             {center, "--disable-auto-update", "--no-opengl"});
    ASSERT_TRUE(program.ReadUntil("App Initialise done.")) << program.Text();
    EXPECT_NE(program.Text().find("Opened unit TS2, serial WIN2"), std::string::npos) << program.Text();
    const std::vector<Simulator::SimRequest> seen = bus.Sim().Requests();
    EXPECT_TRUE(HasRequestFrom(seen, "WIN2"));
    EXPECT_TRUE(HasRequestFrom(seen, "WIN4"));  // the unit list reads the other unit too

    // The TS2's inputs page: "Pregain 1" at (587, 387) of the window, dragged upwards. The window
    // takes mouse events once it has built its first page, which may come after it is mapped: the
    // drag is made again until the unit has the write.
    const auto knobWrite = [](const Simulator::SimRequest& request) {
        return request.operation == "ClassVendorRequestOut" && request.serial == "WIN2" &&
               request.request == 3 && request.Entity() == 70 && request.wValue == 0x0304 &&
               request.data.size() == 2;
    };
    bool written = false;
    for (int attempt = 0; attempt < 20 && !written; ++attempt) {
        ASSERT_TRUE(Xdotool("search --sync --onlyvisible --name TessaroCenter "
                            "mousemove --window %1 587 387 mousedown 1 mousemove --window %1 587 367 "
                            "mousemove --window %1 587 347 mousemove --window %1 587 327 mouseup 1"));
        written = bus.WaitForRequest(knobWrite, 1s);
    }
    EXPECT_TRUE(written);
    EXPECT_EQ(program.Terminate(), 0) << program.Text();
}

}  // namespace
}  // namespace Velmara::UsbEmulation
