/*
 * Checks both kinds of spacing and the single-value case.
 */
#include "jucevelmaralib/src/Utils/SpacedValues.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;

TEST(FillSpacedValues, LinearSteps)
{
    std::vector<float> values(5);
    FillSpacedValues(0, values.data(), 0.0f, 1.0f, 5);
    // A step of 0.25 and its sums are exact in binary floating point, so exact comparison works
    // here.
    EXPECT_THAT(values, ElementsAre(0.0f, 0.25f, 0.5f, 0.75f, 1.0f));
}

TEST(FillSpacedValues, LogarithmicStepsInBothBases)
{
    for (int mode : {1, 2}) {
        std::vector<float> values(4);
        FillSpacedValues(mode, values.data(), 20.0f, 20000.0f, 4);
        // Rounding carries from one product to the next, so the tolerance grows with the value.
        EXPECT_THAT(values, ElementsAre(FloatNear(20, 0.01), FloatNear(200, 0.1), FloatNear(2000, 1),
                                        FloatNear(20000, 10)))
            << mode;
    }
}

TEST(FillSpacedValues, OneValueWritesOnlyTheFirst)
{
    // The -1 entries show which slots were left untouched.
    std::vector<float> values{-1.0f, -1.0f};
    FillSpacedValues(0, values.data(), 3.0f, 9.0f, 1);
    EXPECT_THAT(values, ElementsAre(3.0f, -1.0f));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
