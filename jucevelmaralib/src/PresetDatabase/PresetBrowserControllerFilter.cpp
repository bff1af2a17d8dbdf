#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"

#include <algorithm>
#include <cctype>

#include <set>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kJoinProductIds =
    " LEFT OUTER JOIN Preset_ProductIds prod ON prod.preset_key = pi.key_id ";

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

// The instruments of the browser, each with the preset mode it has; nothing without instruments.
Sql InstrumentsCondition(const std::vector<int>& instruments)
{
    if (instruments.size() == 1) {
        Sql condition = Sql(" AND pi.instrument_key = ") + Bound(std::int64_t{instruments[0]});
        const std::int32_t mode = InstrumentRegistry::GetPresetMode(instruments[0]);
        return mode == 0 || mode == 1 ? condition + Sql(" AND pi.mode = ") + Bound(std::int64_t{mode}) + " "
                                      : condition;
    }
    std::vector<std::int64_t> single, multi, other;
    for (int instrument : instruments) {
        const std::int32_t mode = InstrumentRegistry::GetPresetMode(instrument);
        (mode == 0 ? single : mode == 1 ? multi : other).push_back(instrument);
    }
    std::vector<Sql> groups;
    if (!other.empty())
        groups.push_back(Sql("pi.instrument_key IN (") + BoundList(other) + ") ");
    if (!multi.empty())
        groups.push_back(Sql("(pi.mode=1 AND pi.instrument_key IN (") + BoundList(multi) + ") )");
    if (!single.empty())
        groups.push_back(Sql("(pi.mode=0 AND pi.instrument_key IN (") + BoundList(single) + ") )");
    if (groups.empty())
        return {};
    Sql condition(" AND (");
    for (std::size_t i = 0; i < groups.size(); ++i)
        condition += Sql(i == 0 ? "" : " OR ") + groups[i];
    return condition + ") ";
}

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::vector<PresetDataId> PresetBrowserController::GetPresetsByTypesAndPacks(const PresetsQuery& query)
{
    const ProductCondition products = BuildProductCondition({mInstrument}, true);
    Sql where;
    if (!query.bank.empty())
        AppendCondition(where, Sql(" p.name = ") + Bound(query.bank));
    if (query.factoryChoice == 0 || query.factoryChoice == 1)
        AppendCondition(where, Sql(" p.factory = ") + Bound(std::int64_t{query.factoryChoice == 0 ? 1 : 0}));
    if (!query.type.empty())
        AppendCondition(where, Sql("t.name = ") + Bound(query.type) + " ");
    if (!query.subtype.empty())
        AppendCondition(where, Sql("st.name = ") + Bound(query.subtype) + " ");
    if (!query.characteristics.empty()) {
        Sql names("c.name IN ( ");
        for (std::size_t i = 0; i < query.characteristics.size(); ++i)
            names += Sql(i == 0 ? "" : " , ") + Bound(query.characteristics[i]);
        AppendCondition(where, names + " )");
    }
    if (query.mode != 2)
        AppendCondition(where, Sql("  pi.mode =") + Bound(std::int64_t{query.mode}));
    AppendCondition(where, " pi.hide_in_browser=0 ");
    AppendCondition(where, BuildProductClause(GetPresetProductIds()));
    if (mInstrument != 0)
        AppendCondition(where, products.condition);

    Sql body = Sql(SqlFromPresetsDetail) + SqlPresetDetailJoins() + SqlJoinAllowed + kJoinProductIds;
    if (!query.characteristics.empty())
        body += SqlJoinPresetCharacteristics;
    body += where;
    // By key: presets of equal name in other banks are other presets.
    body += query.characteristics.empty()
                ? Sql(" GROUP BY pi.key_id ")
                : Sql(" GROUP BY pi.key_id HAVING COUNT(DISTINCT c.name) = ") +
                      Bound(static_cast<std::int64_t>(query.characteristics.size()));
    std::vector<PresetDataId> presets;
    mModel.GetDatabase().Execute(products.prefix + SqlPresetDetailColumns() + body + " ORDER BY pi.key_id",
                                 PresetBrowserModel::ReadPresetRow, &presets);
    return presets;
}

Sql PresetBrowserController::BuildSuggestionQuery(FilterCategory category, const std::string& search) const
{
    const std::string table = FilterCategoryTable(category);
    const std::string column = FilterCategoryColumn(category);
    Sql sql("SELECT DISTINCT(t.name) FROM " + table + " t ");
    sql += table == "Characteristics"
               ? "INNER JOIN Preset_Characteristics pc ON pc." + column +
                     " = t.key_id LEFT  JOIN Preset_Id pi ON pi.key_id = pc.preset_key "
               : "LEFT JOIN Preset_Id pi ON pi." + column + " = t.key_id ";
    sql += "WHERE pi.hide_in_browser = 0 ";
    sql += InstrumentsCondition(GetInstrumentKeys());
    return sql + " AND LOWER(t.name) LIKE " + Bound("%" + Lowered(search) + "%") + " ";
}

std::vector<std::int64_t> PresetBrowserController::GetPresetProductIds()
{
    const ProductCondition products = BuildProductCondition({mInstrument}, true);
    std::vector<std::string> values;
    mModel.GetDatabase().Query(
        products.prefix +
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
