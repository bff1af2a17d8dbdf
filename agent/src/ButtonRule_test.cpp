#include "agent/src/ButtonRule.h"

#include "agent/src/testing/AgentFakes.h"
#include "velmarausblib/src/DeviceIdentifier.h"

#include <gtest/gtest.h>

namespace Velmara::Agent {
namespace {

struct RuleCase {
    const char* name;
    bool windowExists;
    std::optional<std::string> behavior;
    std::string serial;
    std::vector<std::string> window;
    std::vector<std::string> launched;
};

class ButtonRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(ButtonRuleTest, ThePressDoesWhatThePreferenceSays)
{
    const RuleCase& c = GetParam();
    Testing::FakeWindowControl window;
    Testing::FakeLauncher launcher;
    window.exists = c.windowExists;
    std::vector<std::string> asked;
    ButtonRule rule(window, launcher, [&](const std::string& key) {
        asked.push_back(key);
        return c.behavior;
    });
    rule.Run(USB::UniqueDeviceIdentifier(0x1234, 0xE502, "uid", c.serial));
    EXPECT_EQ(window.Calls(), c.window);
    EXPECT_EQ(launcher.Launched(), c.launched);
    if (c.windowExists) {
        EXPECT_EQ(asked, std::vector<std::string>{kButtonBehaviorPreference});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonRuleTest,
    testing::Values(RuleCase{"NoWindowLaunches", false, "1", "TS2SIM0001", {}, {"launch TS2SIM0001"}},
                    RuleCase{"EmptySerialLaunchesWithout", false, std::nullopt, "", {}, {"launch "}},
                    RuleCase{"CloseWhenAbove", true, "1", "S", {"close"}, {}},
                    RuleCase{"RaiseWhenZero", true, "0", "S", {"switch S", "raise"}, {}},
                    RuleCase{"RaiseAtHalf", true, "0.5", "S", {"switch S", "raise"}, {}},
                    RuleCase{"RaiseWhenUnset", true, std::nullopt, "S", {"switch S", "raise"}, {}},
                    RuleCase{"RaiseWhenNotANumber", true, "yes", "S", {"switch S", "raise"}, {}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Velmara::Agent
