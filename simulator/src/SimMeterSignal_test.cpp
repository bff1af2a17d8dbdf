/*
 * Checks the meter signals at fixed times, without a clock or a simulator. A table covers constant
 * and sweep levels against exact values, while the noise tests check range, repeatability and step
 * length, since single noise values are not predictable by hand. The last test pins the seed hash,
 * on which the noise of a unit depends.
 */
#include "simulator/src/SimMeterSignal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Velmara::Simulator {
namespace {

using namespace std::chrono_literals;
using Kind = SimMeterSignal::Kind;

SimMeterSignal Constant(double dbfs)
{
    return {.kind = Kind::Constant, .dbfs = dbfs};
}

SimMeterSignal Sweep(double from, double to, std::int64_t periodMs)
{
    return {.kind = Kind::Sweep, .fromDbfs = from, .toDbfs = to, .periodMs = periodMs};
}

SimMeterSignal Noise(double dbfs, double spreadDb)
{
    return {.channel = 5, .kind = Kind::Noise, .dbfs = dbfs, .spreadDb = spreadDb};
}

// Undoes the conversion to a linear level, so that noise can be compared with its bounds in dB. It
// holds only for levels above 0.
double Db(double level)
{
    return 20.0 * std::log10(level);
}

struct LevelCase {
    const char* name;
    SimMeterSignal signal;
    std::chrono::milliseconds now;
    double level;
};

class SignalLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SignalLevels, AreTheLinearLevelOfTheirDbfs)
{
    const LevelCase& c = GetParam();
    // The seed is arbitrary here, because constant signals and sweeps do not use it.
    EXPECT_NEAR(SignalLevel(c.signal, 1, c.now), c.level, 1e-12) << c.name;
}

// The midway values are halfway in dB, not in linear level: a quarter into -60 ... 0 is -30 dB,
// and 10^(-30 / 20) is 0.0316.
INSTANTIATE_TEST_SUITE_P(
    Table, SignalLevels,
    ::testing::Values(
        LevelCase{"ConstantMinus6Dbfs", Constant(-6), 0ms, 0.5011872336272722},
        LevelCase{"ConstantMinus6DbfsLater", Constant(-6), 98765ms, 0.5011872336272722},
        LevelCase{"ConstantZeroDbfsIsFullScale", Constant(0), 0ms, 1.0},
        LevelCase{"AboveZeroDbfsClampsToFullScale", Constant(6), 0ms, 1.0},
        LevelCase{"ConstantMinus200Dbfs", Constant(-200), 0ms, 1e-10},
        LevelCase{"ASweepStartsAtFrom", Sweep(-60, 0, 4000), 0ms, 0.001},
        LevelCase{"AQuarterPeriodIsMidwayInDb", Sweep(-60, 0, 4000), 1000ms, 0.03162277660168379},
        LevelCase{"HalfAPeriodReachesTo", Sweep(-60, 0, 4000), 2000ms, 1.0},
        LevelCase{"ThreeQuartersIsMidwayBack", Sweep(-60, 0, 4000), 3000ms, 0.03162277660168379},
        LevelCase{"APeriodLaterItStartsAgain", Sweep(-60, 0, 4000), 8000ms, 0.001},
        LevelCase{"BeforeTimeZeroItRunsTheSame", Sweep(-60, 0, 4000), -2000ms, 1.0},
        LevelCase{"AFallingSweep", Sweep(0, -60, 4000), 2000ms, 0.001},
        LevelCase{"ASweepPastZeroDbfsClamps", Sweep(-20, 6, 1000), 500ms, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimMeterSignalTest, NoiseStaysWithinItsSpreadAndCoversIt)
{
    const SimMeterSignal noise = Noise(-20, 3);
    // The starting values lie outside the noise range on the opposite sides, so the first level
    // replaces both.
    double lowest = 0.0;
    double highest = -100.0;
    // 20 s in steps of 50 ms gives 400 separate levels, enough to come within half a dB of both
    // ends.
    for (std::chrono::milliseconds now = 0ms; now < 20s; now += kNoiseStep) {
        const double db = Db(SignalLevel(noise, 42, now));
        // The small margin absorbs the rounding of the way to a linear level and back.
        ASSERT_GE(db, -23.0 - 1e-9) << now.count();
        ASSERT_LE(db, -17.0 + 1e-9) << now.count();
        lowest = std::min(lowest, db);
        highest = std::max(highest, db);
    }
    EXPECT_LT(lowest, -22.5);
    EXPECT_GT(highest, -17.5);
}

// Collects the 20 levels of one second, one for each noise step, so that runs are compared as a
// whole and one chance match cannot decide the result.
std::vector<double> NoiseRun(const SimMeterSignal& noise, std::uint64_t seed)
{
    std::vector<double> levels;
    for (std::chrono::milliseconds now = 0ms; now < 1s; now += kNoiseStep)
        levels.push_back(SignalLevel(noise, seed, now));
    return levels;
}

TEST(SimMeterSignalTest, NoiseIsReproducibleFromItsSeed)
{
    const SimMeterSignal noise = Noise(-20, 3);
    EXPECT_EQ(NoiseRun(noise, 7), NoiseRun(noise, 7));
    EXPECT_NE(NoiseRun(noise, 7), NoiseRun(noise, 8));
    SimMeterSignal otherChannel = noise;
    otherChannel.channel = 6;
    EXPECT_NE(NoiseRun(noise, 7), NoiseRun(otherChannel, 7));
}

TEST(SimMeterSignalTest, NoiseHoldsItsLevelForAStep)
{
    const SimMeterSignal noise = Noise(-20, 3);
    // 100 ms and 149 ms both fall into step 2, and 150 ms begins step 3.
    EXPECT_EQ(SignalLevel(noise, 7, 100ms), SignalLevel(noise, 7, 100ms + kNoiseStep - 1ms));
    EXPECT_NE(SignalLevel(noise, 7, 100ms), SignalLevel(noise, 7, 100ms + kNoiseStep));
}

TEST(SimMeterSignalTest, NoiseWithoutSpreadIsItsLevel)
{
    EXPECT_NEAR(SignalLevel(Noise(-6, 0), 7, 1234ms), 0.5011872336272722, 1e-12);
}

TEST(SimMeterSignalTest, TheSeedOfASerialIsTheSameOnEveryRun)
{
    // The published FNV-1a value of "a" ties the hash to the standard algorithm; a changed hash
    // would change the noise of existing units files.
    EXPECT_EQ(SignalSeed("a"), 0xAF63DC4C8601EC8CULL);
    EXPECT_NE(SignalSeed("TS2SIM0001"), SignalSeed("TS2SIM0002"));
}

}  // namespace
}  // namespace Velmara::Simulator
