/*
 * Drives the poller by hand: with manual clocking each EndPeriod call stands for one elapsed
 * period, so budgets, cooldowns and pauses are checked without waiting. The last test alone lets
 * the poller run its own thread, and its expectations hold wherever a period ends.
 */
#include "httpapi/src/service/DevicePoller.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Velmara::httpweld::DevicePoller;
constexpr auto kManual = DevicePoller::Clocking::Manual;

struct PeriodCase {
    std::uint32_t periodMs;
    const char* error;  // null: accepted
};

class PollerPeriods : public testing::TestWithParam<PeriodCase> {};

TEST_P(PollerPeriods, AreDivisorsOf1000FromTheMinimum)
{
    const PeriodCase& entry = GetParam();
    if (entry.error == nullptr) {
        EXPECT_NO_THROW(DevicePoller(10, 10, entry.periodMs, kManual));
        return;
    }
    try {
        DevicePoller poller(10, 10, entry.periodMs, kManual);
        // Reached only when the constructor did not throw; the failure names the period because
        // the rows share this body.
        ADD_FAILURE() << "period " << entry.periodMs << " accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), entry.error);
    }
}

constexpr const char* kDivisor = "Error: Check period must be a divisor of 1000.";
constexpr const char* kMinimal = "Error: Minimal check period is 100ms.";

// 150 is above the minimum and still refused, and 50 is a divisor and still refused, so each check
// is shown to work without the other.
INSTANTIATE_TEST_SUITE_P(Periods, PollerPeriods,
                         testing::Values(PeriodCase{0, kMinimal}, PeriodCase{30, kDivisor},
                                         PeriodCase{50, kMinimal}, PeriodCase{150, kDivisor},
                                         PeriodCase{100, nullptr}, PeriodCase{125, nullptr},
                                         PeriodCase{1000, nullptr}));

TEST(DevicePoller, BudgetsArePerPeriodAndNeverZero)
{
    // 20 * 125 / 1000 is 2.5 and is cut to 2.
    EXPECT_EQ(DevicePoller(20, 5, 125, kManual).ReadBudget(), 2u);
    // 5 * 100 / 1000 is cut to 0 and raised to 1, while 60 * 100 / 1000 gives 6.
    DevicePoller poller(5, 60, 100, kManual);
    EXPECT_EQ(poller.ReadBudget(), 1u);
    EXPECT_EQ(poller.WriteBudget(), 6u);
    EXPECT_TRUE(poller.TryRead());
    EXPECT_FALSE(poller.TryRead());
    poller.EndPeriod();
    EXPECT_TRUE(poller.TryRead());
}

TEST(DevicePoller, CooldownMustBeAMultipleOfThePeriod)
{
    DevicePoller poller(60, 30, 100, kManual);
    // The refused cooldown must leave no entry behind: the path then draws on the shared budget of
    // 30 * 100 / 1000 = 3 writes, where a stored cooldown would refuse the second.
    EXPECT_FALSE(poller.SetCooldown("/input/analog/1/pad", 250));
    for (int write = 0; write < 3; ++write) {
        ASSERT_TRUE(poller.CanWrite("/input/analog/1/pad"));
        poller.NoteWrite("/input/analog/1/pad");
    }
    EXPECT_FALSE(poller.CanWrite("/input/analog/1/pad"));
}

TEST(DevicePoller, PauseTriggerRefusesEveryWriteForItsCooldownWhileReadsGoOn)
{
    DevicePoller poller(100, 50, 100, kManual);
    ASSERT_TRUE(poller.SetCooldown("/preset/slot", 4000));
    ASSERT_TRUE(poller.SetCooldown("/clock/sample_rate", 4000));
    poller.AddPauseTrigger("/preset/slot");
    ASSERT_TRUE(poller.CanWrite("/preset/slot"));
    poller.NoteWrite("/preset/slot");
    // 4000 ms are 40 periods of 100 ms. The checks run before each of the 40 EndPeriod calls, the
    // last of which brings the pause to 0.
    for (int period = 0; period < 40; ++period) {
        EXPECT_FALSE(poller.CanWrite("/monitoring/mute")) << period;
        EXPECT_FALSE(poller.CanWrite("/clock/sample_rate")) << period;
        // Spending the whole read budget of 10 in each period shows that reads are reset during a
        // pause as well.
        for (std::uint32_t read = 0; read < poller.ReadBudget(); ++read)
            EXPECT_TRUE(poller.TryRead());
        poller.EndPeriod();
    }
    EXPECT_TRUE(poller.CanWrite("/monitoring/mute"));
    // The trigger's own cooldown counter was never raised, so its path is free as soon as the
    // pause ends.
    EXPECT_TRUE(poller.CanWrite("/preset/slot"));
}

// The hold a refused write is told about: its cause, what started it and how long it lasts at most.
std::string HoldText(const DevicePoller& poller, const std::string& path)
{
    const DevicePoller::WriteHold hold = poller.HoldOf(path);
    // The order must follow the enumerators of Cause, whose value is the index.
    const char* causes[] = {"budget", "cooldown", "pause"};
    return std::string(causes[static_cast<int>(hold.cause)]) + " " + hold.startedBy + " " +
           std::to_string(hold.ms);
}

TEST(DevicePoller, HoldOfARefusedWriteNamesItsCauseAndLongestWait)
{
    DevicePoller poller(100, 50, 100, kManual);
    ASSERT_TRUE(poller.SetCooldown("/preset/slot", 4000));
    ASSERT_TRUE(poller.SetCooldown("/clock/sample_rate", 2000));
    poller.AddPauseTrigger("/preset/slot");
    // With nothing held back HoldOf still answers with the budget and one period. The empty
    // startedBy leaves two spaces in the text.
    EXPECT_EQ(HoldText(poller, "/monitoring/mute"), "budget  100");
    EXPECT_EQ(HoldText(poller, "/clock/sample_rate"), "budget  100");

    poller.NoteWrite("/clock/sample_rate");
    poller.EndPeriod();
    // One period of the 20 has passed, yet the full 2000 ms are reported: the hold is the longest
    // wait, not the time left.
    EXPECT_EQ(HoldText(poller, "/clock/sample_rate"), "cooldown /clock/sample_rate 2000");
    EXPECT_EQ(HoldText(poller, "/monitoring/mute"), "budget  100");

    poller.NoteWrite("/preset/slot");
    EXPECT_EQ(HoldText(poller, "/monitoring/mute"), "pause /preset/slot 4000");
    // The path's own cooldown is still running, but a pause is reported before it.
    EXPECT_EQ(HoldText(poller, "/clock/sample_rate"), "pause /preset/slot 4000");
}

TEST(DevicePoller, OwnThreadIsConfiguredWhileItRunsAndJoinedOnDestruction)
{
    DevicePoller poller(60, 30, 100);
    for (int index = 1; index <= 8; ++index)
        EXPECT_TRUE(poller.SetCooldown("/input/analog/" + std::to_string(index) + "/pad", 300));
    poller.AddPauseTrigger("/input/analog/1/pad");
    // No write was noted, so the answer is true whether or not the thread has ended a period by
    // now.
    EXPECT_TRUE(poller.CanWrite("/input/analog/2/pad"));
}

}  // namespace
