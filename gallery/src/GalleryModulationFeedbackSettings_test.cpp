// The modulation and feedback settings page under the X server's pointer: where the feedback spans
// of its histories end (smoothed, reversed, spread, read from bytes) and what their slots change;
// where the modulation amounts show, in which colour, and what a drag edits; what the destinations
// of a modulation manager read at their destination number and when they show.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::SoftBar;
using JuceVelmaraLib::Testing::ShownDistanceAt;

// ARGB colours the tests look for on the screen: the feedback span, the modulation amount and the
// bar's empty part.
const juce::Colour kFeedbackBlue(0xFF00C0FFu);
const juce::Colour kModOrange(0xFFFF8000u);
const juce::Colour kBarBackground(0xFF202020u);

// The tests change parameters or click the page, then read single pixels of the real display. At()
// turns a normalised value into a point on a bar, Shows() compares the colour there, and
// ComesToShowUpTo() repeats this until the display has caught up. Where a span ends is thus found
// from two points, one just inside it and one just outside.
class GalleryModulationFeedbackSettingsTest : public GalleryPointerTest {
protected:
    GalleryModulationFeedbackSettingsTest() : GalleryPointerTest("Modulation and feedback settings") {}

    SoftBar& Bar(const std::string& title) { return PageWidget<SoftBar>(title); }
    // The point at that normalised value along the bar's inner part, half way up.
    juce::Point<int> At(const std::string& title, float value)
    {
        // Value 0 is the left edge of the inner bar and 1 its right edge, so the bar's own border
        // doesn't shift the points.
        const juce::Rectangle<float> inner = Bar(title).GetInnerBar();
        return juce::Point<float>(inner.getX() + inner.getWidth() * value, inner.getCentreY()).roundToInt();
    }
    bool Shows(const std::string& title, float value, juce::Colour colour)
    {
        // A distance of up to 8 counts as the same colour, which leaves room for small drawing
        // differences.
        return ShownDistanceAt(mScreen, Bar(title), At(title, value), colour) <= 8;
    }
    // Whether the display comes to show the colour at each value before and none of it at each after.
    bool ComesToShowUpTo(const std::string& title, std::vector<float> shown, std::vector<float> notShown,
                         juce::Colour colour)
    {
        // All points are read again in each pass, so the shown and the not shown ones must hold
        // together. An empty list sets no condition: with nothing in `shown`, the call waits for
        // the colour to go.
        return RunUntil([&] {
            for (float value : shown)
                if (!Shows(title, value, colour))
                    return false;
            for (float value : notShown)
                if (Shows(title, value, colour))
                    return false;
            return true;
        });
    }
    void FeedHistory()
    {
        // The order matters: 0.2 is the newest value and 0.3 the one before it, and the smoothing
        // tests count from the newest.
        for (float value : {0.1f, 0.5f, 0.3f, 0.2f})
            Set("Feedback Level", value);
    }
    bool LampShows(bool shown)
    {
        return RunUntil([&] { return PageComponent("Modulated Lamp").isVisible() == shown; });
    }
    void Hover(const std::string& title) { PointerTo(Bar(title), At(title, 0.95f)); }
    // Starts at 0.9 of the bar; negative pixels drag to the left, lowering what the bar edits.
    void DragBar(const std::string& title, int pixels)
    {
        const juce::Point<int> from = At(title, 0.9f);
        DragPointer(Bar(title), from, from + juce::Point<int>(pixels, 0), 8);
    }

