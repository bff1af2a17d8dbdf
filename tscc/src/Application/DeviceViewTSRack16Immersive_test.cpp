// The 0xE520 rack's immersive page in the application, on its simulated unit: each of the 16
// immersive channels' meters shows the level the unit reports for that channel, and the demo's unit
// (resources/simulator/units.json) moves all 16. With $TESSARO_SCREENSHOT_DIR set, the window is
// saved there as "TSRack16-Immersive.png" with the page shown.

#include "jucevelmaralib/src/widgets/VuMeters/IVuMeter.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Application/testing/DeviceViewFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;

constexpr int kFirstImmersiveWord = 102;  // the meter words of immersive channels 1 to 16 follow
constexpr int kImmersiveChannels = 16;

// Channel n (1-16) at -3n dBFS, so that no two meters show the same level.
double LevelOf(int channel)
{
    return -3.0 * channel;
}

std::vector<std::pair<int, double>> ImmersiveLevels()
{
    std::vector<std::pair<int, double>> levels;
    for (int channel = 1; channel <= kImmersiveChannels; ++channel)
        levels.emplace_back(kFirstImmersiveWord + channel - 1, LevelOf(channel));
    return levels;
}

// The "meters" member of the demo's rack in the shipped units file.
std::string DemoRackMetersJson()
{
    std::ifstream file(std::string(TESSARO_TEST_RESOURCES_DIR) + "/simulator/units.json");
    const nlohmann::json units = nlohmann::json::parse(file);
    for (const nlohmann::json& unit : units.at("units"))
        if (unit.at("model") == "TSRack16")
            return "\"meters\": " + unit.at("meters").dump();
    return {};
}

class RackImmersivePage : public Testing::DeviceViewFixture {
protected:
    explicit RackImmersivePage(const std::string& meters = Testing::ConstantMetersJson(ImmersiveLevels()))
        : DeviceViewFixture(Testing::HarnessUnit{"TSRack16", "TSRSIM0001", true, meters})
    {}

    // The position a meter shows for a level in dBFS.
    static float PositionOf(double dBFS)
    {
        return JuceVelmaraLib::IVuMeter::ApplyVuCurve(static_cast<float>(std::pow(10.0, dBFS / 20.0)));
    }

    float ShownLevel(int channel) const
    {
        const std::string title = "Immersive Channel " + std::to_string(channel) + " Vu";
        auto* meter = dynamic_cast<JuceVelmaraLib::IVuMeter*>(&harness.Get(title));
        return meter != nullptr && meter->isShowing() ? meter->GetLevel() : -1.0f;
    }
};

TEST_F(RackImmersivePage, EachChannelsMeterShowsTheUnitsLevelForIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Immersive Button", "Immersive Page"));
    for (int channel = 1; channel <= kImmersiveChannels; ++channel) {
        SCOPED_TRACE("immersive channel " + std::to_string(channel));
        const float expected = PositionOf(LevelOf(channel));
        EXPECT_TRUE(harness.PumpUntil([&] { return std::abs(ShownLevel(channel) - expected) < 1e-3f; }))
            << "shows " << ShownLevel(channel) << ", expected " << expected;
    }
    SaveWindowIfAsked("TSRack16-Immersive.png");
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

class RackImmersivePageOfTheDemo : public RackImmersivePage {
protected:
    RackImmersivePageOfTheDemo() : RackImmersivePage(DemoRackMetersJson()) {}
};

TEST_F(RackImmersivePageOfTheDemo, EveryChannelsMeterMoves)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Immersive Button", "Immersive Page"));
    for (int channel = 1; channel <= kImmersiveChannels; ++channel)
        EXPECT_TRUE(harness.PumpUntil([&] { return ShownLevel(channel) > 0.0f; }))
            << "immersive channel " << channel << " shows " << ShownLevel(channel);
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

}  // namespace
}  // namespace Velmara::Tessaro
