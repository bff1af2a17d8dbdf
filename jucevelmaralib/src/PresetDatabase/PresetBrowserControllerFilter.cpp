#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"

#include <set>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kJoinProductIds = " LEFT OUTER JOIN Preset_ProductIds prod ON prod.preset_key = pi.key_id ";

// " (column = ? OR column = ?) " for the values; empty for none.
Sql AnyOf(const char* column, const std::vector<std::string>& values)
{
    if (values.empty())
        return {};
    Sql condition(" (");
    for (std::size_t i = 0; i < values.size(); ++i)
        condition += Sql(i == 0 ? "" : " OR ") + column + " = " + Bound(values[i]);
    return condition + ") ";
}

Sql ViewModeCondition(const PresetBrowserController::Filter& filter)
{
    switch (filter.viewMode) {
    case 1:
        return " (pi.favorite = 1) ";
    case 2:
        return Sql(" (tags.name = ") + Bound(filter.tag) + ") ";
    case 3:
        return " (p.factory = 0) ";
    default:
        return {};
    }
}

}  // namespace

std::vector<std::int64_t> PresetBrowserController::GetPresetProductIds()
{
    const ProductCondition products = BuildProductCondition({mInstrument}, true);
    std::vector<std::string> values;
    mModel.GetDatabase().Query(products.prefix +
                                   "SELECT DISTINCT ppid.product_id FROM Preset_ProductIds ppid LEFT OUTER JOIN "
                                   "Preset_Id pi ON pi.key_id = ppid.preset_key INNER JOIN Packs p ON p.key_id = "
                                   "pi.pack WHERE " +
                                   products.condition,
                               &values);
    std::set<std::int64_t> ids;
    for (const std::string& value : values)
        ids.insert(std::stoll(value));
    return {ids.begin(), ids.end()};
}

Sql PresetBrowserController::BuildFilterQuery(const Filter& filter)
{
    const ProductCondition products = BuildProductCondition({mInstrument}, true);
    Sql joins;
    if (!filter.styles.empty())
        joins += SqlJoinPresetCharacteristics;
    joins += kJoinProductIds;
    joins += SqlJoinAllowed;
    if (filter.viewMode == 2)
        joins += SqlJoinPresetTags;

    Sql where;
    AppendCondition(where, BuildProductClause(GetPresetProductIds()));
    AppendCondition(where, ViewModeCondition(filter));
    AppendCondition(where, AnyOf("p.name", filter.banks));
    AppendCondition(where, AnyOf("c.name", filter.styles));
    AppendCondition(where, products.condition);
    if (!filter.search.empty())
        AppendCondition(where, " search_found ");
    // The product join repeats a preset's rows: count its distinct styles.
    if (filter.matchAllStyles && !filter.styles.empty() && !filter.singleResult)
        where += " GROUP BY pi.key_id HAVING COUNT(DISTINCT pc.characteristic_key) = " +
                 std::to_string(filter.styles.size()) + " ";

    OrderOptions order = filter.order;
    order.searchRankFirst = !filter.search.empty();
    return products.prefix + BuildListSelect(filter.search) + SqlPresetListJoins() + "0" + joins + where +
           BuildOrderBy(order) + (filter.singleResult ? " LIMIT 1 " : "");
}

void PresetBrowserController::FilterPresetList(const Filter& filter)
{
    mModel.ClearResults();
    mModel.GetDatabase().Execute(BuildFilterQuery(filter), PresetBrowserModel::ReadListRow, &mModel);
}

}  // namespace Velmara::JuceVelmaraLib
