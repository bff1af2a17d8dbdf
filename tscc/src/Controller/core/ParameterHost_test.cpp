/*
 * Writes through USBParameterController as a widget does and follows each value to its end: a
 * request to the simulated unit, or a stored preference.
 */
#include "tscc/src/Controller/core/testing/SimulatedControllerTest.h"
#include "tscc/src/Controller/params/USBParameterController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::Tessaro {
namespace {

using Testing::SimulatedControllerTest;

// Widgets write through parameter controllers whose host is the application controller.
class ParameterHostTest : public SimulatedControllerTest {
protected:
    bool UnitWasAskedForRate(const std::string& serial, std::uint32_t rate) const
    {
        const auto requests = mSim->Requests();
        return std::any_of(requests.begin(), requests.end(), [&](const Simulator::SimRequest& request) {
            // The status counts too: a request the unit refused is no match.
            return request.operation == "SetSampleRate" && request.serial == serial &&
                   request.argument == rate && request.status == USB::DriverCode::Success;
        });
    }
};

TEST_F(ParameterHostTest, AWidgetsWriteOfADeviceParameterReachesTheOpenUnit)
{
    AddUnit("TS2", "ts2");
    Start();
    ASSERT_EQ(mController->GetCurrentIdentifier(), IdentifierOf("ts2"));
    // Drops the requests made while the unit was opened, so that only the widget's write can
    // satisfy the check below.
    mSim->ClearRequests();

    USBParameterController widget(IdOf("Sample Rate"), mController.get(), nullptr);
    // Of the indexes 0 to 5, 0.5 lies midway between 2 and 3; the higher is taken, giving 96000.
    widget.SetValue(0.5f, true);  // the fourth of six rates

    EXPECT_EQ(ValueOf("Sample Rate"), 0.5f);
    // The stored value changes at once, the unit's request comes later, hence the wait.
    EXPECT_TRUE(mGui->DrainUntil([&] { return UnitWasAskedForRate("ts2", 96000); }));
}

TEST_F(ParameterHostTest, AWidgetsWriteOfAnApplicationParameterReachesTheControllersHandler)
{
    Start();

    USBParameterController widget(IdOf("BASE_UpdatesEnabled"), mController.get(), nullptr);
    widget.SetValue(0.0f, true);

    EXPECT_EQ(ValueOf("BASE_UpdatesEnabled"), 0.0f);
    EXPECT_EQ(mController->GetPreference("BASE_UpdatesEnabled", false), "0.000000");
}

}  // namespace
}  // namespace Velmara::Tessaro
