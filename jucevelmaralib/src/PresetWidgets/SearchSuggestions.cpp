/*
 * Holds the rules behind the suggestion rows without touching a component: which categories are
 * asked, the SQL for each, button widths and colours, the accessibility texts and the arrow key
 * movement. The tables tie these together: a category leads to its row, and the row to its limit
 * and child names. Navigation works on the row and right edge of each button, handed over by
 * Reset, and answers a move with where the focus should go; the caller does the focusing. It needs
 * the buttons sorted by row.
 */
#include "jucevelmaralib/src/PresetWidgets/SearchSuggestions.h"

#include "jucevelmaralib/src/PresetDatabase/ISoundStoreSuggestions.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib::SearchSuggestions {
namespace {

// Indexed by row, like the two name tables below. The limit applies to each query, so row 5,
// shared by two categories, can receive 2 + 2 names. A limit of 0 lets no names through.
constexpr std::array<int, kRowCount> kRowLimits{3, 3, 2, 3, 2, 2, 2, 0};
constexpr std::array<const char*, kRowCount> kResultNames{
    "Instrument Filter Result", "Type Filter Result",       "Subtype Filter Result",  "Style Filter Result",
    "Banks Filter Result",      "SoundStore Filter Result", "Designer Filter Result", "Artist Filter Result"};
constexpr std::array<const char*, kRowCount> kZoneNames{
    "Instrument Filter Zone", "Type Filter Zone",       "Subtype Filter Zone",  "Style Filter Zone",
    "Banks Filter Zone",      "SoundStore Filter Zone", "Designer Filter Zone", "Artist Filter Zone"};
// Transparent white; HoverColour reports this value as no colour.
constexpr std::uint32_t kNoColour = 0xffffff;

// The product ids of the banks the library holds presets of, ascending.
Sql LibraryProductIds(PresetBrowserController& controller)
{
    std::vector<std::int64_t> ids = controller.GetPresetProductIds();
    std::sort(ids.begin(), ids.end());
    return BoundList(ids);
}

// Matches on name but returns display_name, so a suggestion need not contain the typed text.
Sql InstrumentQuery(const PresetBrowserController& controller, const std::string& text)
{
    // Held in a local so that begin and end below come from the same vector.
    const std::vector<int> keys = controller.GetInstrumentKeys();
    return Sql("SELECT DISTINCT display_name FROM Variations WHERE LOWER(name) LIKE ") +
           PresetBrowserController::BoundContainsPattern(text) + " AND Variations.instrument_id IN (" +
           BoundList({keys.begin(), keys.end()}) + ")";
}

// Ranks each bank by the first column that contains the text: name gives 1, baseline 2, down to
// parents 5. A text found only in the description ranks 4. Without a match the CASE is NULL, which
// the WHERE drops. Banks already in the library are left out.
Sql StoreBankQuery(PresetBrowserController& controller, const std::string& text)
{
    Sql rank("SELECT DISTINCT pp.name , CASE");
    int found = 1;
    for (const char* column : {"name", "baseline", "sound_designer", "description", "parents"})
        rank += Sql(std::string(" WHEN LOWER(pp.") + column + ") LIKE ") +
                PresetBrowserController::BoundContainsPattern(text) + " THEN " + std::to_string(found++);
    return rank +
           " END search_found FROM Purchasable_Packs pp WHERE search_found   AND pp.product_id NOT IN (" +
           LibraryProductIds(controller) + ") ORDER BY search_found ASC";
}

// The inner join drops presets whose product has no row in Purchasable_Packs. There is no ORDER
// BY, so which names survive the limit is up to the database.
Sql StorePresetQuery(PresetBrowserController& controller, const std::string& text)
{
    return Sql("SELECT DISTINCT ppp.name FROM Purchasable_Packs_Presets ppp INNER JOIN Purchasable_Packs pp "
               "On "
               "pp.product_id = ppp.product_id WHERE LOWER(ppp.name) LIKE ") +
           PresetBrowserController::BoundContainsPattern(text) + "  AND ppp.product_id NOT IN (" +
           LibraryProductIds(controller) + ") ";
}

const Category& CategoryOf(FilterCategory category)
{
    return Categories().at(static_cast<std::size_t>(category));
}

}  // namespace

