/*
 * Keeps the values a filter offers and the subset the user selected, and tells views and hooks
 * about changes. Reload reads the values from the database and passes them through SetValues;
 * Toggle and SetSelection change the selection and go through Changed, which updates the views
 * before the listener. An empty selection stands for "all".
 */
#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"

#include "jucevelmaralib/src/PresetDatabase/PresetListClauses.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

FilterSet::FilterSet(Options options, Database* database, Hooks hooks)
    : mOptions(std::move(options)), mDatabase(database), mHooks(std::move(hooks))
{
    // Gives the list its kAll entry, where one is shown, before the first Reload.
    SetValues({});
}

void FilterSet::AddView(IFilterView* view)
{
    if (view == nullptr || std::find(mViews.begin(), mViews.end(), view) != mViews.end())
        return;
    // Kept by pointer and called on later updates, so a view must be removed before it is
    // destroyed.
    mViews.push_back(view);
    view->Fill(mValues, false, true);
}

void FilterSet::RemoveView(IFilterView* view)
{
    std::erase(mViews, view);
}

void FilterSet::Reload(const Sql& query, bool keepSelection)
{
    std::vector<std::string> values;
    if (mDatabase != nullptr)
        mDatabase->Query(query, &values, 1);
    if (mHooks.postProcess)
        mHooks.postProcess(values);
    SetValues(std::move(values));
    // With values A, B, C reloaded as A, B, a selection of A and C shrinks to A. SetValues has
    // already updated the views, so they are updated again only if something was dropped.
    if (keepSelection &&
        std::erase_if(mSelected, [this](const std::string& value) { return !Contains(value); }) > 0)
        UpdateViews();
}

void FilterSet::SetValues(std::vector<std::string> values)
{
    // The front check avoids a second kAll when the list already starts with one.
    if (ShowsAll() && (values.empty() || values.front() != kAll))
        values.insert(values.begin(), kAll);
    mValues = std::move(values);
    mValueSet = {mValues.begin(), mValues.end()};
    UpdateViews();
}

void FilterSet::Toggle(const std::string& value, bool add, bool notify)
{
    // A selected value is just removed, whatever add says. Otherwise, with A selected and
    // keepOthers off, toggling B gives only B, or A and B when add is set.
    if (mSelected.erase(value) == 0) {
        if (!mOptions.keepOthers && !add) {
            mSelected.clear();
            if (mHooks.replaced)
                mHooks.replaced();
        }
        mSelected.insert(value);
        if (mDatabase != nullptr && mHooks.reportUsage)
            mHooks.reportUsage(mOptions.label, value);
    }
    Changed(notify);
    if (mDatabase != nullptr && mHooks.toggled)
        mHooks.toggled();
}

void FilterSet::SetSelection(const std::vector<std::string>& values, bool notify)
{
    if (values.empty() && mSelected.empty())
        return;
    const bool all = mOptions.hasAll && std::find(values.begin(), values.end(), kAll) != values.end();
    // kAll is never stored here: choosing it, even beside other values, empties the selection.
    mSelected = all ? std::set<std::string>{} : std::set<std::string>(values.begin(), values.end());
    Changed(notify);
}

void FilterSet::ClearSelection(bool notify)
{
    SetSelection({}, notify);
    // Runs even when nothing was selected and SetSelection returned early.
    if (mDatabase != nullptr && mHooks.toggled)
        mHooks.toggled();
}

Sql FilterSet::BuildCondition(std::initializer_list<const char*> columns) const
{
    return BuildAnyOfCondition(columns, ToVector());
}

void FilterSet::SetGroups(std::vector<std::pair<std::string, std::vector<std::string>>> groups)
{
    mGroups = std::move(groups);
}

std::vector<std::string> FilterSet::GetGroupValues(const std::string& group) const
{
    const auto found =
        std::find_if(mGroups.begin(), mGroups.end(), [&](const auto& entry) { return entry.first == group; });
    // An unknown group gives an empty list, without kAll.
    if (found == mGroups.end())
        return {};
    std::vector<std::string> values = found->second;
    if (mOptions.hasAll)
        values.insert(values.begin(), kAll);
    return values;
}

void FilterSet::UpdateViews()
{
    // The hook replaces the calls to the registered views; it does not add to them.
    if (mHooks.updateViews) {
        mHooks.updateViews(mSelected);
        return;
    }
    for (IFilterView* view : mViews)
        view->ShowSelection(mSelected);
}

void FilterSet::Changed(bool notify)
{
    UpdateViews();
    if (notify && mHooks.selectionChanged)
        mHooks.selectionChanged();
}

void FilterSet::SetMarkedIndex(int index)
{
    mMarkedIndex = index;
    UpdateViews();
}

void FilterSet::NotifyClicked(bool closeOnClick) const
{
    if (mClickHandlers.clicked)
        mClickHandlers.clicked(closeOnClick);
}

void FilterSet::RequestPreview(const PreviewRequest& request) const
{
    if (mClickHandlers.preview)
        mClickHandlers.preview(request);
}

}  // namespace Velmara::JuceVelmaraLib
