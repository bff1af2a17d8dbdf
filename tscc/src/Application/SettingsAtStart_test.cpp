// "--settings" on the command line opens the settings panel over the unit's page once the window
// shows; without it the page shows with the panel closed.

#include "jucevelmaralib/src/windows/TopLevelComponent.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::ATopLevelComponent;
using Testing::ApplicationHarness;

class SettingsAtStart : public ::testing::TestWithParam<Testing::HarnessUnit> {
protected:
    ATopLevelComponent& Panel() const
    {
        return dynamic_cast<ATopLevelComponent&>(harness.Get("Settings Window"));
    }

    ApplicationHarness harness{std::vector<Testing::HarnessUnit>{GetParam()}};
};

TEST_P(SettingsAtStart, TheSettingsOptionOpensThePanelOverTheUnitsPage)
{
    ASSERT_TRUE(harness.StartOnTheUnit(std::string(ApplicationHarness::kDefaultCommandLine) + " --settings"))
        << harness.LogText();
    ASSERT_TRUE(harness.PumpUntil([this] { return Panel().isShowing(); })) << harness.LogText();
    EXPECT_TRUE(Panel().GetTransparentPanel().isVisible());
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

TEST_P(SettingsAtStart, WithoutTheOptionThePanelStaysClosed)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    EXPECT_FALSE(Panel().isShowing());
    EXPECT_FALSE(Panel().GetTransparentPanel().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Models, SettingsAtStart, ::testing::ValuesIn(Testing::kUnitOfEachModel),
                         Testing::ModelOf);

}  // namespace
}  // namespace Velmara::Tessaro
