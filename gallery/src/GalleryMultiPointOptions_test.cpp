// The "Multi-point envelope options" page under the X server's pointer: the status slots and what
// each lets the editor do, values written to the parameters on release, the added and removed
// point roles with a minimum of three points, the edited point's slots and the end signals, linked
// ends, grid snapping by a magnetism in columns and rows, the playhead drawn as a line, and the
// editors of rates whose ends stay and of a last level that stays 0.
#include "gallery/src/testing/GalleryPointerTest.h"
#include "gallery/src/testing/GalleryRealMenus.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::BasicMultiPointEnvelopEditor;

// Holds helpers for three editors of the page. X(), Between() and Editor() without a name work on
// "Opt MSEG", which starts with four points; Y(), DragPoint() and ClickAt() take the editor, so
// they also serve "Rates MSEG" and "Ends MSEG". Point indices count from 0, while the parameter
// names count from 1: point 1 belongs to "Opt X2" and "Opt Y2".
class GalleryMultiPointOptionsTest : public GalleryPointerTest {
protected:
    GalleryMultiPointOptionsTest() : GalleryPointerTest("Multi-point envelope options") {}

    // A component of another type under that name makes the reference cast throw std::bad_cast,
    // which fails the test there instead of handing back a null.
    BasicMultiPointEnvelopEditor& Editor(const char* name = "Opt MSEG")
    {
        return dynamic_cast<BasicMultiPointEnvelopEditor&>(PageComponent(name));
    }
    // The pointer on a point's centre, pressed, moved by `by` in steps and released.
    // The pointer over the point, once the page's layout has placed it where the pointer is.
    void PointerOntoPoint(BasicMultiPointEnvelopEditor& editor, int index)
    {
        juce::Component& point = editor.GetPoint(index);
        EXPECT_TRUE(RunUntil([&] {
            // An end point sticks out over the editor's edge, so the pointer aims at the middle of
            // the part inside the editor. The place is worked out again on each try because the
            // layout may still move the point.
            const juce::Rectangle<int> shown =
                point.getScreenBounds().getIntersection(editor.getScreenBounds());
            Pointer().MoveTo(shown.getCentre());
            return point.isMouseOver();
        })) << PointerState();
    }
    void DragPoint(BasicMultiPointEnvelopEditor& editor, int index, juce::Point<int> by)
    {
        PointerOntoPoint(editor, index);
        // Inside the editor: the last point's centre is on its right edge.
        const juce::Point<int> centre = editor.GetPointCentre(index);
        // In an editor 400 wide a last point centred at x 400 is gripped at 397. The offset `by`
        // counts from this gripped place, not from the point's centre.
        const juce::Point<int> from(std::min(centre.x, editor.getWidth() - 3), centre.y);
        DragPointer(editor, from, from + by);
    }
    void ClickAt(BasicMultiPointEnvelopEditor& editor, juce::Point<int> at)
    {
        PointerTo(editor, at);
        ClickPointer();
    }
    // Turns a parameter's 0 to 1 value back into a step: with 5 steps 0.75 * 4 gives 3. Rounding
    // absorbs small float errors that truncation would turn into the step below.
    int Index(const char* parameter, int steps) { return juce::roundToInt(Value(parameter) * (steps - 1)); }
    float X(int point) { return Editor().GetValues().x[static_cast<std::size_t>(point)]; }
    float Y(BasicMultiPointEnvelopEditor& editor, int point)
    {
        return editor.GetValues().y[static_cast<std::size_t>(point)];
    }
    juce::Colour Palette(const char* name)
    {
        const std::optional<juce::Colour> colour =
            JuceVelmaraLib::AColour::FindColourConstant(mView->GetPage()->GetBuilder().GetShared(), name);
        EXPECT_TRUE(colour.has_value()) << name;
        return colour.value_or(juce::Colours::transparentBlack);
    }
    bool ShowsNear(juce::Component& component, juce::Point<int> at, juce::Colour colour, int tolerance = 24)
    {
        // A pixel that could not be read counts as not matching. A difference equal to the
        // tolerance still matches.
        const std::optional<juce::Colour> shown = JuceVelmaraLib::Testing::ShownAt(mScreen, component, at);
        return shown && JuceVelmaraLib::Testing::LargestColourDifference(shown->getPixelARGB(),
                                                                         colour.getPixelARGB()) <= tolerance;
    }

