#include "jucevelmaralib/src/widgets/EnvelopeEditors/BendableSegment.h"

#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;

// A segment from y = startY to y = endY that journals what its handle asks.
class SegmentOwner : public BendableSegment::Owner {
public:
    // Index 1 is the start point and any other index the end point, so handles on this owner must
    // have index 1.
    int GetSegmentPointY(int index) override { return index == 1 ? startY : endY; }
    void CommitSegmentBend(int index) override { Note("commit", index); }
    void OnSegmentBendReset(int index) override { Note("reset", index); }
    void PlaceSegmentHandle(int index) override { Note("place", index); }
    void RefreshSegmentCurve(int index, bool notify) override
    {
        Note(notify ? "refresh notifying" : "refresh", index);
    }
    // GetMinBend is not overridden and returns the negated maximum, so changing maxBend moves both
    // limits.
    float GetMaxBend() override { return maxBend; }
    void OnSegmentDragged(BendableSegment&, int index, int x, int y, const juce::MouseEvent&) override
    {
        Note("drag " + std::to_string(x) + "," + std::to_string(y), index);
    }
    void OnSegmentPressed(BendableSegment&, int index, int x, int y, const juce::MouseEvent&) override
    {
        Note("press " + std::to_string(x) + "," + std::to_string(y), index);
    }
    void OnSegmentReleased(BendableSegment&, int index, int, int, const juce::MouseEvent&) override
    {
        Note("release", index);
    }
    void Note(const std::string& what, int index) { journal.push_back(what + " " + std::to_string(index)); }

    int startY = 80;
    int endY = 20;
    float maxBend = 0.95f;
    std::vector<std::string> journal;
};

class BendableSegmentTest : public Testing::ClassicSliderTest {
protected:
    BendableSegmentTest() { segment.SetPointerControl(pointer); }

    // Declared before segment because the segment's constructor takes a reference to it.
    SegmentOwner owner;
    BendableSegment segment{owner, 1, "Segment 1"};
};

TEST_F(BendableSegmentTest, ADragBendsExponentiallyWithinTheOwnersRange)
{
    const float e = std::exp(1.0f);
    struct Case {
        const char* what;
        float from;
        bool fine;
        std::vector<float> offsets;
        // True puts the start at y = 20 and the end at y = 80, which makes UpdateBend negate g.
        bool startAbove;
        float maxBend;
        // The bend before limiting is allowed here, since the check clamps it to plus or minus
        // maxBend: with a maximum of 0.5, 50 pixels up give -0.63, which is expected as -0.5.
        float bend;
    };
    const Case cases[] = {
        {"50 pixels up: g = 1", 0.0f, false, {-50.0f}, false, 0.95f, 1.0f / e - 1.0f},
        {"50 pixels down: g = -1 is limited", 0.0f, false, {50.0f}, false, 0.95f, 0.95f},
        {"fine mode needs ten times the travel", 0.0f, true, {-500.0f}, false, 0.95f, 1.0f / e - 1.0f},
        {"fine mode over 50 pixels", 0.0f, true, {-50.0f}, false, 0.95f, std::exp(-0.1f) - 1.0f},
        {"steps count from the last offset",
         0.9f,
         false,
         {-10.0f, -20.0f},
         false,
         0.95f,
         1.9f * std::exp(-0.4f) - 1.0f},
        {"a rising segment turns the direction", 0.0f, false, {50.0f}, true, 0.95f, 1.0f / e - 1.0f},
        {"a negative bend shrinks dragged down",
         -0.5f,
         false,
         {10.0f},
         false,
         0.95f,
         1.0f - 1.5f * std::exp(-0.2f)},
        {"a lower maximum moves the minimum", 0.0f, false, {-50.0f}, false, 0.5f, -0.5f},
        {"dragging further pins at the limit", 0.0f, false, {-200.0f, -400.0f}, false, 0.95f, -0.95f},
    };
    for (const Case& c : cases) {
        // A new handle for each case starts with mLastY at 0, so the first offset counts in full.
        // With offsets -10 and -20 both steps are g = 0.2, together 0.4.
        BendableSegment handle(owner, 1, "Segment 1");
        handle.SetBend(c.from);
        owner.startY = c.startAbove ? 20 : 80;
        owner.endY = c.startAbove ? 80 : 20;
        owner.maxBend = c.maxBend;
        for (float offset : c.offsets)
            handle.UpdateBend(c.fine, offset);
        EXPECT_NEAR(handle.GetBend(), std::max(-c.maxBend, std::min(c.maxBend, c.bend)), 1e-5f) << c.what;
    }
    EXPECT_TRUE(owner.journal.empty()) << "the arithmetic commits nothing";
}

TEST_F(BendableSegmentTest, ADoubleClickRestoresTheResetBendLimitedToTheRange)
{
    // Lies outside the range on purpose: SetResetBend keeps 3.0, and only the double click brings
    // it down to 0.95.
    segment.SetResetBend(3.0f);
    segment.mouseDoubleClick(EventAt(segment, {13.0f, 19.0f}, {13.0f, 19.0f}));
    EXPECT_FLOAT_EQ(segment.GetBend(), 0.95f);
    EXPECT_THAT(owner.journal, ElementsAre("reset 1", "place 1", "refresh notifying 1"));
}

TEST_F(BendableSegmentTest, TheGestureReachesTheOwnerAndThePointerReturnsToTheHandle)
{
    segment.SetBend(0.25f);
    Drag(segment, {13.0f, 19.0f}, {{14.0f, 9.0f}});
    EXPECT_THAT(owner.journal, ElementsAre("press 13,19 1", "drag 14,9 1", "release 1"));
    EXPECT_FLOAT_EQ(segment.GetBend(), 0.25f) << "a drag leaves the bend to the owner";
    ASSERT_EQ(pointer.journal.size(), 2u);
    EXPECT_EQ(pointer.journal[0], "begin");
    // The handle is 26 x 38 and still at (0, 0), so its centre is 13, 19 on the screen as well.
    EXPECT_EQ(pointer.journal[1], "end 13, 19") << "the handle's centre on the screen";
}

TEST_F(BendableSegmentTest, ArrowsOnHoverOnlyLeaveTheLightenedDotAlone)
{
    segment.SetColour(juce::Colour(0xFF000000u));
    const juce::Image both = Testing::Render(segment);
    // 0x48 is 72, what Lightened makes of a black channel.
    EXPECT_EQ(both.getPixelAt(13, 19), juce::Colour(0xFF484848u)) << "5/7 of the way to white";
    // Column 13 is the arrows' axis; the lower arrow spans y = 26 to 31.85 and the upper one 6.15
    // to 12, so rows 28 and 10 fall inside them.
    EXPECT_EQ(both.getPixelAt(13, 28), juce::Colour(0xFF000000u)) << "the lower arrow";
    EXPECT_EQ(both.getPixelAt(13, 10), juce::Colour(0xFF000000u)) << "the upper arrow";

    // No mouse event has reached the segment, so it is not hovered and Draw leaves the arrows out.
    segment.SetArrowsOnHoverOnly(true);
    const juce::Image dot = Testing::Render(segment);
    EXPECT_EQ(dot.getPixelAt(13, 19), juce::Colour(0xFF484848u));
    // Zero alpha shows that nothing was painted there, not merely that the colour differs.
    EXPECT_EQ(dot.getPixelAt(13, 28).getAlpha(), 0);
    EXPECT_EQ(dot.getPixelAt(13, 10).getAlpha(), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
