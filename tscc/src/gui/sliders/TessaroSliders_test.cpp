/*
 * Checks the tag set that the application hands to its sliders against the library's own. The
 * library's rows have to come first and in their order, followed by exactly two more.
 */
#include "tscc/src/gui/sliders/TessaroSliders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::Tessaro {
namespace {

TEST(ApplicationSliders, LibraryTagsThenTheApplicationsOwn)
{
    const JuceVelmaraLib::SliderTagSet& tags = ApplicationSliderTagSet();
    const auto& library = JuceVelmaraLib::LibrarySliderTagSet().rows;
    // The size is asserted first because the comparison and both index accesses below rely on it.
    ASSERT_EQ(tags.rows.size(), library.size() + 2);
    EXPECT_TRUE(std::equal(library.begin(), library.end(), tags.rows.begin(),
                           [](const auto& a, const auto& b) { return a.type == b.type; }));
    EXPECT_EQ(tags.rows[library.size()].type, "tsfader");
    EXPECT_EQ(tags.rows[library.size() + 1].type, "limited-knob");
    EXPECT_TRUE(tags.recordsCustomFeatures);
    EXPECT_FALSE(JuceVelmaraLib::LibrarySliderTagSet().recordsCustomFeatures);
}

}  // namespace
}  // namespace Velmara::Tessaro