    // The item of that text chosen in the page's box by the X server's pointer.
    void Choose(const char* box, const char* item)
    {
        // The wanted item is set before the click, so that it is known when the click opens the
        // menu; `chosen` then tells whether it was really picked.
        mMenus.Choose({item});
        ASSERT_TRUE(PointerClick(PageComponent(box))) << PointerState();
        ASSERT_TRUE(mMenus.chosen) << box << ": " << PointerState();
    }
    juce::Point<int> Between(int a, int b)
    {
        // The middle of the two centres, moved 30 pixels down: centres (100, 40) and (200, 80)
        // give (150, 90).
        return (Editor().GetPointCentre(a) + Editor().GetPointCentre(b)) / 2 + juce::Point<int>(0, 30);
    }

    // Pointer() comes from the base class, which is complete before this member is initialised.
    GalleryRealMenus mMenus{Pointer()};
    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryMultiPointOptionsTest, PointsAddedAndRemovedAreToldBetweenTheMinimumAndTheMaximum)
{
    BasicMultiPointEnvelopEditor& editor = Editor();
    ClickAt(editor, Between(1, 2));
    ASSERT_EQ(editor.GetPointCount(), 5);
    EXPECT_EQ(Index("Opt Added Point", 5), 3) << "the new point's index 2, plus one";
    // Five points now, so the last index is 4.
    EXPECT_EQ(Index("EnvelopLastActivePointIndex", 5), 4);
    ClickAt(editor, Between(3, 4));
    EXPECT_EQ(editor.GetPointCount(), 5) << "full";

    // Button 3 is the right button. Each pass removes the point at index 1, and the next one moves
    // into that index, so the same place can be clicked again while the two ends stay.
    for (const int expected : {4, 3}) {
        PointerTo(editor, editor.GetPointCentre(1));
        ClickPointer(3);
        EXPECT_EQ(editor.GetPointCount(), expected);
    }
    EXPECT_EQ(Index("Opt Removed Point", 5), 2) << "point 1 removed, plus one";
    // The same click that has just removed two points now has no effect, so it is the minimum that
    // stops it and not a missed target.
    PointerTo(editor, editor.GetPointCentre(1));
    ClickPointer(3);
    EXPECT_EQ(editor.GetPointCount(), 3) << "three points at least";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMultiPointOptionsTest, TheStatusSlotsChooseWhatTheEditorShowsAndWhetherItTakesClicks)
{
    struct Case {
        const char* button;
        int status;
        bool addsOnClick;
    };
    BasicMultiPointEnvelopEditor& editor = Editor();
    // Status 3 comes last because its click adds the fifth point, which fills the editor. Were it
    // earlier, the statuses after it would add nothing just because there is no room.
    for (const Case& c : {Case{"Opt Status 0", 0, false}, Case{"Opt Status 1", 1, false},
                          Case{"Opt Status 2", 2, false}, Case{"Opt Status 3", 3, true}}) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(PointerClick(PageComponent(c.button))) << PointerState();
        EXPECT_EQ(editor.GetStatus(), c.status);
        const int before = editor.GetPointCount();
        ClickAt(editor, Between(1, 2));
        EXPECT_EQ(editor.GetPointCount(), before + (c.addsOnClick ? 1 : 0));
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMultiPointOptionsTest, TheEditedPointFollowsItsSlotsAndItsBoxAndTheEndsSayWhenTheyAreSelected)
{
    BasicMultiPointEnvelopEditor& editor = Editor();
    // The end signals are read from whether these two components are enabled.
    juce::Component& first = PageComponent("Opt First Selected");
    juce::Component& last = PageComponent("Opt Last Selected");
    ASSERT_TRUE(PointerClick(PageComponent("Opt Edit Third"))) << PointerState();
    EXPECT_EQ(editor.GetSelectedPoint(), 2);
    // Five steps over 0 to 1: point 2 is stored as 0.5.
    EXPECT_EQ(Index("Opt Edited Point", 5), 2);
    EXPECT_NEAR(Value("Opt Edited X"), 0.5f, 1e-4);
    EXPECT_FALSE(first.isEnabled());
    EXPECT_FALSE(last.isEnabled());

    ASSERT_TRUE(PointerClick(PageComponent("Opt Edit First"))) << PointerState();
    EXPECT_EQ(editor.GetSelectedPoint(), 0);
    EXPECT_TRUE(first.isEnabled());
    EXPECT_FLOAT_EQ(Value("Opt Edited X"), 0.0f);

    // Past the last of the four points: the last is edited and the box says so.
    Choose("Opt Edited Combo", "4");
    EXPECT_EQ(editor.GetSelectedPoint(), 3);
    // The choice of 4 is brought back to 3 in the parameter as well, not just in the editor, so it
    // now holds 3 / 4 = 0.75.
    EXPECT_EQ(Index("Opt Edited Point", 5), 3);
    EXPECT_FLOAT_EQ(Value("Opt Edited X"), X(3)) << "the last point's x";
    EXPECT_FLOAT_EQ(Value("Opt Edited Y"), Y(editor, 3));
    EXPECT_TRUE(last.isEnabled());
    EXPECT_FALSE(first.isEnabled());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMultiPointOptionsTest, LinkedEndsShareTheirLevel)
{
    BasicMultiPointEnvelopEditor& editor = Editor();
    // Screen y grows downwards, so a negative offset raises the level. The drag makes the two ends
    // differ; without that, the effect of linking could not be seen.
    DragPoint(editor, 3, {0, -40});
    EXPECT_NE(Y(editor, 0), Y(editor, 3)) << "not linked yet";
    Choose("Opt Link Combo", "On");
    EXPECT_NEAR(Y(editor, 3), Y(editor, 0), 1e-4) << "linking gives the last point the first one's level";
    DragPoint(editor, 3, {0, -60});
    // The ends were equal before this drag too, so the level itself is checked as well as their
    // equality.
    EXPECT_GT(Y(editor, 3), 0.3f);
    EXPECT_NEAR(Y(editor, 0), Y(editor, 3), 1e-4);
    EXPECT_NEAR(Value("Opt Y1"), Y(editor, 3), 1e-4);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMultiPointOptionsTest, SnappingPullsAPointOntoTheGridWithinItsMagnetism)
{
    BasicMultiPointEnvelopEditor& editor = Editor();
    Choose("Opt Snap Combo", "On");
    const float column = static_cast<float>(editor.getWidth()) / 8.0f;
    struct Case {
        float columns;  // where the pointer leaves the point, in grid columns
        float x;        // the point's x then
    };
    for (const Case& c : {Case{2.85f, 3.0f / 8.0f}, Case{2.6f, 2.6f / 8.0f}}) {
        SCOPED_TRACE(c.columns);
        // Read again for each case, because the drag before has moved the point. Keeping y leaves
        // only the column to change.
        const juce::Point<int> from = editor.GetPointCentre(2);
        const juce::Point<int> to(juce::roundToInt(c.columns * column), from.y);
        DragPointer(editor, from, to);
        // The target is rounded to whole pixels, so x may be off by a pixel and a half, as a share
        // of the width.
        EXPECT_NEAR(X(2), c.x, 1.5f / static_cast<float>(editor.getWidth()));
    }
    ASSERT_TRUE(PointerClick(PageComponent("Opt Grid 128"))) << PointerState();
    EXPECT_EQ(editor.GetGridSize(), 128);
    ASSERT_TRUE(PointerClick(PageComponent("Opt Grid 32"))) << PointerState();
    EXPECT_EQ(editor.GetGridSize(), 32);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The playhead as a line one pixel wide from the curve down, left of its position by half a dot.
TEST_F(GalleryMultiPointOptionsTest, ThePlayheadIsALineFromTheCurveDown)
{
    BasicMultiPointEnvelopEditor& editor = Editor();
    Set("Opt Current Phase Position", 0.3f);
    const juce::Point<int> a = editor.GetPointCentre(0), b = editor.GetPointCentre(1);
    // The phase is a share of the way from point 0 to point 1: with centres at x 0 and 100, 0.3
    // gives 30. If the point is 20 high, the dot is 8 wide and the line is expected at 30 - 4 =
    // 26.
    const float t = static_cast<float>(a.x) + static_cast<float>(b.x - a.x) * 0.3f;
    const float dot = 0.4f * static_cast<float>(editor.GetPoint(0).getHeight());
    const juce::Point<int> below(static_cast<int>(std::floor(t - dot / 2.0f)), editor.getHeight() - 12);
    // The fill's gradient is vertical: along a row the pixels match unless something is drawn over.
    const auto shown = [&](juce::Point<int> at) {
        return JuceVelmaraLib::Testing::ShownAt(mScreen, editor, at)
            .value_or(juce::Colours::transparentBlack);
    };
    // Compares the line's pixel with the one 3 to its right in the same row, so the test needs to
    // know neither the line's colour nor the fill's.
    const auto standsOut = [&] {
        return !ShowsNear(editor, below, shown(below + juce::Point<int>(3, 0)), 8);
    };
    // Taken with the phase already set but no segment chosen, so the difference found later comes
    // from the choice of the segment.
    EXPECT_TRUE(RunUntil([&] { return !standsOut(); })) << "no line yet";
    Choose("Opt Playhead Combo", "1");
    // Segment 1 runs from point 0 to point 1, the two centres from which the line's place was
    // worked out.
    EXPECT_EQ(editor.GetPlayheadSegment(), 1);
    EXPECT_TRUE(RunUntil(standsOut)) << "the line below the curve";
    // The pixel 3 to the right served as the background above; matching it with the one 6 to the
    // right shows that the line does not cover it too.
    EXPECT_TRUE(ShowsNear(editor, below + juce::Point<int>(3, 0), shown(below + juce::Point<int>(6, 0)), 8))
        << "one pixel wide";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMultiPointOptionsTest, RatesKeepTheirEndsAndADragMovesThePointsAfter)
{
    BasicMultiPointEnvelopEditor& rates = Editor("Rates MSEG");
    const juce::Point<int> firstBefore = rates.GetPointCentre(0);
    // The offset has both a sideways and a downward part, so one drag shows that neither moves the
    // first point.
    DragPoint(rates, 0, {30, 20});
    EXPECT_EQ(rates.GetPointCentre(0), firstBefore) << "the first point stays";

    const int lastBefore = rates.GetPointCentre(3).x;
    const int nextBefore = rates.GetPointCentre(2).x;
    // Pulling point 1 left moves points 2 and 3 by the same distance, so the gap between them is
    // kept: from 200 and 300 they might go to 180 and 280.
    DragPoint(rates, 1, {-20, 0});
    EXPECT_LT(rates.GetPointCentre(2).x, nextBefore) << "the points after follow";
    EXPECT_EQ(rates.GetPointCentre(2).x - nextBefore, rates.GetPointCentre(3).x - lastBefore);
    EXPECT_FLOAT_EQ(Y(rates, 1), 0.5f) << "no levels";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMultiPointOptionsTest, TheLastLevelStaysZero)
{
    BasicMultiPointEnvelopEditor& ends = Editor("Ends MSEG");
    // Index 2 is the last point here, stored in "Ends Y3". An upward drag would raise its level,
    // so both the editor's value and the parameter are checked to be still 0.
    DragPoint(ends, 2, {0, -50});
    EXPECT_FLOAT_EQ(Y(ends, 2), 0.0f);
    EXPECT_FLOAT_EQ(Value("Ends Y3"), 0.0f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMultiPointOptionsTest, TheRandomnessMarkersComeAndGoWithTheirSlot)
{
    BasicMultiPointEnvelopEditor& editor = Editor();
    // With the markers off GetMarker gives null, not a hidden component, so the pointer has to be
    // checked before it is used.
    EXPECT_EQ(editor.GetMarker(1), nullptr);
    ASSERT_TRUE(PointerClick(PageComponent("Opt Show Random"))) << PointerState();
    ASSERT_NE(editor.GetMarker(1), nullptr);
    EXPECT_TRUE(editor.GetMarker(1)->isShowing());
    ASSERT_TRUE(PointerClick(PageComponent("Opt Hide Random"))) << PointerState();
    EXPECT_EQ(editor.GetMarker(1), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryMultiPointOptionsTest, ADraggedPointReachesItsParametersOnlyOnRelease)
{
    BasicMultiPointEnvelopEditor& editor = Editor();
    ASSERT_EQ(editor.GetPointCount(), 4);
    // The drag is done step by step and not through DragPoint, which releases the button before
    // the parameters could be read in mid-drag.
    PointerOntoPoint(editor, 1);
    const juce::Point<int> from = editor.GetPointCentre(1);
    PointerTo(editor, from);
    PressPointer();
    // The moves start only once the point has taken the press, so that they count as a drag of
    // this point.
    ASSERT_TRUE(RunUntil([&] { return editor.GetPoint(1).isMouseButtonDown(); })) << PointerState();
    // Both offsets count from the starting place, so the drag ends 40 right and 60 down, not at
    // their sum.
    PointerTo(editor, from + juce::Point<int>(20, 30));
    PointerTo(editor, from + juce::Point<int>(40, 60));
    // The pointer's position is the X server's at once; the drag reaches the point with its event.
    EXPECT_TRUE(RunUntil([&] { return Y(editor, 1) < 0.7f; })) << "the point moved: " << Y(editor, 1);
    EXPECT_FLOAT_EQ(Value("Opt Y2"), 0.8f) << "its parameter waits for the release";
    EXPECT_FLOAT_EQ(Value("Opt X2"), 0.25f);
    ReleasePointer();
    EXPECT_NEAR(Value("Opt Y2"), Y(editor, 1), 1e-4);
    EXPECT_NEAR(Value("Opt X2"), X(1), 1e-4);
    // Agreement with the editor alone would also hold if nothing had moved sideways; this shows
    // that x really grew from its starting 0.25.
    EXPECT_GT(Value("Opt X2"), 0.25f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
