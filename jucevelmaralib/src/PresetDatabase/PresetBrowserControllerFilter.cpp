/*
 * Turns the browser's filter into SQL, runs it and fills the list of results. Conditions are
 * gathered piece by piece, with values bound and not written into the text, and each table a
 * condition names must also be joined. BuildFilterParts prepares pieces that two statements share:
 * one for the list and one for the instruments its presets reach. Other queries here answer for
 * presets, types, banks and search suggestions from the same helpers. The chosen variation and the
 * metadata condition are shared state that narrows most of them.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <initializer_list>
#include <set>

namespace Velmara::JuceVelmaraLib {
namespace {

// A preset with several product ids comes back once for each of them, so the queries using this
// join have to group or count distinct values. The outer join keeps presets that have no product
// id.
constexpr const char* kJoinProductIds =
    " LEFT OUTER JOIN Preset_ProductIds prod ON prod.preset_key = pi.key_id ";

// Rows of (instrument, part 1, part 2) into a std::set<InstrumentTriple>; NULL and empty are 0.
int ReadInstrumentTriple(void* argument, int columns, char** values, char**)
{
    // Returning 0 lets the query go on with the next row. More than three columns are fine, as a
    // search may add one, and those after the third are ignored.
    if (columns < 3)
        return 0;
    PresetBrowserController::InstrumentTriple triple{};
    for (std::size_t i = 0; i < triple.size(); ++i)
        triple[i] = values[i] == nullptr || *values[i] == '\0' ? 0 : std::stoll(values[i]);
    static_cast<std::set<PresetBrowserController::InstrumentTriple>*>(argument)->insert(triple);
    return 0;
}

// Empty for no bank, for both kinds (2) and any mode (2).
Sql BankCondition(const std::string& bank)
{
    return bank.empty() ? Sql() : Sql(" p.name = ") + Bound(bank);
}

Sql FactoryCondition(int factoryChoice)  // 0 factory, 1 user
{
    if (factoryChoice != 0 && factoryChoice != 1)
        return {};
    // The choice and the column run in opposite directions: choice 0 asks for factory = 1 and
    // choice 1 for factory = 0.
    return Sql(" p.factory = ") + Bound(std::int64_t{factoryChoice == 0 ? 1 : 0});
}

Sql ModeCondition(int mode)
{
    return mode == 2 ? Sql() : Sql("  pi.mode =") + Bound(std::int64_t{mode});
}

Sql ViewModeCondition(const PresetBrowserController::Filter& filter)
{
    // Mode 2 names the tags table, so the statement has to join it, which BuildFilterParts does
    // for the same mode. Mode 0 and unknown modes add no condition.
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
    // For one instrument of mode 0 or 1 the preset's mode has to match as well. Any other mode
    // leaves just the instrument key.
    if (instruments.size() == 1) {
        Sql condition = Sql(" AND pi.instrument_key = ") + Bound(std::int64_t{instruments[0]});
        const std::int32_t mode = InstrumentRegistry::GetPresetMode(instruments[0]);
        return mode == 0 || mode == 1 ? condition + Sql(" AND pi.mode = ") + Bound(std::int64_t{mode}) + " "
                                      : condition;
    }
    // Several instruments are grouped by mode, so that each is matched with its own. With 5 and 6
    // of mode 0 and 7 of mode 1 this gives ((mode 1 and key in (7)) or (mode 0 and key in (5,
    // 6))).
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
    // The outer brackets hold the alternatives together. Without them the OR would let presets
    // past the conditions before and after this one.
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

// Gives the statement from FROM up to the last join, to which callers add their columns in front
// and their conditions behind. The characteristics are joined on request only, because they repeat
// a preset's row for each one it has.
Sql PresetBrowserController::PresetDetailBody(bool withCharacteristics) const
{
    Sql body = Sql(SqlFromPresetsDetail) + SqlPresetDetailJoins() + SqlJoinAllowed + kJoinProductIds;
    if (!mMetadataCondition.text.empty())
        body += SqlJoinPresetMetadata;
    if (withCharacteristics)
        body += SqlJoinPresetCharacteristics;
    return body;
}

std::vector<PresetDataId> PresetBrowserController::GetPresets(int mode, std::int32_t instrument,
                                                              bool useInstrument)
{
    const std::vector<int> keys = GetInstrumentKeys();
    const std::vector<std::int64_t> products(keys.begin(), keys.end());
    Sql prefix, instrumentCondition;
    // A multi-part instrument is matched through the product condition over all keys of the
    // browser, any other one by its own key. Without an instrument, every key of the browser is
    // accepted.
    if (useInstrument && InstrumentRegistry::IsMultiPartInstrument(instrument)) {
        const ProductCondition condition = BuildProductCondition({keys.begin(), keys.end()}, true);
        prefix = condition.prefix;
        instrumentCondition = condition.condition;
    } else if (useInstrument) {
        instrumentCondition = Sql(" pi.instrument_key = ") + Bound(std::int64_t{instrument});
    } else {
        instrumentCondition = Sql("pi.instrument_key IN (") + BoundList(products) + ")";
    }
    Sql where;
    // A helper may return an empty condition, for example mode 2 or no variation. The WHERE
    // keyword is not written here, so it has to come from AppendCondition.
    AppendCondition(where, ModeCondition(mode));
    AppendCondition(where, VariationCondition());
    AppendCondition(where, mMetadataCondition);
    AppendCondition(where, " (pi.hide_in_browser = 0) ");
    AppendCondition(where, BuildProductClause(GetPresetProductIds()));
    AppendCondition(where, instrumentCondition);
    std::vector<PresetDataId> presets;
    // The prefix has to stand before the SELECT. Grouping by key undoes the repeats of the product
    // join, and the key as second order keeps presets of equal name in a fixed sequence.
    mModel.GetDatabase().Execute(prefix + SqlPresetDetailColumns() + PresetDetailBody(false) + where +
                                     " GROUP BY pi.key_id ORDER BY LOWER(pi.name) ASC, pi.key_id",
                                 PresetBrowserModel::ReadPresetRow, &presets);
    return presets;
}

std::vector<PresetDataId> PresetBrowserController::GetPresetsByTypesAndPacks(const PresetsQuery& query)
{
    const ProductCondition products = BuildProductCondition({mInstrument}, true);
    Sql where;
    AppendCondition(where, BankCondition(query.bank));
    AppendCondition(where, FactoryCondition(query.factoryChoice));
    if (!query.type.empty())
        AppendCondition(where, Sql("t.name = ") + Bound(query.type) + " ");
    if (!query.subtype.empty())
        AppendCondition(where, Sql("st.name = ") + Bound(query.subtype) + " ");
    // IN accepts a preset with any one of the names, and the HAVING below then demands all. For
    // "Pop" and "Warm" a preset with "Warm" alone counts 1 instead of 2 and is dropped. The names
    // passed in must differ from each other for the counts to agree.
    if (!query.characteristics.empty()) {
        Sql names("c.name IN ( ");
        for (std::size_t i = 0; i < query.characteristics.size(); ++i)
            names += Sql(i == 0 ? "" : " , ") + Bound(query.characteristics[i]);
        AppendCondition(where, names + " )");
    }
    AppendCondition(where, ModeCondition(query.mode));
    AppendCondition(where, VariationCondition());
    AppendCondition(where, " pi.hide_in_browser=0 ");
    AppendCondition(where, mMetadataCondition);
    AppendCondition(where, BuildProductClause(GetPresetProductIds()));
    // Instrument 0 stands for no restriction here, so presets of all instruments can match.
    if (mInstrument != 0)
        AppendCondition(where, products.condition);

    Sql body = PresetDetailBody(!query.characteristics.empty()) + where;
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
    // A preset can have many characteristics, which need a link table, while the other categories
    // are a column of the preset's own row. In both cases the name's table is called t, so the
    // rest of the statement is shared.
    sql += table == "Characteristics"
               ? "INNER JOIN Preset_Characteristics pc ON pc." + column +
                     " = t.key_id LEFT  JOIN Preset_Id pi ON pi.key_id = pc.preset_key "
               : "LEFT JOIN Preset_Id pi ON pi." + column + " = t.key_id ";
    // A name without presets has NULL in this column and fails the test. In spite of the outer
    // join, only names used by a visible preset are suggested.
    sql += "WHERE pi.hide_in_browser = 0 ";
    sql += InstrumentsCondition(GetInstrumentKeys());
    if (mVariationKey)
        sql += Sql(" AND") + VariationCondition();
    return sql + " AND LOWER(t.name) LIKE " + BoundContainsPattern(search) + " ";
}

Sql PresetBrowserController::BoundContainsPattern(const std::string& text)
{
    // Lowered to match the LOWER() on the column's side: "Bass" becomes "%bass%" and finds "Sub
    // Bass" too.
    return Bound("%" + Lowered(text) + "%");
}

Sql PresetBrowserController::VariationCondition() const
{
    return mVariationKey ? Sql(" pi.instrument_variation_key_id = ") + Bound(*mVariationKey) + " " : Sql();
}

std::vector<std::int64_t> PresetBrowserController::GetPresetProductIds()
{
    // The host adjusts a copy. The cached ids stay as the database gave them, so a different host
    // or a changed answer needs no new read.
    std::vector<std::int64_t> ids = ReadPresetProductIds();
    if (mHost != nullptr)
        mHost->AdjustProductIds(ids);
    return ids;
}

std::vector<std::int64_t> PresetBrowserController::ReadPresetProductIds()
{
    const ProductCondition products = BuildProductCondition({mInstrument}, true);
    // The ids change only with the rows: a read stays good for the same condition until this
    // connection writes or another one commits.
    Database& database = mModel.GetDatabase();
    // Both version numbers have a meaning only within one connection, so the cache also remembers
    // which connection it was filled on. A call on another one reads the ids again.
    const DatabaseConnection connection = database.GetThreadConnection();
    std::vector<std::string> version;
    // total_changes() grows with the writes of this connection, and data_version changes when
    // another one commits. If the query fails to give two values, the cache is passed over.
    database.Query("SELECT total_changes(), data_version FROM pragma_data_version", &version);
    ProductIdsCache& cache = mProductIdsCache;
    if (version.size() == 2 && cache.connection == connection && cache.version == version &&
        cache.prefix.text == products.prefix.text && cache.prefix.values == products.prefix.values &&
        cache.condition.text == products.condition.text &&
        cache.condition.values == products.condition.values)
        return cache.ids;
    std::vector<std::string> values;
    database.Query(products.prefix +
                       "SELECT DISTINCT ppid.product_id FROM Preset_ProductIds ppid LEFT OUTER JOIN "
                       "Preset_Id pi ON pi.key_id = ppid.preset_key INNER JOIN Packs p ON p.key_id = "
                       "pi.pack WHERE " +
                       products.condition,
                   &values);
    // The set sorts the ids and removes duplicates before they are stored.
    std::set<std::int64_t> ids;
    for (const std::string& value : values)
        ids.insert(std::stoll(value));
    // The version was read before the ids. If another connection commits in between, the older
    // version is stored with them, no longer matches at the next call, and the ids are read again.
    cache = {products.prefix, products.condition, connection, std::move(version), {ids.begin(), ids.end()}};
    return cache.ids;
}

// Collects the prefix, joins and conditions once, so that the two statements of a refresh agree
// with each other. Different categories must hold together, while the values picked within one are
// alternatives.
PresetBrowserController::FilterParts PresetBrowserController::BuildFilterParts(const Filter& filter)
{
    FilterParts parts;
    parts.featuredInstrument = mInstrument;
    const ProductCondition products = BuildProductCondition({mInstrument}, true);
    parts.prefix = products.prefix;
    parts.products = products.condition;
    // The condition on c.name needs this join, but it repeats a preset's row for each
    // characteristic. It is therefore left out when no style is chosen.
    if (!filter.styles.empty())
        parts.joins += SqlJoinPresetCharacteristics;
    parts.joins += kJoinProductIds;
    parts.joins += SqlJoinAllowed;
    if (filter.viewMode == 2)
        parts.joins += SqlJoinPresetTags;
    if (!mMetadataCondition.text.empty())
        parts.joins += SqlJoinPresetMetadata;

    AppendCondition(parts.base, BuildProductClause(GetPresetProductIds()));
    AppendCondition(parts.base, ViewModeCondition(filter));
    // Mode 1 already asks for favourites, so the flag would only repeat its condition.
    if (filter.favoritesOnly && filter.viewMode != 1)
        AppendCondition(parts.base, " (pi.favorite = 1) ");
    AppendCondition(parts.base, VariationCondition());
    // Presets written hidden (a playlist's copies) stay out of the lists, as in every other query.
    AppendCondition(parts.base, " (pi.hide_in_browser = 0) ");
    parts.banks = BuildAnyOfCondition({"p.name"}, filter.banks);
    parts.types = BuildAnyOfCondition({"t.name"}, filter.types);
    // The subtype condition is told whether types are chosen too, since the two selections have to
    // work together.
    parts.subtypes = BuildSubtypeCondition(filter.subtypes, !filter.types.empty());
    parts.styles = BuildAnyOfCondition({"c.name"}, filter.styles);
    // The chosen name may match any of three joined instrument names, not just the first.
    parts.instruments = BuildAnyOfCondition({"v.name", "v1.name", "v2.name"}, filter.instruments);
    parts.artists = BuildAnyOfCondition({"a.name"}, filter.artists);
    parts.designers = BuildAnyOfCondition({"sd.name"}, filter.designers);
    // The search text itself is not bound here. Both composing methods pass it to the column part
    // of their statement, and this condition only refers to the result by name.
    if (!filter.search.empty())
        parts.search = " search_found ";
    // The metadata condition travels in the search part, which both statements use. With a search
    // the part reads "search_found AND ...", without one it is the metadata condition alone.
    if (!mMetadataCondition.text.empty())
        parts.search += Sql(parts.search.text.empty() ? " " : " AND ") + mMetadataCondition;
    return parts;
}

Sql PresetBrowserController::BuildFilterQuery(const Filter& filter)
{
    return ComposeFilterQuery(filter, BuildFilterParts(filter));
}

Sql PresetBrowserController::ComposeFilterQuery(const Filter& filter, const FilterParts& parts)
{
    Sql where = parts.base;
    for (const Sql* condition : {&parts.banks, &parts.types, &parts.subtypes, &parts.styles, &parts.products,
                                 &parts.instruments, &parts.artists, &parts.designers, &parts.search})
        AppendCondition(where, *condition);
    // The product join repeats a preset's rows: count its distinct styles.
    if (filter.matchAllStyles && !filter.styles.empty() && !filter.singleResult)
        where += " GROUP BY pi.key_id HAVING COUNT(DISTINCT pc.characteristic_key) = " +
                 std::to_string(filter.styles.size()) + " ";

    // Works on a copy, because the search puts its rank first for this query only and the user's
    // sort order must stay as it is.
    OrderOptions order = filter.order;
    order.searchRankFirst = !filter.search.empty();
    // The order matters for the bound values as well as for the text. The instrument is bound
    // directly behind the list joins, which end where its value is expected, and before the values
    // of the further joins and conditions.
    return parts.prefix + BuildListSelect(filter.search) + SqlPresetListJoins() +
           Bound(std::int64_t{parts.featuredInstrument}) + parts.joins + where + BuildOrderBy(order) +
           (filter.singleResult ? " LIMIT 1 " : "");
}

Sql PresetBrowserController::BuildReachedInstrumentsQuery(const Filter& filter)
{
    return ComposeReachedInstrumentsQuery(filter, BuildFilterParts(filter));
}

// Finds which instruments and parts the filtered presets use. It leaves out the product, artist
// and designer conditions and the test for all styles, so it can reach instruments that have no
// preset in the visible list.
Sql PresetBrowserController::ComposeReachedInstrumentsQuery(const Filter& filter, const FilterParts& parts)
{
    Sql where = parts.base;
    for (const Sql* condition :
         {&parts.banks, &parts.types, &parts.subtypes, &parts.styles, &parts.instruments, &parts.search})
        AppendCondition(where, *condition);
    // Each triple once: the rows are as many as the presets.
    return parts.prefix +
           "SELECT DISTINCT v.instrument_id, pi.instrument_key_part1, pi.instrument_key_part2" +
           BuildSearchRank(filter.search) + SqlFromPresets + SqlPresetListJoins() +
           Bound(std::int64_t{parts.featuredInstrument}) + parts.joins + where;
}

void PresetBrowserController::FilterPresetList(const Filter& filter)
{
    const auto start = std::chrono::steady_clock::now();
    // The product ids are read once for both statements.
    const FilterParts parts = BuildFilterParts(filter);
    // Emptied first, so the list holds nothing from the previous filter when the new rows are read
    // into the model.
    mModel.ClearResults();
    mModel.GetDatabase().Execute(ComposeFilterQuery(filter, parts), PresetBrowserModel::ReadListRow, &mModel);
    if (mRandomOrder) {
        std::vector<PresetBrowserModel::ResultEntry>& results = mModel.Results();
        // In mode 1 the leading favourites and the rest are shuffled apart, so favourites stay in
        // front. In other modes the split lies at the beginning: the first shuffle has nothing to
        // do and the second mixes the whole list.
        const auto favourites = filter.viewMode == 1
                                    ? std::find_if(results.begin(), results.end(),
                                                   [](const auto& entry) { return !entry.preset.isFavorite; })
                                    : results.begin();
        std::shuffle(results.begin(), favourites, mRandom);
        std::shuffle(favourites, results.end(), mRandom);
    }
    // A query for one preset says nothing about the whole list, so the instruments found by the
    // last full query are kept.
    if (!filter.singleResult) {
        mReachedInstruments.clear();
        mModel.GetDatabase().Execute(ComposeReachedInstrumentsQuery(filter, parts), ReadInstrumentTriple,
                                     &mReachedInstruments);
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    LOG_INFO("timing", "Time to filterPresetList : ", elapsed.count(), " ms");
}

// The key is looked up on each call, for the current instrument, even if the name is unchanged.
// The lists are refreshed only when the name differs from the last one.
void PresetBrowserController::SelectVariation(const std::string& name)
{
    const bool changed = name != mVariationName;
    mVariationName = name;
    // Reset before the lookup, so an unknown name does not keep the key of the previous variation.
    // Without a key the queries run with no variation condition.
    mVariationKey.reset();
    if (!name.empty()) {
        std::vector<std::string> keys;
        mModel.GetDatabase().Query(Sql("SELECT key_id FROM Variations WHERE name = ? AND instrument_id = ?",
                                       {name, std::int64_t{mInstrument}}),
                                   &keys);
        if (keys.empty())
            LOG_LOCATED(::ELogLevel::error, "preset", "Could not find variation ", name, " in database !");
        else
            mVariationKey = std::stoll(keys.front());
    }
    if (changed) {
        RefreshPresetLists(true);
        UpdateBrowser(true, true);
    }
}

void PresetBrowserController::SetRandomPresetMode(int value)
{
    SetRandomOrder(value > 0);
    // The shuffle happens while the list is filled, so the new setting shows only after another
    // query.
    UpdateBrowser(true, true);
}

// Leaves out the types, the browse mode and the favourites flag. None of these makes this method
// answer true.
bool PresetBrowserController::HasOtherActiveFilters() const
{
    const Filter& f = mFilter;
    return !f.artists.empty() || !f.designers.empty() || !f.instruments.empty() || !f.styles.empty() ||
           !f.banks.empty() || !f.subtypes.empty() || !f.search.empty();
}

// {"Bass"} alone gives false, {"Bass", "Lead"} gives true, and {"Bass"} with a chosen bank gives
// true through the other filters.
bool PresetBrowserController::HasActiveFilters() const
{
    // One type alone is the browser's type tab, not a filter.
    return mFilter.types.size() >= 2 || HasOtherActiveFilters();
}

std::vector<std::string> PresetBrowserController::GetTypes(int mode, const std::string& bank,
                                                           int factoryChoice, std::int32_t instrument,
                                                           bool useInstrument)
{
    Sql where;
    AppendCondition(where, BankCondition(bank));
    AppendCondition(where, FactoryCondition(factoryChoice));
    AppendCondition(where, ModeCondition(mode));
    // The flag decides, not the key's value, so an instrument of 0 is still matched when the flag
    // is set.
    if (useInstrument)
        AppendCondition(where, Sql(" pi.instrument_key =") + Bound(std::int64_t{instrument}));
    AppendCondition(where, VariationCondition());
    AppendCondition(where, " (pi.hide_in_browser = 0) ");
    AppendCondition(where, mMetadataCondition);
    Sql sql(
        "SELECT DISTINCT(t.name) FROM Types_V2 t INNER JOIN Preset_Id pi ON pi.type_v2 = t.key_id INNER JOIN "
        "Packs p ON pi.pack = p.key_id ");
    // As an inner join it also drops presets whose instrument has no row in Instruments.
    if (useInstrument)
        sql += " INNER JOIN Instruments i ON i.key_id = pi.instrument_key ";
    if (!mMetadataCondition.text.empty())
        sql += SqlJoinPresetMetadata;
    std::vector<std::string> types;
    mModel.GetDatabase().Query(sql + where + " ORDER BY LOWER(t.name) ASC", &types, 1);
    return types;
}

// Banks without any matching preset are not listed, since the names are reached through their
// presets. Unlike GetTypes, this ignores the chosen variation.
std::vector<std::string> PresetBrowserController::GetBankNames(int mode, int factoryChoice,
                                                               std::optional<std::int32_t> product)
{
    Sql where;
    AppendCondition(where, FactoryCondition(factoryChoice));
    if (product)
        AppendCondition(where, Sql(" pi.instrument_key =") + Bound(std::int64_t{*product}));
    // The mode does not compare with the preset's own mode here. It decides about hidden presets
    // only: with 2 a bank counts even if all its presets are hidden.
    if (mode != 2)
        AppendCondition(where, " (pi.hide_in_browser = 0) ");
    AppendCondition(where, mMetadataCondition);
    Sql sql("SELECT DISTINCT(p.name) FROM Packs p INNER JOIN Preset_Id pi ON pi.pack = p.key_id ");
    if (!mMetadataCondition.text.empty())
        sql += SqlJoinPresetMetadata;
    std::vector<std::string> banks;
    // The second order settles names that differ only in case, so "Bass" and "bass" come in the
    // same sequence each time.
    mModel.GetDatabase().Query(sql + where + " ORDER BY LOWER(p.name) ASC, p.name ASC", &banks, 1);
    return banks;
}

}  // namespace Velmara::JuceVelmaraLib