    void SetData(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        Host().SetData(Host().FindId(name).value(), bytes.data(), bytes.size());
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

// The span must still cover `endsAfter` and must no longer reach `endsBefore`, so its end lies
// between the two.
struct SpanCase {
    const char* bar;
    float endsAfter;
    float endsBefore;
};

TEST_F(GalleryModulationFeedbackSettingsTest, EachHistorySpanEndsAtItsSmoothedMean)
{
    FeedHistory();
    // The mean of the newest two of 0.1, 0.5, 0.3, 0.2 is 0.25 (of all four 0.275); reversed, 0.75.
    const std::vector<SpanCase> cases = {
        {"History Bar", 0.22f, 0.27f},
        {"Reversed History Bar", 0.72f, 0.78f},
        {"Smooth Span Bar", 0.22f, 0.27f},
    };
    // The upper limit of 0.27 tells the two means apart: a span up to 0.25 leaves that point bare,
    // while one up to 0.275, the mean of all four, would colour it.
    for (const SpanCase& c : cases)
        EXPECT_TRUE(ComesToShowUpTo(c.bar, {0.05f, c.endsAfter}, {c.endsBefore}, kFeedbackBlue)) << c.bar;
    // Spread up to the maximum 0.5 behind the span, the band tints the bar past the mean.
    EXPECT_TRUE(RunUntil([&] {
        return ShownDistanceAt(mScreen, Bar("Smooth Span Bar"), At("Smooth Span Bar", 0.4f), kBarBackground) >
               8;
    }));
    // The same point on the bar without a spread keeps the plain background, so the tint above
    // comes from the spread and not from the history itself.
    EXPECT_LE(ShownDistanceAt(mScreen, Bar("History Bar"), At("History Bar", 0.4f), kBarBackground), 8);
    // 0.6 lies past the spread's maximum of 0.5, so nothing may tint it.
    EXPECT_LE(ShownDistanceAt(mScreen, Bar("Smooth Span Bar"), At("Smooth Span Bar", 0.6f), kBarBackground),
              8);
}

TEST_F(GalleryModulationFeedbackSettingsTest, TheByteFeedbackReadsItsWindowOfTheData)
{
    // Bytes 2 to 5 of eight: 26, 128, 51 and 77 of 255, a mean of 0.277; the two 255s before them
    // lie outside the window.
    const std::array<std::uint8_t, 8> bytes = {255, 255, 26, 128, 51, 77, 102, 230};
    Host().SetData(Host().FindId("Byte Feedback").value(), bytes.data(), bytes.size());
    // (26 + 128 + 51 + 77) / 4 = 70.5, and 70.5 / 255 = 0.277, between the two points. Reading
    // from byte 0 instead would give (255 + 255 + 26 + 128) / 4 = 166, or 0.65, and colour 0.31
    // too.
    EXPECT_TRUE(ComesToShowUpTo("Byte Feedback Bar", {0.05f, 0.25f}, {0.31f}, kFeedbackBlue));
}

TEST_F(GalleryModulationFeedbackSettingsTest, TheFeedbackSlotsHideShowAndRecolourTheSpan)
{
    FeedHistory();
    // The span must be seen first, or its absence after the click would prove nothing.
    ASSERT_TRUE(ComesToShowUpTo("History Bar", {0.1f}, {}, kFeedbackBlue));
    ASSERT_TRUE(PointerClick(PageComponent("Hide Feedback"))) << PointerState();
    EXPECT_TRUE(ComesToShowUpTo("History Bar", {}, {0.1f}, kFeedbackBlue)) << "HideShowFeedback 1";
    ASSERT_TRUE(PointerClick(PageComponent("Show Feedback"))) << PointerState();
    // The same four values again, so the newest two average 0.25 once more and the span ends
    // before 0.27.
    FeedHistory();
    EXPECT_TRUE(ComesToShowUpTo("History Bar", {0.1f}, {0.27f}, kFeedbackBlue)) << "ShowHideFeedback 1";
    ASSERT_TRUE(PointerClick(PageComponent("Red Feedback"))) << PointerState();
    EXPECT_TRUE(ComesToShowUpTo("History Bar", {0.1f}, {0.27f}, juce::Colours::red)) << "SetFeedbackColor";
}

TEST_F(GalleryModulationFeedbackSettingsTest,
       TheAmountShowsAtHalfItsRangeTheOtherWayInThePolarityAndColourSet)
{
    // Amount 0.75 at the value 0.5: +50 %, reversed and halved, from 0.5 down to 0.25.
    EXPECT_TRUE(ComesToShowUpTo("Mod Bar", {0.3f, 0.45f}, {0.2f, 0.6f}, kModOrange));
    // `mirrored` means that the amount is drawn on both sides of the value, from 0.25 to 0.75,
    // instead of from 0.25 to 0.5.
    struct Step {
        const char* button;
        bool mirrored;
        juce::Colour colour;
    };
    // The steps build on one another: the polarity button turns the unipolar amount left by the
    // step before it back to bipolar, and the red step keeps that polarity while changing the
    // colour.
    const std::vector<Step> steps = {
        {"Bipolar Amount", true, kModOrange},
        {"Unipolar Amount", false, kModOrange},
        {"Amount Polarity", true, kModOrange},
        {"Red Mod", true, juce::Colours::red},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(PointerClick(PageComponent(step.button))) << PointerState();
        // 0.6 decides between the two: it lies inside 0.25 to 0.75 but outside 0.25 to 0.5. The
        // mirrored span must also stop before 0.8.
        if (step.mirrored)
            EXPECT_TRUE(ComesToShowUpTo("Mod Bar", {0.3f, 0.6f}, {0.8f}, step.colour)) << step.button;
        else
            EXPECT_TRUE(ComesToShowUpTo("Mod Bar", {0.3f}, {0.6f}, step.colour)) << step.button;
    }
}

TEST_F(GalleryModulationFeedbackSettingsTest, APlainDragMovesTheValueWhenTheAmountWantsShift)
{
    // No modifier key is held, so the drag goes to the value and the amount stays exactly as it
    // was.
    DragBar("Mod Bar", -40);
    EXPECT_LT(Value("Mod Value"), 0.5f);
    EXPECT_EQ(Value("Mod Amount"), 0.75f);
}

TEST_F(GalleryModulationFeedbackSettingsTest, EditModeFollowsTheSlotsAndTheAmountHoldsAtNoneOverItsDeadZone)
{
    EXPECT_TRUE(ComesToShowUpTo("Switched Mod Bar", {}, {0.6f}, kModOrange)) << "not in edit mode";
    ASSERT_TRUE(PointerClick(PageComponent("Modulation On"))) << PointerState();
    // Amount 0.6 at the value 0.5: from 0.5 up to 0.7.
    EXPECT_TRUE(ComesToShowUpTo("Switched Mod Bar", {0.55f, 0.65f}, {0.75f}, kModOrange))
        << "ShowHideModulation 1";
    EXPECT_TRUE(LampShows(true)) << "HasModulation 1";

    // Long enough to run the parameter to its end, where it can be compared exactly; the drag back
    // by the same length does so at the other end.
    DragBar("Mod Active Bar", -400);
    ASSERT_EQ(Value("Mod Active"), 0.0f);
    // The amount is still drawn while inactive, but in another colour.
    EXPECT_TRUE(ComesToShowUpTo("Switched Mod Bar", {0.6f}, {}, juce::Colour(0xFFFF00FFu))) << "inactive";
    EXPECT_TRUE(LampShows(false)) << "HasModulation 0: inactive";
    DragBar("Mod Active Bar", 400);
    ASSERT_EQ(Value("Mod Active"), 1.0f);

    // 120 pixels of 1/375 each: 0.28 past 0.6 would go, but it holds at none within the dead zone of 0.3.
    DragBar("Switched Mod Bar", -120);
    // 120 / 375 = 0.32, and 0.6 - 0.32 = 0.28. That is 0.22 past the 0.5 that means no amount,
    // less than the dead zone of 0.3, so the amount stays at 0.5.
    EXPECT_EQ(Value("Switched Amount"), 0.5f);
    EXPECT_TRUE(LampShows(false)) << "HasModulation 0: no amount";
    // In edit mode the drag edits the amount, so the value beneath it must not have moved.
    EXPECT_EQ(Value("Switched Value"), 0.5f);
    EXPECT_TRUE(ComesToShowUpTo("Switched Mod Bar", {0.5f}, {0.65f}, juce::Colour(0xFF00FF00u)))
        << "no amount, shown";

    ASSERT_TRUE(PointerClick(PageComponent("Blue Mod Hover"))) << PointerState();
    Hover("Switched Mod Bar");
    EXPECT_TRUE(ComesToShowUpTo("Switched Mod Bar", {0.5f}, {}, juce::Colour(0xFF0000FFu)))
        << "SetModHoverColor";
    // Moving to the caption ends the hover, and the colour for no amount returns.
    PointerTo(PageComponent("Switched Mod Caption"), {4, 4});
    EXPECT_TRUE(ComesToShowUpTo("Switched Mod Bar", {0.5f}, {}, juce::Colour(0xFF00FF00u)))
        << "the pointer away";

    ASSERT_TRUE(PointerClick(PageComponent("Modulation Off"))) << PointerState();
    EXPECT_TRUE(ComesToShowUpTo("Switched Mod Bar", {}, {0.5f}, juce::Colour(0xFF00FF00u)))
        << "ShowHideModulation 0";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryModulationFeedbackSettingsTest, TheBarShowsOnlyWhileAssignedAndLeavesItsValueToTheFeedback)
{
    Set("Feedback Level", 0.3f);
    EXPECT_TRUE(ComesToShowUpTo("Assigned Bar", {0.3f}, {}, kFeedbackBlue));
    // 0.6 lies between the feedback of 0.3 and the value of 0.8, so drawing the value would colour
    // it.
    EXPECT_LE(ShownDistanceAt(mScreen, Bar("Assigned Bar"), At("Assigned Bar", 0.6f), kBarBackground), 8)
        << "its value of 80 % is not drawn";
    ASSERT_TRUE(PointerClick(PageComponent("Assigned Button"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return !Bar("Assigned Bar").isVisible(); })) << "not assigned";
    ASSERT_TRUE(PointerClick(PageComponent("Assigned Button"))) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return Bar("Assigned Bar").isVisible(); })) << "assigned again";
}

