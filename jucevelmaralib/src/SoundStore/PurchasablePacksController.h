#pragma once

#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/PresetDatabase/Sql.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class Database;
class IFilterView;
class IPackListView;

// One pack list of the store (promotions, banks, library): the statement of its pack names, the
// names with their product ids, and the pack states and progress resets it passes to its grids.
class PurchasablePacksController {
public:
    // The list's own column condition ("pp.<column> = <value>"), none for an empty column.
    struct Options {
        std::string table = "Purchasable_Packs";
        std::string column;
        std::string value;
    };

    PurchasablePacksController(Database& database, Options options);
    // Lets its pack grids go.
    ~PurchasablePacksController();
    PurchasablePacksController(const PurchasablePacksController&) = delete;
    PurchasablePacksController& operator=(const PurchasablePacksController&) = delete;

    // A view joins the list's items; a pack grid (an IPackListView) is also bound to the list and
    // told of its packs. Null is ignored; a view held already stays once.
    void AttachView(IFilterView* view);
    // The view leaves the items and, a pack grid, the list, which unbinds it; a view not held is
    // ignored.
    void DetachView(IFilterView* view);

    // The SELECT of the list's pack names: the genre joins, the condition (with its own " WHERE "
    // when not empty), the list's column condition, ordered by the prefix and then newest first.
    Sql BuildQuery(const Sql& condition, const std::string& alias, const std::string& extraColumns,
                   const std::string& prefix) const;
    // Runs the names query into the pack table and the list's items, which its views then show.
    void Refresh(const Sql& namesQuery, bool keepSelection);

    void SetColumnCondition(std::string column, std::string value)
    {
        mOptions.column = std::move(column);
        mOptions.value = std::move(value);
    }
    void SetOrderingPrefix(std::string prefix) { mOrderingPrefix = std::move(prefix); }
    const std::string& GetOrderingPrefix() const { return mOrderingPrefix; }
    const std::vector<std::string>& PackNames() const { return mItems.Values(); }
    bool HoldsPack(const std::string& name) const { return mItems.Contains(name); }
    // The product id of a listed pack; -1 when not listed.
    std::int32_t ProductIdOf(const std::string& name) const;
    FilterSet& Items() { return mItems; }
    const std::vector<IPackListView*>& PackViews() const { return mPackViews; }

    // Each pack grid, in the order they joined, is told.
    void SetPackState(const std::string& name, int state);
    void RefreshPack(const std::string& name);
    void UpdatePackDownload(const std::string& name);

private:
    Database& mDatabase;
    Options mOptions;
    std::string mOrderingPrefix;
    std::map<std::string, std::int32_t> mPackIds;
    FilterSet mItems;
    std::vector<IPackListView*> mPackViews;
};

}  // namespace Velmara::JuceVelmaraLib
