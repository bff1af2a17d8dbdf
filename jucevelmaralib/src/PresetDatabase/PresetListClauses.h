#pragma once

#include "jucevelmaralib/src/PresetDatabase/Sql.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The columns the preset list sorts by.
enum class SortColumn { None, Name, Type, SoundDesigner, Instrument, Bank, Featured };

// The sort expression and its direction; Type sorts by type, then subtype, both in that direction.
// Empty for None.
std::string BuildSortClause(SortColumn column, bool descending);

struct OrderOptions {
    bool favoritesFirst = false;
    bool featuredOrder = false;  // a Name or Featured column sorts by the featured order
    SortColumn primary = SortColumn::Name;
    bool primaryDescending = false;
    SortColumn secondary = SortColumn::None;
    bool secondaryDescending = false;
    bool searchRankFirst = false;
};

// " ORDER BY " and the clauses; empty without a primary column. Favourites first and the search
// rank first apply only with a secondary column.
std::string BuildOrderBy(const OrderOptions& options);

// The search rank column (1 found in the name, 2 in the comment) for the lower-cased text, bound;
// empty for an empty text. '%' and '_' keep their LIKE meaning.
Sql BuildSearchRank(const std::string& search);

// The head of the preset list: its columns, the search rank and " FROM Preset_Id pi ".
Sql BuildListSelect(const std::string& search);

// " (column = ? OR column = ?) ": each value compared with every column, the values bound; empty
// for no values.
Sql BuildAnyOfCondition(std::initializer_list<const char*> columns, const std::vector<std::string>& values);

// The subtype narrowing of the preset list: a preset passes when its subtype is one of the names
// (bound), or, with types selected, when its type has none of them among its own subtypes (such a
// type keeps all its subtypes). Empty for no names.
Sql BuildSubtypeCondition(const std::vector<std::string>& subtypes, bool typesSelected);

// Appends a non-empty condition after " WHERE " (an empty clause) or " AND ".
void AppendCondition(Sql& clause, const Sql& condition);

}  // namespace Velmara::JuceVelmaraLib
