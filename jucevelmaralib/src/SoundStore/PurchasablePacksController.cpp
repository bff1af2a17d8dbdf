/*
 * Keeps one list of pack names and passes its contents and pack events on to the attached views.
 * The caller makes a names statement, usually with BuildQuery, and gives it to Refresh, which
 * fills the id table and the filter set and then the views. Pack grids are held a second time in
 * mPackViews, since they also need the binding to this list and the per-pack notices.
 */
#include "jucevelmaralib/src/SoundStore/PurchasablePacksController.h"

#include "jucevelmaralib/src/PresetDatabase/Database.h"
#include "jucevelmaralib/src/SoundStore/StoreViews.h"

#include <algorithm>

#include <cstdlib>

namespace Velmara::JuceVelmaraLib {
namespace {

// Left joins keep packs that have no subgenre. A pack with several subgenres yields several rows,
// which the DISTINCT in BuildQuery folds into one.
std::string GenreJoins(const std::string& alias)
{
    return " LEFT JOIN Purchasable_Packs_SubGenres ppg ON ppg.product_id = " + alias +
           ".product_id LEFT JOIN Subgenres sg ON sg.key_id = ppg.subgenre_id LEFT JOIN Genres g ON g.key_id "
           "= "
           "sg.genre_id ";
}

}  // namespace

PurchasablePacksController::PurchasablePacksController(Database& database, Options options)
    : mDatabase(database), mOptions(std::move(options)), mItems(FilterSet::Options{}, &database)
{}

PurchasablePacksController::~PurchasablePacksController()
{
    // Unbinding happens here while mItems still exists, as a grid lets go of that filter set in
    // the call. The loop runs over a copy, so a change to mPackViews during it does no harm.
    for (IPackListView* view : std::vector<IPackListView*>(mPackViews))
        view->BindPackList(nullptr);
}

void PurchasablePacksController::AttachView(IFilterView* view)
{
    mItems.AddView(view);
    auto* grid = dynamic_cast<IPackListView*>(view);
    if (grid == nullptr || std::find(mPackViews.begin(), mPackViews.end(), grid) != mPackViews.end())
        return;
    mPackViews.push_back(grid);
    grid->BindPackList(this);
}

void PurchasablePacksController::DetachView(IFilterView* view)
{
    mItems.RemoveView(view);
    auto* grid = dynamic_cast<IPackListView*>(view);
    // Only a grid that was really held is unbound; another one may be bound to a different list.
    if (grid != nullptr && std::erase(mPackViews, grid) != 0)
        grid->BindPackList(nullptr);
}

Sql PurchasablePacksController::BuildQuery(const Sql& condition, const std::string& alias,
                                           const std::string& extraColumns, const std::string& prefix) const
{
    Sql query = prefix + "SELECT DISTINCT " + alias + ".name " + extraColumns + " FROM " + mOptions.table +
                " " + alias + GenreJoins(alias);
    // The condition brings its own WHERE, so the column test then joins with AND. With no
    // condition, alias "pp", column "c" and value "1" the result is " WHERE pp.c = 1".
    std::string connector = " WHERE ";
    if (!condition.text.empty()) {
        query += " " + condition;
        connector = " AND ";
    }
    if (!mOptions.column.empty())
        query += connector + alias + "." + mOptions.column + " = " + mOptions.value;
    query += " ORDER BY " + (mOrderingPrefix.empty() ? "" : mOrderingPrefix + ", ") + "date(" + alias +
             ".issued_on) DESC";
    return query;
}

void PurchasablePacksController::Refresh(const Sql& namesQuery, bool keepSelection)
{
    mPackIds.clear();
    std::vector<std::vector<std::string>> rows;
    // The names query becomes a subselect joined on r.name, so its result needs a column called
    // name.
    mDatabase.Execute("SELECT DISTINCT p.name, p.product_id FROM Purchasable_Packs p INNER JOIN (" +
                          namesQuery + ") AS r ON r.name = p.name",
                      Database::CollectTable, &rows);
    for (const auto& row : rows)
        if (row.size() >= 2)
            mPackIds[row[0]] = static_cast<std::int32_t>(std::atoi(row[1].c_str()));
    // The ids are in place before the views fill, so a lookup made during the fill finds the new
    // list.
    mItems.Reload(namesQuery, keepSelection);
    for (IFilterView* view : mItems.Views())
        view->Fill(mItems.Values(), true, false);
}

std::int32_t PurchasablePacksController::ProductIdOf(const std::string& name) const
{
    const auto found = mPackIds.find(name);
    return found != mPackIds.end() ? found->second : -1;
}

void PurchasablePacksController::SetPackState(const std::string& name, int state)
{
    for (IPackListView* view : mPackViews)
        view->ShowPackState(name, state);
}

void PurchasablePacksController::RefreshPack(const std::string& name)
{
    for (IPackListView* view : mPackViews)
        view->ResetPackProgress(name);
}

void PurchasablePacksController::UpdatePackDownload(const std::string& name)
{
    for (IPackListView* view : mPackViews)
        view->UpdatePackDownload(name);
}

}  // namespace Velmara::JuceVelmaraLib