TEST_F(GalleryModulationFeedbackSettingsTest, InEditModeTheFeedbackShowsOverTheAmount)
{
    Set("Feedback Level", 0.65f);
    // The amount shows on both sides of 0.65, and the next check finds the feedback's colour
    // between them: it is drawn on top and doesn't replace the whole span.
    EXPECT_TRUE(ComesToShowUpTo("Over Mod Bar", {0.55f, 0.75f}, {}, kModOrange));
    EXPECT_TRUE(ComesToShowUpTo("Over Mod Bar", {0.65f}, {}, kFeedbackBlue));
}

TEST_F(GalleryModulationFeedbackSettingsTest, EachDestinationReadsTheFeedbackBytesOfItsNumber)
{
    // Destination 0 reads bytes 0 to 3 (26 of 255: 0.1), destination 1 bytes 4 to 7 (204: 0.8).
    SetData("Dest Feedback", {26, 26, 26, 26, 204, 204, 204, 204});
    // Bar titles count from 1 and destinations from 0, so bar 1 is destination 0. Four equal bytes
    // make the mean the byte itself.
    EXPECT_TRUE(ComesToShowUpTo("Offset Feedback Bar 1", {0.05f}, {0.15f}, kFeedbackBlue));
    EXPECT_TRUE(ComesToShowUpTo("Offset Feedback Bar 2", {0.05f, 0.75f}, {0.85f}, kFeedbackBlue));
}

