#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib {

// The browser panel's decisions that need no drawing: its sort rules over the controller's sort
// modes (0 none, 1 name, 2 type, 3 sound designer, 4 instrument, 5 bank, 6 featured order), which
// controls a tab shows, and its texts.
namespace PresetBrowserRules {

inline constexpr int kSortByName = 1;
inline constexpr int kSortByType = 2;
inline constexpr int kSortFeatured = 6;

// The controller's sort state: the mode and direction, and the remembered ones that order ties.
struct SortState {
    int mode = kSortByName;
    bool descending = false;
    int rememberedMode = 0;
    bool rememberedDescending = false;
    bool operator==(const SortState&) const = default;
};

// The second column's kind (0 sound designer, 1 bank, 2 instrument) as a sort mode: 3, 5, 4; 0
// for any other kind.
int ExtraColumnSortMode(int kind);
// Column 0 sorts by name, 1 by type, a later one by the second column's kind.
int ColumnSortMode(int column, int kind);
// A header column clicked: the name and featured orders are remembered when a sort leaves them
// (moving to column 0 remembers any other order), then the column's mode in that direction.
SortState RequestSort(SortState state, int column, int kind, bool ascending);
// A new second-column kind: a sort (or, failing that, a remembered sort) by the second column
// follows the new kind; other sorts stay.
SortState ChooseExtraColumn(SortState state, int kind);
// Featured switched on: from any order but name and featured, the order is remembered and the
// name order taken upwards.
SortState StartFeaturedOrder(SortState state);

// What a tab shows of the result list, the search bar and the filter buttons.
enum class TabControls { all, none, searchBarOnly };
// The home tab (0 with a home button) shows only the search bar; the sound banks tab (1 after the
// home tab's shift, when a sound banks button exists) shows none; any other tab all.
TabControls ControlsOfTab(int tab, bool hasHomeButton, bool hasSoundBanksButton);

// The current tag's title: "Liked" reads "Liked Presets", any other tag as it is.
std::string CurrentTagTitle(const std::string& tag);
// The user filter button's accessibility title.
std::string UserFilterTitle(bool on);

}  // namespace PresetBrowserRules

}  // namespace Velmara::JuceVelmaraLib
