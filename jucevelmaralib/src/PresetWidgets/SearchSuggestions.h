#pragma once

#include "jucevelmaralib/src/PresetDatabase/PresetKeyTables.h"
#include "jucevelmaralib/src/PresetDatabase/Sql.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class ISoundStoreSuggestions;
class PresetBrowserController;

// The rules of the search suggestions under the preset search bar, without drawing: which
// categories are asked, their statements and limits, how many buttons fit a row, the keyboard
// moves over the buttons and the accessibility texts. Message thread only.
namespace SearchSuggestions {

inline constexpr int kRowCount = 8;
// Design values in unscaled units: a button is kWidthPerCharacter per character plus kWidthBase
// wide, kButtonHeight high, kButtonMargin apart.
inline constexpr int kButtonMargin = 10, kWidthPerCharacter = 16, kWidthBase = 30, kButtonHeight = 45;
inline constexpr int kDrawableValue = 10;
inline constexpr float kFontSize = 28.0f;

// A filter category as the suggestions show it: its result row and the word of its buttons'
// accessibility titles.
struct Category {
    FilterCategory category;
    int row;
    const char* titleWord;
};

// The nine categories in query order; the two store categories share row 5.
const std::array<Category, 9>& Categories();
// The most names a row shows: 3, 3, 2, 3, 2, 2, 2, 0 (none for artists).
int RowLimit(int row);
// The children of the dialog that hold a row's buttons and frame the row.
const char* ResultName(int row);
const char* ZoneName(int row);

// Whether the category is asked: instruments, designers and artists only while the controller
// shows their suggestions, the store categories only with a store.
bool IsAsked(const PresetBrowserController& controller, FilterCategory category, bool hasStore);
// The category's statement for the typed text, its row's limit appended. Store banks are ranked by
// where the text was found (name, baseline, sound designer, description, parents); neither store
// category lists a bank whose presets the library already holds.
Sql BuildQuery(PresetBrowserController& controller, FilterCategory category, const std::string& text);
// The picked name becomes a filter of the browser (toggled), or opens the store bank or store
// preset; the store categories do nothing without a store.
void Apply(PresetBrowserController& controller, ISoundStoreSuggestions* store, FilterCategory category,
           const std::string& name);

// A button's width for its text, unscaled, counting the UTF-8 text's characters.
int MinimumWidth(const std::string& text);
// Whether a button of that unscaled width still goes into a row whose last button ends at
// lastRight: an empty row always takes one; otherwise lastRight plus the scaled margin and width
// must stay below the row's width.
bool FitsInRow(bool rowEmpty, int lastRight, int minimumWidth, float scale, int rowWidth);
// The hover colour of a button over the background colour (ARGB): every channel moved toward
// white, 255 - (255 - c) * 5 / 7, alpha kept; none when it comes out as the none colour 0xffffff.
std::optional<std::uint32_t> HoverColour(std::uint32_t background);

// "Filter by <title word> : <name>. Press Enter to add this filter".
std::string ButtonTitle(const Category& category, const std::string& name);
// The spoken description of the active filters (names null: no active-filters component).
std::string DescribeActiveFilters(const std::vector<std::string>* names);
// The search editor's accessible value for the active-filters text and the typed text.
std::string EditorValue(const std::string& activeFilters, const std::string& text);

// The arrow keys over the buttons, in display order. A move answers what takes the focus.
class Navigation {
public:
    enum class Focus { unchanged, button, searchBar };

    // The buttons' rows and right edges (dialog coordinates) and the dialog's width; navigation
    // goes off.
    void Reset(std::vector<int> rows, std::vector<int> rightEdges, int dialogWidth);
    void SetOn(bool on) { mOn = on; }
    bool IsOn() const { return mOn; }
    int GetSelected() const { return mSelected; }
    // The selected button's row, kRowCount without navigation.
    int CurrentRow() const;
    // Right and left: to the next (previous) button that ends inside the dialog, the last (first)
    // one at the end; only with navigation on.
    Focus Next();
    Focus Previous();
    // Down: starts navigation on the first button, else to the first button of the next row with
    // buttons (the last button at the end); nothing from the last row.
    Focus NextCategory();
    // Up: to the first button of the previous row; from the first row (or without navigation)
    // navigation goes off and the search bar takes the focus.
    Focus PreviousCategory();

private:
    int Count() const { return static_cast<int>(mRows.size()); }
    int ButtonsInRow(int row) const;
    Focus LeaveToSearchBar();

    std::vector<int> mRows, mRightEdges;
    int mDialogWidth = 0;
    bool mOn = false;
    int mSelected = 0;
};

}  // namespace SearchSuggestions
}  // namespace Velmara::JuceVelmaraLib