struct AssignedBytesCase {
    std::vector<std::uint8_t> bytes;
    bool thirdShown;
    bool fourthShown;
};

TEST_F(GalleryModulationFeedbackSettingsTest, EachDestinationIsAssignedByTheByteOfItsNumber)
{
    // Puts the 0.3 sampled below well inside the span of a bar that is shown.
    Set("Feedback Level", 0.6f);
    // Destinations 2 and 3 read bytes 2 and 3; the bytes before them belong to the others.
    const std::vector<AssignedBytesCase> cases = {
        {{0, 0, 1, 0}, true, false},
        {{0, 0, 0, 7}, false, true},
        {{1, 1, 0, 0}, false, false},
        {{0, 0, 255, 1}, true, true},
    };
    for (const AssignedBytesCase& c : cases) {
        SetData("Dest Assigned", c.bytes);
        // Both helpers use the same point and move it between the two lists, so 0.3 must be
        // coloured when the bar is expected and not coloured otherwise.
        const auto shown = [](bool on) { return on ? std::vector<float>{0.3f} : std::vector<float>{}; };
        const auto hidden = [](bool on) { return on ? std::vector<float>{} : std::vector<float>{0.3f}; };
        const std::string bytes = ::testing::PrintToString(c.bytes);
        EXPECT_TRUE(
            ComesToShowUpTo("Assigned Data Bar 3", shown(c.thirdShown), hidden(c.thirdShown), kFeedbackBlue))
            << bytes;
        EXPECT_TRUE(ComesToShowUpTo("Assigned Data Bar 4", shown(c.fourthShown), hidden(c.fourthShown),
                                    kFeedbackBlue))
            << bytes;
    }
}

struct AssigningStep {
    const char* button;
    bool visible;
};

TEST_F(GalleryModulationFeedbackSettingsTest, AnUnassignedDestinationShowsWhileItsSourceIsPicked)
{
    EXPECT_TRUE(RunUntil([&] { return !Bar("Assigning Bar").isVisible(); })) << "not assigned";
    // Both buttons toggle, and the bar shows while at least one of them is on. With source and
    // assigning as 0 or 1, the states run 10, 11, 10, 00, 01, 11, 01, 00, so the bar hides at the
    // fourth and the last step.
    const std::vector<AssigningStep> steps = {
        {"Dest Source Button", true},  {"Assigning Button", true},  {"Assigning Button", true},
        {"Dest Source Button", false}, {"Assigning Button", true},  {"Dest Source Button", true},
        {"Dest Source Button", true},  {"Assigning Button", false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        ASSERT_TRUE(PointerClick(PageComponent(steps[i].button))) << PointerState();
        EXPECT_TRUE(RunUntil([&] { return Bar("Assigning Bar").isVisible() == steps[i].visible; }))
            << "step " << i << " " << steps[i].button;
    }
    // The steps end with both buttons off, so this click assigns the destination again.
    ASSERT_TRUE(PointerClick(PageComponent("Dest Source Button"))) << PointerState();
    ASSERT_EQ(Value("Dest Source"), 1.0f);
    // Amount 0.7 at the value 0.5: from 0.5 up to 0.9.
    EXPECT_TRUE(ComesToShowUpTo("Assigning Bar", {0.55f, 0.85f}, {0.45f, 0.95f}, kModOrange));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
