#pragma once

#include "jucevelmaralib/src/PresetDatabase/Database.h"
#include "jucevelmaralib/src/PresetDatabase/IFilterView.h"

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One filter category of the browser: the values that exist, the values selected (none: the
// category filters nothing) and the views that show them. With a database it has an owner: it
// loads its values from it, reports usage and has its owner's active filter list synchronised
// after a toggle; without one it is detached. Message thread only.
class FilterSet {
public:
    static constexpr const char* kAll = "All";

    struct Options {
        std::string label;       // the action of usage events
        bool keepOthers = true;  // false: selecting without add replaces the selection
        bool enabled = true;     // an unused category is skipped by the active filter list
        bool hasAll = false;     // offers kAll, which selects nothing
        bool allHidden = false;  // kAll is left out of the values
    };

    // The category's own steps; each may be empty. Without updateViews the views show the selection.
    struct Hooks {
        std::function<void(std::vector<std::string>& values)> postProcess;  // after loading
        std::function<void(const std::set<std::string>& selected)> updateViews;
        std::function<void()> selectionChanged;  // the change notification
        std::function<void()> replaced;          // a value replaced the selection
        std::function<void(const std::string& label, const std::string& value)> reportUsage;
        std::function<void()> toggled;  // synchronises the owner's active filter list
        std::function<std::string(const std::string& value)> imagePath;  // a picture of the value
    };

    // A grid's request to preview a value instead of toggling it (its "preview-panel"): the item
    // clicked (its name and its area on the screen), how far right of it a panel goes, and whether
    // it is the first or last of its row.
    struct PreviewRequest {
        std::string value;
        std::string itemName;
        int x = 0, y = 0, width = 0, height = 0;
        int horizontalOffset = 0;
        bool firstColumn = false;
        bool lastColumn = false;
    };
    // What the owner does with a grid's clicks; each may be empty.
    struct ClickHandlers {
        std::function<void(bool closeOnClick)> clicked;  // after a value was toggled
        std::function<void(const PreviewRequest&)> preview;
    };

    FilterSet(Options options, Database* database, Hooks hooks = {});

    // Appends and fills a view not yet held (null is ignored).
    void AddView(IFilterView* view);
    // Forgets a view (one that goes away); a view not held is ignored.
    void RemoveView(IFilterView* view);
    const std::vector<IFilterView*>& Views() const { return mViews; }
    // Reloads the values: kAll first when offered and shown, then the first column of the query's
    // rows (NULL skipped, nothing when detached), post-processed. With keepSelection the selected
    // values no longer among them are dropped (the views updated, no notification); without it the
    // selection stays as it is.
    void Reload(const Sql& query, bool keepSelection);
    // The values, kAll added when offered and shown; the views are updated.
    void SetValues(std::vector<std::string> values);
    // A value not selected joins the selection (replacing it without add in a category that does
    // not keep others); a selected one leaves it, whatever add says. Then the views are updated and,
    // with notify, the change notification runs; an owned set reports a selection and has its
    // owner's list synchronised.
    void Toggle(const std::string& value, bool add, bool notify);
    // Exactly these values, or none when they hold kAll in a category that offers it; nothing
    // happens when both are empty.
    void SetSelection(const std::vector<std::string>& values, bool notify);
    // No value selected any more (with notify the change notification runs); an owned set has its
    // owner's list synchronised, as after a toggle.
    void ClearSelection(bool notify);
    // The selected values compared with every column, joined with " OR "; empty without selection.
    Sql BuildCondition(std::initializer_list<const char*> columns) const;

    void SetClickHandlers(ClickHandlers handlers) { mClickHandlers = std::move(handlers); }
    // A grid's click on a value (its "close-on-click"), and its preview request.
    void NotifyClicked(bool closeOnClick) const;
    void RequestPreview(const PreviewRequest& request) const;
    // The position the owner designates in its grids (drawn in the hover colour); -1: none. The
    // views are updated.
    void SetMarkedIndex(int index);
    int GetMarkedIndex() const { return mMarkedIndex; }

    // The file of the value's picture; empty when the category has none.
    std::string ImagePath(const std::string& value) const
    {
        return mHooks.imagePath ? mHooks.imagePath(value) : std::string();
    }
    bool Contains(const std::string& value) const { return mValueSet.count(value) != 0; }
    bool IsSelected(const std::string& value) const { return mSelected.count(value) != 0; }
    // The selected values, sorted.
    std::vector<std::string> ToVector() const { return {mSelected.begin(), mSelected.end()}; }
    const std::vector<std::string>& Values() const { return mValues; }
    const Options& GetOptions() const { return mOptions; }

    // Grouped sets (values in named groups): the first group of that name, kAll first when
    // offered; empty for an unknown group.
    void SetGroups(std::vector<std::pair<std::string, std::vector<std::string>>> groups);
    const std::vector<std::pair<std::string, std::vector<std::string>>>& Groups() const { return mGroups; }
    std::vector<std::string> GetGroupValues(const std::string& group) const;

private:
    bool ShowsAll() const { return mOptions.hasAll && !mOptions.allHidden; }
    void UpdateViews();
    void Changed(bool notify);

    Options mOptions;
    Database* mDatabase;
    Hooks mHooks;
    ClickHandlers mClickHandlers;
    int mMarkedIndex = -1;
    std::vector<std::string> mValues;
    std::set<std::string> mValueSet;
    std::set<std::string> mSelected;
    std::vector<IFilterView*> mViews;
    std::vector<std::pair<std::string, std::vector<std::string>>> mGroups;
};

}  // namespace Velmara::JuceVelmaraLib
