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

// Preference and state keys of the browser's views.
inline constexpr const char* kPrefResultListColumn2Type = "Pref_presetbrowserresultlist_column2_type";
inline constexpr const char* kPrefResultListFavorites = "Pref_presetbrowserresultlist_favorites";
inline constexpr const char* kPrefResultListFeatured = "Pref_presetbrowserresultlist_featured";
inline constexpr const char* kPrefSoundStorePacksViewedCount = "Pref_SoundStore_PacksViewedCount";
inline constexpr const char* kSoundDesignExportFolderPathKey = "SoundDesign_export_folder_path";
// The tag of the liked presets.
inline constexpr const char* kLikedTagName = "Liked";

}  // namespace Velmara::JuceVelmaraLib
