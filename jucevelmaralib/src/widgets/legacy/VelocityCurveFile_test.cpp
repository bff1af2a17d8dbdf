/*
 * Curves are written to text and parsed back in memory, with no file involved. Broken documents
 * are then checked for their status and for leaving no points behind.
 */
#include "jucevelmaralib/src/widgets/legacy/VelocityCurveFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string Document(const std::string& points)
{
    return R"(<?xml version="1.0" encoding="utf-8"?><rootnode>)" + points + "</rootnode>";
}

TEST(VelocityCurveFile, AWrittenCurveReadsBackToSixDecimals)
{
    const std::string text = WriteVelocityCurve({{0.0f, 0.25f}, {1.0f / 3.0f, 1.0f}});
    // "%f" prints six decimals, so 1/3 comes back as 0.333333, about 3.3e-7 off. That is why x is
    // compared with a tolerance below, while 0.25 survives exactly.
    EXPECT_THAT(text, HasSubstr(R"(<velocity-curve-point x="0.333333" y="1.000000"/>)"));
    const VelocityCurveRead read = ParseVelocityCurve(text, 32);
    ASSERT_EQ(read.status, VelocityReadStatus::Read);
    ASSERT_EQ(read.points.size(), 2u);
    EXPECT_EQ(read.points[0], (VelocityPoint{0.0f, 0.25f}));
    EXPECT_NEAR(read.points[1].x, 1.0f / 3.0f, 1e-6f);
}

TEST(VelocityCurveFile, ValuesOutsideTheRangeAreClampedAndOtherContentIgnored)
{
    const VelocityCurveRead read =
        ParseVelocityCurve(Document(R"(<other/><velocity-curve-point x="-2" y="1.5" z="q"/>)"), 32);
    // x = -2 becomes 0 and y = 1.5 becomes 1. The "z" is not a number but does no harm, unlike a
    // bad "x" or "y".
    EXPECT_THAT(read.points, ElementsAre(VelocityPoint{0.0f, 1.0f}));
}

struct BadFile {
    const char* what;
    std::string text;
    VelocityReadStatus status;
};

TEST(VelocityCurveFile, ACurveThatDoesNotReadGivesNoPoints)
{
    // In the "no y" case this good point comes before the bad one, so the empty result shows that
    // points already read are dropped.
    const std::string point = R"(<velocity-curve-point x="0.5" y="0.5"/>)";
    const BadFile cases[] = {
        {"empty", "", VelocityReadStatus::NotOpened},
        {"no root", "<other/>", VelocityReadStatus::NotOpened},
        {"not XML", "<rootnode><velocity", VelocityReadStatus::NotParsed},
        {"no y", Document(point + R"(<velocity-curve-point x="1"/>)"), VelocityReadStatus::MissingCoordinate},
        {"not a number", Document(R"(<velocity-curve-point x="a" y="0"/>)"), VelocityReadStatus::NotParsed},
        {"NaN", Document(R"(<velocity-curve-point x="nan" y="0"/>)"), VelocityReadStatus::NotParsed},
        {"too many", Document(point + point + point), VelocityReadStatus::NotParsed},
    };
    for (const BadFile& c : cases) {
        // With a limit of 2, the three-point document is one over, while the two points of "no y"
        // still fit and fail only for the coordinate.
        const VelocityCurveRead read = ParseVelocityCurve(c.text, 2);
        EXPECT_EQ(read.status, c.status) << c.what;
        EXPECT_THAT(read.points, IsEmpty()) << c.what;
    }
    EXPECT_EQ(ParseVelocityCurve(Document(point + point + point), 2).error,
              "Velocity curve editor - Trying to load too many points");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
