/*
 * Checks the lookup by name and samples of the data behind it, reading masks as bit sets with the
 * root in bit 0.
 */
#include "jucevelmaralib/src/widgets/sliders/ScaleTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;

TEST(ScaleTableTest, FindScaleMatchesWholeNamesExactly)
{
    const ScaleRow* major = FindScale("Major");
    ASSERT_NE(major, nullptr);
    // 2741 is 1 + 4 + 16 + 32 + 128 + 512 + 2048, that is bits 0, 2, 4, 5, 7, 9 and 11: the steps
    // of a major scale. Chromatic's 4095 below has all twelve bits set.
    EXPECT_EQ(major->record.mask, 2741u);
    EXPECT_THAT(major->record.weights, ElementsAre(6, 1, 3, 1, 4, 2, 1, 4, 1, 2, 1, 3));

    struct Case {
        const char* name;
        std::uint32_t mask;  // 0: no row
    };
    const Case cases[] = {
        {"Maj/Min", 1177},   {"All About The Bass", 1451},
        {"Swinggity", 1257}, {"Chromatic", 4095},
        {"major", 0},        {"", 0},
        {"Custom", 0},       {"Major ", 0},
        {"chromatic", 0},    {"Maj", 0},
    };
    for (const Case& c : cases) {
        const ScaleRow* row = FindScale(c.name);
        // A null row counts as mask 0, so found and absent names share one comparison.
        EXPECT_EQ(row == nullptr ? 0u : row->record.mask, c.mask) << c.name;
        if (row != nullptr) {
            EXPECT_EQ(row->name, c.name);
        }
    }
}

TEST(ScaleTableTest, RowsSharingAMaskAreToldApartByName)
{
    const ScaleRow* phrygian = FindScale("Phrygian");
    const ScaleRow* acid = FindScale("Acid Trap Style");
    ASSERT_NE(phrygian, nullptr);
    ASSERT_NE(acid, nullptr);
    // A mask alone therefore does not identify a scale; these two rows differ in their weights.
    EXPECT_EQ(phrygian->record.mask, acid->record.mask);
    EXPECT_NE(phrygian->record.weights, acid->record.weights);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
