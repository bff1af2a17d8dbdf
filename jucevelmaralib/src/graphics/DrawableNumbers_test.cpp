/*
 * Checks that FormatFixed6 writes the same text as printf's %f for signed zero, values near half
 * of the sixth decimal, very small and very large values, infinities and NaN.
 */
#include "jucevelmaralib/src/graphics/DrawableNumbers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

namespace Velmara::JuceVelmaraLib {
namespace DrawableNumbersTests {

TEST(DrawableNumbers, FixedSixDecimalsAreWhatPrintfWrites)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (const double value :
         {0.0, -0.0, 1.0, 0.5, 1.0 / 3.0, -2.25, 0.0000005, 0.0000015, 0.0000004999, 123456.7890125, 1e-300,
          1e300, -1.7976931348623157e308, kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()}) {
        // The longest case, the lowest double, takes a sign, 309 digits, a point, six decimals and
        // the terminator: 318 characters.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%f", value);
        EXPECT_EQ(FormatFixed6(value), std::string(expected)) << expected;
    }
}

}  // namespace DrawableNumbersTests
}  // namespace Velmara::JuceVelmaraLib
