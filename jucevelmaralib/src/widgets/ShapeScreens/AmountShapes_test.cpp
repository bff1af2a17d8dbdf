/*
 * Checks the two shape functions at single points and the shape-order parser on short texts. A
 * table of cases feeds one parameterised test, in which a flag in each case picks the function to
 * call. The pulse's end and the parser have plain tests of their own, as they need a column or a
 * text that the table does not carry.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/AmountShapes.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

struct ShapeCase {
    const char* what;
    bool grain;
    int shape;
    float p;
    float x;
    float expected;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// ShapeCase.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.what;
}

class AmountShapeValues : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(AmountShapeValues, GiveTheValueAtX)
{
    const ShapeCase& c = GetParam();
    // Gate cases run at column 0 of a width of 100, so the table can show that the pulse is on but
    // not where it ends.
    const float value = c.grain ? GrainShapeValue(c.shape, c.p, c.x)
                                : TranceGateShapeValue(c.shape, c.p, c.x, 0, 100.0f);
    EXPECT_NEAR(value, c.expected, 1e-4f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, AmountShapeValues,
    ::testing::Values(ShapeCase{"grain 0 at amount 0 rises over a thousandth", true, 0, 0.0f, 0.001f, 1.0f},
                      ShapeCase{"grain 0 at amount 0 falls over the rest", true, 0, 0.0f, 0.5005f, 0.5f},
                      ShapeCase{"grain 1 a trapezoid edge", true, 1, 0.5f, 0.125f, 0.5f},
                      ShapeCase{"grain 1 a trapezoid top", true, 1, 0.5f, 0.5f, 1.0f},
                      ShapeCase{"grain 2 starts at 0", true, 2, 0.5f, 0.0f, 0.0f},
                      ShapeCase{"grain 3 a gaussian top", true, 3, 0.5f, 0.5f, 1.0f},
                      ShapeCase{"grain 4 at the middle", true, 4, 0.5f, 0.5f, 1.0f},
                      ShapeCase{"grain 5 rises to 1", true, 5, 0.5f, 1.0f, 1.0f},
                      ShapeCase{"grain 6 falls from 1", true, 6, 0.5f, 0.0f, 1.0f},
                      ShapeCase{"grain 7 attack", true, 7, 0.3f, 0.125f, 0.5f},
                      ShapeCase{"grain 8 mirrors 7", true, 8, 0.3f, 0.875f, 0.5f},
                      ShapeCase{"grain other", true, 9, 0.3f, 0.5f, 0.0f},
                      ShapeCase{"gate 0 ramp top", false, 0, 0.5f, 0.496f, 1.0f},
                      ShapeCase{"gate 1 straight at half", false, 1, 0.5f, 0.25f, 0.75f},
                      ShapeCase{"gate 2 straight at half", false, 2, 0.5f, 0.25f, 0.25f},
                      ShapeCase{"gate 3 trapezoid edge", false, 3, 0.5f, 0.15f, 0.5f},
                      ShapeCase{"gate 4 on in the first columns", false, 4, 0.0f, 0.0f, 1.0f},
                      ShapeCase{"gate other", false, 5, 0.5f, 0.5f, 0.0f}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return "case" + std::to_string(info.index); });

TEST(AmountShapes, TheGatePulseEndsAtItsShareOfTheDrawnWidth)
{
    // x stays at 0.5 while the result changes, so the column decides: at amount 0 columns 0 to 9
    // of 100 are on and 10 is the first one off.
    EXPECT_FLOAT_EQ(TranceGateShapeValue(4, 0.0f, 0.5f, 9, 100.0f), 1.0f);
    EXPECT_FLOAT_EQ(TranceGateShapeValue(4, 0.0f, 0.5f, 10, 100.0f), 0.0f);
    EXPECT_FLOAT_EQ(TranceGateShapeValue(4, 1.0f, 0.5f, 84, 100.0f), 1.0f);
}

TEST(AmountShapes, TheShapeOrderIsAListOfAtMostTheMaximum)
{
    EXPECT_EQ(ParseShapeOrder("3,0", 9), (std::vector<int>{3, 0}));
    EXPECT_EQ(ParseShapeOrder(" 4 , 1 ,2", 5), (std::vector<int>{4, 1, 2}));
    EXPECT_FALSE(ParseShapeOrder("", 9));
    // Six items against a limit of five reject the whole list instead of cutting it short.
    EXPECT_FALSE(ParseShapeOrder("0,1,2,3,4,5", 5));
    EXPECT_FALSE(ParseShapeOrder("1,x", 9));
    // The trailing comma leaves an empty last item, which is not an integer.
    EXPECT_FALSE(ParseShapeOrder("1,", 9));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