// The order carries two rules. Entries are looked up by enum value, so they must follow
// FilterCategory, and rows must not decrease, because buttons are created in this order and
// Navigation expects them grouped by row.
const std::array<Category, 9>& Categories()
{
    static const std::array<Category, 9> categories{{
        {FilterCategory::Instrument, 0, "instrument"},
        {FilterCategory::Type, 1, "type"},
        {FilterCategory::Subtype, 2, "sub-type"},
        {FilterCategory::Style, 3, "style"},
        {FilterCategory::Bank, 4, "bank"},
        {FilterCategory::StoreBank, 5, "Search in sound store"},
        {FilterCategory::StorePreset, 5, "Search in sound store"},
        {FilterCategory::Designer, 6, "designer"},
        {FilterCategory::Artist, 7, "artist"},
    }};
    return categories;
}

// The at() call throws for a row outside the table, and a negative row becomes a huge index that
// throws as well.
int RowLimit(int row)
{
    return kRowLimits.at(static_cast<std::size_t>(row));
}

const char* ResultName(int row)
{
    return kResultNames.at(static_cast<std::size_t>(row));
}

const char* ZoneName(int row)
{
    return kZoneNames.at(static_cast<std::size_t>(row));
}

bool IsAsked(const PresetBrowserController& controller, FilterCategory category, bool hasStore)
{
    switch (category) {
        case FilterCategory::Instrument:
        case FilterCategory::Designer:
        case FilterCategory::Artist:
            return controller.AreSuggestionsShown(category);
        case FilterCategory::StoreBank:
        case FilterCategory::StorePreset:
            return hasStore;
        // The remaining categories need neither a setting nor a store.
        default:
            return true;
    }
}

Sql BuildQuery(PresetBrowserController& controller, FilterCategory category, const std::string& text)
{
    const Sql query = category == FilterCategory::Instrument  ? InstrumentQuery(controller, text)
                      : category == FilterCategory::StoreBank ? StoreBankQuery(controller, text)
                      : category == FilterCategory::StorePreset
                          ? StorePresetQuery(controller, text)
                          : controller.BuildSuggestionQuery(category, text);
    // Appended last, after any ORDER BY, so for store banks the limit keeps the best ranks.
    return query + " LIMIT " + std::to_string(RowLimit(CategoryOf(category).row));
}

void Apply(PresetBrowserController& controller, ISoundStoreSuggestions* store, FilterCategory category,
           const std::string& name)
{
    if (category == FilterCategory::StoreBank || category == FilterCategory::StorePreset) {
        // Without a store a store suggestion does nothing; it never falls through to the filter
        // sets.
        if (store == nullptr)
            return;
        if (category == FilterCategory::StoreBank)
            store->SelectStoreBank(name);
        else
            store->OpenStorePreset(name);
        return;
    }
    controller.GetFilterSet(category).Toggle(name, true, true);
}

// Counts UTF-8 characters rather than bytes by skipping continuation bytes, those of the form
// 10xxxxxx: an e with an acute accent takes two bytes but counts once. The result is unscaled;
// callers apply the scale.
int MinimumWidth(const std::string& text)
{
    const auto characters = std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
    return kWidthPerCharacter * static_cast<int>(characters) + kWidthBase;
}

// The first button is accepted even when it is wider than the row. lastRight is already scaled, so
// only the margin and the new width are multiplied. A button that would end exactly at the row's
// width is refused.
bool FitsInRow(bool rowEmpty, int lastRight, int minimumWidth, float scale, int rowWidth)
{
    return rowEmpty ||
           static_cast<float>(lastRight) + scale * static_cast<float>(kButtonMargin + minimumWidth) <
               static_cast<float>(rowWidth);
}

// Moves each channel two sevenths of the way to white and keeps the alpha: 0xff000000 gives 255 -
// 182.1 = 72 per channel, so 0xff484848. Only transparent white, 0x00ffffff, yields no colour.
std::optional<std::uint32_t> HoverColour(std::uint32_t background)
{
    std::uint32_t hover = background & 0xff000000u;
    for (int shift : {16, 8, 0}) {
        const float channel = static_cast<float>((background >> shift) & 0xffu);
        const auto lighter = static_cast<std::uint32_t>(255.0f - (255.0f - channel) * 5.0f / 7.0f);
        hover |= lighter << shift;
    }
    if (hover == kNoColour)
        return std::nullopt;
    return hover;
}

// For the instrument Piano this reads "Filter by instrument : Piano. Press Enter to add this
// filter".
std::string ButtonTitle(const Category& category, const std::string& name)
{
    return std::string("Filter by ") + category.titleWord + " : " + name + ". Press Enter to add this filter";
}

