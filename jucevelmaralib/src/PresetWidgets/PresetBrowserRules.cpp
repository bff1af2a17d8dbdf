/*
 * Pure functions that turn a sort state, a tab index or a flag into the next state, a set of
 * controls or a text; nothing is stored between calls. The three state functions take their
 * SortState by value and return the changed copy, so a caller has to keep the result. They share
 * one remembered slot, which a later Remember overwrites.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserRules.h"

namespace Velmara::JuceVelmaraLib::PresetBrowserRules {
namespace {

bool IsNameOrFeatured(int mode)
{
    return mode == kSortByName || mode == kSortFeatured;
}

bool IsExtraColumnMode(int mode)
{
    return mode == 3 || mode == 4 || mode == 5;
}

void Remember(SortState& state)
{
    state.rememberedMode = state.mode;
    state.rememberedDescending = state.descending;
}

}  // namespace

int ExtraColumnSortMode(int kind)
{
    switch (kind) {
        case 0:
            return 3;
        case 1:
            return 5;
        case 2:
            return 4;
        default:
            return 0;
    }
}

int ColumnSortMode(int column, int kind)
{
    if (column == 0)
        return kSortByName;
    if (column == 1)
        return kSortByType;
    return ExtraColumnSortMode(kind);
}

SortState RequestSort(SortState state, int column, int kind, bool ascending)
{
    const bool toName = column == 0;
    // Compared before the mode is overwritten, and true when exactly one side is a name or
    // featured order. Type to bank (2 to 5) and featured to name (6 to 1) therefore keep the older
    // remembered order.
    if (toName != IsNameOrFeatured(state.mode))
        Remember(state);
    state.mode = ColumnSortMode(column, kind);
    state.descending = !ascending;
    return state;
}

SortState ChooseExtraColumn(SortState state, int kind)
{
    const int mode = ExtraColumnSortMode(kind);
    // At most one of the two moves: mode 3 with remembered 4 and kind 1 becomes mode 5, still with
    // remembered 4.
    if (IsExtraColumnMode(state.mode))
        state.mode = mode;
    else if (IsExtraColumnMode(state.rememberedMode))
        state.rememberedMode = mode;
    return state;
}

SortState StartFeaturedOrder(SortState state)
{
    // Returned whole, so a descending name order keeps its direction.
    if (IsNameOrFeatured(state.mode))
        return state;
    Remember(state);
    state.mode = kSortByName;
    state.descending = false;
    return state;
}

TabControls ControlsOfTab(int tab, bool hasHomeButton, bool hasSoundBanksButton)
{
    if (hasHomeButton && tab == 0)
        return TabControls::searchBarOnly;
    // With a home button, tab 1 becomes index 0 and tab 2 becomes index 1.
    const int index = hasHomeButton ? tab - 1 : tab;
    return index == 1 && hasSoundBanksButton ? TabControls::none : TabControls::all;
}

std::string CurrentTagTitle(const std::string& tag)
{
    return tag == "Liked" ? tag + " Presets" : tag;
}

std::string UserFilterTitle(bool on)
{
    return on ? "User Filter: On. Currently filters only the user's presets. Press Enter to filter all "
                "presets."
              : "User Filter: Off. Currently filters all presets. Press Enter to filter only the user's "
                "presets.";
}

}  // namespace Velmara::JuceVelmaraLib::PresetBrowserRules
