#include "gallery/src/FakeLevelDriver.h"

#include "gallery/src/model/FakeLevels.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock clock;
    ParameterHost host;
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    std::uint32_t other = 0;
};

TEST_F(FakeLevelDriverTest, TheLevelsMoveFromTheirStartAtEveryTickAndNothingElseDoes)
{
    clock.Advance(1234);
    const std::uint32_t start = clock.NowMs();
    FakeLevelDriver driver(host, {"L", "R"});
    EXPECT_FLOAT_EQ(host.GetNormalised(left), FakeLevelAt(0, 0)) << "set at once";
    EXPECT_FLOAT_EQ(host.GetNormalised(right), FakeLevelAt(1, 0));
    for (const std::int64_t ms : {FakeLevelDriver::kTickMs, 88 * FakeLevelDriver::kTickMs}) {
        clock.Advance(start + static_cast<std::uint32_t>(ms) - clock.NowMs());
        EXPECT_FLOAT_EQ(host.GetNormalised(left), FakeLevelAt(0, ms)) << ms;
        EXPECT_FLOAT_EQ(host.GetNormalised(right), FakeLevelAt(1, ms)) << ms;
    }
    EXPECT_EQ(host.GetNormalised(other), 0.0f);
}

TEST_F(FakeLevelDriverTest, ANameThePageDoesNotDeclareIsRefused)
{
    EXPECT_THROW(FakeLevelDriver(host, {"L", "Level"}), std::invalid_argument);
}

TEST_F(FakeLevelDriverTest, ADriverGoneStopsTheLevels)
{
    { FakeLevelDriver driver(host, {"L"}); }
    const float last = host.GetNormalised(left);
    clock.Advance(10 * FakeLevelDriver::kTickMs);
    EXPECT_EQ(host.GetNormalised(left), last);
}

}  // namespace
}  // namespace Velmara::Gallery
