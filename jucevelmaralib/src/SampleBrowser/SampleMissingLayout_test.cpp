/*
 * Checks the popup geometry against hand-computed pixels, for a popup loaded 600 wide and then
 * doubled.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleMissingLayout.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(SampleMissingLayout, RowsKeepTheirRatioOfTheWidthAtLoad)
{
    const SampleMissingLayout layout = SampleMissingLayout::AtLoad(600, 60, 90);
    EXPECT_EQ(layout.RowHeight(600), 100);
    EXPECT_EQ(layout.RowHeight(1200), 200);
    EXPECT_EQ(SampleMissingLayout::Margin(1200), 35);
    EXPECT_EQ(layout.Height(0, 600), 150);
    // Doubling the width doubles every part: rows 100 to 200, bottom 90 to 180, top 60 to 120.
    EXPECT_EQ(layout.Height(2, 1200), 2 * 200 + 180 + 120);
}

TEST(SampleMissingLayout, ARowHoldsItsTextThenItsButtonInsideItsMargins)
{
    const SampleMissingLayout layout = SampleMissingLayout::AtLoad(600, 60, 90);
    const SampleMissingLayout::Row row = layout.RowAt(1, 120, 1200);
    // y is the top part, one full row and the inset of 20; 960 is four fifths of 1200.
    EXPECT_EQ(row.text, (PopupArea{35, 120 + 200 + 20, 960, 160}));
    EXPECT_EQ(row.button, (PopupArea{35 + 35 + 960, 340, 1200 - 35 - 1030, 160}));
}

TEST(SampleMissingLayout, AZeroWidthAtLoadGivesNoHeight)
{
    // No division by the width may happen here.
    const SampleMissingLayout layout = SampleMissingLayout::AtLoad(0, 60, 90);
    EXPECT_EQ(layout.Height(3, 800), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
