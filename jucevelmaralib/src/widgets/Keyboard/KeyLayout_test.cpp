#include "jucevelmaralib/src/widgets/Keyboard/KeyLayout.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib {
namespace {

std::vector<int> WhiteXs(const std::vector<SoftKeyPlace>& places)
{
    std::vector<int> xs;
    for (const SoftKeyPlace& place : places)
        if (!place.black)
            xs.push_back(place.x);
    return xs;
}

TEST(KeyLayout, BlackNotesAreTheFiveSharpPitchClassesInEveryOctave)
{
    for (int note = -12; note < 140; ++note) {
        const int pitch = ((note % 12) + 12) % 12;
        const bool black = pitch == 1 || pitch == 3 || pitch == 6 || pitch == 8 || pitch == 10;
        EXPECT_EQ(IsBlackNote(note), black) << note;
    }
    EXPECT_EQ(CountWhiteNotes(48, 25), 15);
    EXPECT_EQ(CountWhiteNotes(36, 61), 36);
}

TEST(KeyLayout, AVelocityComesFromThePressHeightClampedToOneAndFullScale)
{
    struct Case {
        float ratio;
        unsigned velocity;
    };
    const Case cases[] = {{0.0f, 1},   {-2.0f, 1},  {0.5f, 63},
                          {1.0f, 127}, {3.0f, 127}, {std::numeric_limits<float>::quiet_NaN(), 1}};
    for (const Case& c : cases)
        EXPECT_EQ(VelocityFromRatio(c.ratio), c.velocity) << c.ratio;
    EXPECT_EQ(PressRatio(30, 0), 0.0f);
}

TEST(KeyLayout, WithoutStretchWhiteKeysKeepOneStepAndTheRowIsCentred)
{
    const std::vector<SoftKeyPlace> places = LayOutSoftKeys({700, 40, 24, 48, 25, false});
    const std::vector<int> xs = WhiteXs(places);
    ASSERT_EQ(xs.size(), 15u);
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_EQ(xs[i], static_cast<int>(i) * 47) << i;
    EXPECT_TRUE(std::none_of(places.begin(), places.end(), [](const SoftKeyPlace& p) { return p.widened; }));
    // C# sits after C: (7 - 24) / 2 truncated toward zero, plus the white width.
    EXPECT_TRUE(places[1].black);
    EXPECT_EQ(places[1].x, 40 - 8);
}

TEST(KeyLayout, ASingleWhiteKeyStartsAtTheLeft)
{
    const std::vector<SoftKeyPlace> places = LayOutSoftKeys({100, 40, 24, 60, 2, true});
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].x, 0);
    EXPECT_TRUE(places[1].black);
}

TEST(KeyLayout, ASplitDragSwitchesOnlyPastTheMarginFromTheLastPress)
{
    struct Case {
        int target;
        int x;
        int y;
        bool switches;
    };
    // From C pressed at (100, 50), margin 10.
    const Case cases[] = {{61, 110, 50, false}, {61, 111, 50, true}, {61, 100, 40, false},
                          {61, 100, 39, true},  {59, 89, 50, true},  {59, 95, 50, false},
                          {62, 100, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(ShouldSwitchSplitKey({60, c.target, 100, 50, c.x, c.y, 10}), c.switches)
            << c.target << " at " << c.x << "," << c.y;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
