/*
 * Fills a preset list from the browser's results and carries clicks in the list and its header
 * back to the browser. The header handlers for sorting and filtering change the browser's current
 * filter and call Refresh, which claims the browser's one update callback before asking for an
 * update; ShowResults then runs from that callback and copies rows, keys and counts. A heart click
 * goes from row number to database key to the model's favourites. The browser is held by reference
 * and used even in the destructor, so it must outlive the component.
 */
#include "gallery/src/GalleryPresetResults.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserAccess.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

namespace Velmara::Gallery {

using namespace JuceVelmaraLib;

namespace {

// The sort of a header column; the third column's by its title.
SortColumn SortOf(int column, ExtraColumn extra)
{
    if (column == 0)
        return SortColumn::Name;
    if (column == 1)
        return SortColumn::Type;
    // The designer case only breaks, so a value without a return of its own also ends at the sound
    // designer sort below.
    switch (extra) {
        case ExtraColumn::bank:
            return SortColumn::Bank;
        case ExtraColumn::instrument:
            return SortColumn::Instrument;
        case ExtraColumn::designer:
            break;
    }
    return SortColumn::SoundDesigner;
}

}  // namespace

GalleryPresetResults::GalleryPresetResults(const std::string& name, PresetBrowserController& browser,
                                           std::string listName, std::string headerName)
    : SmartComponent(name),
      mBrowser(browser),
      mListName(std::move(listName)),
      mHeaderName(std::move(headerName))
{}

GalleryPresetResults::~GalleryPresetResults()
{
    mBrowser.onBrowserUpdate = nullptr;
    // The safe pointers turn null when their component is deleted first, and are null if the page
    // never finished loading, so either order of destruction works.
    if (mList != nullptr)
        mList->RemoveListener(this);
    if (mHeader != nullptr)
        mHeader->RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> GalleryPresetResults::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto* browser = dynamic_cast<PresetBrowserController*>(
        &RequirePresetBrowser(creation.builder).GetPresetBrowserControllerOrThrow());
    if (browser == nullptr)
        throw std::runtime_error(kNoPresetBrowserController);
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    return std::make_unique<GalleryPresetResults>(
        creation.title, *browser,
        XMLUtils::GetRequiredStringAttribute(creation.shared, "list", &creation.node, style, creation.title),
        XMLUtils::GetRequiredStringAttribute(creation.shared, "header", &creation.node, style,
                                             creation.title));
}

void GalleryPresetResults::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    // A null component and one of another type both give null here, so one check covers both.
    mList = dynamic_cast<PresetsResultList*>(shared.FindComponent(mListName));
    mHeader = dynamic_cast<PresetsResultListHeader*>(shared.FindComponent(mHeaderName));
    if (mList == nullptr || mHeader == nullptr)
        VELMARA_THROW("gallery-preset-results: no result list " + mListName + " and header " + mHeaderName);
    mList->AddListener(this);
    mHeader->AddListener(this);
    Refresh();
}

void GalleryPresetResults::Refresh()
{
    // Set before the update is asked for, or the results would go to whichever component refreshed
    // last.
    mBrowser.onBrowserUpdate = [this](bool, bool) { ShowResults(); };
    mBrowser.UpdateBrowser(true, false);
}

void GalleryPresetResults::ShowResults()
{
    if (mList == nullptr)
        return;
    mList->SetRows(MakeBrowserRows(mBrowser.GetModel(), mExtra));
    // Keys follow the order of the results the rows were made from, so key 2 belongs to row 2;
    // OnPresetsLiked depends on this.
    mShownKeys.clear();
    for (const auto& result : mBrowser.GetModel().Results())
        mShownKeys.push_back(result.key);
    mList->RowsChanged();
    ShowCounts();
}

void GalleryPresetResults::ShowCounts()
{
    if (mList != nullptr && mHeader != nullptr)
        mHeader->SetCounts(static_cast<int>(mList->GetSelection().size()), mList->GetRowCount());
}

void GalleryPresetResults::OnPresetsLiked(const std::map<int, SBrowserRow>& rows)
{
    // A row past the last shown key makes at() throw instead of marking another preset.
    for (const auto& [row, data] : rows)
        mBrowser.GetModel().SetFavorite({mShownKeys.at(static_cast<std::size_t>(row))}, data.isLiked);
}

void GalleryPresetResults::OnColumnTitleChanged(int column, int titleIndex, bool)
{
    if (column == 2)
        mExtra = static_cast<ExtraColumn>(titleIndex);
    // The filter is unchanged, so the rows are rebuilt from the results at hand without a new
    // browser update.
    ShowResults();
}

void GalleryPresetResults::OnSortChanged(int column, int, bool ascending)
{
    OrderOptions& order = mBrowser.CurrentFilter().order;
    order.primary = SortOf(column, mExtra);
    // The header speaks of ascending and the filter of descending: a click on column 2 showing
    // banks, with ascending false, gives Bank and primaryDescending true.
    order.primaryDescending = !ascending;
    Refresh();
}

void GalleryPresetResults::OnFavoritesFilterToggled(bool on, int)
{
    mBrowser.CurrentFilter().viewMode = on ? 1 : 0;
    Refresh();
}

void GalleryPresetResults::OnFeaturedFilterToggled(bool on, int)
{
    // The featured order applies to a sort by name: another sort gives way to the name's.
    OrderOptions& order = mBrowser.CurrentFilter().order;
    // A descending Bank sort becomes an ascending Name sort, while a descending Name sort stays as
    // it is. Switching the filter off does not bring the old sort back.
    if (on && order.primary != SortColumn::Name && order.primary != SortColumn::Featured) {
        order.primary = SortColumn::Name;
        order.primaryDescending = false;
    }
    mBrowser.SetFeatured(on);
    Refresh();
}

}  // namespace Velmara::Gallery
