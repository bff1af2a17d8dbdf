/*
 * Works out, for a ruler whose bars have r ticks, the level and label of a tick and which levels
 * fit a given width. The functions keep no state and divide by r or r / 4, so r must first pass
 * CheckSyncedResolution or come from SyncedResolutionAt. A caller finds the levels that fit once
 * per width, then looks up each tick's level in that result.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SyncedTicks.h"

#include "basictools/core/CException.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

bool IsEighthResolution(int r)
{
    return r == 6 || r == 8;
}

bool IsThirtySecondResolution(int r)
{
    return r == 24 || r == 32;
}

int SyncedBeatCount(int ticks, int r)
{
    // Whole bars give four beats each, and the rest is rounded down: 40 ticks at 16 are 2 bars and
    // 8 ticks, so 8 + 2 = 10 beats.
    return (ticks % r) * 4 / r + ticks / r * 4;
}

// The ticks of the finest levels for the fit tests: all of them at 12 and 16, every second one
// at 24 and 32.
int SyncedFineTicks(int ticks, int r)
{
    if (r == 12 || r == 16)
        return ticks;
    return IsThirtySecondResolution(r) ? ticks / 2 : 0;
}

std::string BarBeatLabel(int bar, int beat)
{
    return std::to_string(bar) + "." + std::to_string(beat);
}

}  // namespace

int CheckSyncedResolution(int resolution)
{
    if (std::find(kSyncedResolutions.begin(), kSyncedResolutions.end(), resolution) ==
        kSyncedResolutions.end())
        throw CException("Synced Time Ruler - resolution " + std::to_string(resolution) +
                             " is not one of 4, 6, 8, 12, 16, 24, 32",
                         "jucevelmaralib/src/widgets/SyncedTimeRuler", __LINE__);
    return resolution;
}

int SyncedResolutionAt(int index)
{
    const int last = static_cast<int>(kSyncedResolutions.size()) - 1;
    return kSyncedResolutions[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

int SyncedTickLevel(int tick, int r)
{
    if (tick % r == 0)
        return 0;
    // The position within the beat. At 6, r / 4 is 1 in whole numbers, so this is 0 for every tick
    // and those inside a bar get level 1.
    const int s = tick % r % (r / 4);
    if (s == 0)
        return 1;
    if (IsEighthResolution(r))
        return 2;
    // At 24 a beat has 6 ticks: tick 7 is 1 into its beat and gets level 4, tick 8 is 2 into it
    // and gets level 3.
    if (IsThirtySecondResolution(r))
        return s % 2 == 1 ? 4 : 3;
    return 3;
}

std::string SyncedTickLabel(int tick, int r)
{
    const int bar = tick / r + 1;
    const int m = tick % r;
    if (m == 0)
        return std::to_string(bar);
    if (r == 4)
        return BarBeatLabel(bar, m + 1);
    if (r == 6 || (r == 8 && m % 2 == 1))
        return {};
    if (r == 8)
        return BarBeatLabel(bar, m / 2 + 1);
    const int q = r / 4;  // ticks per beat
    const int t = m % q;
    std::string label = BarBeatLabel(bar, m / q + 1);
    // Only even ticks are named, so the sub-beat counts in pairs: tick 8 at 24 is 2 into beat 2,
    // which gives "1.2" and then 2 / 2 + 1, "1.2.2".
    if (IsThirtySecondResolution(r))
        return t % 2 == 1 ? std::string() : t == 0 ? label : label + "." + std::to_string(t / 2 + 1);
    return t == 0 ? label : label + "." + std::to_string(t + 1);
}

SyncedLevels SyncedLabelLevels(float narrowWidth, float wideWidth, float width, int ticks, int r)
{
    // All levels start as false, so each early return leaves the finer ones hidden.
    SyncedLevels shown{};
    if (!(static_cast<float>(ticks / r) * narrowWidth <= 0.85f * width))
        return shown;
    shown[0] = true;
    if (!(static_cast<float>(SyncedBeatCount(ticks, r)) * narrowWidth <= 0.3f * width))
        return shown;
    shown[1] = true;
    if (IsEighthResolution(r)) {
        shown[2] = narrowWidth * static_cast<float>(ticks) <= 0.3f * width;
        return shown;
    }
    // At 4 the fine tick count is 0 and this comes out true without effect, as no tick there has
    // level 3.
    shown[3] = static_cast<float>(SyncedFineTicks(ticks, r)) * wideWidth <= 0.3f * width;
    shown[4] = shown[3] && IsThirtySecondResolution(r) &&
               wideWidth * static_cast<float>(ticks) <= 0.3f * width;
    return shown;
}

SyncedLevels SyncedLineLevels(float width, int ticks, int r)
{
    // On 1500 pixels the room is 1050: at 32, 64 ticks have 32 even ones, which need 960 and fit,
    // while all 64 need 1920 and don't.
    const float room = 0.7f * width;
    SyncedLevels shown{true};
    if (static_cast<float>(SyncedBeatCount(ticks, r) * 30) > room)
        return shown;
    shown[1] = true;
    if (IsEighthResolution(r)) {
        shown[2] = static_cast<float>(ticks * 30) <= room;
        return shown;
    }
    shown[3] = static_cast<float>(SyncedFineTicks(ticks, r) * 30) <= room;
    shown[4] = shown[3] && IsThirtySecondResolution(r) && static_cast<float>(ticks * 30) <= room;
    return shown;
}

std::uint8_t SyncedLevelAlpha(int level)
{
    static constexpr std::array<std::uint8_t, kSyncedLevelCount> alphas{128, 102, 76, 64, 51};
    return alphas[static_cast<std::size_t>(std::clamp(level, 0, kSyncedLevelCount - 1))];
}

}  // namespace Velmara::JuceVelmaraLib
