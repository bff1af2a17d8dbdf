/*
 * Checks the clause builders by their exact text and bound values, without running any SQL. Spaces
 * count in these comparisons, so the doubled blanks in the expected strings mirror how the pieces
 * are joined.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetListClauses.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// Covers the early exits too: no primary column drops a given secondary one, and favourites have
// no effect while the secondary column is None.
TEST(PresetListClauses, TheOrderFollowsTheColumnsAndTheirOptions)
{
    struct Case {
        const char* what;
        OrderOptions options;
        std::string order;
    } cases[] = {
        {"name only", {.primary = SortColumn::Name}, " ORDER BY LOWER(pi.name) ASC "},
        {"no primary column", {.primary = SortColumn::None, .secondary = SortColumn::Name}, ""},
        {"type in both keys",
         {.primary = SortColumn::Type, .primaryDescending = true},
         " ORDER BY LOWER(t.name) DESC , LOWER(st.name) DESC "},
        {"favourites without a secondary column",
         {.favoritesFirst = true, .primary = SortColumn::Name},
         " ORDER BY LOWER(pi.name) ASC "},
        {"favourites and rank with a secondary column",
         {.favoritesFirst = true,
          .primary = SortColumn::SoundDesigner,
          .secondary = SortColumn::Name,
          .secondaryDescending = true,
          .searchRankFirst = true},
         " ORDER BY  cast(search_found as text) ASC,  favorite DESC, LOWER(sd.name) ASC , LOWER(pi.name) "
         "DESC "},
        {"featured order replaces the name",
         {.featuredOrder = true, .primary = SortColumn::Name},
         " ORDER BY f.featured_idx DESC, LOWER(pi.name) ASC "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildOrderBy(c.options), c.order) << c.what;
}

TEST(PresetListClauses, TheSearchRankBindsTheLowerCasedPattern)
{
    EXPECT_TRUE(BuildSearchRank("").text.empty());
    // The apostrophe needs no escaping because the text travels as a bound value; the SQL holds
    // just the two placeholders.
    const Sql rank = BuildSearchRank("Bob's BASS");
    EXPECT_EQ(
        rank.text,
        ", CASE WHEN LOWER(pi.name) LIKE ? THEN 1 WHEN LOWER(pi.comment) LIKE ? THEN 2 END search_found ");
    EXPECT_EQ(rank.values, (std::vector<SqlValue>{"%bob's bass%", "%bob's bass%"}));
}

TEST(PresetListClauses, ConditionsJoinAfterWhere)
{
    Sql where;
    // The empty condition comes first to show that it leaves the clause empty, so the next one
    // still opens with WHERE and not AND.
    AppendCondition(where, "");
    AppendCondition(where, Sql("pi.pack = ") + Bound(std::int64_t{2}));
    AppendCondition(where, "pi.favorite = 1");
    EXPECT_EQ(where.text, " WHERE pi.pack = ? AND pi.favorite = 1");
    // One value for one placeholder: the literal favorite condition binds nothing.
    EXPECT_EQ(where.values, std::vector<SqlValue>{std::int64_t{2}});
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
