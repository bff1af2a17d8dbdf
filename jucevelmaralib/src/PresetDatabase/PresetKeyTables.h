#pragma once

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The browser's search categories.
enum class FilterCategory {
    Instrument,
    Type,
    Subtype,
    Style,
    Bank,
    StoreBank,
    StorePreset,
    Designer,
    Artist
};

// The name shown to the user; a value outside the nine categories throws std::runtime_error
// "Invalid filter type conversion.".
std::string FilterCategoryName(FilterCategory category);
// The table whose name column holds the category's values, and the column linking it to presets.
// Only for the nine categories.
const char* FilterCategoryTable(FilterCategory category);
const char* FilterCategoryColumn(FilterCategory category);

// A tag's defaults, as the tag files start from them.
struct DefaultTag {
    int idx;
    const char* name;
    const char* displayName;
    const char* color;  // RRGGBB
    bool showInMenu;
};

// The default tag of exactly that name, or none.
std::optional<DefaultTag> FindDefaultTag(const std::string& name);

}  // namespace Velmara::JuceVelmaraLib
