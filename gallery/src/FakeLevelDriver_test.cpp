/*
 * Runs the driver on a real ParameterHost while a manual clock decides when ticks happen. Expected
 * values come from FakeLevelAt and FakeFeedbackAt themselves, so the tests pin down timing, order
 * and conversion rather than the shape of the signals. Listeners are added before the driver is
 * made wherever the update from its constructor has to be counted.
 */
#include "gallery/src/FakeLevelDriver.h"

#include "gallery/src/model/FakeLevels.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace Velmara::Gallery {
namespace {

ParameterSpec Range(const char* name)
{
    ParameterSpec spec;
    spec.name = name;
    return spec;
}

// A page host with two levels and a switch that no fake level names.
class FakeLevelDriverTest : public testing::Test {
protected:
    FakeLevelDriverTest()
    {
        left = host.Add(Range("L"));
        right = host.Add(Range("R"));
        ParameterSpec onOff = Range("Switch");
        onOff.items = {"Off", "On"};
        other = host.Add(onOff);
    }

    // The tests make their drivers as locals, so a driver is destroyed before this clock and the
    // host it refers to.
    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock clock;
    ParameterHost host;
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    std::uint32_t other = 0;
};

TEST_F(FakeLevelDriverTest, TheLevelsMoveFromTheirStartAtEveryTickAndNothingElseDoes)
{
    // A start away from the clock's initial time shows that levels count from the driver's
    // construction.
    clock.Advance(1234);
    const std::uint32_t start = clock.NowMs();
    FakeLevelDriver driver(host, {"L", "R"});
    EXPECT_FLOAT_EQ(host.GetNormalised(left), FakeLevelAt(0, 0)) << "set at once";
    EXPECT_FLOAT_EQ(host.GetNormalised(right), FakeLevelAt(1, 0));
    for (const std::int64_t ms : {FakeLevelDriver::kTickMs, 88 * FakeLevelDriver::kTickMs}) {
        // Advances by what is left to reach start + ms: first 40 ms, then 3480 ms to arrive at
        // 3520, which covers 87 ticks in one call.
        clock.Advance(start + static_cast<std::uint32_t>(ms) - clock.NowMs());
        EXPECT_FLOAT_EQ(host.GetNormalised(left), FakeLevelAt(0, ms)) << ms;
        EXPECT_FLOAT_EQ(host.GetNormalised(right), FakeLevelAt(1, ms)) << ms;
    }
    EXPECT_EQ(host.GetNormalised(other), 0.0f);
}

TEST_F(FakeLevelDriverTest, ANameThePageDoesNotDeclareIsRefused)
{
    // "L" resolves and "Level" does not, so one unknown name among good ones is enough to throw.
    EXPECT_THROW(FakeLevelDriver(host, {"L", "Level"}), std::invalid_argument);
}

TEST_F(FakeLevelDriverTest, EachTickHandsOnTheNextBlockOfFeedbackValues)
{
    ParameterSpec block = Range("Feedback");
    block.bytes.assign(4 * sizeof(float), 0);
    const std::uint32_t feedback = host.Add(block);
    std::vector<std::vector<float>> heard;
    host.AddListener([&](std::uint32_t id) {
        if (id != feedback)
            return;
        const std::vector<std::uint8_t>& bytes = host.GetData(id);
        std::vector<float> values(bytes.size() / sizeof(float));
        // Copied rather than cast, since a byte buffer may not be read as floats through a
        // pointer.
        std::memcpy(values.data(), bytes.data(), bytes.size());
        heard.push_back(values);
    });

    FakeLevelDriver driver(host, {}, {"Feedback"});
    clock.Advance(2 * FakeLevelDriver::kTickMs);

    ASSERT_EQ(heard.size(), 3u) << "at once, then at each tick";
    // Samples run on across blocks of four: value 1 of tick 2 is sample 4 * 2 + 1 = 9.
    for (std::size_t tick = 0; tick < heard.size(); ++tick)
        for (std::size_t at = 0; at < 4; ++at)
            EXPECT_FLOAT_EQ(heard[tick][at], FakeFeedbackAt(static_cast<std::int64_t>(4 * tick + at)))
                << "tick " << tick << ", value " << at;
    EXPECT_EQ(host.GetNormalised(left), 0.0f) << "no level was named";
}

TEST_F(FakeLevelDriverTest, AFeedbackThatIsNoBlockOfFloatsIsRefused)
{
    ParameterSpec odd = Range("Odd");
    odd.bytes = {1, 2, 3};
    host.Add(odd);
    EXPECT_THROW(FakeLevelDriver(host, {}, {"Odd"}), std::invalid_argument);
    // "L" exists but holds no bytes, so the size check refuses it; "Missing" already fails at the
    // name lookup.
    EXPECT_THROW(FakeLevelDriver(host, {}, {"L"}), std::invalid_argument) << "no data";
    EXPECT_THROW(FakeLevelDriver(host, {}, {"Missing"}), std::invalid_argument);
}

TEST_F(FakeLevelDriverTest, EachTickHandsOnTheNextValuesOfAByteFeedbackAsBytes)
{
    // Three bytes: no whole float, taken byte by byte.
    ParameterSpec block = Range("Bytes");
    block.bytes = {0, 0, 0};
    const std::uint32_t feedback = host.Add(block);
    FakeLevelDriver driver(host, {}, {}, {"Bytes"});
    clock.Advance(FakeLevelDriver::kTickMs);

    const std::vector<std::uint8_t>& bytes = host.GetData(feedback);
    ASSERT_EQ(bytes.size(), 3u);
    // The constructor used samples 0 to 2, so the block left after one tick holds samples 3 to 5.
    for (std::size_t at = 0; at < 3; ++at)
        EXPECT_EQ(bytes[at], std::lround(FakeFeedbackAt(static_cast<std::int64_t>(3 + at)) * 255.0f))
            << "the second block's value " << at;
    EXPECT_THROW(FakeLevelDriver(host, {}, {}, {"L"}), std::invalid_argument) << "no data";
}

TEST_F(FakeLevelDriverTest, EachTickTellsTheListenersOfAReportAgainWithItsValueUnchanged)
{
    // Set before the listener is added, so this change is not among the ids heard.
    host.SetNormalised(left, 0.25f);
    std::vector<std::uint32_t> heard;
    host.AddListener([&](std::uint32_t id) { heard.push_back(id); });
    FakeLevelDriver driver(host, {}, {}, {}, {"L"});
    EXPECT_EQ(heard, std::vector<std::uint32_t>{left}) << "told at once";
    clock.Advance(3 * FakeLevelDriver::kTickMs);
    // One call from the constructor and three from the ticks make four.
    EXPECT_EQ(heard, std::vector<std::uint32_t>(4, left));
    EXPECT_EQ(host.GetNormalised(left), 0.25f);
    EXPECT_THROW(FakeLevelDriver(host, {}, {}, {}, {"Missing"}), std::invalid_argument);
}

TEST_F(FakeLevelDriverTest, ADriverGoneStopsTheLevels)
{
    {
        FakeLevelDriver driver(host, {"L"});
    }
    // The level was set once by the constructor; ten tick lengths later it would have moved if the
    // timer still ran.
    const float last = host.GetNormalised(left);
    clock.Advance(10 * FakeLevelDriver::kTickMs);
    EXPECT_EQ(host.GetNormalised(left), last);
}

}  // namespace
}  // namespace Velmara::Gallery
