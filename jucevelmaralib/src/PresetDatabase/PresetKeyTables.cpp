/*
 * Looks up fixed tables: a filter category's value is the index of its display name, table and
 * column, and default tags are searched by name.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetKeyTables.h"

#include <array>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

struct CategoryRow {
    const char* name;
    const char* table;
    const char* column;
};

// Rows must stay in the order of the FilterCategory values, and the array size must change with
// them: with fewer rows than the size, the rest would hold null pointers.
constexpr std::array<CategoryRow, 9> kCategories{{
    {"Instrument", "Variations", "instrument_id"},
    {"Type", "Types_V2", "type_v2"},
    {"Subtype", "Subtypes_V2", "subtype_v2"},
    {"Style", "Characteristics", "characteristic_key"},
    {"Bank", "Packs", "pack"},
    {"Store (Bank)", "Purchasable_Packs", "product_id"},
    {"Store (Preset)", "Purchasable_Packs_Presets", "product_id"},
    {"Designer", "Sound_Designers", "sound_designer"},
    {"Artist", "Artists", "artist"},
}};

constexpr std::array<DefaultTag, 7> kDefaultTags{{
    {0, "Red", "Red", "E41D1D", true},
    {1, "Orange", "Orange", "CE6300", true},
    {2, "Yellow", "Yellow", "FFB628", true},
    {3, "Green", "Green", "2C8F06", false},
    {4, "Blue", "Blue", "0087CC", false},
    {5, "Purple", "Purple", "A751FF", false},
    {6, "Gray", "Gray", "888888", false},
}};

}  // namespace

std::string FilterCategoryName(FilterCategory category)
{
    // A negative value turns into a huge index, so the single upper bound check catches it too.
    const auto index = static_cast<std::size_t>(category);
    if (index >= kCategories.size())
        throw std::runtime_error("Invalid filter type conversion.");
    return kCategories[index].name;
}

const char* FilterCategoryTable(FilterCategory category)
{
    // An index of 9 or more throws std::out_of_range here, not the runtime_error of
    // FilterCategoryName.
    return kCategories.at(static_cast<std::size_t>(category)).table;
}

const char* FilterCategoryColumn(FilterCategory category)
{
    return kCategories.at(static_cast<std::size_t>(category)).column;
}

std::optional<DefaultTag> FindDefaultTag(const std::string& name)
{
    // The match is exact and case-sensitive: "Red" is found, "red" is not.
    for (const DefaultTag& tag : kDefaultTags)
        if (name == tag.name)
            return tag;
    return std::nullopt;
}

}  // namespace Velmara::JuceVelmaraLib
