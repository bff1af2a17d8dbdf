/*
 * Feeds scripted reads through a fake device to PolledButtonWatcher, one Poll per read, and counts
 * the callbacks. Each table row pairs a sequence of reads with the presses it must give. A
 * separate test checks which product ids have a button byte in memory.
 */
#include "agent/src/ButtonWatchers.h"

#include "httpapi/src/service/testing/FakeDevice.h"

#include <deque>

#include <gtest/gtest.h>

namespace Velmara::Agent {
namespace {

struct PollCase {
    const char* name;
    std::vector<std::optional<std::uint16_t>> answers;  // nothing: the read fails
    int presses;
};

class PolledButtonTest : public testing::TestWithParam<PollCase> {};

TEST_P(PolledButtonTest, EveryChangeAfterTheFirstGoodReadIsAPress)
{
    const PollCase& c = GetParam();
    auto device = std::make_shared<httpweld::Testing::FakeDevice>(0xE520);
    std::deque<std::optional<std::uint16_t>> answers(c.answers.begin(), c.answers.end());
    // Each request takes one answer, so a poll must ask no more than once: front() on an empty
    // deque is undefined.
    device->SetModelRequestAnswers([&answers] {
        const std::optional<std::uint16_t> next = answers.front();
        answers.pop_front();
        return next;
    });
    int presses = 0;
    const USB::UniqueDeviceIdentifier rack(0x2B5A, 0xE520, "uid", "TSRSIM0001");
    // With startPolling false the test decides when a read happens, so the count does not depend
    // on the 400 ms period.
    PolledButtonWatcher watcher(
        device, rack,
        [&](const USB::UniqueDeviceIdentifier& unit) {
            EXPECT_EQ(unit.serial, "TSRSIM0001");
            ++presses;
        },
        false);
    for (std::size_t poll = 0; poll < c.answers.size(); ++poll)
        watcher.Poll();
    EXPECT_EQ(presses, c.presses);
}

// In the last row 0 is the baseline, the failed reads are skipped, the second 0 equals the last
// value and 2 differs: one press.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolledButtonTest,
    testing::Values(PollCase{"SameValueIsNoPress", {0, 0, 0}, 0},
                    PollCase{"EachChangeIsAPress", {0, 1, 1, 0}, 2},
                    PollCase{"FirstReadIsOnlyTheBaseline", {5}, 0},
                    PollCase{"FailedFirstReadWaitsForAGoodOne", {std::nullopt, 0, 1}, 1},
                    PollCase{"FailedReadsInBetweenChangeNothing", {0, std::nullopt, 0, std::nullopt, 2}, 1}),
    [](const testing::TestParamInfo<PollCase>& info) { return std::string(info.param.name); });

TEST(ButtonLocation, TheModelsDrivenControlByControlHaveTheirButtonInMemory)
{
    EXPECT_EQ(FindButtonLocation(0xE502)->entity, 78);
    EXPECT_EQ(FindButtonLocation(0xE50E)->address, 0x8400);
    EXPECT_EQ(FindButtonLocation(0xE504)->address, 0x006B);
    EXPECT_FALSE(FindButtonLocation(0xE520));
    EXPECT_FALSE(FindButtonLocation(0xE572));
}

}  // namespace
}  // namespace Velmara::Agent