std::string DescribeActiveFilters(const std::vector<std::string>* names)
{
    if (names == nullptr)
        return "Currently no active filters.";
    if (names->empty())
        return "Currently  no active filters.";
    // Sorts a copy, leaving the caller's list in its order. Warm and Bass give "Currently 2 Active
    // filters : Bass, Warm, ", with the trailing comma.
    std::vector<std::string> sorted = *names;
    std::sort(sorted.begin(), sorted.end());
    std::string text = "Currently " + std::to_string(sorted.size()) + " Active filters : ";
    for (const std::string& name : sorted)
        text += name + ", ";
    return text;
}

std::string EditorValue(const std::string& activeFilters, const std::string& text)
{
    const std::string ending = "use arrow keys to select filters or tab to exit the editor. ";
    return "Search editor, " + activeFilters +
           (text.empty()
                ? " Type in to search presets then press Enter to apply filter, " + ending
                : " Press Enter to filter by current name : " + text + ", type in to change it, " + ending);
}

// The two lists run in parallel, one entry per button. Navigation starts off, and it switches on
// only when there are buttons, so while it is on the selection is a valid index.
void Navigation::Reset(std::vector<int> rows, std::vector<int> rightEdges, int dialogWidth)
{
    mRows = std::move(rows);
    mRightEdges = std::move(rightEdges);
    mDialogWidth = dialogWidth;
    mOn = false;
    mSelected = 0;
}

// Gives kRowCount, one past the last row, when no button is selected.
int Navigation::CurrentRow() const
{
    return mOn && mSelected < Count() ? mRows[static_cast<std::size_t>(mSelected)] : kRowCount;
}

int Navigation::ButtonsInRow(int row) const
{
    return static_cast<int>(std::count(mRows.begin(), mRows.end(), row));
}

Navigation::Focus Navigation::Next()
{
    if (!mOn || Count() == 0)
        return Focus::unchanged;
    // Steps over buttons that end beyond the dialog, but takes the last one regardless. With a
    // width of 300 and right edges 100, 320 and 120, a move from button 0 lands on button 2.
    int index = std::min(mSelected + 1, Count() - 1);
    while (index < Count() - 1 && mRightEdges[static_cast<std::size_t>(index)] > mDialogWidth)
        ++index;
    mSelected = index;
    return Focus::button;
}

Navigation::Focus Navigation::Previous()
{
    if (!mOn || Count() == 0)
        return Focus::unchanged;
    // The mirror of Next: the first button is taken even if it ends beyond the dialog.
    int index = std::max(mSelected - 1, 0);
    while (index > 0 && mRightEdges[static_cast<std::size_t>(index)] > mDialogWidth)
        --index;
    mSelected = index;
    return Focus::button;
}

Navigation::Focus Navigation::NextCategory()
{
    // The first move down switches navigation on and starts at the first button.
    if (!mOn) {
        if (Count() == 0)
            return Focus::unchanged;
        mOn = true;
        mSelected = 0;
        return Focus::button;
    }
    const int row = CurrentRow();
    if (row + 1 >= kRowCount)
        return Focus::unchanged;
    // Stops at the first button of another row. With rows 0, 0, 2, 2 a move from button 0 reaches
    // button 2; from there no later row exists, so it ends on button 3.
    while (mSelected < Count() - 1 && mRows[static_cast<std::size_t>(mSelected)] == row)
        ++mSelected;
    return Focus::button;
}

Navigation::Focus Navigation::PreviousCategory()
{
    const int row = CurrentRow();
    if (!mOn || row == 0)
        return LeaveToSearchBar();
    int index = mSelected;
    // Walks back to the last button of the row above. If it reaches button 0 still in the same
    // row, there is none above and the focus leaves.
    while (index > 0 && mRows[static_cast<std::size_t>(index)] == row)
        --index;
    if (mRows[static_cast<std::size_t>(index)] == row)
        return LeaveToSearchBar();
    // Counts back to that row's first button. With rows 0, 0, 2, 2 and button 3 selected, index
    // stops at 1 and row 0 has two buttons, so 1 - 2 + 1 selects button 0. The result can be
    // negative only if a row's buttons are not adjacent.
    const int first = index - ButtonsInRow(mRows[static_cast<std::size_t>(index)]) + 1;
    if (first < 0)
        return LeaveToSearchBar();
    mSelected = first;
    return Focus::button;
}

// The selection keeps its old value, but NextCategory sets it back to 0 when navigation starts
// again.
Navigation::Focus Navigation::LeaveToSearchBar()
{
    mOn = false;
    return Focus::searchBar;
}

}  // namespace Velmara::JuceVelmaraLib::SearchSuggestions
