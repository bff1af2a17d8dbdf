#include "jucevelmaralib/src/PresetDatabase/IFilterView.h"
#include "jucevelmaralib/src/PresetDatabase/PresetListClauses.h"
#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"
#include "jucevelmaralib/src/SoundStore/StoreViews.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kRankedFields[] = {"name", "baseline", "sound_designer", "description", "parents"};

std::string StoreGenreJoins()
{
    return " LEFT JOIN Purchasable_Packs_SubGenres ppg ON ppg.product_id = pp.product_id LEFT JOIN Subgenres "
           "sg ON "
           "sg.key_id = ppg.subgenre_id LEFT JOIN Genres g ON g.key_id = sg.genre_id ";
}

const char* SortColumnName(int column)
{
    constexpr const char* kColumns[] = {"pi.name", "sd.name", "i.name", "t.name"};
    return kColumns[std::clamp(column, 0, 3)];
}

StoreResultListRow StoreRowFrom(const std::vector<std::string>& row)
{
    return {
        row[0], row[2], row[1], row[5], row[6], row[4], static_cast<std::int32_t>(std::atoi(row[3].c_str()))};
}

}  // namespace

std::string SoundStoreController::MakeLikePattern(const std::string& text)
{
    std::string lower = Database::EscapeQuotes(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "'%" + lower + "%' ";
}

void SoundStoreController::BuildSearchRank(const std::string& pattern, const std::string& alias,
                                           std::string& rank, std::string& condition)
{
    condition = " WHERE search_found ";
    rank = ", CASE";
    int value = 1;
    for (const char* field : kRankedFields)
        rank += " WHEN LOWER(" + alias + "." + field + ") LIKE " + pattern + " THEN " +
                std::to_string(value++);
    rank += " END search_found ";
}

void SoundStoreController::UpdateSearch(bool force)
{
    LoadPacks();
    for (auto& [name, pack] : mPacks) {
        UpdatePackState(pack.productId);
        pack.state = GetPackState(pack.productId);
    }
    if (mPage != nullptr)
        mPage->Emit("StoreInitializing", false);
    const bool showing = mPage != nullptr && mPage->IsShowing();
    const bool searching = !mSearchText.empty();
    const std::string ordering = searching ? "search_found ASC" : "";
    mBanks.SetOrderingPrefix(ordering);
    mLibrary.SetOrderingPrefix(ordering);
    mBanks.SetColumnCondition("instrument_id", std::to_string(GetCurrentInstrument()));
    std::string rank, condition;
    if (searching)
        BuildSearchRank(MakeLikePattern(mSearchText), "pp", rank, condition);
    Sql listCondition = condition;
    AppendCondition(listCondition, mGenres.BuildCondition({"g.name"}));
    mBanks.Refresh(mBanks.BuildQuery(listCondition, "pp", rank, ""), false);
    if (!mOpened) {
        if (mPage != nullptr)
            mPage->UpdateNewPacksCounters();
        return;
    }
    const bool filtering = !mGenres.ToVector().empty() || !mSubGenres.ToVector().empty();
    if (showing || force)
        RefreshPageLists(listCondition, condition, rank, filtering);
    UpdateStorePresetResults();
}

void SoundStoreController::RefreshPageLists(const Sql& listCondition, const Sql& searchCondition,
                                            const std::string& rank, bool filtering)
{
    mPromotions.Refresh(mPromotions.BuildQuery(listCondition, "pp", rank, ""), true);
    mLibrary.Refresh(mLibrary.BuildQuery(searchCondition, "pp", rank, ""), true);
    for (auto [set, column] : {std::pair{&mGenres, "g.name"}, std::pair{&mSubGenres, "sg.name"}}) {
        set->Reload(BuildFilterValuesQuery(column, searchCondition, rank), true);
        for (IFilterView* view : set->Views())
            view->Fill(set->Values(), false, false);
    }
    ShowSearchOutcome(!mSearchText.empty(), filtering);
}

Sql SoundStoreController::BuildFilterValuesQuery(const std::string& nameColumn, const Sql& searchCondition,
                                                 const std::string& rank) const
{
    return "SELECT " + nameColumn + " " + rank + " FROM Purchasable_Packs pp" + StoreGenreJoins() +
           searchCondition + " GROUP BY " + nameColumn + " ORDER BY " + nameColumn;
}

void SoundStoreController::ShowSearchOutcome(bool searching, bool filtering)
{
    if (mPage == nullptr)
        return;
    const bool banks = !mBanks.PackNames().empty();
    if (searching || filtering || mPromotions.PackNames().empty()) {
        mPage->Emit("ShowPromos", false);
        mPage->ShowCollection((!searching && filtering) || banks, searching);
    } else {
        mPage->Emit("ShowPromos", true);
        mPage->ShowCollection(banks, searching);
    }
    const bool noResults = searching && !banks;
    mPage->Emit("ShowNoResults", noResults);
    mPage->EmitText("NoResultsMessage", noResults ? "No results found for \"" + mSearchText + "\"" : "");
}

void SoundStoreController::SelectPack(const std::string& name)
{
    if (mPage == nullptr)
        return;
    UpdateSearch(false);
    mPage->Emit("OpenStore");
    for (PurchasablePacksController* list : {&mBanks, &mLibrary, &mPromotions})
        if (list->HoldsPack(name)) {
            list->Items().SetSelection({name}, true);
            return;
        }
}

void SoundStoreController::SetResultSort(int column, bool ascending)
{
    mSortColumn = column;
    mSortAscending = ascending;
    UpdateStorePresetResults();
}

Sql SoundStoreController::BuildStorePresetQuery() const
{
    Sql query =
        "SELECT pi.name, t.name, pk.name, pi.key_id, pi.file_path, sd.name, i.name FROM Preset_Id pi LEFT "
        "JOIN Types_V2 t ON t.key_id = pi.type_v2 LEFT JOIN Packs pk ON pk.key_id = pi.pack LEFT JOIN "
        "Sound_Designers sd ON sd.key_id = pi.sound_designer LEFT JOIN Instruments i ON i.key_id = "
        "pi.instrument_key";
    Sql where;
    AppendCondition(where, mStoreResults.BuildCondition({"pk.name"}));
    AppendCondition(where, Sql(" pi.hide_in_browser = 0 AND pi.instrument_key = ? ",
                               {std::int64_t{GetCurrentInstrument()}}));
    return query + where + " ORDER BY " + SortColumnName(mSortColumn) + (mSortAscending ? " ASC" : " DESC");
}

void SoundStoreController::UpdateStorePresetResults()
{
    if (mStoreResults.ToVector().empty()) {
        if (mPage != nullptr)
            mPage->SetStoreResultRows({});
        return;
    }
    std::vector<std::vector<std::string>> table;
    GetModel().GetDatabase().Execute(BuildStorePresetQuery(), Database::CollectTable, &table);
    std::vector<StoreResultListRow> rows;
    for (const auto& row : table)
        if (row.size() >= 7)
            rows.push_back(StoreRowFrom(row));
    if (mPage != nullptr)
        mPage->SetStoreResultRows(std::move(rows));
}

}  // namespace Velmara::JuceVelmaraLib
