#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionGrid.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(FunctionGridTest, VerticalLinesOnTheBeatsAreFullAndTheOthersFaint)
{
    constexpr std::uint8_t kFull = 255, kHalf = 172, kFaint = 89;
    struct Case {
        unsigned divisions;
        std::vector<std::uint8_t> alphas;  // lines 0..divisions, or the first ones
    };
    const Case cases[] = {
        {8, {kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull, kFull}},
        {12,
         {kFull, kFaint, kFaint, kFull, kFaint, kFaint, kFull, kFaint, kFaint, kFull, kFaint, kFaint, kFull}},
        {16, {kFull, kFaint, kFaint, kFaint, kFull, kFaint}},
        {24, {kFull, kFaint, kFaint, kFaint, kFaint, kFaint, kFaint, kFaint, kFull}},
        {32,
         {kFull, kFaint, kFaint, kFaint, kHalf, kFaint, kFaint, kFaint, kFull, kFaint, kFaint, kFaint,
          kHalf}},
    };
    for (const Case& c : cases) {
        for (unsigned line = 0; line < c.alphas.size(); ++line)
            EXPECT_EQ(VerticalGridLineAlpha(c.divisions, line, 255), c.alphas[line])
                << c.divisions << " divisions, line " << line;
    }
    EXPECT_EQ(VerticalGridLineAlpha(12, 1, 100), 35);
}

TEST(FunctionGridTest, InnerHorizontalLinesAreFaint)
{
    EXPECT_EQ(HorizontalGridLineAlpha(255), 89);
    EXPECT_EQ(HorizontalGridLineAlpha(0), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
