/*
 * Replays pointer paths through AxisDrag and compares each step with the expected axis and
 * distance. The parameterised test covers the dead zone, the exit and the change of axis. Plain
 * tests cover the release and the clamped value arithmetic.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/AxisDrag.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

// A pointer position with the step it should give; an empty step means that the pointer is still
// in the dead zone.
struct Move {
    int x;
    int y;
    std::optional<AxisDrag::Step> step;
};

struct DragCase {
    const char* what;
    std::vector<Move> moves;
};

void PrintTo(const DragCase& c, std::ostream* os)
{
    *os << c.what;
}

constexpr AxisDrag::Axis H = AxisDrag::Axis::Horizontal;
constexpr AxisDrag::Axis V = AxisDrag::Axis::Vertical;

class AxisDragMoves : public ::testing::TestWithParam<DragCase> {};

TEST_P(AxisDragMoves, StepAlongOneAxis)
{
    AxisDrag drag;
    // Each path starts here, so 115 is still inside the zone and 116 is the first x outside it.
    drag.Press(100, 100);
    for (const Move& move : GetParam().moves) {
        const std::optional<AxisDrag::Step> step = drag.Move(move.x, move.y);
        SCOPED_TRACE(std::string(GetParam().what) + " at " + std::to_string(move.x) + "," +
                     std::to_string(move.y));
        // Stops the test on a mismatch, so the expected step is not dereferenced when it is empty.
        ASSERT_EQ(step.has_value(), move.step.has_value());
        if (step) {
            EXPECT_EQ(step->axis, move.step->axis);
            EXPECT_EQ(step->delta, move.step->delta);
        }
    }
}

// In the last case the move to (105, 80) has dx 5 and dy 4, one short of the 6 needed to turn, so
// it steps 4 up. The next move has dx 6 and dy 4 and turns horizontal.
INSTANTIATE_TEST_SUITE_P(
    Drags, AxisDragMoves,
    ::testing::Values(DragCase{"inside the dead zone",
                               {{115, 100, std::nullopt}, {100, 85, std::nullopt}, {115, 115, std::nullopt}}},
                      DragCase{"a horizontal exit wins",
                               {{116, 120, AxisDrag::Step{H, 0}}, {126, 120, AxisDrag::Step{H, 10}}}},
                      DragCase{"a vertical exit",
                               {{100, 84, AxisDrag::Step{V, 0}}, {100, 74, AxisDrag::Step{V, 10}}}},
                      DragCase{"horizontal keeps a near tie",
                               {{116, 100, AxisDrag::Step{H, 0}}, {121, 106, AxisDrag::Step{H, 5}}}},
                      DragCase{"vertical needs two more to turn",
                               {{100, 84, AxisDrag::Step{V, 0}},
                                {105, 80, AxisDrag::Step{V, 4}},
                                {111, 76, AxisDrag::Step{H, 6}}}}),
    [](const ::testing::TestParamInfo<DragCase>& info) {
        std::string name = info.param.what;
        // Test names may hold only letters, digits and underscores, and must differ within the
        // suite.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(AxisDrag, TheReleaseStartsTheNextDragInTheDeadZone)
{
    AxisDrag drag;
    drag.Press(0, 0);
    ASSERT_TRUE(drag.Move(20, 0));
    drag.Release();
    drag.Press(0, 0);
    // Ten pixels each way is inside the zone; had the horizontal lock survived the release, this
    // move would return a step.
    EXPECT_FALSE(drag.Move(10, 10));
}

TEST(AxisDrag, DraggedValuesStayInTheUnitRange)
{
    EXPECT_FLOAT_EQ(DraggedValue(0.5f, 375, 1.0f / 750.0f), 1.0f);
    EXPECT_FLOAT_EQ(DraggedValue(0.5f, -100, 0.001f), 0.4f);
    // 0.1 - 600 / 600 is -0.9, which is clamped to 0.
    EXPECT_FLOAT_EQ(DraggedValue(0.1f, -600, 1.0f / 600.0f), 0.0f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
