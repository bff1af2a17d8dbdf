/*
 * Checks the cursor by sending it mouse events and model changes, then reading back the parameter,
 * the bar's geometry and the pointer calls. The fixture supplies a five-value parameter, builds
 * the widget from markup and swaps in a pointer that records instead of moving anything. Dragging
 * and margin refusal run as tables of cases, the rest as single tests.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/Cursor.h"

#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/sliders/PointerControl.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The markup strings spell this id out as param="1", so the two must change together.
constexpr int kParam = 1;

// Keeps the calls in order with the release position as text, so a test can compare the whole
// sequence at once.
class RecordingPointer : public IPointerControl {
public:
    void BeginUnboundedMovement(const juce::MouseEvent&) override { journal.push_back("begin"); }
    void EndUnboundedMovement(const juce::MouseEvent&, juce::Point<int> position) override
    {
        journal.push_back("end " + position.toString().toStdString());
    }
    std::vector<std::string> journal;
};

class CursorTest : public Testing::SmallWidgetsTest {
protected:
    // Five values make four steps, so on a 400 pixel track without margins they sit 100 pixels
    // apart.
    CursorTest() { model.Add(kParam, 5); }
    // The cursor holds a bare pointer to the member below, so components go here, before the
    // members are destroyed.
    ~CursorTest() override { DestroyComponents(); }

    Cursor& BuildCursor(const std::string& attributes, const std::string& size = R"(w="400" h="40")",
                        const std::string& children = "")
    {
        Cursor& cursor = BuildOne<Cursor>(R"(<cursor title="C" x="0" y="0" )" + size + R"( param="1" )" +
                                              attributes + ">" + children + "</cursor>",
                                          "C");
        cursor.SetPointerControl(&pointer);
        return cursor;
    }
    // Presses, drags through the points and returns the parameter's value after each.
    std::vector<float> Drag(Cursor& cursor, std::vector<juce::Point<float>> points)
    {
        // The first point is both pressed and dragged to, so the first value returned already
        // comes from a drag event.
        cursor.mouseDown(Testing::MouseAt(cursor, points.front().x, points.front().y));
        std::vector<float> values;
        for (juce::Point<float> point : points) {
            cursor.mouseDrag(Testing::MouseAt(cursor, point.x, point.y));
            values.push_back(model.parameters[kParam].value);
        }
        return values;
    }

    RecordingPointer pointer;
};

// values[i] is what the parameter holds after points[i], so both lists need the same length.
struct DragCase {
    const char* what;
    const char* attributes;
    std::vector<juce::Point<float>> points;
    std::vector<float> values;
};

class CursorDragTest : public CursorTest, public testing::WithParamInterface<DragCase> {};

TEST_P(CursorDragTest, SnapsToTheParameterValues)
{
    const DragCase& c = GetParam();
    // The long side must lie along the drag axis for the coordinates in the table to fit.
    Cursor& cursor =
        BuildCursor(c.attributes, std::string(c.attributes).find("horizontal") != std::string::npos
                                      ? R"(w="400" h="40")"
                                      : R"(w="40" h="400")");
    EXPECT_EQ(Drag(cursor, c.points), c.values) << c.what;
}

// The numbers follow from 100 pixels a step: 149 rounds to step 1 and 151 to step 2. After 560 the
// offset is 160, so 430 counts as 270, step 3. After -100 the offset is -100, so 40 counts as 140,
// step 1. With the 100 pixel margin the span is 300 and a step 75, so 250 counts as 150, step 2.
INSTANTIATE_TEST_SUITE_P(
    Drags, CursorDragTest,
    testing::Values(DragCase{"nearest step", R"(horizontal="1")", {{149, 5}, {151, 5}}, {0.25f, 0.5f}},
                    DragCase{"past the end and back at once",
                             R"(horizontal="1")",
                             {{500, 5}, {560, 5}, {430, 5}},
                             {1.0f, 1.0f, 0.75f}},
                    DragCase{"below the start and back at once",
                             R"(horizontal="1")",
                             {{-100, 5}, {40, 5}},
                             {0.0f, 0.25f}},
                    DragCase{"vertical grows upwards", "", {{5, 390}, {5, 100}, {5, 0}}, {0.0f, 0.75f, 1.0f}},
                    DragCase{"a margin does not shift the end",
                             R"(horizontal="1" margin-left="100")",
                             {{250, 5}, {520, 5}},
                             {0.5f, 1.0f}}));

TEST_F(CursorTest, AContinuousParameterCannotBeDragged)
{
    // A parameter without discrete steps gives the drag nothing to snap to, so 0.3 must survive
    // and no write may reach the model.
    model.Add(kParam, 0, 0.3f);
    Cursor& cursor = BuildCursor(R"(horizontal="1")");
    EXPECT_THAT(Drag(cursor, {{300, 5}}), ElementsAre(0.3f));
    EXPECT_TRUE(model.Writes(kParam).empty());
}

TEST_F(CursorTest, TheBarAndOverlayFollowTheValue)
{
    // No "horizontal" here, so the margins lie along the axis and leave a span of 380, from 10 to
    // 390.
    Cursor& cursor =
        BuildCursor(R"(margin-top="10" margin-bottom="10" cursor-thickness="4")", R"(w="40" h="400")");
    model.Set(kParam, 1.0f);
    EXPECT_FLOAT_EQ(cursor.GetCursorRect().getCentreY(), 10.0f);
    EXPECT_EQ(cursor.GetCursorRect().getWidth(), 40.0f);
    EXPECT_EQ(cursor.GetCursorRect().getHeight(), 4.0f);
    EXPECT_EQ(cursor.GetOverlayRect(), juce::Rectangle<float>(0, 10, 40, 380));
    // Unclamped, -2 would put the centre at 380 * 3 + 10 = 1150, far below the widget.
    model.Set(kParam, -2.0f);
    EXPECT_FLOAT_EQ(cursor.GetCursorRect().getCentreY(), 390.0f) << "clamped to the end of the track";
}

TEST_F(CursorTest, ClampedToTheEdgesTheBarStaysInside)
{
    // At the low end the centre would be 0 and half of the 10 pixel bar would hang outside;
    // clamping moves the centre to 5.
    Cursor& cursor = BuildCursor(R"(horizontal="1" selector-clamp-to-edges="1" cursor-thickness="10")");
    EXPECT_EQ(cursor.GetCursorRect().getX(), 0.0f);
}

TEST_F(CursorTest, TheSelectorFollowsAndShowsOnlyOnHover)
{
    Cursor& cursor = BuildCursor(R"(horizontal="1" selector-hover-only="1")", R"(w="400" h="40")",
                                 R"(<component title="C_CursorSelector" x="0" y="0" w="20" h="20"/>)");
    // An assertion that stops the test, because the lines after it dereference the selector.
    ASSERT_NE(cursor.GetSelector(), nullptr);
    EXPECT_FALSE(cursor.GetSelector()->isVisible());
    model.Set(kParam, 0.5f);
    EXPECT_EQ(cursor.GetSelector()->getBounds().getCentreX(), 200);
    cursor.mouseEnter(Testing::MouseAt(cursor, 200, 5));
    EXPECT_TRUE(cursor.GetSelector()->isVisible());
    cursor.mouseExit(Testing::MouseAt(cursor, 300, 30));
    EXPECT_FALSE(cursor.GetSelector()->isVisible());
    // The selector spans 190 to 210 and the default 5 pixel bar only 197.5 to 202.5, so 205 is hit
    // through the selector even while that is hidden.
    EXPECT_TRUE(cursor.hitTest(205, 5));
    EXPECT_FALSE(cursor.hitTest(300, 5)) << "neither the bar nor the selector";
}

TEST_F(CursorTest, ReleaseHidesNoMoreAndPutsThePointerOnTheBar)
{
    Cursor& cursor = BuildCursor(R"(horizontal="1" cursor-thickness="4")");
    Drag(cursor, {{151, 5}});
    cursor.mouseUp(Testing::MouseAt(cursor, 151, 30));
    // The drag to 151 snapped to 0.5, so the bar stands at 200. The pointer returns to that x but
    // keeps the y of the release.
    const juce::Point<int> bar = cursor.localPointToGlobal(juce::Point<int>(200, 30));
    EXPECT_THAT(pointer.journal, ElementsAre("begin", "end " + bar.toString().toStdString()));
}

struct MarginCase {
    const char* attributes;
    const char* error;
};

class CursorMarginTest : public CursorTest, public testing::WithParamInterface<MarginCase> {};

// Uses BuildError rather than BuildCursor, since no cursor comes out of a refused build.
TEST_P(CursorMarginTest, RefusesAMarginAcrossTheDragAxis)
{
    EXPECT_THAT(BuildError(R"(<cursor title="C" x="0" y="0" w="40" h="40" param="1" )" +
                           std::string(GetParam().attributes) + "/>"),
                HasSubstr(GetParam().error));
}

// Each case pairs a margin across the axis with one along it, so the message shows that the first
// alone is the cause.
INSTANTIATE_TEST_SUITE_P(
    Margins, CursorMarginTest,
    testing::Values(
        MarginCase{
            R"(horizontal="1" margin-top="2" margin-left="0")",
            "C: you cannot use margin-top or margin-bottom attr if cursor drag direction is horizontal"},
        MarginCase{
            R"(margin-right="1" margin-bottom="0")",
            "C: you cannot use margin-left or margin-right attr if cursor drag direction is vertical"}));

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
