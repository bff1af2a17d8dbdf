#include "jucevelmaralib/src/widgets/SmallEditors/KnobRings.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr float kArcStart = 2.0943952f;
constexpr float kHalfPoint = 4.712389f;

// The value arc's outer ring: the sector of 40 segments from radius 0.3203125 e.
const RingSector* ValueArc(const std::vector<RingSector>& rings, float e)
{
    for (const RingSector& ring : rings)
        if (ring.segments == 40 && ring.innerRadius == 0.3203125f * e)
            return &ring;
    return nullptr;
}

TEST(KnobRings, TheValueArcRunsFromTheStartOrFromTheCentreWhenBipolar)
{
    struct Case {
        const char* what;
        float position;
        bool bipolar;
        bool arc;
        float start;
        float end;
    };
    const float at25 = kArcStart + 5.2359877f * 0.25f;
    const float at75 = kArcStart + 5.2359877f * 0.75f;
    for (const Case& c : {Case{"unipolar", 0.25f, false, true, kArcStart, at25},
                          Case{"bipolar below", 0.25f, true, true, at25, kHalfPoint},
                          Case{"bipolar above", 0.75f, true, true, kHalfPoint, at75},
                          Case{"bipolar centre", 0.5f, true, false, 0, 0}}) {
        SCOPED_TRACE(c.what);
        const auto rings = ComputeKnobRings(
            {.width = 64, .position = c.position, .disc = 0xffff0000u, .bipolar = c.bipolar});
        const RingSector* arc = ValueArc(rings, 64);
        ASSERT_EQ(arc != nullptr, c.arc);
        if (arc) {
            EXPECT_FLOAT_EQ(arc->start, c.start);
            EXPECT_FLOAT_EQ(arc->end, c.end);
        }
        EXPECT_EQ(rings.back().segments, 2) << "the pointer last";
    }
}

TEST(KnobRings, ACentredBipolarKnobDrawsOnlyItsCentreDotAndPointerOverTheDisc)
{
    const auto rings =
        ComputeKnobRings({.width = 100, .position = 0.5f, .disc = 0xff00ff00u, .bipolar = true});
    ASSERT_EQ(rings.size(), 6u) << "disc, gap, two end dots, centre dot, pointer";
    EXPECT_FLOAT_EQ(rings[4].centreY, 3.90625f) << "the centre dot at the bottom";
}

TEST(KnobRings, ALearnTintMixesEveryColourHalfWayAndNoDiscColourIsTransparent)
{
    const auto plain = ComputeKnobRings({.width = 64, .position = 1.0f});
    EXPECT_EQ(plain.back().outerColour, 0u) << "no disc_color: transparent black";
    EXPECT_EQ(plain.front().innerColour, 0xff252525u);
    const auto tinted =
        ComputeKnobRings({.width = 64, .position = 1.0f, .disc = 0xff0000ffu, .tint = 0x80ff0000u});
    EXPECT_EQ(tinted.front().innerColour, MixColours(0xff252525u, 0xffff0000u, 0.5f))
        << "the tint made opaque";
    EXPECT_EQ(tinted.back().outerColour, 0xff800080u);
}

TEST(KnobRings, TheOutlineRunsUpTheLeftEdgeFirst)
{
    const auto corners = KnobOutline(40.0f, 60.0f);
    EXPECT_EQ(corners[1], (std::array<float, 2>{0.0f, 60.0f}));
    EXPECT_EQ(corners[2], (std::array<float, 2>{40.0f, 60.0f}));
    EXPECT_EQ(corners[3], (std::array<float, 2>{40.0f, 0.0f}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
