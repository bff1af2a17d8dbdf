/*
 * Builds the variable parts of the preset list's SQL: the select head with its search rank, the
 * filter conditions and the ORDER BY clause. Search texts and filter values travel as bound values
 * beside the text, in the order of their placeholders. A builder with nothing to say returns an
 * empty result, which AppendCondition and BuildOrderBy skip. The expressions use the aliases pi,
 * t, st, sd, i, v1, v2, p and f, so they fit only a statement that joins the tables under those
 * names.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetListClauses.h"

#include "jucevelmaralib/src/PresetDatabase/PresetSchema.h"

#include <algorithm>
#include <cctype>

namespace Velmara::JuceVelmaraLib {

namespace {

const char* SortExpression(SortColumn column)
{
    switch (column) {
        case SortColumn::Name:
            return "LOWER(pi.name)";
        case SortColumn::Type:
            return "LOWER(t.name)";
        case SortColumn::SoundDesigner:
            return "LOWER(sd.name)";
        case SortColumn::Instrument:
            // The first part with a nonzero instrument key supplies the name: part 1, then part 2,
            // then the preset's own instrument.
            return "(CASE WHEN pi.instrument_key_part1 != 0 THEN LOWER(v1.name) ELSE (CASE WHEN "
                   "pi.instrument_key_part2 != 0 THEN LOWER(v2.name) ELSE LOWER(i.name) END) END)";
        case SortColumn::Bank:
            return "(CASE WHEN pi.soundbay_factory > 0 THEN LOWER('Soundbay Factory') ELSE LOWER(p.name) "
                   "END)";
        case SortColumn::Featured:
            // A direction appended later reaches only the name; the featured index stays
            // descending. SQLite puts NULL last in a descending sort, so presets without a
            // Featured row follow the featured ones.
            return "f.featured_idx DESC, LOWER(pi.name)";
        case SortColumn::None:
            break;
    }
    return "";
}

// Without the flag a Featured column stays Featured; the flag only turns Name into it.
SortColumn Featured(SortColumn column, bool featuredOrder)
{
    const bool byName = column == SortColumn::Name || column == SortColumn::Featured;
    return featuredOrder && byName ? SortColumn::Featured : column;
}

}  // namespace

std::string BuildSortClause(SortColumn column, bool descending)
{
    const std::string expression = SortExpression(column);
    if (expression.empty())
        return {};
    const char* direction = descending ? " DESC " : " ASC ";
    if (column == SortColumn::Type)
        return expression + direction + ", LOWER(st.name)" + direction;
    return expression + direction;
}

std::string BuildOrderBy(const OrderOptions& options)
{
    const std::string primary =
        BuildSortClause(Featured(options.primary, options.featuredOrder), options.primaryDescending);
    if (primary.empty())
        return {};
    // Without a secondary key the function returns before the rank and favourites are looked at.
    const std::string secondary =
        BuildSortClause(Featured(options.secondary, options.featuredOrder), options.secondaryDescending);
    if (secondary.empty())
        return " ORDER BY " + primary;
    std::string order = " ORDER BY ";
    // search_found is the alias made by BuildSearchRank, so this option needs a select head built
    // with a non-empty search text.
    if (options.searchRankFirst)
        order += " cast(search_found as text) ASC, ";
    if (options.favoritesFirst)
        order += " favorite DESC, ";
    return order + primary + ", " + secondary;
}

Sql BuildSearchRank(const std::string& search)
{
    if (search.empty())
        return {};
    std::string pattern = "%" + search + "%";
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which bytes above 127 can be as plain char.
    std::transform(pattern.begin(), pattern.end(), pattern.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The pattern is bound twice, once per placeholder. A preset matching in both places ranks 1,
    // and one matching in neither gets NULL, as the CASE has no ELSE.
    return Sql(", CASE WHEN LOWER(pi.name) LIKE ") + Bound(pattern) + " THEN 1 WHEN LOWER(pi.comment) LIKE " +
           Bound(pattern) + " THEN 2 END search_found ";
}

Sql BuildListSelect(const std::string& search)
{
    return Sql(SqlSelectDistinctPresetList()) + BuildSearchRank(search) + SqlFromPresets;
}

// Columns {a, b} with values {x, y} give " (a = ? OR b = ? OR a = ? OR b = ?) " and the bound
// values x, x, y, y. Column names go into the text as they are, since a placeholder can stand only
// for a value.
Sql BuildAnyOfCondition(std::initializer_list<const char*> columns, const std::vector<std::string>& values)
{
    if (values.empty())
        return {};
    Sql condition(" (");
    bool first = true;
    for (const std::string& value : values)
        for (const char* column : columns) {
            condition += Sql(first ? "" : " OR ") + column + " = " + Bound(value);
            first = false;
        }
    return condition + ") ";
}

Sql BuildSubtypeCondition(const std::vector<std::string>& subtypes, bool typesSelected)
{
    if (subtypes.empty())
        return {};
    const Sql named = BuildAnyOfCondition({"st.name"}, subtypes);
    // With no type selected the NOT EXISTS branch would let in every preset whose type lacks these
    // subtypes.
    if (!typesSelected)
        return named;
    return Sql(" (") + named +
           " OR NOT EXISTS (SELECT 1 FROM Subtypes_V2 own WHERE own.type_key = t.key_id AND" +
           BuildAnyOfCondition({"own.name"}, subtypes) + ")) ";
}

void AppendCondition(Sql& clause, const Sql& condition)
{
    if (condition.text.empty())
        return;
    // Any text already in the clause counts as a started WHERE, so the clause must be kept apart
    // from the select head until it is complete.
    clause += clause.text.empty() ? " WHERE " : " AND ";
    clause += condition;
}

}  // namespace Velmara::JuceVelmaraLib
