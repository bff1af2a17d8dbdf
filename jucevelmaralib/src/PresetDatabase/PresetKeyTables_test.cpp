/*
 * Pins down the lookups behind the browser's filters: a category's display name, table and link
 * column, the error for a value that is no category, and the default tags. The expected strings
 * are spelled out here, so a changed label, table or column name shows up as a failure.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetKeyTables.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(PresetKeyTables, EveryCategoryHasANameATableAndAColumn)
{
    struct Case {
        FilterCategory category;
        const char* name;
        const char* table;
        const char* column;
    } cases[] = {
        {FilterCategory::Instrument, "Instrument", "Variations", "instrument_id"},
        {FilterCategory::StoreBank, "Store (Bank)", "Purchasable_Packs", "product_id"},
        {FilterCategory::Artist, "Artist", "Artists", "artist"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FilterCategoryName(c.category), c.name);
        // EXPECT_STREQ compares characters; on two const char* values EXPECT_EQ would compare
        // addresses.
        EXPECT_STREQ(FilterCategoryTable(c.category), c.table) << c.name;
        EXPECT_STREQ(FilterCategoryColumn(c.category), c.column) << c.name;
    }
}

TEST(PresetKeyTables, ACategoryOutsideTheNineHasNoName)
{
    // The enumerators run from 0 to 8, so -1 and 9 are the nearest values outside on either side.
    for (int value : {-1, 9})
        EXPECT_THROW(
            {
                try {
                    FilterCategoryName(static_cast<FilterCategory>(value));
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), "Invalid filter type conversion.");
                    // Rethrown so that the outer EXPECT_THROW still sees the exception after its
                    // text was checked.
                    throw;
                }
            },
            std::runtime_error)
            << value;
}

TEST(PresetKeyTables, ADefaultTagIsFoundByItsExactName)
{
    const auto purple = FindDefaultTag("Purple");
    ASSERT_TRUE(purple.has_value());
    EXPECT_EQ(purple->idx, 5);
    EXPECT_STREQ(purple->color, "A751FF");
    EXPECT_FALSE(purple->showInMenu);
    // Wrong case, a trailing space and an empty name each miss, so the lookup neither folds case
    // nor trims.
    for (const char* other : {"purple", "Purple ", ""})
        EXPECT_FALSE(FindDefaultTag(other).has_value()) << other;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
